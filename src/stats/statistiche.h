#pragma once
// The four statistics of the STATISTICHE page as commands: each opens the archive, counts the
// draws of the window, closes the archive and gives back what the page's grid shows.
#include <string>

#include "archive/archivio_estrazioni.h"
#include "common/stato_programma.h"
#include "stats/finestra_analisi.h"
#include "stats/statistica_numeri.h"
#include "stats/statistiche_classi.h"
#include "stats/tabella_griglia.h"

namespace numerello {

enum class Statistica { Numeri, PariDispari, Somma, Interruzioni };

// Caption of the page's title label for each statistic.
std::string TitoloStatistica(Statistica statistica);

// The result grid as the main window prepares it at load: six columns, 91 rows, three headings.
TabellaGriglia TabellaIniziale();

struct EsitoStatistica {
    EsitoArchivio esito = EsitoArchivio::Ok;
    long scansionate = 0;
    TabellaGriglia tabella;  // empty when the archive could not be opened
};

// Runs one statistic over the window: TotaleEstrazioni is recomputed from the file and the counted
// values of the last draw scanned are left in the numbers of EstrazioneCorrente.
EsitoStatistica CalcolaStatistica(Statistica statistica, StatoProgramma& stato,
                                  const FinestraAnalisi& finestra, const PosizioniAttive& attive);

}  // namespace numerello
