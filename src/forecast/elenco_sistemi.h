#pragma once
// The library systems for a quantity of numbers, as the forecast page lists them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace numerello {

struct SistemaElencato {
    std::string nome;        // the index line: the matrix file's twelve-character name
    std::string didascalia;  // "25 NUMERI  15 SESTINE"
};

struct ElencoSistemi {
    bool indiceTrovato = true;
    std::vector<SistemaElencato> sistemi;
};

// Reads sistena/SISTEMI.TXT (up to the line "STOP") and keeps, in index order, the names whose
// first two characters read as quantita.
ElencoSistemi SistemiPerQuantita(const std::filesystem::path& cartellaProgramma, long long quantita);

}  // namespace numerello
