#pragma once
// Everything a window test needs: a program folder in a temporary directory, scripted dialogs,
// a recording printer, recording players and the animation driver.
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

#include "common/suoni.h"
#include "common/ui/pagina.h"
#include "archive/archivio_estrazioni.h"
#include "archivio_prova.h"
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
    NavigatoreRegistrato navigatore;
    AmbienteFinestra ambiente;
};

// The child control of a window with this object name; a missing one stops the test.
template <typename T>
T* Figlio(QWidget& finestra, const QString& nome) {
    auto* f = finestra.findChild<T*>(nome);
    if (!f) qFatal("manca %s", qPrintable(nome));
    return f;
}

}  // namespace numerello::prova
