#pragma once
// What a result grid shows: its shape (columns, widths in twips, alignments, row heights) and
// the text of every cell, row 0 being the headings and column 0 the row labels. The windows
// copy it into their grid as it stands.
#include <string>
#include <utility>
#include <vector>

namespace numerello {

enum class Allineamento { Sinistra, Destra };

struct TabellaGriglia {
    int righe = 0;
    int colonne = 0;
    std::vector<int> larghezze;                // twips, one per column
    std::vector<Allineamento> allineamenti;    // one per column
    std::vector<std::pair<int, int>> altezze;  // (row, twips) for rows with a set height
    std::vector<std::string> celle;            // row-major, righe * colonne

    TabellaGriglia() = default;
    TabellaGriglia(int righe_, int colonne_)
        : righe(righe_),
          colonne(colonne_),
          larghezze(static_cast<size_t>(colonne_), 0),
          allineamenti(static_cast<size_t>(colonne_), Allineamento::Sinistra),
          celle(static_cast<size_t>(righe_) * static_cast<size_t>(colonne_)) {}

    std::string& Cella(int r, int c) { return celle[static_cast<size_t>(r) * colonne + c]; }
    const std::string& Cella(int r, int c) const { return celle[static_cast<size_t>(r) * colonne + c]; }
};

}  // namespace numerello
