#pragma once
// The win check: every column of the current system against one draw, counting the columns that hit
// three, four, five, five plus the Jolly and six numbers, with one line for each winning column.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/documento_stampa.h"
#include "common/estrazione.h"
#include "common/sistema_corrente.h"

namespace numerello {

// The five counts, in the order of the window's labels.
struct ConteggiVincite {
    long tre = 0;
    long quattro = 0;
    long cinque = 0;
    long cinquePiuUno = 0;
    long sei = 0;

    ConteggiVincite& operator+=(const ConteggiVincite& altri);
    bool operator==(const ConteggiVincite&) const = default;
    // At least one column with three or more.
    bool Vincente() const { return tre + quattro + cinque + cinquePiuUno + sei > 0; }
    std::array<long, 5> Valori() const { return {tre, quattro, cinque, cinquePiuUno, sei}; }
};

// One column with three or more matches: its number (from 1), the drawn numbers it holds in the
// order they were met, and the Jolly when the column is a five plus the Jolly.
struct ColonnaVincente {
    long colonna = 0;
    std::vector<int> trovati;
    bool jolly = false;
    int numeroJolly = 0;
    bool operator==(const ColonnaVincente&) const = default;
};

struct EsitoControllo {
    ConteggiVincite conteggi;
    std::vector<ColonnaVincente> colonne;
};

// Matches of one column against the six drawn numbers (positions 1-6 of draw). Each number of the
// column is compared with the six in turn and every equality counts, as the check has always
// counted. Numbers outside 1..90 (a blank draw) match nothing. The column is a five plus the Jolly
// when exactly five match and another of its numbers is the Jolly, wherever the Jolly stands in it.
ColonnaVincente ConfrontaColonna(std::span<const int> colonna, const NumeriEstrazione& estrazione);

// The columns of a system as the check reads them: C columns of K numbers from the one sequence. A
// sequence shorter than C times K leaves its last column short (the missing places match nothing)
// and no columns after it.
class ColonneControllo {
public:
    explicit ColonneControllo(const SistemaCorrenteDati& sistema);
    long Quante() const { return quante_; }
    // Column c, counted from 0.
    std::span<const int> Colonna(long c) const;

private:
    const std::vector<int>& numeri_;
    long k_ = 0;
    long quante_ = 0;
};

// How a column's matches are counted: 3, 4, 5, 6 as such, a five with the Jolly as 7, others 0.
constexpr int kCinquePiuUno = 7;
int Categoria(int trovati, bool jolly);
void Conta(ConteggiVincite& conteggi, int categoria, long quante = 1);

// Checks the columns of the system against the draw.
EsitoControllo ControllaVincite(const SistemaCorrenteDati& sistema, const NumeriEstrazione& estrazione);

// The list line of a winning column, its numbers in two digits as the draws are shown:
// "000003    05 20 30 40 50 60 Jolly ".
std::string RigaControllo(const ColonnaVincente& colonna);

// The checked draw's numbers for the window and the printout: the six in ascending order, then the
// Jolly, "03 10 20 30 40 77  J60"; "NUMERI MANCANTI" when no draw has been read (a zero or a
// number outside 1..90 among the six).
std::string NumeriControllati(const NumeriEstrazione& estrazione);

// The line above the list after a check: how many columns were checked and how many won.
std::string EsitoControllato(const SistemaCorrenteDati& sistema, const EsitoControllo& esito);

// The one-page summary: the draw's date (windows-1252 bytes as stored) with its numbers beside it,
// the column size and count of the system, and the five counts as the window's labels show them.
DocumentoStampa StampaControllo(std::string_view dataEstrazione, const NumeriEstrazione& numeri, int dimensione,
                                long colonne, const std::array<std::string, 5>& conteggi);

}  // namespace numerello
