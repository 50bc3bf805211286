#pragma once
// The two printed reports of the main window: the table of a range of draws and the summary of the
// last archive search. Both are plain text lines.
#include <filesystem>
#include <string>

#include "archive/archivio_estrazioni.h"
#include "common/documento_stampa.h"
#include "common/stato_programma.h"
#include "common/risultato_ricerca.h"
#include "stats/finestra_analisi.h"

namespace numerello {

// The draws from record dal down to record al (none when dal is below al), in stored order ("Ruote")
// or with the six ascending ("Crescente"). Recomputes TotaleEstrazioni and leaves the last printed
// draw, in the order of the view, in the numbers of EstrazioneCorrente.
DocumentoStampa StampaArchivio(const std::filesystem::path& cartellaProgramma, const FinestraAnalisi& finestra,
                               bool crescente, StatoProgramma& stato);

// The same for a command: when the archive cannot be opened there is nothing to print, nothing
// changes and the failure is returned instead.
struct StampaPreparata {
    EsitoArchivio esito = EsitoArchivio::Ok;
    DocumentoStampa documento;
};
StampaPreparata PreparaStampaArchivio(const std::filesystem::path& cartellaProgramma,
                                      const FinestraAnalisi& finestra, bool crescente, StatoProgramma& stato);

// The summary of a search. sorte == 0 stands for "no search yet": no all-wheels line, no numbers,
// no sorte name and no figures. The two labels are the DAL and AL captions of the page.
DocumentoStampa StampaRicerca(const RisultatoRicerca& r, const std::string& etichettaDal,
                              const std::string& etichettaAl, long settimane);

}  // namespace numerello
