#pragma once
// Betting slips: each slip has five panels one under the other, each panel a grid of 7 rows of 14
// cells whose first eight cells stand for no number and whose other 90 cells stand for 1..90. A
// column is played on a panel by drawing an unfilled rectangle (a mark) on the cell of each of its
// numbers. All lengths are twips from the top-left corner of the printable area.
#include <array>
#include <vector>

#include "common/dialoghi.h"
#include "common/documento_stampa.h"
#include "common/sistema_corrente.h"
#include "slips/valori_tab.h"

namespace numerello {

constexpr int kPannelliSchedina = 5;
constexpr int kRighePannello = 7;
constexpr int kCellePannello = 14;

// The layout values read from the box texts (leniently: the leading decimal number, else 0).
struct LayoutSchedina {
    int x0 = 0, y0 = 0;  // top-left corner of the first cell
    int dx = 0, dy = 0;  // from one cell column (row) to the next
    int w = 0, h = 0;    // size of a mark
};
// Values are kept within +-10,000,000 twips, so that no place on a slip overflows.
LayoutSchedina LeggiLayout(const TestiValori& testi);

// Place of number n (1..90) in a panel: row 1..7, cell 0..13.
struct CellaPannello {
    int riga = 0;
    int cella = 0;
};
CellaPannello CellaNumero(int n);
// The number of cell k of row r, or 0 for the eight cells that stand for no number.
int NumeroCella(int riga, int cella);

struct Marca {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Marca&) const = default;
};
// The mark of number n (1..90) on panel p (1..5).
Marca MarcaNumero(const LayoutSchedina& layout, int pannello, int n);

// The five columns of one slip, panel 1 first; an empty column leaves its panel empty.
using ColonneSchedina = std::array<std::vector<int>, kPannelliSchedina>;

// One slip as a document of one page: panels top to bottom, rows, cells left to right; a cell is
// marked once when one of its panel's numbers stands for it (0 and numbers off the grid mark nothing).
DocumentoStampa DocumentoSchedina(const LayoutSchedina& layout, const ColonneSchedina& colonne, long numero);
// The test sheet: a mark on every numbered cell of the five panels (450 marks), one page.
DocumentoStampa FoglioProva(const LayoutSchedina& layout);

// The columns a slip run can print, column 1 first.
using ColonneSistema = std::vector<std::vector<int>>;
// The columns of the current system: column c holds its own K numbers (K = the system's column
// size, 6 when it is not set), never numbers of the next column.
ColonneSistema ColonneDaSistema(const SistemaCorrenteDati& sistema);

// The slips of a run over columns inizio..fine. A start below 1 starts at column 1 and an end past
// the last column of the system ends there, so that no slip is printed empty.
struct IntervalloSchedine {
    long inizio = 1;
    long fine = 0;
    long Schedine() const { return fine >= inizio ? (fine - inizio) / kPannelliSchedina + 1 : 0; }
    // First column of slip i (1-based).
    long PrimaColonna(long i) const { return inizio + (i - 1) * kPannelliSchedina; }
};
IntervalloSchedine CalcolaIntervallo(long long inizio, long long fine, long colonneDisponibili);
// The five columns of slip i of the run (columns after the end are taken when the system has them).
ColonneSchedina ColonneDellaSchedina(const ColonneSistema& colonne, const IntervalloSchedine& intervallo, long i);

enum class AvanzamentoSchedina {
    Continua,    // every slip after the first question, without asking again
    ARichiesta,  // asks before each slip after the first
};

struct EsitoSchedine {
    long inviate = 0;         // slips handed to the printer
    bool interrotta = false;  // the user said No, or the printer failed or was refused
};

// STAMPA: asks for the first slip, then prints each slip of the range as a document of one page,
// all in one run of the printer (to a file the run is one document, a page a slip). When the
// printer fails the run stops and the user is told which slip was the last sent.
EsitoSchedine StampaSchedine(const ColonneSistema& colonne, const LayoutSchedina& layout,
                             const IntervalloSchedine& intervallo, AvanzamentoSchedina avanzamento,
                             Dialoghi& dialoghi, Stampante& stampante);

// What a run would print, one slip a page, and the test sheet as the last page: for looking at the
// layout on screen before any slip is used.
DocumentoStampa AnteprimaSchedine(const ColonneSistema& colonne, const LayoutSchedina& layout,
                                  const IntervalloSchedine& intervallo);

}  // namespace numerello
