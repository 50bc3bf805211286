#include "stats/statistica_numeri.h"

#include <algorithm>

#include "common/testo_numeri.h"
#include "stats/scansione_statistiche.h"

namespace numerello {

RisultatoNumeri StatisticaNumeri(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                                 const PosizioniAttive& attive) {
    RisultatoNumeri r;
    // Scan index of the last draw that held each number; the run of draws without it is the
    // distance from there (or from the start of the scan while it has not been met).
    std::array<long, 91> ultimoIndice;
    ultimoIndice.fill(-1);
    const Scansione s = ScorriValori(archivio, finestra, attive, [&](long i, const NumeriEstrazione& v) {
        for (int k = 1; k <= 8; ++k) {
            const int x = v[k];
            if (x == 0) continue;
            if (!r.rit[x]) r.rit[x] = i;
            ++r.freq[x];
            const long corsa = i - ultimoIndice[x] - 1;
            r.ritMax[x] = std::max(r.ritMax[x].value_or(0), corsa);
        }
        // Only after the whole draw, so a number in two counted places sees the same run twice.
        for (int k = 1; k <= 8; ++k) ultimoIndice[v[k]] = i;
    });
    r.scansionate = s.scansionate;
    r.ultimi = s.ultimi;
    return r;
}

TabellaGriglia TabellaNumeri(const RisultatoNumeri& risultato) {
    TabellaGriglia t(91, 5);
    // RIT MAX a little wider so its heading is not cut in our bold heading font; the always empty
    // CMAX gives the room back, so the table keeps its width.
    t.larghezze = {600, 900, 900, 1000, 800};
    // The number columns stay right-aligned as the grid was prepared at load.
    t.allineamenti = {Allineamento::Sinistra, Allineamento::Destra, Allineamento::Destra,
                      Allineamento::Destra, Allineamento::Destra};
    t.altezze = {{0, 200}};
    const char* intestazioni[5] = {"N°", "FREQ", "RIT", "RIT MAX", "CMAX"};
    for (int c = 0; c < 5; ++c) t.Cella(0, c) = intestazioni[c];
    for (int n = 1; n <= 90; ++n) {
        t.Cella(n, 0) = std::to_string(n);
        t.Cella(n, 1) = TestoNumero(risultato.freq[n]);
        t.Cella(n, 2) = TestoNumero(risultato.RitMostrato(n));
        t.Cella(n, 3) = TestoNumero(risultato.RitMaxMostrato(n));
    }
    return t;
}

}  // namespace numerello
