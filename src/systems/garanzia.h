#pragma once
// What a system really guarantees. For every way k of the six winners (k = 2..6) can fall among
// the v numbers that the columns use, the best column's hits are counted exactly: the worst and
// best of them over all C(v, k) ways, and for each t the share of ways that give t hits or more.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/sistema_corrente.h"
#include "odds/probabilita.h"

namespace numerello {

// Called now and then with the share of the work done (0..1); returning false stops the work.
using AvanzamentoLavoro = std::function<bool(double)>;

// The columns of a system, each its numbers (any size; a number repeated in a column counts once).
using ColonneSistema = std::vector<std::vector<int>>;

struct RigaGaranzia {
    int k = 0;                               // winners among the numbers played
    long long casi = 0;                      // C(v, k): every way it can happen
    std::array<long long, 7> perPunti{};     // ways whose best column has exactly h hits (h = 0..6)
    int peggiore = 0;                        // the least hits the best column can have
    int migliore = 0;                        // the most

    // Ways whose best column has t hits or more.
    long long Almeno(int t) const;
};

struct TabellaGaranzia {
    std::vector<int> numeri;                 // the v numbers the columns use, ascending
    long colonne = 0;
    std::array<RigaGaranzia, 7> righe{};     // righe[k] for k = 2..6; casi = 0 when k > v
    // Only when asked for: over the k-sets whose best column has exactly 5 hits, the sum of how
    // many other numbers played share a column with 5 of them (the Jolly of a 5 + 1).
    std::array<long long, 7> conJolly{};
    bool jollyContato = false;

    int V() const { return static_cast<int>(numeri.size()); }
    // The largest k that can happen (6, or v when fewer numbers are played).
    int KMassimo() const;
};

// The columns of the current system: C columns of K numbers, as far as its sequence goes.
ColonneSistema ColonneDelSistema(const SistemaCorrenteDati& sistema);

// Why these columns cannot be checked ("" when they can): a number outside 1..90, no column.
std::string ProblemaColonne(const ColonneSistema& colonne);

// The exact table; nullopt when the work was stopped. The columns must pass ProblemaColonne.
// contaJolly also fills conJolly, for the odds of the 5 + 1.
std::optional<TabellaGaranzia> CalcolaGaranzia(const ColonneSistema& colonne, const AvanzamentoLavoro& avanzamento = {},
                                               bool contaJolly = false);

// The counts the odds per draw are computed from (the table must have counted the Jolly).
ConteggiSistema ConteggiPerQuote(const TabellaGaranzia& tabella);

// The k-sets of the system's numbers that no column hits t times or more, ascending numbers,
// in lexicographic order; at most `limite` of them, with the full count in `totale`.
struct InsiemiScoperti {
    std::vector<std::vector<int>> insiemi;
    long long totale = 0;
};
std::optional<InsiemiScoperti> TrovaScoperti(const ColonneSistema& colonne, int t, int k, std::size_t limite,
                                             const AvanzamentoLavoro& avanzamento = {});

// The same sets one at a time as they are found, holding none: the count of all of them, or
// nothing when the work was stopped.
using TrovatoScoperto = std::function<void(const std::vector<int>& insieme)>;
std::optional<long long> CercaScoperti(const ColonneSistema& colonne, int t, int k, const TrovatoScoperto& trovato,
                                      const AvanzamentoLavoro& avanzamento = {});

// The plain statement a player reads first, such as "garanzia: 3 se 6, 4 se 6 nel 38%, 5 se 6 nel 2,1%".
std::string EnunciatoGaranzia(const TabellaGaranzia& tabella);

// A share as the player reads it: "100%", "38%", "2,1%", "<0,1%", "0%"; never 0% or 100% unless exact.
std::string TestoQuota(long long parte, long long tutto);

// The table as plain text lines: heading, one line per k, the statement.
std::vector<std::string> RigheTabellaGaranzia(const TabellaGaranzia& tabella);

// Does the system give at least t hits whenever m winners are among its numbers?
bool Garantisce(const TabellaGaranzia& tabella, int t, int m);

}  // namespace numerello
