#pragma once
// The two archive browsers of the main window: 23 draws on the SESTINE page, one draw on the
// ESTRAZIONI page. Each refresh reads the archive again and returns the texts to show.
#include <array>
#include <string>
#include <vector>

#include "common/stato_programma.h"

namespace numerello {

constexpr int kRigheSestine = 23;

// Date, six numbers, Jolly, SuperStar: as the grids show them (UTF-8; an empty cell for 0).
using CelleEstrazione = std::array<std::string, 9>;

// The headings of the draw grids in the stored-order ("Ruote") or ascending ("Crescente") view.
CelleEstrazione IntestazioniSestine(bool crescente);

// The cells of one draw: the date as stored, the numbers as plain decimal text.
CelleEstrazione CelleDi(const Estrazione& estrazione);

// Records shown from the top row down for a bar value: 23 draws, none below record 1, and never
// fewer than 16 rows (short archives show blank draws past their end).
struct IntervalloSestine {
    long alto = 0;
    long basso = 0;
};
IntervalloSestine RigheSestine(long valore);

struct VistaSestine {
    CelleEstrazione intestazioni;
    // Rows 1, 2, ... from the top; rows past the last one listed keep what they showed.
    std::vector<CelleEstrazione> righe;
    bool letta = false;  // false when the archive could not be opened: the rows stay as they are
};

// Refresh of the SESTINE grid for the value of its bar. Leaves the numbers of the bottom draw,
// in the order of the view, in the current draw.
VistaSestine AggiornaSestine(StatoProgramma& stato, long valore, bool crescente);

struct VistaEstrazione {
    CelleEstrazione celle;  // the draw with its six in ascending order
    std::string data;       // for the date box: the nine characters as stored
    bool letta = false;
};

// Refresh of the ESTRAZIONI grid: record v with its six ascending, which also becomes the current
// draw's numbers.
VistaEstrazione AggiornaEstrazioni(StatoProgramma& stato, long valore);

}  // namespace numerello
