#pragma once
// A system as small as can be found for a guarantee "t se m": whenever m of the six winners are
// among the v numbers played, some column holds t of them. A greedy start, then two searches side
// by side (one thread each when the machine has two cores):
// - over single columns: a weighted local search that drops a column whenever every case is
//   covered and moves one number of one column at a time to cover again what it covered;
// - over systems made of whole orbits of a few permutation groups of the numbers (a small
//   covering problem over orbits), then over single columns from the best system found.
// The best system found is kept; the work stops at the time limit, at the wanted size, at the
// lower bound, or when asked to.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "systems/garanzia.h"

namespace numerello {

struct RichiestaOttimizza {
    int v = 0;                // the numbers are the positions 1..v
    int t = 3;                // hits guaranteed...
    int m = 6;                // ...when m winners are among the v numbers (t <= m <= 6)
    double secondi = 60;      // time limit
    bool tempoProcessore = false;  // the limit in processor time of each search thread, not on the clock
    long obiettivo = 0;       // stop as soon as a system of this many columns is found (0: none)
    uint64_t seme = 1;        // seed of the random choices (two threads may still vary with timing)
    int fili = 0;             // search threads: 1, or 0 for two when the machine has two cores
};

struct RisultatoOttimizza {
    ColonneSistema colonne;   // positions 1..v, each column ascending, columns in order
    long iniziale = 0;        // columns of the greedy start
    long limiteInferiore = 0; // no system can be smaller (1 when nothing better is known)
    double secondi = 0;
    bool annullato = false;   // stopped by the player (the best system so far is still given)
    // The exact table of the result, computed from scratch: the proof that it holds. Nothing when
    // that check was stopped (by the player or the time limit): the system is then not verified.
    std::optional<TabellaGaranzia> tabella;
    bool verificaInterrotta = false;
    bool Verificato(int t, int m) const { return tabella && Garantisce(*tabella, t, m); }
};

// Called now and then with the share of the time limit spent and the smallest size found so far
// (0 while the start is still being built); returning false stops the search.
using AvanzamentoOttimizza = std::function<bool(double quota, long migliore)>;

// Why this request cannot be searched ("" when it can), as a message for the player.
std::string ProblemaOttimizza(const RichiestaOttimizza& richiesta);

// The search; the request must pass ProblemaOttimizza. The final check of the system found counts
// within the time limit (which then holds within a tenth plus a second) and hears the player: it
// reports to `verifica` when given (the share of the check done), else to `avanzamento` (share 1).
RisultatoOttimizza Ottimizza(const RichiestaOttimizza& richiesta, const AvanzamentoOttimizza& avanzamento = {},
                             const AvanzamentoLavoro& verifica = {});

// Columns of six on v numbers that cover every t-set need at least this many (Schonheim); for
// m > t, a bound from covering the m-sets one column at a time.
long LimiteInferiore(int v, int t, int m);

// Columns given as numbers, written over positions 1..v of the numbers played (ascending).
ColonneSistema ColonneSuNumeri(const ColonneSistema& posizioni, const std::vector<int>& numeri);

}  // namespace numerello
