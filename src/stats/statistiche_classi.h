#pragma once
// "PARI E DISPARI", "SOMMA" and "INTERRUZIONI": each draw falls into one class, counted with its
// frequency and the delay of the class.
#include <optional>

#include "archive/archivio_estrazioni.h"
#include "stats/conteggio_classi.h"
#include "stats/finestra_analisi.h"
#include "stats/tabella_griglia.h"

namespace numerello {

// Highest total of eight counted values (six numbers, Jolly and SuperStar, each at most 90).
constexpr int kSommaMassima = 8 * 90;

// Even values among values 1..6 (a position not counted is 0, and even); 0..6.
int ClassePariDispari(const NumeriEstrazione& valori);
// Total of the eight values; 0..kSommaMassima.
int ClasseSomma(const NumeriEstrazione& valori);
// Places k in 1..5 where value k+1 is not value k + 1; 0 for six consecutive numbers.
int ClasseInterruzioni(const NumeriEstrazione& valori);

struct RisultatoClassi {
    long scansionate = 0;
    ConteggioClassi conteggio;
    std::optional<NumeriEstrazione> ultimi;  // counted values of the last draw scanned
};

RisultatoClassi StatisticaPariDispari(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                                      const PosizioniAttive& attive);
RisultatoClassi StatisticaSomma(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                                const PosizioniAttive& attive);
RisultatoClassi StatisticaInterruzioni(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                                       const PosizioniAttive& attive);

// Seven rows " 0 - 6" .. " 6 - 0" with FREQUENZA and RITARDO.
TabellaGriglia TabellaPariDispari(const RisultatoClassi& risultato);
// One row per total met, in ascending order, with FREQUENZA and RITARDO.
TabellaGriglia TabellaSomma(const RisultatoClassi& risultato);
// Seven rows 0..6 with FREQ and RIT.
TabellaGriglia TabellaInterruzioni(const RisultatoClassi& risultato);

}  // namespace numerello
