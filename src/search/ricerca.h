#pragma once
// The archive search of the RICERCHE page: how a set of chosen numbers did over a range of draws.
#include <array>
#include <string>
#include <vector>

#include "common/stato_programma.h"
#include "common/risultato_ricerca.h"
#include "stats/finestra_analisi.h"

namespace numerello {

// Month abbreviations as they stand at characters 3-5 of a stored date, GEN..DIC.
extern const std::array<const char*, 12> kMesiRicerca;

// Names of the six sorti as the page shows them, Singolo..Sestina.
extern const std::array<const char*, 6> kNomiSorte;

struct CriteriRicerca {
    FinestraAnalisi finestra;
    std::vector<int> numeri;  // the chosen numbers, ascending
    PosizioniAttive posizioni = PosizioniPredefinite();
    std::array<bool, 12> mesi{true, true, true, true, true, true, true, true, true, true, true, true};
    int sorte = 1;  // 1 Singolo .. 6 Sestina
};

// The chosen numbers of the board, ascending (entries 1..90 of NumeriScelti that hold 1).
std::vector<int> NumeriDaScelti(const std::array<int, 91>& numeriScelti);

// One win: the date (UTF-8), " " and each matched number with its sign blank, then "  (", the scan
// index with its sign blank and ") ".
std::string RigaRicerca(const std::string& data, const std::vector<int>& trovati, long indice);

// A line of the result list and of the printout: the ordinal with its sign blank, " ", the win.
std::string RigaLista(long ordinale, const std::string& rigaRicerca);

// Runs the search on the archive of the program folder. The range is kept inside the archive's
// draws, and a chosen number counts once in a draw however many positions hold it. Every win is
// listed. Leaves in EstrazioneCorrente the last draw examined (six ascending, Jolly, SuperStar) and
// the date of the last win, recomputes TotaleEstrazioni and stores the result in UltimaRicerca.
// When the archive cannot be opened nothing at all changes and the failure is returned.
EsitoArchivio CercaNellArchivio(const CriteriRicerca& criteri, StatoProgramma& stato);

// The same, giving back UltimaRicerca.
const RisultatoRicerca& Ricerca(const CriteriRicerca& criteri, StatoProgramma& stato);

// Clipboard text of the selected list lines: ordinal, tab, the nine date characters, tab, the matched
// numbers and the scan index, a carriage return after each line and one more after the last.
std::string TestoCopiaRicerca(const std::vector<std::string>& righeLista);

}  // namespace numerello
