#include "app/ui/setup.h"

#include <QPainter>
#include <QPushButton>

#include "common/ui/twips_qt.h"

namespace numerello {

Setup::Setup(Contesto& contesto, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::Tool),
      contesto_(contesto),
      parlato_(new QCheckBox(QStringLiteral(" - Parlato"), this)),
      musica_(new QCheckBox(QStringLiteral(" - Musica in sottofondo"), this)),
      effetti_(new QCheckBox(QStringLiteral(" - Effetti Sonori"), this)),
      sfondo_(QStringLiteral(":/immagini/sfondo_setup.png")) {
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(DimensioneTwips(4365, 1995));

    parlato_->setObjectName(QStringLiteral("CheckBox3"));
    musica_->setObjectName(QStringLiteral("CheckBox4"));
    effetti_->setObjectName(QStringLiteral("CheckBox5"));
    const int cime[3] = {60, 450, 870};
    QCheckBox* caselle[3] = {parlato_, musica_, effetti_};
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(11);
    f.setBold(true);
    for (int i = 0; i < 3; ++i) {
        PosizionaTwips(caselle[i], 135, cime[i], 4350, 630);
        caselle[i]->setFont(f);
        caselle[i]->setStyleSheet(QStringLiteral("QCheckBox { color: white; background: transparent; }"));
    }

    auto* esci = new QPushButton(QStringLiteral("ESCI"), this);
    esci->setObjectName(QStringLiteral("CommandButton4"));
    PosizionaTwips(esci, 1560, 1470, 1035, 420);
    connect(esci, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        close();
    });

    StatoProgramma& s = contesto_.stato;
    connect(parlato_, &QCheckBox::toggled, this, [&s](bool on) { s.ParlatoAttivo = on ? 1 : 0; });
    connect(effetti_, &QCheckBox::toggled, this, [&s](bool on) { s.SuoniAttivi = on ? 1 : 0; });
    connect(musica_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            contesto_.suoni.AvviaMusica();
        else
            contesto_.suoni.FermaMusica();
    });
    // Load: each box is ticked from its switch, which runs its change action as a click would.
    if (s.ParlatoAttivo == 1) parlato_->setChecked(true);
    if (s.MusicaAttiva == 1) musica_->setChecked(true);
    if (s.SuoniAttivi == 1) effetti_->setChecked(true);
}

void Setup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!sfondo_.isNull())
        p.drawPixmap(rect(), sfondo_);
    else
        p.fillRect(rect(), QColor(0x1d, 0x3b, 0x6e));
}

}  // namespace numerello
