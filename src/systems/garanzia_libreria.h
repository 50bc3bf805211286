#pragma once
// A checked system made into the program's records: its ten comment lines saying what it
// guarantees, the current system, and a library matrix over the positions of its numbers.
#include <array>
#include <string>
#include <vector>

#include "common/sistema_corrente.h"
#include "library/libreria_sistemi.h"
#include "systems/garanzia.h"

namespace numerello {

using CommentiSistema = std::array<std::string, 11>;  // 1..10; 0 unused

// " SISTEMA DI v NUMERI IN C SESTINE", a rule, the plain statement (two lines when long), then
// for 6 down to 2 winners the least and most hits and the shares above the least; the last line
// is `origine` (how the system was made).
CommentiSistema CommentiGaranzia(const TabellaGaranzia& tabella, const std::string& origine);

// The columns as the current system: Q = quantita, K = the size of the first column.
SistemaCorrenteDati SistemaDalleColonne(const ColonneSistema& colonne, long quantita, const CommentiSistema& commenti);

// The columns as a library matrix over `numeri` (the numbers played, position p = numeri[p-1]).
// Every number of the columns must be among them.
MatriceSistema MatriceDalleColonne(const ColonneSistema& colonne, const std::vector<int>& numeri,
                                   const CommentiSistema& commenti);

}  // namespace numerello
