#pragma once
// The system check: a library matrix played with the player's numbers (typed, or the forecast's),
// or a developed system loaded from its file, shown as column lines and comments and made the
// current system that the win check and the slips read.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/dialoghi.h"
#include "common/documento_stampa.h"
#include "common/sistema_corrente.h"
#include "common/stato_programma.h"

namespace numerello {

// What the window shows: the heading over the numbers, the numbers to play, the list of columns
// and comments. All UTF-8.
struct SchermoPresenti {
    std::string intestazione;
    std::string numeri;
    std::vector<std::string> lista;
};

// The window's own state: what it shows and the printing switch (off when it opens, off again
// after a matrix has been printed).
struct StatoPresenti {
    SchermoPresenti schermo;
    bool stampaAttiva = false;
};

// One number of a column: five characters, right-aligned ("    7", "   12").
std::string TestoNumeroColonna(int numero);
// A column's line: four blanks and its numbers' texts.
std::string RigaColonna(const std::vector<int>& numeri, size_t inizio, size_t quanti);

// "  STAMPA": each click turns printing on when off and off when on.
void CambiaStampa(StatoPresenti& presenti);

// Reads archive record r into the current draw (six numbers ascending, Jolly and SuperStar as
// they are) and answers its date text; records outside the archive are not read.
std::optional<std::string> ScegliEstrazione(StatoProgramma& stato, long record);

// A printed system (printing switched on) opens with a heading: its sizes, the numbers it plays
// and the draw chosen for the win check, date and numbers.

// "SISTEMA": the chosen matrix played with Q typed numbers. Without a chosen matrix, or with a
// missing or damaged file, the user is told and nothing changes. A cancelled number ends the
// command with the list empty and the numbers typed so far shown; the current system stays as
// it was. Numbers outside 1..90 are asked again.
enum class EsitoPresenti { Caricato, Annullato, Rifiutato };
// aggiorna, when given, is called once the screen says how many numbers to type, before the first
// is asked, and again after every number taken, so that the window shows each as it is typed.
// Each box asks "NUMERO p DI Q".
EsitoPresenti CaricaMatriceConNumeri(StatoProgramma& stato, StatoPresenti& presenti, Dialoghi& dialoghi,
                                     Stampante& stampante, const std::function<void()>& aggiorna = {});

// Opening in forecast mode: the chosen matrix played with the forecast's numbers in play in
// ascending order. More numbers than the positions the matrix plays (its highest position): the
// first ones are used and the user is told which are left out. Fewer numbers than the matrix's positions ask for: the user is told and nothing changes.
EsitoPresenti CaricaMatricePrevisione(StatoProgramma& stato, StatoPresenti& presenti, Dialoghi& dialoghi);

// A developed system just read from its file (comments in UTF-8): it becomes the current system and is shown, each
// column followed by an empty line; with printing on, each column is printed and the document
// sent (printing stays on).
void MostraSistemaCaricato(StatoProgramma& stato, StatoPresenti& presenti, SistemaCorrenteDati sistema,
                           Stampante& stampante);

// The current system shown as MostraSistemaCaricato shows it, never printed: after another window
// (OTTIMIZZA) has made a new system the current one.
void MostraSistemaCorrente(const StatoProgramma& stato, StatoPresenti& presenti);

// "CARICA": a developed-system file chosen in the open dialog becomes the current system and is
// shown (see MostraSistemaCaricato). A cancelled dialog does nothing; a file that cannot be read
// is told with its faulty line and changes nothing.
EsitoPresenti CaricaSistemaDaFile(StatoProgramma& stato, StatoPresenti& presenti, Dialoghi& dialoghi,
                                  Stampante& stampante);

// "SALVA": the current system written to the file chosen in the save dialog (".SSI" added when the
// name has no extension), replacing it. Without a system to save the user is told and nothing is
// asked; a failed write is told and leaves the old file as it was. True when written.
bool SalvaSistemaSuFile(StatoProgramma& stato, Dialoghi& dialoghi);

}  // namespace numerello
