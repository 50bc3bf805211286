#pragma once
// The web address AGGIORNA downloads the results from. The player types it once in Setup; it is
// kept in impostazioni.txt in the program folder, a file the program never ships, so a rebuild or
// a reinstall leaves it alone. None is built in.
#include <filesystem>
#include <optional>
#include <string>

#include "common/impostazioni.h"

namespace numerello {

// The address kept, or an empty text when none is (or the file cannot be read).
std::string LeggiIndirizzoAggiornamento(const std::filesystem::path& cartellaProgramma);

// Keeps the address (blanks around it taken away; an empty one clears it); the other lines of the
// file stay as they are. False when the file cannot be written.
bool SalvaIndirizzoAggiornamento(const std::filesystem::path& cartellaProgramma, const std::string& indirizzo);

// What is wrong with a typed address, in Italian; nothing when it is usable (or empty). Only
// http:// and https:// addresses with a host, without blanks or control characters.
std::optional<std::string> ProblemaIndirizzo(const std::string& indirizzo);

}  // namespace numerello
