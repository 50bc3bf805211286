#pragma once
// The odds per draw that `verifica` prints after its table, and the price of one column.
#include <optional>
#include <string>
#include <vector>

#include "systems/garanzia.h"

namespace numerello::cli {

// "1,00", "1.5", "2" euro: the price of one column in cents (1 cent .. 1000 euro), else an error.
long long LeggiPrezzo(const std::string& parola);

// Heading, one line per category ("2", "3", "4", "5", "5+1", "6") with the exact fraction, the
// percentage and "1 su N", the expected winning columns, and the cost per draw when a price is given.
// The table must have counted the Jolly.
std::vector<std::string> RigheQuote(const TabellaGaranzia& tabella, const ColonneSistema& colonne,
                                    std::optional<long long> prezzoCentesimi);

}  // namespace numerello::cli
