#include "systems/indice_colonne.h"

#include <array>

namespace numerello {

IndiceColonne CostruisciIndice(const ColonneSistema& colonne) {
    IndiceColonne ind;
    std::array<int, 91> posizione{};
    posizione.fill(-1);
    for (const auto& c : colonne)
        for (int n : c) posizione[static_cast<size_t>(n)] = 0;
    for (int n = 1; n <= 90; ++n)
        if (posizione[static_cast<size_t>(n)] == 0) {
            posizione[static_cast<size_t>(n)] = static_cast<int>(ind.numeri.size());
            ind.numeri.push_back(n);
        }
    ind.perNumero.resize(ind.numeri.size());
    ind.colonne = static_cast<int>(colonne.size());
    for (size_t c = 0; c < colonne.size(); ++c) {
        std::array<bool, 91> visto{};
        for (int n : colonne[c]) {
            if (visto[static_cast<size_t>(n)]) continue;
            visto[static_cast<size_t>(n)] = true;
            ind.perNumero[static_cast<size_t>(posizione[static_cast<size_t>(n)])].push_back(static_cast<int>(c));
        }
    }
    return ind;
}

}  // namespace numerello
