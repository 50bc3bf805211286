#pragma once
// Library files for tests: index and matrix texts (files are read and written with the shared helpers).
#include <filesystem>
#include <string>
#include <vector>

#include "archivio_prova.h"
#include "library/libreria_sistemi.h"

namespace numerello::prova {

// An index of quoted lines: the header, the names and "STOP".
inline std::string Indice(const std::vector<std::string>& nomi, const std::string& intestazione = "") {
    std::string byte = "\"" + intestazione + "\"\r\n";
    for (const auto& n : nomi) byte += "\"" + n + "\"\r\n";
    return byte + "\"STOP\"\r\n";
}

// A matrix file: Q, C, K as given, the positions in number form, then the comments as quoted lines.
inline std::string Matrice(long q, long c, long k, const std::vector<int>& posizioni,
                           const std::vector<std::string>& commenti = {}) {
    std::string byte = std::to_string(q) + "\r\n" + std::to_string(c) + "\r\n " + std::to_string(k) + " \r\n";
    for (int p : posizioni) byte += " " + std::to_string(p) + " \r\n";
    for (const auto& t : commenti) byte += "\"" + t + "\"\r\n";
    return byte;
}

// The positions of 10N00306.SIS: three columns of six.
inline const std::vector<int> kPosizioni10N00306 = {1, 2, 3, 4, 5, 6, 5, 6, 7, 8, 9, 10, 1, 2, 3, 8, 9, 10};

}  // namespace numerello::prova
