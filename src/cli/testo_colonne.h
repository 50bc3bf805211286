#pragma once
// The plain-text systems of numerello-sistemi: one column of six numbers per line, the numbers
// separated by blanks (or commas, and ranges such as 1-6 are taken); blank lines and lines starting
// with # are skipped. A line ends at CR LF, LF or a lone CR. The text is read as it comes, so that
// an endless pipe takes no more memory than one line and stops at the column limit.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace numerello::cli {

// At most this many columns (the readers of developed systems take no more).
constexpr long kMassimoColonneTesto = 30000;
// No line of a column is longer (six numbers with room for blanks).
constexpr size_t kMassimaLunghezzaRiga = 4096;

struct LetturaTesto {
    std::vector<std::vector<int>> colonne;
    std::string errore;  // Italian, empty when every line was read; names the line at fault
};

LetturaTesto LeggiTestoColonne(std::istream& ingresso);

// Text as it may be shown on a terminal: control characters (escapes included) become '?'.
std::string Stampabile(std::string_view testo);

}  // namespace numerello::cli
