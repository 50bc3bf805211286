#pragma once
// A program folder in a temporary directory with an archive made of the given draws; the file
// helpers and the scratch folder come from the shared test support.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "archive/archivio_estrazioni.h"
#include "../supporto/file_prova.h"

namespace numerello::prova {

// A program folder in a temporary folder, with dati/ and sistena/ inside.
class CartellaProva {
public:
    CartellaProva() {
        std::filesystem::create_directories(Percorso() / "dati");
        std::filesystem::create_directories(Percorso() / "sistena");
    }

    const std::filesystem::path& Percorso() const { return cartella_.Percorso(); }
    std::filesystem::path FileArchivio() const { return ArchivioEstrazioni::Percorso(Percorso()); }

    // Writes the archive as these records (oldest first), replacing any archive there.
    void ScriviArchivio(const std::vector<Estrazione>& estrazioni) const {
        std::string byte;
        for (const auto& e : estrazioni) byte += ComponiRecord(e.data, e.numeri);
        ScriviByte(byte);
    }
    void ScriviByte(const std::string& byte) const { ScriviFile(FileArchivio(), byte); }
    std::string LeggiByte() const { return LeggiFile(FileArchivio()); }
    // The shipped archive of real draws.
    void CopiaArchivioReale() const {
        std::filesystem::copy_file(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/dati/estraz09.txt",
                                   FileArchivio(), std::filesystem::copy_options::overwrite_existing);
    }

private:
    CartellaTemporanea cartella_;
};

// A program folder holding the real archive, made once for the whole run.
inline const CartellaProva& CartellaArchivioReale() {
    static const CartellaProva c;
    static const bool pronta = (c.CopiaArchivioReale(), true);
    (void)pronta;
    return c;
}

// A draw from its date and eight numbers (six, Jolly, SuperStar).
inline Estrazione E(const std::string& data, std::initializer_list<int> numeri) {
    Estrazione e;
    e.data = data;
    e.data.resize(kLunghezzaData, ' ');
    int k = 1;
    for (int n : numeri) e.numeri[k++] = n;
    return e;
}

// n draws with dates like "01GEN2000" + index, and numbers that follow a simple pattern.
inline std::vector<Estrazione> EstrazioniSintetiche(long n) {
    static const char* mesi[12] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                   "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
    std::vector<Estrazione> v;
    v.reserve(n);
    for (long r = 1; r <= n; ++r) {
        Estrazione e;
        char data[16];
        std::snprintf(data, sizeof data, "%02ld%s%04ld", (r % 28) + 1, mesi[r % 12], 1990 + (r / 156) % 100);
        e.data = data;
        for (int k = 1; k <= 6; ++k) e.numeri[k] = static_cast<int>((r * 7 + k * 13) % 90) + 1;
        e.numeri[7] = static_cast<int>((r * 11) % 90) + 1;
        e.numeri[8] = static_cast<int>((r * 5) % 90) + 1;
        v.push_back(e);
    }
    return v;
}

// n draws of eight distinct numbers drawn at random (a fixed seed: the same draws every run).
inline std::vector<Estrazione> EstrazioniCasuali(long n, unsigned seme = 20091997) {
    std::mt19937 rng(seme);
    std::array<int, 90> urna;
    for (int k = 0; k < 90; ++k) urna[k] = k + 1;
    std::vector<Estrazione> v(static_cast<size_t>(n));
    for (long r = 0; r < n; ++r) {
        std::shuffle(urna.begin(), urna.end(), rng);
        v[r].data = "01GEN2000";
        for (int k = 1; k <= 8; ++k) v[r].numeri[k] = urna[k - 1];
    }
    return v;
}

// True when this process holds the file open (checked through /proc/self/fd).
inline bool FileAperto(const std::filesystem::path& file) {
    std::error_code ec;
    const auto cercato = std::filesystem::weakly_canonical(file, ec);
    for (const auto& voce : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code e;
        if (std::filesystem::read_symlink(voce.path(), e) == cercato) return true;
    }
    return false;
}

}  // namespace numerello::prova
