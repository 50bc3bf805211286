/*
 * Parses, formats, stores and prices the cost of one column, always in whole cents. Typed text
 * goes through LeggiPrezzoColonna; the setting is stored as plain cents under prezzo_colonna and
 * read back with a fallback to the default; CostoColonne and TestoCosto multiply and format it.
 */
#include "odds/prezzo_colonna.h"

#include <cstdio>

#include "common/impostazioni.h"
#include "common/testo_numeri.h"
#include "odds/probabilita.h"

namespace numerello {

namespace {

constexpr const char* kChiave = "prezzo_colonna";


// An all-blank string becomes empty, which the parser rejects and the saved reader replaces with
// the default.
std::string Rifila(const std::string& s) {
    const auto inizio = s.find_first_not_of(" \t\r\n");
    if (inizio == std::string::npos) return {};
    const auto fine = s.find_last_not_of(" \t\r\n");
    return s.substr(inizio, fine - inizio + 1);
}

bool Cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<long long> LeggiPrezzoColonna(const std::string& grezzo) {
    const std::string t = Rifila(grezzo);
    size_t i = 0;
    long long euro = 0, centesimi = 0;
    int cifre = 0;
    for (; i < t.size() && Cifra(t[i]); ++i, ++cifre) {
        // At most six euro digits keeps euro * 100 far from overflow.
        if (cifre >= 6) return std::nullopt;
        euro = euro * 10 + (t[i] - '0');
    }
    if (cifre == 0) return std::nullopt;
    if (i < t.size()) {
        if (t[i] != ',' && t[i] != '.') return std::nullopt;
        ++i;
        int decimali = 0;
        for (; i < t.size() && Cifra(t[i]); ++i, ++decimali) {
            if (decimali >= 2) return std::nullopt;
            centesimi = centesimi * 10 + (t[i] - '0');
        }
        // A separator with nothing after it, or trailing text such as "1,5x", is refused.
        if (decimali == 0 || i < t.size()) return std::nullopt;
        // One decimal means tenths: "1,5" gives 5 tenths, so 50 cents and 150 in total.
        if (decimali == 1) centesimi *= 10;
    }
    const long long totale = euro * 100 + centesimi;
    if (totale < 1 || totale > kPrezzoMassimo) return std::nullopt;
    return totale;
}

std::string TestoPrezzoColonna(long long centesimi) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%lld,%02lld", centesimi / 100, centesimi % 100);
    return testo;
}

long long PrezzoColonnaSalvato(const std::filesystem::path& cartella) {
    const std::string valore = Rifila(LeggiImpostazione(cartella, kChiave).value_or(std::string()));
    // More than 7 characters or any non-digit falls back to the default, which also keeps stoll
    // from overflowing.
    if (valore.empty() || valore.size() > 7) return kPrezzoPredefinito;
    for (char c : valore)
        if (!Cifra(c)) return kPrezzoPredefinito;
    const long long c = std::stoll(valore);
    return c >= 1 && c <= kPrezzoMassimo ? c : kPrezzoPredefinito;
}

bool SalvaPrezzoColonna(const std::filesystem::path& cartella, long long centesimi) {
    return SalvaImpostazione(cartella, kChiave, std::to_string(centesimi));
}

// Zero or negative column counts cost nothing rather than a negative amount.
long long CostoColonne(long long colonne, long long centesimi) { return colonne > 0 ? colonne * centesimi : 0; }

std::string TestoCosto(long long colonne, long long centesimi) {
    return NumeroRaggruppato(colonne) + " x " + TestoEuro(centesimi) + " = " + TestoEuro(CostoColonne(colonne, centesimi));
}

}  // namespace numerello
