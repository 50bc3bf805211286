// The developed-system file reader on any bytes: it never fails; a file it accepts has its sizes
// within bounds and C*K numbers, and is written back and read again to the same system.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "systems/file_sistema_sviluppato.h"

using namespace numerello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string_view byte(reinterpret_cast<const char*>(dati), dimensione);
    const LetturaFileSistema l = LeggiFileSistema(byte);
    if (!l.sistema) {
        if (l.errore.empty()) __builtin_trap();
        return 0;
    }
    const FileSistemaSviluppato& s = *l.sistema;
    if (s.colonne < 0 || s.colonne > kMassimoColonneFile || s.dimensione < 0 || s.dimensione > kMassimaDimensioneFile ||
        s.numeri.size() != static_cast<size_t>(s.colonne) * static_cast<size_t>(s.dimensione))
        __builtin_trap();
    const LetturaFileSistema dopo = LeggiFileSistema(ComponiFileSistema(s));
    if (!dopo.sistema || dopo.sistema->numeri != s.numeri || dopo.sistema->colonne != s.colonne ||
        dopo.sistema->quantita != s.quantita)
        __builtin_trap();
    return 0;
}
