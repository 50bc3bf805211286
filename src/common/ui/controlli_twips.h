#pragma once
// The push buttons and frames of the program's windows, in the bold sans font of each window and,
// where given, placed in twips within their parent.
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

#include "common/ui/twips_qt.h"

namespace numerello {

// Whether Enter presses a button of a dialog while it has the focus (a plain dialog's habit).
// Windows that take Enter for their own work (a list, a box being typed in) turn it off.
enum class InvioPulsante { Preme, Ignora };

inline QPushButton* NuovoPulsante(const QString& testo, const QString& nome, QWidget* genitore, double punti,
                                  InvioPulsante invio = InvioPulsante::Preme) {
    auto* b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    b->setFont(CarattereSans(punti, true));
    b->setCursor(Qt::PointingHandCursor);
    if (invio == InvioPulsante::Ignora) b->setAutoDefault(false);
    return b;
}

inline QPushButton* NuovoPulsante(const QString& testo, const QString& nome, QWidget* genitore, double punti, int x,
                                  int y, int larghezza, int altezza, InvioPulsante invio = InvioPulsante::Preme) {
    auto* b = NuovoPulsante(testo, nome, genitore, punti, invio);
    PosizionaTwips(b, x, y, larghezza, altezza);
    return b;
}

inline QGroupBox* NuovaCornice(const QString& titolo, const QString& nome, QWidget* genitore, double punti, int x,
                               int y, int larghezza, int altezza) {
    auto* f = new QGroupBox(titolo, genitore);
    if (!nome.isEmpty()) f->setObjectName(nome);
    f->setFont(CarattereSans(punti, true));
    PosizionaTwips(f, x, y, larghezza, altezza);
    return f;
}

// A modal window of the program: its object name, caption and fixed size in twips.
inline void PreparaFinestra(QDialog* finestra, const QString& nome, int larghezza, int altezza,
                            const QString& titolo = QStringLiteral("Numerello")) {
    finestra->setObjectName(nome);
    finestra->setWindowTitle(titolo);
    finestra->setModal(true);
    finestra->setFixedSize(DimensioneTwips(larghezza, altezza));
}

}  // namespace numerello
