#pragma once
// The slip layout file sistena/valori.tab: seven lines, each the text of one layout box between
// double quotes, windows-1252 bytes with CR LF line ends. It is the only setting the program keeps
// between runs. Texts are kept exactly as typed, blanks included.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace numerello {

// The seven stored boxes, in file order.
enum CampoValori : int {
    kTabVerticale = 0,    // TAB Verticale: top edge of the first cell row (y0)
    kTabOrizzontale = 1,  // TAB Orizzontale: left edge of the first cell column (x0)
    kTab2Schedine = 2,    // TAB 2 Schedine: stored and shown only
    kInterlineaX = 3,     // Interlinea X: from one cell column to the next (dx)
    kDimensioneX = 4,     // Dimens. X: width of a mark (w)
    kInterlineaY = 5,     // Interlinea Y: from one cell row to the next (dy)
    kDimensioneY = 6,     // Dimens.Y: height of a mark (h)
};
constexpr int kRigheValori = 7;

// The box texts in file order, as UTF-8.
using TestiValori = std::array<std::string, kRigheValori>;

// The layout used when no readable file is there (the same the program ships).
TestiValori ValoriPredefiniti();

enum class EsitoValori {
    Ok,
    Mancante,        // no file
    NonLeggibile,    // the file is there but cannot be read
    Malformato,      // fewer than seven quoted lines, or a line that is not one quoted text
    NonScrivibile,   // the new file could not be written or put in place
    TestoNonValido,  // a box text cannot be stored (a double quote, a control character,
                     // a character outside windows-1252, or too long)
};

struct LetturaValori {
    EsitoValori esito = EsitoValori::Ok;
    // The texts read; the default layout when the file could not be used.
    TestiValori testi = ValoriPredefiniti();
    int riga = 0;  // 1..7: the line at fault (Malformato)
};

// Longest text a line may hold between its quotes.
constexpr size_t kLunghezzaMassimaValore = 255;

// Reads the bytes of a layout file. A line is a double quote, the text, a double quote (blanks
// outside the quotes are allowed), ended by CR LF or LF; the file may end without a line end after
// the seventh line, and anything after the seventh line is not read. Any other shape makes the
// whole file malformed: then the default layout comes back, never half a layout.
LetturaValori LeggiValoriTab(std::string_view byte);

std::filesystem::path PercorsoValoriTab(const std::filesystem::path& cartellaProgramma);
// Reads sistena/valori.tab of the program folder. The file is never changed here.
LetturaValori CaricaValoriTab(const std::filesystem::path& cartellaProgramma);

struct ComposizioneValori {
    EsitoValori esito = EsitoValori::Ok;
    std::string byte;  // the whole file when esito is Ok
    int riga = 0;      // 1..7: the text that cannot be stored
};
ComposizioneValori ComponiValoriTab(const TestiValori& testi);

// Writes the file whole: a temporary file in the same folder, then renamed over the old one, so a
// failure never leaves half a layout. Nothing is written when a text cannot be stored.
ComposizioneValori SalvaValoriTab(const std::filesystem::path& cartellaProgramma, const TestiValori& testi);

// The Italian message for a layout file that could not be read or written (empty for Ok).
std::string MessaggioValori(EsitoValori esito, int riga);

}  // namespace numerello
