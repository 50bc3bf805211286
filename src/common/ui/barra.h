#pragma once
// Moving a scroll bar from a command (and, through tastiera.h, a bar a keyboard player moves).
#include <QScrollBar>
#include <algorithm>

#include "common/ui/tastiera.h"

namespace numerello {

// Sets the bar's maximum to massimo and its value to valore (both at least 1). A bar only notices a
// change of value, so this says whether the value stayed as it was: the caller then refreshes what
// the bar shows itself, since the draw under it may be new.
inline bool PortaBarra(QScrollBar* barra, long massimo, long valore) {
    barra->setMaximum(static_cast<int>(std::max(1L, massimo)));
    const int prima = barra->value();
    barra->setValue(static_cast<int>(std::max(1L, valore)));
    return barra->value() == prima;
}

}  // namespace numerello
