/*
 * Decides which folder the program works in and, for an installed program, fills that folder from
 * the shared files. Errors are gathered as paths, one per line, into a single Italian message
 * instead of stopping at the first. ScegliCartellaProgramma gives the shared folder that
 * PreparaCartellaProgramma then copies from.
 */
#include "app/cartella_utente.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace numerello {

namespace fs = std::filesystem;

namespace {

std::string Contenuto(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True when the copy went well or was not needed.
bool Copia(const fs::path& da, const fs::path& a, bool soloSeManca) {
    std::error_code ec;
    if (fs::exists(a, ec)) {
        // If the target exists, it is kept whenever only a missing file is wanted, and also when
        // its bytes already match the source. Otherwise the copy overwrites it.
        if (soloSeManca || Contenuto(da) == Contenuto(a)) return true;
    }
    return fs::copy_file(da, a, fs::copy_options::overwrite_existing, ec);
}

}  // namespace

SceltaCartella ScegliCartellaProgramma(const fs::path& cartellaEseguibile, const fs::path& casa) {
    std::error_code ec;
    // A dati folder beside the executable wins before any install layout is considered.
    if (fs::is_directory(cartellaEseguibile / "dati", ec)) return {cartellaEseguibile, {}};
    const fs::path condivisa = cartellaEseguibile.parent_path() / "share" / "numerello";
    // For example, /usr/bin/numerello with /usr/share/numerello/dati present gives the folder
    // Numerello in the home folder.
    if (cartellaEseguibile.filename() == "bin" && fs::is_directory(condivisa / "dati", ec))
        return {casa / "Numerello", condivisa};
    return {cartellaEseguibile, {}};
}

std::string PreparaCartellaProgramma(const fs::path& condivisa, const fs::path& cartella) {
    std::error_code ec;
    std::string errori;
    auto segna = [&errori](const fs::path& p) { errori += "\n" + p.string(); };
    // Both subfolders must exist before any copying; if either cannot be made, the function
    // returns without copying anything.
    for (const char* sotto : {"dati", "sistena"}) {
        fs::create_directories(cartella / sotto, ec);
        if (!fs::is_directory(cartella / sotto, ec)) segna(cartella / sotto);
    }
    if (!errori.empty()) return std::string("NON RIESCO A CREARE LA CARTELLA DEL PROGRAMMA:").append(errori);

    // Files at the top of the shared folder are refreshed when they differ. Files one level down
    // are copied only when missing, and deeper folders are not walked.
    for (const auto& voce : fs::directory_iterator(condivisa, ec)) {
        const fs::path& origine = voce.path();
        if (voce.is_regular_file(ec)) {
            if (!Copia(origine, cartella / origine.filename(), false)) segna(cartella / origine.filename());
        } else if (voce.is_directory(ec)) {
            for (const auto& file : fs::directory_iterator(origine, ec)) {
                const fs::path destinazione = cartella / origine.filename() / file.path().filename();
                if (file.is_regular_file(ec) && !Copia(file.path(), destinazione, true)) segna(destinazione);
            }
        }
    }
    // The error code is shared by every filesystem call above; when it is left set, the shared
    // folder is named among the failures.
    if (ec) segna(condivisa);
    const fs::path note = cartella / "Note.txt";
    if (!fs::exists(note, ec)) {
        std::ofstream crea(note, std::ios::binary);
        if (!crea) segna(note);
    }
    if (!errori.empty()) {
        std::string messaggio = "NON RIESCO A PREPARARE LA CARTELLA DEL PROGRAMMA ";
        return messaggio.append(cartella.string()).append(":").append(errori);
    }
    return {};
}

}  // namespace numerello
