#pragma once
// The price of one column, which the cost of a system per draw is worked out from. The player sets
// it in Setup; it is kept in the program folder's impostazioni.txt (the line "prezzo_colonna=" in
// cents), the file that also keeps the update address, so a rebuild or a reinstall leaves it alone.
#include <filesystem>
#include <optional>
#include <string>

namespace numerello {

constexpr long long kPrezzoPredefinito = 100;        // 1,00 euro
constexpr long long kPrezzoMassimo = 100000;         // 1.000,00 euro

// A typed price in euro ("1", "1,5", "0,50", "1.00"; blanks around it ignored) in cents, from one
// cent to kPrezzoMassimo; nothing for anything else.
std::optional<long long> LeggiPrezzoColonna(const std::string& testo);

// The price as the player types it: "1,00", "0,50", "1000,00".
std::string TestoPrezzoColonna(long long centesimi);

// The price kept, or kPrezzoPredefinito when none is kept or the line is not a valid price.
long long PrezzoColonnaSalvato(const std::filesystem::path& cartellaProgramma);

// Keeps the price; the other lines of the file stay as they are. False when it cannot be written.
bool SalvaPrezzoColonna(const std::filesystem::path& cartellaProgramma, long long centesimi);

// The cost of `colonne` columns at `centesimi` each, in cents (0 for no columns).
long long CostoColonne(long long colonne, long long centesimi);
// "1.005 x 1,00 € = 1.005,00 €": the columns, the price of one and the cost of the system per draw.
std::string TestoCosto(long long colonne, long long centesimi);

}  // namespace numerello
