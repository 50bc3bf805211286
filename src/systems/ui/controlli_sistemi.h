#pragma once
// The frames of the systems window's pages, placed in twips in the window's own font.
#include <QGroupBox>

#include "common/ui/twips_qt.h"

namespace numerello {

inline QGroupBox* Cornice(const QString& titolo, const QString& nome, QWidget* genitore, int x, int y, int l, int a) {
    auto* f = new QGroupBox(titolo, genitore);
    f->setObjectName(nome);
    PosizionaTwips(f, x, y, l, a);
    f->setFont(CarattereSans(8.25, true));
    return f;
}

}  // namespace numerello
