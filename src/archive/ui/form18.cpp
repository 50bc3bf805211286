/*
 * A modal window that asks for one number at a time. The constructor places a grey frame, a
 * caption, a text field and a CANCEL button in twips. Chiedi centres the window and runs it. Enter
 * in the field goes through Conferma, which parses the text, clears the field and accepts, so one
 * instance can be shown again for each number. CANCEL and the close box reject, and then Chiedi
 * returns nothing.
 */
#include "archive/ui/form18.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "common/testo_numeri.h"
#include "common/ui/twips_qt.h"

namespace numerello {

FORM18::FORM18(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FORM18"));
    setWindowTitle(QStringLiteral("NUOVA ESTRAZIONE"));
    setModal(true);
    resize(DimensioneTwips(7365, 885));
    setFont(CarattereSans(8.25, true));
    setAutoFillBackground(true);
    QPalette grigio = palette();
    grigio.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grigio);

    auto* cornice = new QGroupBox(QStringLiteral("INSERISCI I NUOVI NUMERI ESTRATTI (un numero per volta !)"), this);
    cornice->setObjectName(QStringLiteral("Frame1"));
    PosizionaTwips(cornice, 60, 0, 7245, 840);

    auto* etichetta = new QLabel(QStringLiteral("NUMERI :"), cornice);
    etichetta->setObjectName(QStringLiteral("Label1"));
    PosizionaTwips(etichetta, 180, 345, 1080, 330);
    etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    text1_ = new QLineEdit(cornice);
    text1_->setObjectName(QStringLiteral("Text1"));
    PosizionaTwips(text1_, 1380, 330, 3600, 360);
    text1_->setFont(CarattereSans(9.75, true));

    cancel_ = new QPushButton(QStringLiteral("CANCEL"), cornice);
    cancel_->setObjectName(QStringLiteral("COMMAND3D1"));
    PosizionaTwips(cancel_, 5400, 300, 1605, 420);
    // Enter belongs to the text box: the button must not take it as the dialog's default.
    cancel_->setAutoDefault(false);
    cancel_->setDefault(false);

    connect(text1_, &QLineEdit::returnPressed, this, &FORM18::Conferma);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FORM18::Conferma() {
    // The value is stored before accept(), so it is already in valore_ when exec() returns in
    // Chiedi. Clearing the field lets the next showing start empty.
    valore_ = LeggiValore(S(text1_->text()));
    text1_->clear();
    accept();
}

std::optional<double> FORM18::Chiedi() {
    // primaryScreen() can be null, and then the window keeps its position. For an available area
    // whose centre is (960, 520) and a 500×60 window, the top-left corner goes to (710, 490).
    if (QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QRect area = schermo->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // The focus goes to the field, so the player can type without clicking first.
    text1_->setFocus();
    // The close box rejects like "CANCEL": the entry ends instead of reusing an old value.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return valore_;
}

}  // namespace numerello
