#pragma once
// Places and sizes in twips turned into logical pixels for widgets.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "common/twips.h"

namespace numerello {

inline QRect RettangoloTwips(int x, int y, int larghezza, int altezza) {
    return QRect(TwipsInPixel(x), TwipsInPixel(y), TwipsInPixel(larghezza), TwipsInPixel(altezza));
}

inline QSize DimensioneTwips(int larghezza, int altezza) {
    return QSize(TwipsInPixel(larghezza), TwipsInPixel(altezza));
}

// Places a widget at left/top with width/height, all in twips, within its parent.
inline void PosizionaTwips(QWidget* w, int x, int y, int larghezza, int altezza) {
    w->setGeometry(RettangoloTwips(x, y, larghezza, altezza));
}

// Text between the core (UTF-8 std::string) and the windows.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// A sans-serif font of the given point size, bold or not (the windows' classic 8.25 / 9.75 / 12).
inline QFont CarattereSans(double punti, bool grassetto = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

}  // namespace numerello
