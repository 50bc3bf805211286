#pragma once
// The filters a development can apply to each column: capigioco, sum ranges, how many even
// numbers, how many consecutive pairs, how many interruptions, and the groups of the group table.
#include <array>
#include <bitset>
#include <optional>
#include <string>

#include "common/sistema_corrente.h"

namespace numerello {

// What the "Condizioni" page holds, as typed and ticked.
struct VociCondizioni {
    std::array<std::string, 4> capigioco{};  // "Primo :" .. "Quarto :"
    std::array<std::string, 4> sommeDa{};
    std::array<std::string, 4> sommeA{};
    std::array<bool, 11> pari{};
    std::array<bool, 11> interruzioni{};
    std::array<bool, 11> consecutivi{};
};

struct CondizioniSviluppo {
    std::array<long long, 4> capigioco{};
    int quantiCapigioco = 0;
    bool interruttoreCapigioco = false;

    std::array<long long, 4> sommeDa{};
    std::array<long long, 4> sommeA{};
    bool interruttoreSomme = false;

    std::bitset<11> pari;
    std::bitset<11> interruzioni;
    std::bitset<11> consecutivi;
    bool interruttorePari = false;
    bool interruttoreInterruzioni = false;
    bool interruttoreConsecutivi = false;
};

CondizioniSviluppo LeggiCondizioni(const VociCondizioni& voci);

// The numbers of a column, x1..x6 at places 1..6 in the order of their positions.
using NumeriColonna = std::array<int, 7>;

// Places i in 1..5 where the next number is this one plus one.
int ContaConsecutivi(const NumeriColonna& x);
// Places i in 1..5 where the next number is not this one plus one.
int ContaInterruzioni(const NumeriColonna& x);

// True when the column passes every switched-on test (consecutive pairs, capigioco, sums, even
// numbers, groups when their switch is on, interruptions, in this order).
bool VerificaCondizioni(const CondizioniSviluppo& c, const TabellaGruppiDati& gruppi, const NumeriColonna& x);

// The group table has rows 0..33 and columns 0..50.
constexpr int kRigheTabellaGruppi = 34;
constexpr int kColonneTabellaGruppi = 51;

enum class EsitoVoceGruppo { Scritta, FuoriIntervallo, FuoriTabella };

// One entry of the group table at (riga, colonna) with the value typed (an empty answer is 0).
// Values outside 0..90 (exclusive of -1 and 91) change nothing; a cell outside the table is
// refused. A number row keeps a fraction as a value that matches no number, and a bound row
// keeps it as the whole counts it allows (a lower bound 2.5 asks for 3 hits, an upper one for 2).
EsitoVoceGruppo ImmettiVoceGruppo(TabellaGruppiDati& tabella, int riga, int colonna, double valore);

// The text a cell of the group grid shows for a typed value (12 or 12.5).
std::string TestoVoceGruppo(double valore);

}  // namespace numerello
