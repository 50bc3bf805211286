/*
 * Builds one count box: a captioned group box placed in twips, around a boxed, filled label that
 * starts at "0". The label is returned so the caller can set the count, and the frame is named
 * after it.
 */
#include "check/ui/riquadro_conteggio.h"

#include "common/ui/twips_qt.h"

namespace numerello {

QLabel* RiquadroConteggio(QWidget* genitore, const QString& titolo, const QString& nomeEtichetta, int x, int y,
                          int larghezza, int altezza) {
    auto* cornice = new QGroupBox(titolo, genitore);
    cornice->setObjectName(QStringLiteral("Frame_") + nomeEtichetta);
    cornice->setFont(CarattereSans(7.5));
    PosizionaTwips(cornice, x, y, larghezza, altezza);

    auto* etichetta = new QLabel(QStringLiteral("0"), cornice);
    etichetta->setObjectName(nomeEtichetta);
    etichetta->setFont(CarattereSans(9.75, true));
    etichetta->setAlignment(Qt::AlignCenter);
    etichetta->setFrameStyle(QFrame::Box | QFrame::Plain);
    etichetta->setAutoFillBackground(true);
    etichetta->setBackgroundRole(QPalette::Base);
    etichetta->setForegroundRole(QPalette::Text);
    // Inside the frame, under its caption.
    PosizionaTwips(etichetta, 90, 270, larghezza - 180, altezza - 360);
    return etichetta;
}

}  // namespace numerello
