/*
 * A tab bar laid over pages that each cover the whole control, with only the selected page
 * visible. A page's index is the index of the tab added with it. The bar is raised again after
 * every change, so pages never cover it.
 */
#include "app/ui/schede.h"

#include "common/ui/pagina.h"
#include "common/ui/twips_qt.h"

namespace numerello {

Schede::Schede(QWidget* parent) : QWidget(parent), barra_(new QTabBar(this)) {
    setObjectName(QStringLiteral("Tabella"));
    barra_->setObjectName(QStringLiteral("TabellaLinguette"));
    barra_->setAccessibleName(QStringLiteral("PAGINE"));
    // Seven captions side by side must fit the window's width: no scroll arrows.
    barra_->setIconSize(QSize(84, 19));
    barra_->setUsesScrollButtons(false);
    barra_->setExpanding(false);
    barra_->setDrawBase(false);
    barra_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { width: 88px; padding: 1px 0px; margin: 0px; border: 1px solid #6b7894; border-bottom: none;"
        " border-top-left-radius: 4px; border-top-right-radius: 4px; background: #c9d3e6; }"
        "QTabBar::tab:selected { background: #fdf6e3; margin-top: 0px; }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    // Picking a tab first shows its page, then tells listeners.
    connect(barra_, &QTabBar::currentChanged, this, [this](int i) {
        Mostra(i);
        emit paginaCambiata(i);
    });
}

void Schede::AggiungiPagina(Pagina* pagina, const QPixmap& didascalia, const QString& testo) {
    pagina->setParent(this);
    pagina->setGeometry(rect());
    pagine_.push_back(pagina);
    // Adding the first tab moves the current index from -1 to 0; blocked, this emits no
    // paginaCambiata, and Mostra below does the showing instead.
    const QSignalBlocker blocco(barra_);
    // The caption is a picture; its words stay as the tooltip, and as the caption if the picture is missing.
    const int i = didascalia.isNull() ? barra_->addTab(testo) : barra_->addTab(QIcon(didascalia), QString());
    barra_->setTabToolTip(i, testo);
    barra_->setAccessibleTabName(i, testo);
    Mostra(barra_->currentIndex());
    // A page added later would otherwise lie over the bar.
    barra_->raise();
}

void Schede::ImpostaPagina(int indice) { barra_->setCurrentIndex(indice); }

void Schede::Mostra(int indice) {
    // An index with no page, such as -1, hides them all.
    for (size_t k = 0; k < pagine_.size(); ++k) pagine_[k]->setVisible(static_cast<int>(k) == indice);
    barra_->raise();
}

void Schede::resizeEvent(QResizeEvent*) {
    for (Pagina* p : pagine_) p->setGeometry(rect());
    // The bar keeps a fixed height in twips across the full width, and at the top of the control
    // it overlaps each page.
    barra_->setGeometry(0, 0, width(), TwipsInPixel(kAltezzaLinguette));
}

}  // namespace numerello
