/*
 * Keeps a window inside the archive and turns a draw into the values the statistics count.
 */
#include "stats/scansione_statistiche.h"

#include <algorithm>

namespace numerello {

FinestraAnalisi FinestraEntro(const FinestraAnalisi& finestra, long totale) {
    // The floor keeps clamp's range valid; with totale 300, bounds 500 and 400 both become 300.
    const long massimo = std::max(1L, totale);
    return FinestraAnalisi{std::clamp(finestra.dal, 1L, massimo), std::clamp(finestra.al, 1L, massimo)};
}

NumeriEstrazione ValoriContati(const Estrazione& estrazione, const PosizioniAttive& attive) {
    NumeriEstrazione valori = ValoriPosizioni(estrazione, attive);
    for (int k = 1; k <= 8; ++k)
        if (valori[k] < 1 || valori[k] > 90) valori[k] = 0;
    return valori;
}

}  // namespace numerello
