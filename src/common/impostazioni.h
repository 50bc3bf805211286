#pragma once
// The program folder's impostazioni.txt: one "chiave=valore" a line, written by Setup (the address of
// AGGIORNA, the price of one column, the size of the windows). The program never ships it, so a
// rebuild or a reinstall leaves the player's settings alone. Each save rewrites only its own line.
#include <filesystem>
#include <optional>
#include <string>

namespace numerello {

std::filesystem::path PercorsoImpostazioni(const std::filesystem::path& cartellaProgramma);

// The value after "chiave=" on the key's line (as written), or nothing when there is no such line
// or the file cannot be read. Only the first lines of a file far larger than a settings file are read.
std::optional<std::string> LeggiImpostazione(const std::filesystem::path& cartellaProgramma, const std::string& chiave);

// Writes "chiave=valore" in place of the key's line, or after the other lines; every other line
// stays as it was. The file is replaced whole, never left half written. False when it cannot be.
bool SalvaImpostazione(const std::filesystem::path& cartellaProgramma, const std::string& chiave,
                       const std::string& valore);

}  // namespace numerello
