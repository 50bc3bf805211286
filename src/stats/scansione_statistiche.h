#pragma once
// The frame shared by the statistics of the STATISTICHE page: the window kept inside the archive,
// every draw turned into its counted position values, handed on with its scan index.
#include <optional>

#include "archive/archivio_estrazioni.h"
#include "stats/finestra_analisi.h"

namespace numerello {

// The window with both bounds kept inside 1..totale (the file may hold fewer draws than the bars
// were set for); totale must be at least 1.
FinestraAnalisi FinestraEntro(const FinestraAnalisi& finestra, long totale);

// The position values of a draw, with any value that is not a number 1..90 (a damaged field)
// taken as a position not counted.
NumeriEstrazione ValoriContati(const Estrazione& estrazione, const PosizioniAttive& attive);

struct Scansione {
    long scansionate = 0;                    // draws scanned
    std::optional<NumeriEstrazione> ultimi;  // counted values of the last draw scanned
};

// Scans the window in scan order: visita(i, valori). An empty archive scans nothing.
template <typename Visita>
Scansione ScorriValori(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                       const PosizioniAttive& attive, Visita&& visita) {
    Scansione s;
    const long totale = archivio.Totale();
    if (totale <= 0) return s;
    const FinestraAnalisi f = FinestraEntro(finestra, totale);
    NumeriEstrazione valori{};
    ScorriFinestra(archivio, f, [&](long i, long, const Estrazione& e) {
        valori = ValoriContati(e, attive);
        visita(i, valori);
    });
    s.scansionate = f.Estrazioni();
    s.ultimi = valori;
    return s;
}

}  // namespace numerello
