#pragma once
// The frames of the systems window's pages, placed in twips in the window's own font.
#include "common/ui/controlli_twips.h"

namespace numerello {

inline QGroupBox* Cornice(const QString& titolo, const QString& nome, QWidget* genitore, int x, int y, int l, int a) {
    return NuovaCornice(titolo, nome, genitore, 8.25, x, y, l, a);
}

}  // namespace numerello
