#include "supporto/ambiente_prova.h"

#include <cstdio>
#include <fstream>

namespace numerello::prova {

AmbienteProva::AmbienteProva()
    : stato(cartella.path().toStdString()),
      suoni(stato, click, voce, musica),
      contesto{stato, dialoghi, stampante, suoni},
      ambiente{contesto, animazioni} {
    std::filesystem::create_directories(stato.cartellaProgramma / "dati");
    std::filesystem::create_directories(stato.cartellaProgramma / "sistena");
}

void AmbienteProva::ScriviArchivio(const std::vector<Estrazione>& estrazioni) const {
    std::ofstream f(ArchivioEstrazioni::Percorso(Cartella()), std::ios::binary | std::ios::trunc);
    for (const auto& e : estrazioni) f << ComponiRecord(e.data, e.numeri);
}

void AmbienteProva::ScriviArchivioSintetico(long n) const {
    static const char* mesi[12] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                   "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
    std::vector<Estrazione> v;
    for (long r = 1; r <= n; ++r) {
        Estrazione e;
        char data[16];
        std::snprintf(data, sizeof data, "%02ld%s%04ld", (r % 28) + 1, mesi[r % 12], 1990 + (r / 156) % 100);
        e.data = data;
        for (int k = 1; k <= 6; ++k) e.numeri[k] = static_cast<int>((r * 7 + k * 13) % 90) + 1;
        e.numeri[7] = static_cast<int>((r * 11) % 90) + 1;
        e.numeri[8] = static_cast<int>((r * 5) % 90) + 1;
        v.push_back(e);
    }
    ScriviArchivio(v);
}

void AmbienteProva::CopiaArchivioReale() const {
    std::filesystem::copy_file(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/dati/estraz09.txt",
                               ArchivioEstrazioni::Percorso(Cartella()),
                               std::filesystem::copy_options::overwrite_existing);
}

std::string AmbienteProva::LeggiByteArchivio() const {
    std::ifstream f(ArchivioEstrazioni::Percorso(Cartella()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

Estrazione E(const std::string& data, std::initializer_list<int> numeri) {
    Estrazione e;
    e.data = data;
    e.data.resize(kLunghezzaData, ' ');
    int k = 1;
    for (int n : numeri) e.numeri[k++] = n;
    return e;
}

}  // namespace numerello::prova
