/*
 * Reads and keeps the chosen window size and the last reduced-size warning as lines of the
 * settings file. It also works out the largest size at which a window fits a screen, whether that
 * reduction must be told, and the Italian text that tells it.
 */
#include "app/dimensione.h"

#include <algorithm>
#include <charconv>

#include "common/impostazioni.h"

namespace numerello {

namespace {
constexpr const char* kChiaveDimensione = "dimensione";
constexpr const char* kChiaveAvviso = "dimensione_avvisata";

std::string Leggi(const std::filesystem::path& cartella, const std::string& chiave) {
    return LeggiImpostazione(cartella, chiave).value_or(std::string());
}
}  // namespace

int LeggiDimensione(const std::filesystem::path& cartellaProgramma) {
    const std::string testo = Leggi(cartellaProgramma, kChiaveDimensione);
    int percento = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), percento);
    // The whole text must be a number: text such as "125x", or an empty one, gives 100.
    if (errore != std::errc() || fine != testo.data() + testo.size()) return 100;
    // A number that parses but is not one of the four choices, such as 110, also falls back to
    // 100.
    return std::find(kDimensioni.begin(), kDimensioni.end(), percento) != kDimensioni.end() ? percento : 100;
}

bool SalvaDimensione(const std::filesystem::path& cartellaProgramma, int percento) {
    return SalvaImpostazione(cartellaProgramma, kChiaveDimensione, std::to_string(percento));
}

std::string LeggiAvvisoDimensione(const std::filesystem::path& cartellaProgramma) {
    return Leggi(cartellaProgramma, kChiaveAvviso);
}

bool SalvaAvvisoDimensione(const std::filesystem::path& cartellaProgramma, const std::string& avviso) {
    return SalvaImpostazione(cartellaProgramma, kChiaveAvviso, avviso);
}

int ScalaCheEntra(Misura schermo, Misura finestra, int scelta) {
    // A window with no size cannot be measured against the screen, so the choice stands unchanged.
    if (finestra.larghezza <= 0 || finestra.altezza <= 0) return scelta;
    // The largest percent at which width and height, frame added, stay inside the screen.
    const long inLarghezza = (static_cast<long>(schermo.larghezza) - kCornice.larghezza) * 100 / finestra.larghezza;
    const long inAltezza = (static_cast<long>(schermo.altezza) - kCornice.altezza) * 100 / finestra.altezza;
    const long entra = std::min(inLarghezza, inAltezza);
    if (entra >= scelta) return scelta;
    // For example, on a 1366x768 screen the main window 633x449 gives (1350*100)/633 = 213 for
    // width and 72800/449 = 162 for height. With a choice of 200, the result is 162 rounded down
    // to 160.
    return static_cast<int>(std::max<long>(50, entra - entra % 5));
}

bool DimensioneDaAvvisare(int scelta, int usata, int tutte) {
    // For example, a choice of 150 with usata 150 and tutte 120 warns, while a choice of 100 with
    // tutte 80 does not.
    return usata < scelta || (scelta > 100 && tutte < usata);
}

std::string MessaggioDimensioneRidotta(int scelta, int usata, int tutte) {
    std::string testo = "LA DIMENSIONE SCELTA (" + std::to_string(scelta) + "%) NON ENTRA TUTTA IN QUESTO SCHERMO.";
    if (usata < scelta)
        testo += "\nLA FINESTRA PRINCIPALE E' MOSTRATA AL " + std::to_string(usata) + "%, LA DIMENSIONE PIU' GRANDE CHE CI STA.";
    // Both sentences can appear, each added only when its own size is the smaller one.
    if (tutte < usata)
        testo += "\nLE FINESTRE PIU' GRANDI SI RIMPICCIOLISCONO QUANTO BASTA PER ENTRARE (FINO AL " + std::to_string(tutte) +
                 "%).";
    return testo;
}

}  // namespace numerello
