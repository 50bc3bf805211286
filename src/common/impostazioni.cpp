/*
 * Reads and rewrites the program folder's settings file line by line. Righe loads the lines that
 * both LeggiImpostazione and SalvaImpostazione work on, and a key matches any line that begins
 * with the key followed by '='. A save rebuilds the whole text and hands it to ScriviFileSicuro,
 * so the file is replaced in one step rather than edited in place.
 */
#include "common/impostazioni.h"

#include <fstream>
#include <vector>

#include "common/scrittura_sicura.h"

namespace numerello {

namespace {
std::vector<std::string> Righe(const std::filesystem::path& file) {
    std::vector<std::string> righe;
    // A missing or unreadable file leaves the stream failed, so nothing is read and the list is
    // empty.
    std::ifstream f(file, std::ios::binary);
    std::string riga;
    // A settings file is a few lines: anything far larger is not read.
    while (righe.size() < 1000 && std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        // Longer lines are cut to 4096 bytes, and a save writes them back cut.
        righe.push_back(riga.substr(0, 4096));
    }
    return righe;
}
}  // namespace

std::filesystem::path PercorsoImpostazioni(const std::filesystem::path& cartellaProgramma) {
    return cartellaProgramma / "impostazioni.txt";
}

std::optional<std::string> LeggiImpostazione(const std::filesystem::path& cartellaProgramma, const std::string& chiave) {
    const std::string inizio = chiave + "=";
    // rfind at position 0 is a prefix test, and the first matching line wins.
    for (const std::string& riga : Righe(PercorsoImpostazioni(cartellaProgramma)))
        if (riga.rfind(inizio, 0) == 0) return riga.substr(inizio.size());
    return std::nullopt;
}

bool SalvaImpostazione(const std::filesystem::path& cartellaProgramma, const std::string& chiave,
                       const std::string& valore) {
    const auto file = PercorsoImpostazioni(cartellaProgramma);
    const std::string inizio = chiave + "=";
    const std::string nuova = inizio + valore;
    std::string testo;
    bool scritto = false;
    for (const std::string& riga : Righe(file)) {
        if (riga.rfind(inizio, 0) == 0) {
            // Only the first line of the key is replaced; any later lines of the same key are
            // dropped.
            if (!scritto) testo += nuova + "\n";
            scritto = true;
        } else {
            testo += riga + "\n";
        }
    }
    if (!scritto) {
        // The heading goes in only when the file had no lines at all.
        if (testo.empty()) testo = "# Impostazioni di Numerello (scritte dal programma)\n";
        testo += nuova + "\n";
    }
    return ScriviFileSicuro(file, testo);
}

}  // namespace numerello
