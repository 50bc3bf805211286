#include "app/dimensione.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <vector>

#include "archive/indirizzo_aggiornamento.h"
#include "common/scrittura_sicura.h"

namespace numerello {

namespace {
constexpr const char* kChiaveDimensione = "dimensione=";
constexpr const char* kChiaveAvviso = "dimensione_avvisata=";

std::vector<std::string> Righe(const std::filesystem::path& file) {
    std::vector<std::string> righe;
    std::ifstream f(file, std::ios::binary);
    std::string riga;
    // A settings file is a few lines: anything far larger is not read.
    while (righe.size() < 1000 && std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(riga.substr(0, 4096));
    }
    return righe;
}

std::string Leggi(const std::filesystem::path& cartella, const std::string& chiave) {
    for (const std::string& riga : Righe(PercorsoImpostazioni(cartella)))
        if (riga.rfind(chiave, 0) == 0) return riga.substr(chiave.size());
    return {};
}

// Writes "chiave=valore" in place of the key's line (or after the others); the rest stays.
bool Salva(const std::filesystem::path& cartella, const std::string& chiave, const std::string& valore) {
    const auto file = PercorsoImpostazioni(cartella);
    std::string testo;
    bool scritto = false;
    for (const std::string& riga : Righe(file)) {
        if (riga.rfind(chiave, 0) == 0) {
            if (!scritto) testo += chiave + valore + "\n";
            scritto = true;
        } else {
            testo += riga + "\n";
        }
    }
    if (!scritto) {
        if (testo.empty()) testo = "# Impostazioni di Numerello (scritte dal programma)\n";
        testo += chiave + valore + "\n";
    }
    return ScriviFileSicuro(file, testo);
}
}  // namespace

int LeggiDimensione(const std::filesystem::path& cartellaProgramma) {
    const std::string testo = Leggi(cartellaProgramma, kChiaveDimensione);
    int percento = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), percento);
    if (errore != std::errc() || fine != testo.data() + testo.size()) return 100;
    return std::find(kDimensioni.begin(), kDimensioni.end(), percento) != kDimensioni.end() ? percento : 100;
}

bool SalvaDimensione(const std::filesystem::path& cartellaProgramma, int percento) {
    return Salva(cartellaProgramma, kChiaveDimensione, std::to_string(percento));
}

std::string LeggiAvvisoDimensione(const std::filesystem::path& cartellaProgramma) {
    return Leggi(cartellaProgramma, kChiaveAvviso);
}

bool SalvaAvvisoDimensione(const std::filesystem::path& cartellaProgramma, const std::string& avviso) {
    return Salva(cartellaProgramma, kChiaveAvviso, avviso);
}

int ScalaCheEntra(Misura schermo, Misura finestra, int scelta) {
    if (finestra.larghezza <= 0 || finestra.altezza <= 0) return scelta;
    // The largest percent at which width and height, frame added, stay inside the screen.
    const long inLarghezza = (static_cast<long>(schermo.larghezza) - kCornice.larghezza) * 100 / finestra.larghezza;
    const long inAltezza = (static_cast<long>(schermo.altezza) - kCornice.altezza) * 100 / finestra.altezza;
    const long entra = std::min(inLarghezza, inAltezza);
    if (entra >= scelta) return scelta;
    return static_cast<int>(std::max<long>(50, entra - entra % 5));
}

std::string MessaggioDimensioneRidotta(int scelta, int usata, int tutte) {
    std::string testo = "LA DIMENSIONE SCELTA (" + std::to_string(scelta) + "%) NON ENTRA TUTTA IN QUESTO SCHERMO.";
    if (usata < scelta)
        testo += "\nLA FINESTRA PRINCIPALE E' MOSTRATA AL " + std::to_string(usata) + "%, LA DIMENSIONE PIU' GRANDE CHE CI STA.";
    if (tutte < usata)
        testo += "\nLE FINESTRE PIU' GRANDI SI RIMPICCIOLISCONO QUANTO BASTA PER ENTRARE (FINO AL " + std::to_string(tutte) +
                 "%).";
    return testo;
}

}  // namespace numerello
