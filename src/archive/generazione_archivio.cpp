/*
 * Builds the bytes of the archive file from CSV tables in a data folder. Each row of draws.csv
 * becomes one record, in file order, through DataArchivio and ComponiRecord. When the wheel-order
 * table has a row for the same ISO date holding the same six numbers, the six are stored in that
 * table's order instead of the order draws.csv gives. The first line of every table is taken as a
 * header and skipped.
 */
#include "archive/generazione_archivio.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "archive/archivio_estrazioni.h"
#include "common/testo_numeri.h"

namespace numerello {

namespace {
constexpr std::array<const char*, 12> kMesi = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                               "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

// Splits one line at commas. getline drops a final empty field, so a trailing comma adds it back:
// "a,b," gives "a", "b" and "".
std::vector<std::string> Campi(const std::string& riga) {
    std::vector<std::string> campi;
    std::stringstream ss(riga);
    std::string c;
    while (std::getline(ss, c, ',')) campi.push_back(c);
    if (!riga.empty() && riga.back() == ',') campi.emplace_back();
    return campi;
}

// A file that cannot be opened yields no rows, so a missing wheel-order table leaves every draw in
// the order draws.csv gives.
std::vector<std::vector<std::string>> LeggiCsv(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> righe;
    std::ifstream in(file);
    std::string riga;
    bool intestazione = true;
    while (std::getline(in, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (intestazione) {
            intestazione = false;
            continue;
        }
        if (!riga.empty()) righe.push_back(Campi(riga));
    }
    return righe;
}
}  // namespace

std::string DataArchivio(const std::string& iso) {
    // Only the fixed form yyyy-mm-dd is read, and the result is day, month code, year. For example
    // "1997-01-05" has month 1, which picks kMesi[0], giving "05GEN1997".
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return {};
    const int mese = static_cast<int>(LeggiNumero(iso.substr(5, 2)));
    if (mese < 1 || mese > 12) return {};
    return iso.substr(8, 2) + kMesi[mese - 1] + iso.substr(0, 4);
}

ArchivioGenerato GeneraArchivio(const std::filesystem::path& cartellaDati) {
    ArchivioGenerato g;
    const auto principale = cartellaDati / "draws.csv";
    if (!std::filesystem::exists(principale)) {
        g.errore = "manca " + principale.string();
        return g;
    }
    // Drawing order by date, from the wheel table.
    std::map<std::string, std::array<int, 6>> ordine;
    for (const auto& c : LeggiCsv(cartellaDati / "draws_wheel_order_1997-2009.csv")) {
        if (c.size() < 7) continue;
        std::array<int, 6> sei{};
        for (int k = 0; k < 6; ++k) sei[k] = static_cast<int>(LeggiNumero(c[1 + k]));
        ordine[c[0]] = sei;
    }
    for (const auto& c : LeggiCsv(principale)) {
        // A short row stops the whole generation at that row, with errore set.
        if (c.size() < 8) {
            g.errore = "riga incompleta in draws.csv";
            return g;
        }
        const std::string data = DataArchivio(c[0]);
        if (data.size() != kLunghezzaData) {
            g.errore = "data non valida: " + c[0];
            return g;
        }
        NumeriEstrazione n{};
        for (int k = 1; k <= 7; ++k) n[k] = static_cast<int>(LeggiNumero(c[k]));
        // The SuperStar is optional: a row with only eight fields stores 0 in that position.
        n[8] = c.size() > 8 ? static_cast<int>(LeggiNumero(c[8])) : 0;
        auto it = ordine.find(c[0]);
        if (it != ordine.end()) {
            std::array<int, 6> ruote = it->second;
            std::array<int, 6> ordinati = ruote;
            std::sort(ordinati.begin(), ordinati.end());
            // Use the drawing order only when it is the same six numbers.
            if (std::equal(ordinati.begin(), ordinati.end(), n.begin() + 1)) {
                for (int k = 0; k < 6; ++k) n[k + 1] = ruote[k];
                ++g.inOrdineDiEstrazione;
            }
        }
        g.contenuto += ComponiRecord(data, n);
        ++g.estrazioni;
    }
    return g;
}

}  // namespace numerello
