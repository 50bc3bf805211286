#include "stats/ui/barra_finestra.h"

#include "archive/archivio_estrazioni.h"
#include "common/ui/twips_qt.h"

namespace numerello {

BarraFinestra::BarraFinestra(bool dal, QLabel* etichetta, const std::filesystem::path& cartellaProgramma,
                             QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), dal_(dal), etichetta_(etichetta), cartella_(cartellaProgramma) {
    setMinimum(1);
    setMaximum(1);
    setSingleStep(1);
    setPageStep(52);
    connect(this, &QScrollBar::valueChanged, this, &BarraFinestra::Aggiorna);
}

void BarraFinestra::Imposta(long n, long v) {
    setMaximum(static_cast<int>(std::max(1L, n)));
    const int prima = value();
    setValue(static_cast<int>(v));
    if (value() == prima) Aggiorna(prima);  // the label shows a date even when the value stays
}

void BarraFinestra::Aggiorna(int valore) {
    if (etichetta_) {
        ArchivioEstrazioni archivio(cartella_);
        if (archivio.Apri() == EsitoArchivio::Ok)
            etichetta_->setText(Q(TestoLimite(dal_, archivio.LeggiEstrazione(valore))));
    }
    emit limiteCambiato(valore);
}

void CollegaSettimane(BarraFinestra* dal, BarraFinestra* al, QLabel* settimane) {
    auto aggiorna = [dal, al, settimane] { settimane->setText(Q(TestoSettimane(dal->value(), al->value()))); };
    QObject::connect(dal, &BarraFinestra::limiteCambiato, settimane, aggiorna);
    QObject::connect(al, &BarraFinestra::limiteCambiato, settimane, aggiorna);
}

void StileEtichettaLimite(QLabel* etichetta, double punti) {
    etichetta->setFont(CarattereSans(punti, true));
    etichetta->setStyleSheet(QStringLiteral("color: #c00000; background: transparent;"));
    etichetta->setText(QStringLiteral("  AL :"));
}

}  // namespace numerello
