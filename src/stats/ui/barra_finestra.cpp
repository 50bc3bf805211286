/*
 * A range bar opens the archive on every value change to show that record's date in its label and
 * accessible description, then emits limiteCambiato; a page's weeks label listens to that signal
 * from both bars.
 */
#include "stats/ui/barra_finestra.h"

#include "archive/archivio_estrazioni.h"
#include "common/ui/barra.h"
#include "common/ui/twips_qt.h"

namespace numerello {

BarraFinestra::BarraFinestra(const QString& nome, bool dal, QLabel* etichetta,
                             const std::filesystem::path& cartellaProgramma, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), dal_(dal), etichetta_(etichetta), cartella_(cartellaProgramma) {
    setObjectName(nome);
    // Range 1..1 until Imposta or ImpostaMassimo sets the draw count.
    setMinimum(1);
    setMaximum(1);
    setSingleStep(1);
    setPageStep(52);
    // Reached with Tab and moved with the arrows and Page keys; a screen reader hears the date too.
    BarraDaTastiera(this, dal ? QStringLiteral("DAL") : QStringLiteral("AL"));
    // User moves and changes made in code both pass through Aggiorna.
    connect(this, &QScrollBar::valueChanged, this, &BarraFinestra::Aggiorna);
}

void BarraFinestra::Imposta(long n, long v) {
    if (PortaBarra(this, n, v)) Aggiorna(value());  // the label shows a date even when the value stays
}

void BarraFinestra::Aggiorna(int valore) {
    if (etichetta_) {
        ArchivioEstrazioni archivio(cartella_);
        // If the archive does not open, the label keeps its previous text, yet the description and
        // the signal still follow.
        if (archivio.Apri() == EsitoArchivio::Ok)
            etichetta_->setText(Q(TestoLimite(dal_, archivio.LeggiEstrazione(valore))));
        setAccessibleDescription(etichetta_->text().trimmed());
    }
    // Emitted even without a label, so the weeks label follows bars that show no date.
    emit limiteCambiato(valore);
}

void CollegaSettimane(BarraFinestra* dal, BarraFinestra* al, QLabel* settimane) {
    auto aggiorna = [dal, al, settimane] { settimane->setText(Q(TestoSettimane(dal->value(), al->value()))); };
    // The label is the context object, so both connections go away with it.
    QObject::connect(dal, &BarraFinestra::limiteCambiato, settimane, aggiorna);
    QObject::connect(al, &BarraFinestra::limiteCambiato, settimane, aggiorna);
}

QLabel* NuovaEtichettaLimite(const QString& nome, double punti, QWidget* genitore, Qt::Alignment allineamento) {
    auto* etichetta = new QLabel(QStringLiteral("  AL :"), genitore);
    etichetta->setObjectName(nome);
    etichetta->setFont(CarattereSans(punti, true));
    etichetta->setStyleSheet(QStringLiteral("color: #c00000; background: transparent;"));
    etichetta->setAlignment(allineamento);
    return etichetta;
}

}  // namespace numerello
