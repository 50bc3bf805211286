#include "app/ui/setup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "archive/indirizzo_aggiornamento.h"
#include "common/ui/pulsante_animato.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
QString StilePulsanteOro() {
    return QStringLiteral(
        "QPushButton { color: #0e2245; font-weight: bold; border: 1px solid #7a5406; border-radius: 5px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3c4, stop:0.5 #e9b949, stop:1 #c8921c); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe6,"
        " stop:0.5 #f3cb63, stop:1 #d9a02a); }"
        "QPushButton:pressed { background: #c8921c; padding-top: 2px; }"
        "QPushButton:focus { outline: none; border: 2px solid #0e2245; }");
}
}  // namespace

QPushButton* PulsanteEsci(QWidget* genitore, int x, int y, int larghezza, int altezza) {
    auto* esci = new QPushButton(QStringLiteral("ESCI"), genitore);
    esci->setObjectName(QStringLiteral("CommandButton4"));
    PosizionaTwips(esci, x, y, larghezza, altezza);
    esci->setFont(CarattereSans(9, true));
    esci->setStyleSheet(StilePulsanteOro());
    esci->setCursor(Qt::PointingHandCursor);
    return esci;
}

void CentraSulloSchermo(QWidget* finestra) {
    QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect area = schermo->availableGeometry();
    finestra->move(area.center() - QPoint(finestra->width() / 2, finestra->height() / 2));
}

Setup::Setup(Contesto& contesto, QWidget* parent)
    // A frame without title bar or close box, kept off the task bar.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::Tool),
      contesto_(contesto),
      parlato_(new QCheckBox(QStringLiteral(" - Parlato"), this)),
      musica_(new QCheckBox(QStringLiteral(" - Musica in sottofondo"), this)),
      effetti_(new QCheckBox(QStringLiteral(" - Effetti Sonori"), this)) {
    RegistraImmagini();
    sfondo_ = QPixmap(QStringLiteral(":/immagini/sfondo_setup.png"));
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(DimensioneTwips(4365, 2895));
    CentraSulloSchermo(this);

    parlato_->setObjectName(QStringLiteral("CheckBox3"));
    musica_->setObjectName(QStringLiteral("CheckBox4"));
    effetti_->setObjectName(QStringLiteral("CheckBox5"));
    const int cime[3] = {60, 450, 870};
    QCheckBox* caselle[3] = {parlato_, musica_, effetti_};
    // The boxes' face is a humanist sans; DejaVu Sans is the closest one every machine has.
    const QFont carattere = CarattereSans(11, true);
    for (int i = 0; i < 3; ++i) {
        PosizionaTwips(caselle[i], 135, cime[i], 4350, 630);
        caselle[i]->setFont(carattere);
        caselle[i]->setCursor(Qt::PointingHandCursor);
        caselle[i]->setStyleSheet(QStringLiteral(
            "QCheckBox { color: white; background: transparent; spacing: 2px; }"
            "QCheckBox::indicator { width: 18px; height: 18px; border: 1px solid transparent; border-radius: 4px; }"
            "QCheckBox::indicator:unchecked { image: url(:/immagini/casella0.png); }"
            "QCheckBox::indicator:checked { image: url(:/immagini/casella1.png); }"
            // The focus rings the tick box and leaves the words as they are: a colour would read as a state.
            "QCheckBox::indicator:focus { border-color: rgba(255, 255, 255, 190); }"));
    }

    // The address AGGIORNA downloads the results from: typed once, none built in.
    auto* etichetta = new QLabel(QStringLiteral("Indirizzo per AGGIORNA (http o https):"), this);
    etichetta->setObjectName(QStringLiteral("Label_Indirizzo"));
    etichetta->setFont(CarattereSans(8.25, true));
    etichetta->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    PosizionaTwips(etichetta, 180, 1500, 4050, 270);
    indirizzo_ = new QLineEdit(Q(LeggiIndirizzoAggiornamento(contesto_.stato.cartellaProgramma)), this);
    indirizzo_->setObjectName(QStringLiteral("IndirizzoAggiorna"));
    indirizzo_->setPlaceholderText(QStringLiteral("l'indirizzo di un file di risultati CSV o testo"));
    indirizzo_->setFont(CarattereSans(8.25));
    indirizzo_->setMaxLength(2000);
    PosizionaTwips(indirizzo_, 180, 1800, 4005, 330);
    etichetta->setBuddy(indirizzo_);  // a screen reader names the box by the words over it

    auto* esci = PulsanteEsci(this, 1560, 2370, 1035, 420);
    connect(esci, &QPushButton::clicked, this, &Setup::Esci);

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

void Setup::Esci() {
    contesto_.suoni.Click();
    const std::string indirizzo = S(indirizzo_->text().trimmed());
    if (const auto problema = ProblemaIndirizzo(indirizzo)) {
        // The window stays open so that the address can be put right.
        contesto_.dialoghi.Messaggio(*problema + "\nL'indirizzo non e' stato salvato.", "ATTENZIONE !!!",
                                     IconaMessaggio::Attenzione);
        indirizzo_->setFocus();
        return;
    }
    const std::filesystem::path& cartella = contesto_.stato.cartellaProgramma;
    if (indirizzo != LeggiIndirizzoAggiornamento(cartella) && !SalvaIndirizzoAggiornamento(cartella, indirizzo))
        contesto_.dialoghi.Messaggio("IMPOSSIBILE SALVARE L'INDIRIZZO PER AGGIORNA !!!\nLa cartella del programma non "
                                     "e' scrivibile.",
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    close();  // deleted on close: the next opening loads the window again
}

void Setup::keyPressEvent(QKeyEvent* evento) {
    // Escape leaves the way "ESCI" does, so the window is never left half closed.
    if (evento->key() == Qt::Key_Escape) {
        Esci();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Setup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!sfondo_.isNull())
        p.drawPixmap(rect(), sfondo_);
    else
        p.fillRect(rect(), QColor(0x1d, 0x3b, 0x6e));
}

}  // namespace numerello
