/*
 * Draws the page's background picture, chosen by page index, below the tab strip, and registers
 * the page so that mouse moves over it stop every animation.
 */
#include "common/ui/pagina.h"

#include <QPainter>

#include "common/ui/twips_qt.h"

namespace numerello {

Pagina::Pagina(int indice, AmbienteFinestra& ambiente, QWidget* parent)
    : QWidget(parent),
      indice_(indice),
      ambiente_(ambiente),
      sfondo_(QStringLiteral(":/immagini/sfondo_tab%1.png").arg(indice)) {
    setObjectName(QStringLiteral("SfondoTab%1").arg(indice));
    ambiente_.animazioni.RegistraSfondo(this);
}

void Pagina::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int alto = TwipsInPixel(kAltezzaLinguette);
    const QRect area(0, alto, width(), height() - alto);
    // Without the picture, a flat colour fills the area.
    if (!sfondo_.isNull())
        p.drawPixmap(area, sfondo_);
    else
        p.fillRect(area, QColor(0xE9, 0xEE, 0xF6));
}

}  // namespace numerello
