#pragma once
// The plain records of the systems half that several windows hand to each other: the current
// system, the numbers of the system being built, the developed columns, the group table, the
// chosen library matrix and the last forecast. The operations on them live in their subsystems.
#include <array>
#include <string>
#include <vector>

namespace numerello {

// The current system: quantity Q, column count C, column size K, the numbers of all columns in
// one sequence (column 1 first, K numbers each) and ten comment lines (1..10; 0 unused).
struct SistemaCorrenteDati {
    long quantita = 0;
    long colonne = 0;
    int dimensione = 0;
    std::vector<int> numeri;
    std::array<std::string, 11> commenti{};

    // Number i (1-based) of column c (1-based); 0 when the sequence is shorter.
    int Numero(long c, int i) const {
        const long indice = (c - 1) * dimensione + (i - 1);
        return indice >= 0 && indice < static_cast<long>(numeri.size()) ? numeri[static_cast<size_t>(indice)] : 0;
    }
};

// What the forecast hands to the systems window it opens: the text of its count box and of its
// numbers label (the numbers themselves are in NumeriSistema). The systems window shows them when it
// loads; the forecast empties the slot when that window has closed.
struct ConsegnaSistemiDati {
    std::string quantita;
    std::string etichetta;
    bool Vuota() const { return quantita.empty() && etichetta.empty(); }
};

// Room of the developed-column store: rows 1..30000, places 1..6 (row 0 and place 0 unused).
constexpr int kRigheColonneSviluppate = 30000;
using ColonnaPosizioni = std::array<int, 7>;

// The group table of the conditions: rows 0..33 by columns 0..50 (group j in column j, its
// numbers in rows 1..30, its lower bound in row 32 and its upper bound in row 33).
struct TabellaGruppiDati {
    std::array<std::array<int, 51>, 34> valori{};
    int UltimaRiga = 0;
    int UltimaColonna = 0;
    bool InterruttoreGruppi = false;
};

}  // namespace numerello
