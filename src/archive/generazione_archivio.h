#pragma once
// Turns the published results (CSV tables) into the bytes of the archive file.
#include <filesystem>
#include <string>

namespace numerello {

struct ArchivioGenerato {
    std::string contenuto;  // the records, 25 bytes each
    long estrazioni = 0;
    long inOrdineDiEstrazione = 0;
    std::string errore;     // empty when all went well
};

// Reads draws.csv (date,n1..n6,jolly,superstar; ascending six) and, when present,
// draws_wheel_order_1997-2009.csv (the six in drawing order) from the folder.
ArchivioGenerato GeneraArchivio(const std::filesystem::path& cartellaDati);

// "2026-08-28" -> "28AGO2026"; empty when the text is not such a date.
std::string DataArchivio(const std::string& iso);

}  // namespace numerello
