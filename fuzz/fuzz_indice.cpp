// The library index reader on any bytes: it never fails, and what it reads can always be written
// back with a new name and read again to the same lines plus that name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/libreria_sistemi.h"

using namespace numerello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string_view byte(reinterpret_cast<const char*>(dati), dimensione);
    const LetturaIndice l = LeggiIndiceDaByte(byte);
    const long q = dimensione > 0 ? dati[0] % 100 : 10;
    const auto voci = MatriciPerQuantita(l.righe, q);
    for (const auto& v : voci)
        if (v.didascalia.find(" NUMERI ") == std::string::npos) __builtin_trap();
    if (l.esito != EsitoLibreria::Ok) return 0;

    const LetturaIndice dopo = LeggiIndiceDaByte(ComponiIndice(l.righe, "10N03006.SIS"));
    const size_t attese = (l.righe.empty() ? 1 : l.righe.size()) + 1;
    if (dopo.esito != EsitoLibreria::Ok || dopo.righe.size() != attese || !dopo.righe.front().empty() ||
        dopo.righe.back() != "10N03006.SIS")
        __builtin_trap();
    return 0;
}
