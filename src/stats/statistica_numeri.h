#pragma once
// "90 NUMERI": for each number its frequency, its delay and its longest delay in the window.
#include <array>
#include <optional>

#include "archive/archivio_estrazioni.h"
#include "stats/finestra_analisi.h"
#include "stats/tabella_griglia.h"

namespace numerello {

struct RisultatoNumeri {
    long scansionate = 0;
    std::array<long, 91> freq{};                // per number 1..90; twice for a number in two counted places
    std::array<std::optional<long>, 91> rit{};  // scan index of the first draw holding the number
    std::array<std::optional<long>, 91>
        ritMax{};                            // longest run of draws without it that ends at an occurrence
    std::optional<NumeriEstrazione> ultimi;  // counted values of the last draw scanned

    // As shown: a number never met shows the number of draws scanned.
    long RitMostrato(int n) const { return rit[n].value_or(scansionate); }
    long RitMaxMostrato(int n) const { return ritMax[n].value_or(scansionate); }
};

RisultatoNumeri StatisticaNumeri(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                                 const PosizioniAttive& attive);

// Five columns N°, FREQ, RIT, RIT MAX and an empty CMAX; rows 1..90 in number order.
TabellaGriglia TabellaNumeri(const RisultatoNumeri& risultato);

}  // namespace numerello
