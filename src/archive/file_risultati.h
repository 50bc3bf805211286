#pragma once
// Results files as players download them: a text table of draws, one a line, with the date, the six
// numbers, the Jolly and the SuperStar. Fields are separated by ',' ';' tab or blanks; a header line
// is optional; line ends CR LF, LF or CR; UTF-8 (with or without BOM) or windows-1252.
//
// Every row is checked as a saved draw is, and a row that fails is kept with its line number and the
// reason; reading never stops at the first bad row.
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/estrazione.h"

namespace numerello {

struct DataEstrazione {
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    auto operator<=>(const DataEstrazione&) const = default;
};

// The date as the archive writes it: "12DIC2026".
std::string TestoDataArchivio(const DataEstrazione& data);

// A date in any of the accepted forms: 2026-12-12, 12/12/2026, 12-12-2026, 12.12.2026, 12DIC2026,
// "12 dicembre 2026", "12 dic 2026" (month names in any case). Only real calendar days.
std::optional<DataEstrazione> LeggiData(std::string_view testo);

struct RigaRisultati {
    long riga = 0;  // line number in the file, from 1
    DataEstrazione data;
    NumeriEstrazione numeri{};  // 1-6 in the file's order, 7 the Jolly, 8 the SuperStar (0 when empty)
};

struct RigaRifiutata {
    long riga = 0;
    std::string motivo;  // Italian, UTF-8
};

struct LetturaRisultati {
    std::vector<RigaRisultati> estrazioni;  // in file order
    std::vector<RigaRifiutata> rifiutate;   // the first kMassimoRifiutateElencate of them
    long rifiutateTotali = 0;
    // The same date with the same numbers twice in the file: the later rows are left out.
    long ripetuteNelFile = 0;
    // Nothing in the bytes reads as a draw (an empty file, a web page, a binary file).
    bool NonETabella() const { return estrazioni.empty(); }
};

constexpr long kMassimoRifiutateElencate = 1000;

LetturaRisultati LeggiFileRisultati(std::string_view byte);

// The same draw: the same six in any order, the same Jolly and the same SuperStar.
bool StessiNumeri(const NumeriEstrazione& a, const NumeriEstrazione& b);

}  // namespace numerello
