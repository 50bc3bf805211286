/*
 * Reads, checks, builds and writes the slip layout file. CaricaValoriTab finds the file, reads at
 * most one byte past the size cap and hands the bytes to LeggiValoriTab, which splits seven lines,
 * accepts each only through TestoRiga and converts it to UTF-8. Saving goes the other way:
 * ComponiValoriTab converts each text back and runs the same TestoRiga check on the quoted line it
 * builds, so every text written reads back the same. SalvaValoriTab writes only a fully composed
 * file, and MessaggioValori turns each outcome into the player's message.
 */
#include "slips/valori_tab.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

#include "common/cp1252.h"
#include "common/scrittura_sicura.h"

namespace numerello {

namespace {
constexpr const char* kNomeFile = "valori.tab";
// A layout file is a few dozen bytes; anything much larger is not one.
constexpr std::uintmax_t kLunghezzaMassimaFile = 64 * 1024;

constexpr std::array<const char*, kRigheValori> kNomiCampi = {
    "TAB Verticale", "TAB Orizzontale", "TAB 2 Schedine", "Interlinea X", "Dimens. X", "Interlinea Y", "Dimens.Y"};

bool Spazio(char c) { return c == ' ' || c == '\t'; }

// Bytes that windows-1252 leaves undefined: a text holding them could not be written back.
bool NonDefinito(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

// The text of one line, or nothing when the line is not one quoted text.
std::optional<std::string_view> TestoRiga(std::string_view riga) {
    // Blanks are trimmed from both ends first. Example: for `  "250" ` (eight bytes) i becomes 2
    // and f becomes 7, and the text taken is `250`.
    size_t i = 0, f = riga.size();
    while (i < f && Spazio(riga[i])) ++i;
    while (f > i && Spazio(riga[f - 1])) --f;
    // Two quotes with nothing between them pass, giving an empty text; a single quote alone fails
    // the length test.
    if (f - i < 2 || riga[i] != '"' || riga[f - 1] != '"') return std::nullopt;
    const std::string_view testo = riga.substr(i + 1, f - i - 2);
    // The length is counted in windows-1252 bytes, one per character.
    if (testo.size() > kLunghezzaMassimaValore) return std::nullopt;
    for (char c : testo) {
        const auto u = static_cast<unsigned char>(c);
        // Rejecting inner quotes, every byte under 32 and 127 keeps each text on one line inside
        // one pair of quotes; reading and composing share this test.
        if (c == '"' || u < 32 || u == 127 || NonDefinito(u)) return std::nullopt;
    }
    return testo;
}

}  // namespace

TestiValori ValoriPredefiniti() { return {"1200", "300", "", "250", "120", "260", "90"}; }

LetturaValori LeggiValoriTab(std::string_view byte) {
    LetturaValori l;
    // The texts are copied into l only after all seven lines pass, so any failure returns l still
    // holding the default layout.
    TestiValori testi;
    size_t inizio = 0;
    for (int riga = 0; riga < kRigheValori; ++riga) {
        // Running out of bytes names the missing line: a file of six good lines gives Malformato
        // at riga 7, with or without a final line end.
        if (inizio >= byte.size()) {
            l.esito = EsitoValori::Malformato;
            l.riga = riga + 1;
            return l;
        }
        // A line ends at CR LF, LF or a lone CR.
        size_t fine = byte.find_first_of("\r\n", inizio);
        if (fine == std::string_view::npos) fine = byte.size();
        // dopo skips the line end, one byte for LF or a lone CR, two for CR LF. Example: in `"a"`
        // CR LF `"b"`, fine is 3 and dopo becomes 5. Without a line end, dopo would pass the size,
        // so it is capped there.
        size_t dopo = fine + 1;
        if (fine < byte.size() && byte[fine] == '\r' && dopo < byte.size() && byte[dopo] == '\n') ++dopo;
        dopo = std::min(dopo, byte.size());
        const auto testo = TestoRiga(byte.substr(inizio, fine - inizio));
        if (!testo) {
            l.esito = EsitoValori::Malformato;
            l.riga = riga + 1;
            return l;
        }
        testi[static_cast<size_t>(riga)] = Cp1252InUtf8(*testo);
        inizio = dopo;
    }
    l.testi = testi;
    return l;
}

std::filesystem::path PercorsoValoriTab(const std::filesystem::path& cartellaProgramma) {
    return cartellaProgramma / "sistena" / kNomeFile;
}

LetturaValori CaricaValoriTab(const std::filesystem::path& cartellaProgramma) {
    const auto percorso = PercorsoValoriTab(cartellaProgramma);
    std::error_code ec;
    // An error while checking gives NonLeggibile, not Mancante, so a folder that cannot be
    // examined is not reported as a missing file.
    if (!std::filesystem::exists(percorso, ec)) {
        LetturaValori l;
        l.esito = ec ? EsitoValori::NonLeggibile : EsitoValori::Mancante;
        return l;
    }
    std::ifstream f(percorso, std::ios::binary);
    if (!f || std::filesystem::is_directory(percorso, ec)) {
        LetturaValori l;
        l.esito = EsitoValori::NonLeggibile;
        return l;
    }
    // At most kLunghezzaMassimaFile + 1 bytes are read. A short file sets only eof and fail, so
    // bad() alone marks a read error, and gcount then gives the real length.
    std::string byte(kLunghezzaMassimaFile + 1, '\0');
    f.read(byte.data(), static_cast<std::streamsize>(byte.size()));
    if (f.bad()) {
        LetturaValori l;
        l.esito = EsitoValori::NonLeggibile;
        return l;
    }
    byte.resize(static_cast<size_t>(f.gcount()));
    // Filling the extra byte means the file is over the cap; riga stays 0, so the message says it
    // is not a layout file rather than naming a line.
    if (byte.size() > kLunghezzaMassimaFile) {
        LetturaValori l;
        l.esito = EsitoValori::Malformato;
        return l;
    }
    return LeggiValoriTab(byte);
}

// Each box becomes quote, text, quote and goes back through TestoRiga. A text with no windows-1252
// form, or one of 256 characters, stops the loop at its line; byte is cleared so nothing partial
// can be written.
ComposizioneValori ComponiValoriTab(const TestiValori& testi) {
    ComposizioneValori c;
    for (int riga = 0; riga < kRigheValori; ++riga) {
        const auto byte = Utf8InCp1252(testi[static_cast<size_t>(riga)]);
        const std::string linea = byte ? "\"" + *byte + "\"" : std::string();
        if (!byte || !TestoRiga(linea)) {
            c.esito = EsitoValori::TestoNonValido;
            c.riga = riga + 1;
            c.byte.clear();
            return c;
        }
        // Lines are always ended with CR LF, whatever ends the file had when read.
        c.byte += linea + "\r\n";
    }
    return c;
}

ComposizioneValori SalvaValoriTab(const std::filesystem::path& cartellaProgramma, const TestiValori& testi) {
    ComposizioneValori c = ComponiValoriTab(testi);
    // Composition finishes before any file is touched, so TestoNonValido leaves the old file as it
    // was.
    if (c.esito != EsitoValori::Ok) return c;
    if (!ScriviFileSicuro(PercorsoValoriTab(cartellaProgramma), c.byte)) c.esito = EsitoValori::NonScrivibile;
    return c;
}

std::string MessaggioValori(EsitoValori esito, int riga) {
    const std::string predefiniti =
        "\nUSO LE IMPOSTAZIONI PREDEFINITE; IL FILE RESTA COM'E' FINCHE' NON PREMI SALVA.";
    switch (esito) {
        case EsitoValori::Ok:
            return {};
        case EsitoValori::Mancante:
            return "IL FILE DELLE IMPOSTAZIONI sistena/valori.tab NON C'E'." + predefiniti;
        case EsitoValori::NonLeggibile:
            return "IMPOSSIBILE LEGGERE IL FILE sistena/valori.tab." + predefiniti;
        case EsitoValori::Malformato:
            return (riga > 0 ? "IL FILE sistena/valori.tab E' DANNEGGIATO ALLA RIGA " + std::to_string(riga) + "."
                             : std::string("IL FILE sistena/valori.tab NON E' UN FILE DI IMPOSTAZIONI.")) +
                   predefiniti;
        case EsitoValori::NonScrivibile:
            return "IMPOSSIBILE SALVARE IL FILE sistena/valori.tab !!!\nIL FILE PRECEDENTE NON E' STATO TOCCATO.";
        case EsitoValori::TestoNonValido:
            // The clamp keeps the index inside kNomiCampi for any riga; riga 3 names "TAB 2
            // Schedine".
            return std::string("IL TESTO DI \"") + kNomiCampi[static_cast<size_t>(std::clamp(riga, 1, 7) - 1)] +
                   "\" NON PUO' ESSERE SALVATO:\nNIENTE VIRGOLETTE, AL MASSIMO " +
                   std::to_string(kLunghezzaMassimaValore) + " CARATTERI.\nIL FILE NON E' STATO TOCCATO.";
    }
    // Reached only when esito holds a value outside the listed enumerators.
    return {};
}

}  // namespace numerello
