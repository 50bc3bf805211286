#pragma once
// SALVA into the systems library: a developed system whose numbers are the run 1..n is also a
// matrix of positions, written as a library file and listed in the index.
#include <string>

#include "common/stato_programma.h"

namespace numerello {

struct EsitoSalvataggioLibreria {
    std::string nome;    // the matrix name (10N03506.SIS), when it could be composed
    std::string errore;  // Italian; empty when saved
};

// Writes the system (quantity, columns of six, numbers that are positions, ten comments) as the
// matrix named from its sizes, then adds the name to the index. On success the name becomes the
// text the systems windows show in front of the numbers.
EsitoSalvataggioLibreria SalvaSistemaInLibreria(StatoProgramma& stato, const SistemaCorrenteDati& sistema);

}  // namespace numerello
