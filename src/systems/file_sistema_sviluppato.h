#pragma once
// The developed-system file (.SSI): 8-bit text, CR LF line ends. The quantity of numbers, the
// column count, the column size, the numbers column by column one per line, then ten quoted
// comment lines. The file holds numbers, not positions.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/sistema_corrente.h"

namespace numerello {

// What a developed-system file holds: the same fields as the current system (comments in UTF-8,
// lines 1..10).
using FileSistemaSviluppato = SistemaCorrenteDati;

// Bounds the reader accepts: a grid's worth of columns of at most ninety numbers.
constexpr long kMassimoColonneFile = 30000;
constexpr int kMassimaDimensioneFile = 90;
constexpr long kMassimaQuantitaFile = 90;
// No valid file is larger: 30000 columns of ninety numbers take about 11 MB. A larger file is
// refused before it is read.
constexpr long kMassimoByteFile = 12L * 1024 * 1024;

struct LetturaFileSistema {
    std::optional<FileSistemaSviluppato> sistema;  // nothing when the file is refused
    long riga = 0;                                  // the line where the fault is (1-based)
    std::string errore;                             // Italian, empty when the file is good
};

// Reads the bytes of a file. Values are separated by line ends (or commas outside quotes), blanks
// around numbers are ignored, texts lose their quotes. A short or malformed file gives no system
// and says what is wrong and on which line.
LetturaFileSistema LeggiFileSistema(std::string_view byte);

// The bytes of a file: numbers plain, texts quoted (a double quote inside one becomes a single
// quote), comments turned into windows-1252 (a character it lacks becomes '?').
std::string ComponiFileSistema(const FileSistemaSviluppato& sistema);

// UTF-8 text as windows-1252 bytes, character by character: a character windows-1252 lacks (or a
// broken sequence) becomes one '?', the rest stays.
std::string Cp1252PerCarattere(std::string_view utf8);

// Reads the file at a path.
LetturaFileSistema CaricaFileSistema(const std::filesystem::path& percorso);

// Why a system cannot be kept as a file (too many columns, or anything the reader would refuse),
// or nothing when it can.
std::optional<std::string> ProblemaFileSistema(const FileSistemaSviluppato& sistema);

// Writes the file through a temporary file in the same folder renamed over the old one; on a
// failure the old file is left as it was. A system the reader would refuse is not written. Gives
// the Italian error, or nothing when written.
std::optional<std::string> SalvaFileSistema(const std::filesystem::path& percorso,
                                            const FileSistemaSviluppato& sistema);

// Writes bytes to a file as a whole: a temporary file in the same folder, flushed, renamed over
// the old one. False when anything fails; the old file is then untouched.
bool ScriviFileIntero(const std::filesystem::path& percorso, std::string_view byte);

}  // namespace numerello
