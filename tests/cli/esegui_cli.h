#pragma once
// The command line through its real binary: a scratch folder, and a run that gives back the exit
// code, the standard output and the error stream. Shared by the command-line tests.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace prova_cli {

namespace fs = std::filesystem;

struct Esito {
    int codice = -1;
    std::string uscita;
    std::string errori;
};

// A scratch folder (with dati/ inside), removed at the end.
class Cartella {
public:
    Cartella() {
        std::random_device caso;
        percorso_ = fs::temp_directory_path() / ("numerello_cli_" + std::to_string(caso()));
        fs::create_directories(percorso_ / "dati");
    }
    ~Cartella() { fs::remove_all(percorso_); }
    Cartella(const Cartella&) = delete;
    Cartella& operator=(const Cartella&) = delete;
    const fs::path& operator()() const { return percorso_; }
    fs::path Archivio() const { return percorso_ / "dati" / "estraz09.txt"; }
    void Scrivi(const fs::path& file, const std::string& byte) const {
        std::ofstream(file, std::ios::binary) << byte;
    }
    std::string Leggi(const fs::path& file) const {
        std::ifstream f(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    fs::path percorso_;
};

// Runs the binary with these arguments (a shell line: pipes allowed before it with `prima`).
inline Esito Esegui(const std::string& argomenti, const std::string& prima = "") {
    static const Cartella cartella;
    const fs::path errori = cartella() / "errori.txt";
    const std::string comando = prima + std::string(NUMERELLO_SISTEMI) + " " + argomenti + " 2>" + errori.string();
    Esito e;
    FILE* tubo = popen(comando.c_str(), "r");
    if (!tubo) return e;
    char blocco[4096];
    size_t n;
    while ((n = fread(blocco, 1, sizeof blocco, tubo)) > 0) e.uscita.append(blocco, n);
    const int stato = pclose(tubo);
    e.codice = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    std::ifstream f(errori);
    e.errori.assign(std::istreambuf_iterator<char>(f), {});
    return e;
}

}  // namespace prova_cli
