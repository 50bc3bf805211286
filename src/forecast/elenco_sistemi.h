#pragma once
// The library systems for a quantity of numbers, as the forecast page lists them.
#include <filesystem>
#include <string>
#include <vector>

#include "library/libreria_sistemi.h"

namespace numerello {

struct ElencoSistemi {
    EsitoLibreria esito = EsitoLibreria::Ok;  // a missing or damaged index is told, not hidden
    std::vector<VoceLibreria> sistemi;        // in index order: name and caption
};

// Reads sistena/SISTEMI.TXT up to the line "STOP" and keeps the matrices made for quantita numbers.
// An index without "STOP" still lists what it holds.
ElencoSistemi SistemiPerQuantita(const std::filesystem::path& cartellaProgramma, long long quantita);

}  // namespace numerello
