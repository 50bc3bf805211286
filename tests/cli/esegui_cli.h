#pragma once
// The command line through its real binary: a scratch folder, and a run that gives back the exit
// code, the standard output and the error stream. Shared by the command-line tests; files are
// read and written with the shared test helpers.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../supporto/file_prova.h"

namespace prova_cli {

namespace fs = std::filesystem;

struct Esito {
    int codice = -1;
    std::string uscita;
    std::string errori;
};

using numerello::prova::LeggiFile;
using numerello::prova::ScriviFile;

// A scratch folder (with dati/ inside), removed at the end.
class Cartella {
public:
    Cartella() : cartella_("numerello_cli_") { fs::create_directories(cartella_.Percorso() / "dati"); }
    const fs::path& operator()() const { return cartella_.Percorso(); }
    fs::path Archivio() const { return cartella_.Percorso() / "dati" / "estraz09.txt"; }

private:
    numerello::prova::CartellaTemporanea cartella_;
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
    e.errori = LeggiFile(errori);
    return e;
}

}  // namespace prova_cli
