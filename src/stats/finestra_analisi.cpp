/*
 * Supplies a page's analysis window with the position values a draw contributes, the range and
 * weeks label texts and the bars' starting records.
 */
#include "stats/finestra_analisi.h"

#include <algorithm>

#include "common/testo_numeri.h"

namespace numerello {

PosizioniAttive PosizioniPredefinite() { return {false, true, true, true, true, true, true, false, false}; }

NumeriEstrazione ValoriPosizioni(const Estrazione& estrazione, const PosizioniAttive& attive) {
    NumeriEstrazione ordinati = OrdinaSestina(estrazione.numeri);
    NumeriEstrazione valori{};
    // A switched-off position, like the unused index 0 of the value-initialised array, gives 0.
    for (int k = 1; k <= 8; ++k) valori[k] = attive[k] ? ordinati[k] : 0;
    return valori;
}

std::string TestoLimite(bool dal, const Estrazione& estrazione) {
    return std::string(dal ? "DAL: " : "AL: ") + TestoData(estrazione);
}

std::string TestoSettimane(long dal, long al) { return "SETT. : " + TestoNumero(std::labs(dal - al)); }

long InizioDal(long n) { return std::max(1L, n); }
// Example: n = 500 puts the bars at 500 and 400; n = 60 puts them at 60 and 1.
long InizioAl(long n) { return std::max(1L, n - 100); }

}  // namespace numerello
