#pragma once
// One draw: the date text and eight numbers at positions 1..8 (1-6 the six numbers, 7 the Jolly,
// 8 the SuperStar). Position 0 is unused so that positions read as they are spoken.
#include <array>
#include <string>
#include <string_view>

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

// True when the nine bytes are a real date in the archive's form: two-digit day, the month's
// three-letter Italian abbreviation in capitals, four-digit year (12DIC2026; 29FEB only in a leap year).
bool DataInFormaArchivio(std::string_view data);

// What keeps eight numbers from being a draw: the six and the Jolly must be seven distinct numbers
// 1..90; the SuperStar comes from an urn of its own and may repeat them: 1..90, or 0 for the draws
// from before it was drawn.
enum class DifettoEstrazione {
    Nessuno,
    NumeroFuoriIntervallo,
    NumeroRipetuto,
    JollyFuoriIntervallo,
    JollyRipetuto,
    SuperStarFuoriIntervallo,
};
struct EsameNumeri {
    DifettoEstrazione difetto = DifettoEstrazione::Nessuno;
    int posizione = 0;  // the position (1..8) at fault
    int valore = 0;     // the value found there
};
EsameNumeri EsaminaNumeri(const NumeriEstrazione& numeri);

// The Italian description of what is wrong, naming the position and value ("il Jolly 5 ripete ...").
std::string DescriviDifetto(const EsameNumeri& esame);

}  // namespace numerello
