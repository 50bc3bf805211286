#pragma once
// A system as small as can be found for a guarantee "t se m": whenever m of the six winners are
// among the v numbers played, some column holds t of them. A greedy start, then two searches side
// by side (one thread each when the machine has two cores):
// - over single columns: a weighted local search that drops a column whenever every case is
//   covered and moves one number of one column at a time to cover again what it covered;
// - over systems made of whole orbits of a few permutation groups of the numbers (a small
//   covering problem over orbits), then over single columns from the best system found.
// The best system found is kept; the work stops at the time limit, at the wanted size, at the
// lower bound, after the given count of steps, or when asked to.
// Before the search, two other starts are offered: the smallest known system of the guarantee
// (the library's), and for "t se m" with m > t a system built from smaller ones on disjoint
// parts of the numbers (costruzioni_copertura.h). The search begins from the smallest start.
// On many numbers (when the table of the cases would be too large to hold) there is no search:
// the answer is the smaller of the known system and the one built on parts.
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
    // Steps of each search (0: no limit besides the time); with one thread and a seed, the same
    // steps give the same system on any machine.
    long passi = 0;
    bool costruzioni = true;  // whether to build a start on parts
    // The final check counts only the cases of m winners (quicker on many numbers); the result
    // then has no table, only the proof.
    bool soloGaranzia = false;
    // A known system of "t se m" on v numbers (positions 1..v), already verified, or nothing.
    std::function<ColonneSistema(int v, int t, int m)> noti;
};

struct RisultatoOttimizza {
    ColonneSistema colonne;   // positions 1..v, each column ascending, columns in order
    long iniziale = 0;        // columns of the smallest start (greedy, known or built on parts)
    long limiteInferiore = 0; // no system can be smaller (1 when nothing better is known)
    double secondi = 0;
    bool annullato = false;   // stopped by the player (the best system so far is still given)
    // The exact table of the result, computed from scratch: the proof that it holds. Nothing when
    // that check was stopped (by the player or the time limit): the system is then not verified.
    std::optional<TabellaGaranzia> tabella;
    bool verificaInterrotta = false;
    bool provato = false;  // with soloGaranzia: every case of m winners has a column of t hits
    bool Verificato(int t, int m) const { return tabella ? Garantisce(*tabella, t, m) : provato; }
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

// The largest count of numbers the search works on for "t se m" (on more, only known systems
// and those built on parts are offered).
int MassimoNumeriRicerca(int t, int m);

// Columns of six on v numbers that cover every t-set need at least this many (Schonheim); for
// m > t, a bound from covering the m-sets one column at a time.
long LimiteInferiore(int v, int t, int m);

// Columns given as numbers, written over positions 1..v of the numbers played (ascending).
ColonneSistema ColonneSuNumeri(const ColonneSistema& posizioni, const std::vector<int>& numeri);

}  // namespace numerello
