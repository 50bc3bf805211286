#pragma once
// Where the program keeps its files, and the first start of an installed program.
//
// A program laid out by run.sh (a dati/ folder next to the executable) keeps everything in its own
// folder. An installed one (the executable in <prefix>/bin, the shared files in
// <prefix>/share/numerello) keeps the player's files in the folder Numerello of the home folder,
// laid out from the shared files on the first start.
#include <filesystem>
#include <string>

namespace numerello {

struct SceltaCartella {
    std::filesystem::path cartella;   // the program folder: archive, library, notes, media
    std::filesystem::path condivisa;  // the installed shared files; empty when not installed
};

SceltaCartella ScegliCartellaProgramma(const std::filesystem::path& cartellaEseguibile, const std::filesystem::path& casa);

// Lays the program folder out from the shared files. The program's own files (manual, click,
// voices, music) are refreshed when they differ; the player's (the archive in dati/, the library
// and slip layout in sistena/) are copied only when missing, and Note.txt is created empty only
// when missing: nothing the player has is ever overwritten. Empty when all went well, else the
// Italian message of what could not be done.
std::string PreparaCartellaProgramma(const std::filesystem::path& condivisa, const std::filesystem::path& cartella);

}  // namespace numerello
