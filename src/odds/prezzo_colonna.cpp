#include "odds/prezzo_colonna.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "common/scrittura_sicura.h"

namespace numerello {

namespace {

constexpr const char* kChiave = "prezzo_colonna=";

std::filesystem::path FileImpostazioni(const std::filesystem::path& cartella) { return cartella / "impostazioni.txt"; }

std::string Rifila(const std::string& s) {
    const auto inizio = s.find_first_not_of(" \t\r\n");
    if (inizio == std::string::npos) return {};
    const auto fine = s.find_last_not_of(" \t\r\n");
    return s.substr(inizio, fine - inizio + 1);
}

std::vector<std::string> Righe(const std::filesystem::path& file) {
    std::vector<std::string> righe;
    std::ifstream f(file, std::ios::binary);
    std::string riga;
    // A settings file is a few lines: anything far larger is not read.
    while (righe.size() < 1000 && std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(riga.substr(0, 4096));
    }
    return righe;
}

bool Cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<long long> LeggiPrezzoColonna(const std::string& grezzo) {
    const std::string t = Rifila(grezzo);
    size_t i = 0;
    long long euro = 0, centesimi = 0;
    int cifre = 0;
    for (; i < t.size() && Cifra(t[i]); ++i, ++cifre) {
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
        if (decimali == 0 || i < t.size()) return std::nullopt;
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
    for (const std::string& riga : Righe(FileImpostazioni(cartella)))
        if (riga.rfind(kChiave, 0) == 0) {
            const std::string valore = Rifila(riga.substr(std::string(kChiave).size()));
            if (valore.empty() || valore.size() > 7) return kPrezzoPredefinito;
            for (char c : valore)
                if (!Cifra(c)) return kPrezzoPredefinito;
            const long long c = std::stoll(valore);
            return c >= 1 && c <= kPrezzoMassimo ? c : kPrezzoPredefinito;
        }
    return kPrezzoPredefinito;
}

bool SalvaPrezzoColonna(const std::filesystem::path& cartella, long long centesimi) {
    const auto file = FileImpostazioni(cartella);
    const std::string nuova = std::string(kChiave) + std::to_string(centesimi);
    std::string testo;
    bool scritto = false;
    for (const std::string& riga : Righe(file)) {
        if (riga.rfind(kChiave, 0) == 0) {
            if (!scritto) testo += nuova + "\n";
            scritto = true;
        } else {
            testo += riga + "\n";
        }
    }
    if (!scritto) {
        if (testo.empty()) testo = "# Impostazioni di Numerello (scritte dal programma)\n";
        testo += nuova + "\n";
    }
    return ScriviFileSicuro(file, testo);
}

long long CostoColonne(long long colonne, long long centesimi) { return colonne > 0 ? colonne * centesimi : 0; }

}  // namespace numerello
