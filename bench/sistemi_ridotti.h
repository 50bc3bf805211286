#pragma once
// The reduced systems the guarantee benchmarks measure, made by the program's own development:
// every six of 1..n thinned so that two kept columns share at most 5 - livello numbers.
#include "systems/garanzia.h"
#include "systems/sviluppo.h"

namespace numerello {

inline ColonneSistema SistemaRidotto(int n, int livello) {
    RichiestaSviluppo r;
    r.quantita = n;
    r.riduzione = livello;
    for (int p = 1; p <= 90; ++p) r.numeri[static_cast<size_t>(p)] = p;
    ColonneSistema colonne;
    for (const ColonnaPosizioni& c : Sviluppa(r).colonne) colonne.push_back({c[1], c[2], c[3], c[4], c[5], c[6]});
    return colonne;
}

}  // namespace numerello
