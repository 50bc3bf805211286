#include "common/estrazione.h"

#include <algorithm>

#include "common/cp1252.h"

namespace numerello {

NumeriEstrazione OrdinaSestina(NumeriEstrazione numeri) {
    std::sort(numeri.begin() + 1, numeri.begin() + 7);
    return numeri;
}

Estrazione OrdinaSestina(Estrazione estrazione) {
    estrazione.numeri = OrdinaSestina(estrazione.numeri);
    return estrazione;
}

std::string TestoData(const Estrazione& estrazione) { return Cp1252InUtf8(estrazione.data); }

}  // namespace numerello
