#pragma once
// The smallest system of the library for a guarantee: where OTTIMIZZA starts from, so that it
// never gives a larger system than the one the player already has.
#include <filesystem>
#include <functional>

#include "systems/garanzia.h"

namespace numerello {

// Among the library's matrices of v numbers in columns of six, the one of fewest columns whose
// exact table (over positions 1..v, every position used) guarantees t hits when m winners are
// among the v numbers: its columns over positions 1..v, or nothing. `continua` is asked now and
// then while the tables are computed; false stops the search (nothing is then given).
ColonneSistema MiglioreDellaLibreria(const std::filesystem::path& cartellaLibreria, int v, int t, int m,
                                     const std::function<bool()>& continua = {});

}  // namespace numerello
