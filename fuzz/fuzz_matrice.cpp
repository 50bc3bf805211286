// The matrix reader on any bytes: it never fails; a matrix it accepts has its sizes within bounds
// and every position in 1..Q, plays with Q numbers, and reads back the same once written.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/libreria_sistemi.h"

using namespace numerello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string_view byte(reinterpret_cast<const char*>(dati), dimensione);
    const LetturaMatrice l = LeggiMatriceDaByte(byte);
    if (l.esito != EsitoLibreria::Ok) return 0;
    const MatriceSistema& m = l.matrice;
    if (m.quantita < 1 || m.quantita > kQuantitaMassima || m.colonne < 1 || m.dimensione < 1 ||
        m.posizioni.size() != static_cast<size_t>(m.colonne * m.dimensione) ||
        m.posizioni.size() > static_cast<size_t>(kPosizioniMassime))
        __builtin_trap();

    std::vector<int> numeri(static_cast<size_t>(m.quantita) + 1);
    for (size_t p = 1; p < numeri.size(); ++p) numeri[p] = static_cast<int>(p);
    const auto colonne = NumeriDellaMatrice(m, numeri);
    if (!colonne || *colonne != m.posizioni) __builtin_trap();

    const LetturaMatrice dopo = LeggiMatriceDaByte(ComponiMatrice(m, true));
    if (dopo.esito != EsitoLibreria::Ok || dopo.matrice.posizioni != m.posizioni ||
        dopo.matrice.quantita != m.quantita)
        __builtin_trap();
    return 0;
}
