#pragma once
// The columns of a system over index numbers 0..v-1 (the numbers the columns use, in order), and
// for each index the columns holding it: the walks over every set of the numbers played add one
// number at a time and touch only its columns.
#include <vector>

#include "systems/garanzia.h"

namespace numerello {

struct IndiceColonne {
    std::vector<int> numeri;                    // the numbers used, ascending
    std::vector<std::vector<int>> perNumero;  // for each index, the columns holding its number
    int colonne = 0;
};

// A number written twice in a column counts once.
IndiceColonne CostruisciIndice(const ColonneSistema& colonne);

}  // namespace numerello
