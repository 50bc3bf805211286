// The slip layout reader on any bytes: it never fails, and a layout it accepts is written back
// and read again to the same seven texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "slips/valori_tab.h"

using namespace numerello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string_view byte(reinterpret_cast<const char*>(dati), dimensione);
    const LetturaValori l = LeggiValoriTab(byte);
    if (l.esito != EsitoValori::Ok) return 0;
    const ComposizioneValori c = ComponiValoriTab(l.testi);
    if (c.esito != EsitoValori::Ok) return 0;
    const LetturaValori dopo = LeggiValoriTab(c.byte);
    if (dopo.esito != EsitoValori::Ok || dopo.testi != l.testi) __builtin_trap();
    return 0;
}
