/*
 * Builds the test environment on a fresh temporary folder, then writes, copies or reads its draw
 * archive at the path ArchivioEstrazioni gives for that folder.
 */
#include "supporto/ambiente_prova.h"

#include <fstream>

namespace numerello::prova {

// The initializers run in the header's declaration order, so the temporary folder exists before
// stato takes its path, and stato and the players exist before suoni, contesto and ambiente are
// built on them.
AmbienteProva::AmbienteProva()
    : stato(cartella.path().toStdString()),
      suoni(stato, click, voce, musica),
      contesto{stato, dialoghi, stampante, suoni},
      ambiente{contesto, animazioni, navigatore} {
    std::filesystem::create_directories(stato.cartellaProgramma / "dati");
    std::filesystem::create_directories(stato.cartellaProgramma / "sistena");
}

void AmbienteProva::ScriviArchivio(const std::vector<Estrazione>& estrazioni) const {
    std::ofstream f(ArchivioEstrazioni::Percorso(Cartella()), std::ios::binary | std::ios::trunc);
    for (const auto& e : estrazioni) f << ComponiRecord(e.data, e.numeri);
}

void AmbienteProva::ScriviArchivioSintetico(long n) const { ScriviArchivio(EstrazioniSintetiche(n)); }

void AmbienteProva::CopiaArchivioReale() const {
    std::filesystem::copy_file(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/dati/estraz09.txt",
                               ArchivioEstrazioni::Percorso(Cartella()),
                               std::filesystem::copy_options::overwrite_existing);
}

std::string AmbienteProva::LeggiByteArchivio() const { return LeggiFile(ArchivioEstrazioni::Percorso(Cartella())); }

}  // namespace numerello::prova
