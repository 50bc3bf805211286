#pragma once
// The import commands of the ESTRAZIONI page: IMPORTA (a results file chosen on disk), AGGIORNA (a
// results file downloaded from the address set in Setup) and ANNULLA IMPORTAZIONE. Each shows the
// plan first and writes the archive once; the page follows the new count through archivioCambiato.
#include <QPushButton>
#include <QWidget>
#include <string>

#include "archive/ui/scaricamento.h"
#include "common/contesto.h"

namespace numerello {

class PannelloImportazione : public QWidget {
    Q_OBJECT
public:
    explicit PannelloImportazione(Contesto& contesto, QWidget* parent = nullptr);

    void Importa();
    void Aggiorna();
    void AnnullaImportazione();

    // The bytes of a results file, from a file or a download: the plan, the choice, the write.
    void ImportaByte(const std::string& byte, const QString& origine);

    // Tests shorten the download's limits.
    void ImpostaLimitiScaricamento(const LimitiScaricamento& limiti) { limiti_ = limiti; }

    QPushButton* PulsanteImporta() const { return importa_; }
    QPushButton* PulsanteAggiorna() const { return aggiorna_; }
    QPushButton* PulsanteAnnulla() const { return annulla_; }

signals:
    // The archive now holds n draws: the browsers and the range bars follow, as after a save.
    void archivioCambiato(long n);

private:
    void Avvisa(const std::string& testo);

    Contesto& contesto_;
    QPushButton* importa_;
    QPushButton* aggiorna_;
    QPushButton* annulla_;
    LimitiScaricamento limiti_;
};

}  // namespace numerello
