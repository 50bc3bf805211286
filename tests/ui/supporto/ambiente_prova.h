#pragma once
// Everything a window test needs: a program folder in a temporary directory, scripted dialogs,
// a recording printer, recording players and the animation driver.
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/suoni.h"
#include "app/ui/pagina.h"
#include "archive/archivio_estrazioni.h"
#include "common/contesto.h"
#include "common/dialoghi_scriptati.h"
#include "common/documento_stampa.h"

namespace numerello::prova {

class AmbienteProva {
public:
    AmbienteProva();

    std::filesystem::path Cartella() const { return stato.cartellaProgramma; }
    // Writes the archive as these records (oldest first).
    void ScriviArchivio(const std::vector<Estrazione>& estrazioni) const;
    // n synthetic draws.
    void ScriviArchivioSintetico(long n) const;
    // The shipped archive of real draws.
    void CopiaArchivioReale() const;
    std::string LeggiByteArchivio() const;

    QTemporaryDir cartella;
    StatoProgramma stato;
    DialoghiScriptati dialoghi;
    StampanteRegistrata stampante;
    LettoreRegistrato click, voce, musica;
    Suoni suoni;
    Contesto contesto;
    ControlloreAnimazioni animazioni;
    AmbienteFinestra ambiente;
};

// A draw from its date and eight numbers (six, Jolly, SuperStar).
Estrazione E(const std::string& data, std::initializer_list<int> numeri);

}  // namespace numerello::prova
