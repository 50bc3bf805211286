#pragma once
// The coverage table of a system: for k winners among the numbers it plays, how the count of
// columns with each number of hits is spread over the C(v, k) ways the winners can fall (how often
// exactly one column makes 3, how often two, ...). Exact: every way is walked.
#include <array>
#include <optional>
#include <vector>

#include "systems/garanzia.h"

namespace numerello {

struct TabellaCopertura {
    int k = 0;
    long long casi = 0;  // C(v, k)
    // perPunti[h][n]: the ways in which exactly n columns make exactly h hits (h = 2..6; the
    // vector ends at the largest n that happens).
    std::array<std::vector<long long>, 7> perPunti{};
    int colonneMassime() const;  // the largest n over h = 2..6
};

// The table for k (2..6, at most v) winners; nullopt when stopped. The columns must pass ProblemaColonne.
std::optional<TabellaCopertura> CalcolaCopertura(const ColonneSistema& colonne, int k,
                                                 const AvanzamentoLavoro& avanzamento = {});

}  // namespace numerello
