// The text reader of numerello-sistemi on any bytes: it never fails; what it accepts is at most the
// column limit of columns of six distinct numbers 1..90, and what it refuses names a line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/testo_colonne.h"

using namespace numerello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    std::istringstream ingresso(std::string(reinterpret_cast<const char*>(dati), dimensione));
    const cli::LetturaTesto l = cli::LeggiTestoColonne(ingresso);
    if (!l.errore.empty()) {
        if (!l.colonne.empty()) __builtin_trap();
        for (char c : cli::Stampabile(l.errore))
            if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
        return 0;
    }
    if (l.colonne.empty() || static_cast<long>(l.colonne.size()) > cli::kMassimoColonneTesto) __builtin_trap();
    for (const auto& colonna : l.colonne) {
        if (colonna.size() != 6) __builtin_trap();
        bool visto[91] = {};
        for (int n : colonna) {
            if (n < 1 || n > 90 || visto[n]) __builtin_trap();
            visto[n] = true;
        }
    }
    return 0;
}
