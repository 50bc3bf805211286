#pragma once
// One draw: the date text and eight numbers at positions 1..8 (1-6 the six numbers, 7 the Jolly,
// 8 the SuperStar). Position 0 is unused so that positions read as they are spoken.
#include <array>
#include <string>

namespace numerello {

using NumeriEstrazione = std::array<int, 9>;

struct Estrazione {
    std::string data;  // the date bytes exactly as stored (windows-1252), nine in a record
    NumeriEstrazione numeri{};
    bool operator==(const Estrazione&) const = default;
};

// Positions 1-6 in ascending order (equal values side by side); 7 and 8 unchanged.
NumeriEstrazione OrdinaSestina(NumeriEstrazione numeri);
Estrazione OrdinaSestina(Estrazione estrazione);

// The date as UTF-8 text for the screen and for reports.
std::string TestoData(const Estrazione& estrazione);

}  // namespace numerello
