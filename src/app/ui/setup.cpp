/*
 * Builds the modal settings dialog, plus two free helpers: the gold ESCI button and centring on a
 * screen. The constructor lays out three sound boxes and the fields for the AGGIORNA address, the
 * column price and the window size, each filled from what is saved in the program folder. It
 * connects the boxes and only then ticks them from the program state's switches, so their handlers
 * run at once. Esci, from the button or from Escape, checks the address and then the price. It
 * saves each value only when it changed, reports a failed save and goes on, then closes the
 * dialog, which deletes itself.
 */
#include "app/ui/setup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "app/dimensione.h"
#include "app/ui/scala_finestre.h"
#include "archive/indirizzo_aggiornamento.h"
#include "odds/prezzo_colonna.h"
#include "common/ui/pulsante_animato.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
// One style sheet for the gold buttons, with a lighter hover, a pressed state that moves the text
// down 2px, and a dark border in place of the focus outline.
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

// screen() can be null for a window that has never been shown, so the primary screen stands in.
// With no screen at all the window stays where it is.
void CentraSulloSchermo(QWidget* finestra) {
    QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect area = schermo->availableGeometry();
    // availableGeometry leaves out the task bar. Example: an area of 0,0 to 1919,1039 has centre
    // (959, 519); a 600×400 window then moves to (659, 319).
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
    // close() deletes the dialog, and the QPointer held by the main window then turns null.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(DimensioneTwips(4365, 3555));
    // Must come after setFixedSize, since centring uses the window's width and height.
    CentraSulloSchermo(this);

    parlato_->setObjectName(QStringLiteral("CheckBox3"));
    musica_->setObjectName(QStringLiteral("CheckBox4"));
    effetti_->setObjectName(QStringLiteral("CheckBox5"));
    // Top positions in twips, one per box in the order of caselle.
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
    // Shows the address saved in the program folder. Nothing is checked until ESCI.
    indirizzo_ = new QLineEdit(Q(LeggiIndirizzoAggiornamento(contesto_.stato.cartellaProgramma)), this);
    indirizzo_->setObjectName(QStringLiteral("IndirizzoAggiorna"));
    indirizzo_->setPlaceholderText(QStringLiteral("l'indirizzo di un file di risultati CSV o testo"));
    indirizzo_->setFont(CarattereSans(8.25));
    indirizzo_->setMaxLength(2000);
    PosizionaTwips(indirizzo_, 180, 1800, 4005, 330);
    etichetta->setBuddy(indirizzo_);  // a screen reader names the box by the words over it

    // The price of one column, which every cost per draw is worked out from.
    auto* etichettaPrezzo = new QLabel(QStringLiteral("PREZZO DI UNA COLONNA"), this);
    etichettaPrezzo->setObjectName(QStringLiteral("Label_Prezzo"));
    etichettaPrezzo->setFont(CarattereSans(8.25, true));
    etichettaPrezzo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    etichettaPrezzo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PosizionaTwips(etichettaPrezzo, 180, 2220, 2400, 300);
    // Shows the saved price formatted as text. Esci parses it back with LeggiPrezzoColonna.
    prezzo_ = new QLineEdit(Q(TestoPrezzoColonna(PrezzoColonnaSalvato(contesto_.stato.cartellaProgramma))), this);
    prezzo_->setObjectName(QStringLiteral("PrezzoColonna"));
    prezzo_->setAccessibleName(QStringLiteral("PREZZO DI UNA COLONNA"));
    prezzo_->setFont(CarattereSans(8.25));
    prezzo_->setMaxLength(12);
    prezzo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    prezzo_->setToolTip(QStringLiteral("In euro, con la virgola: 1,00 se una colonna costa un euro"));
    etichettaPrezzo->setToolTip(prezzo_->toolTip());
    PosizionaTwips(prezzo_, 2650, 2190, 1535, 330);
    // The size every window is drawn at, from the next start.
    auto* etichettaDimensione = new QLabel(QStringLiteral("DIMENSIONE finestre:"), this);
    etichettaDimensione->setObjectName(QStringLiteral("Label_Dimensione"));
    etichettaDimensione->setFont(CarattereSans(8.25, true));
    etichettaDimensione->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    PosizionaTwips(etichettaDimensione, 180, 2640, 2400, 300);
    dimensione_ = new QComboBox(this);
    dimensione_->setObjectName(QStringLiteral("Dimensione"));
    dimensione_->setFont(CarattereSans(8.25, true));
    // Each item shows "N%" and keeps N as its data. findData matches the saved percent against the
    // data, not the text.
    for (const int percento : kDimensioni) dimensione_->addItem(QStringLiteral("%1%").arg(percento), percento);
    dimensione_->setCurrentIndex(dimensione_->findData(LeggiDimensione(contesto_.stato.cartellaProgramma)));
    etichettaDimensione->setBuddy(dimensione_);
    PosizionaTwips(dimensione_, 2650, 2610, 1535, 330);

    auto* esci = PulsanteEsci(this, 1560, 3030, 1035, 420);
    connect(esci, &QPushButton::clicked, this, &Setup::Esci);

    StatoProgramma& s = contesto_.stato;
    // These lambdas write into the shared program state, not into the dialog, so the switches keep
    // their values after the dialog is deleted.
    connect(parlato_, &QCheckBox::toggled, this, [&s](bool on) { s.ParlatoAttivo = on ? 1 : 0; });
    connect(effetti_, &QCheckBox::toggled, this, [&s](bool on) { s.SuoniAttivi = on ? 1 : 0; });
    // The music box starts or stops the music directly and leaves MusicaAttiva as it is. A rebuilt
    // dialog ticks it again when the switch is 1.
    connect(musica_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            contesto_.suoni.AvviaMusica();
        else
            contesto_.suoni.FermaMusica();
    });
    // Load: each box is ticked from its switch, which runs its change action as a click would.
    if (s.ParlatoAttivo == 1) parlato_->setChecked(true);
    // With MusicaAttiva at 1, building the dialog starts the music; this is how Avvia starts it at
    // program start.
    if (s.MusicaAttiva == 1) musica_->setChecked(true);
    if (s.SuoniAttivi == 1) effetti_->setChecked(true);
}

// The address is checked before the price. A bad address returns before anything is saved, so at
// most one warning shows, and the field at fault gets the focus.
void Setup::Esci() {
    contesto_.suoni.Click();
    // Trimmed, so blanks typed around the address neither fail the check nor get saved.
    const std::string indirizzo = S(indirizzo_->text().trimmed());
    if (const auto problema = ProblemaIndirizzo(indirizzo)) {
        // The window stays open so that the address can be put right.
        contesto_.dialoghi.Messaggio(*problema + "\nL'indirizzo non e' stato salvato.", "ATTENZIONE !!!",
                                     IconaMessaggio::Attenzione);
        indirizzo_->setFocus();
        return;
    }
    const std::optional<long long> prezzo = LeggiPrezzoColonna(S(prezzo_->text()));
    // An empty optional means the text was not a valid price. The dialog stays open and nothing
    // has been saved yet.
    if (!prezzo) {
        contesto_.dialoghi.Messaggio("IL PREZZO DI UNA COLONNA VA SCRITTO IN EURO, CON LA VIRGOLA (COME 1,00),\n"
                                     "DA 0,01 A 1000,00.\nIl prezzo non e' stato salvato.",
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        prezzo_->setFocus();
        return;
    }
    const std::filesystem::path& cartella = contesto_.stato.cartellaProgramma;
    // Written only when different from the saved value, so an unchanged price never touches the
    // file. A failed save shows a message and goes on, so the address and the size are still tried
    // and the dialog still closes.
    if (*prezzo != PrezzoColonnaSalvato(cartella) && !SalvaPrezzoColonna(cartella, *prezzo))
        contesto_.dialoghi.Messaggio("IMPOSSIBILE SALVARE IL PREZZO DI UNA COLONNA !!!\nLa cartella del programma non "
                                     "e' scrivibile.",
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    if (indirizzo != LeggiIndirizzoAggiornamento(cartella) && !SalvaIndirizzoAggiornamento(cartella, indirizzo))
        contesto_.dialoghi.Messaggio("IMPOSSIBILE SALVARE L'INDIRIZZO PER AGGIORNA !!!\nLa cartella del programma non "
                                     "e' scrivibile.",
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    SalvaDimensioneScelta();
    close();  // deleted on close: the next opening loads the window again
}

// Does nothing when the chosen percent equals the saved one. A failed save warns and stops there.
// Otherwise it tells the user the size takes effect at the next start.
void Setup::SalvaDimensioneScelta() {
    const std::filesystem::path& cartella = contesto_.stato.cartellaProgramma;
    const int scelta = dimensione_->currentData().toInt();
    if (scelta == LeggiDimensione(cartella)) return;
    if (!SalvaDimensione(cartella, scelta)) {
        contesto_.dialoghi.Messaggio("IMPOSSIBILE SALVARE LA DIMENSIONE !!!\nLa cartella del programma non e' scrivibile.",
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    std::string testo = "LA DIMENSIONE " + std::to_string(scelta) +
                        "% SARA' USATA DAL PROSSIMO AVVIO DI NUMERELLO:\nCHIUDI IL PROGRAMMA E AVVIALO DI NUOVO.";
    const Misura schermo = SchermoAl100();
    // A width of 0 or less means there is no screen measure: only the restart message is shown.
    if (schermo.larghezza > 0) {
        // principale is the scale the main window can take starting from the choice. tutte is the
        // scale the largest window can take starting from principale. If the choice is 150 and
        // tutte comes out at 125, then 125 < 150 and the note about the reduced size is added.
        const int principale = ScalaCheEntra(schermo, kFinestraPrincipale, scelta);
        const int tutte = ScalaCheEntra(schermo, kFinestraPiuGrande, principale);
        if (tutte < scelta) testo += "\n\n" + MessaggioDimensioneRidotta(scelta, principale, tutte);
    }
    contesto_.dialoghi.Messaggio(testo, "DIMENSIONE", IconaMessaggio::Informazione);
}

void Setup::keyPressEvent(QKeyEvent* evento) {
    // Escape leaves the way "ESCI" does, so the window is never left half closed.
    if (evento->key() == Qt::Key_Escape) {
        Esci();
        return;
    }
    // Every other key gets QDialog's default handling.
    QDialog::keyPressEvent(evento);
}

void Setup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture is stretched to the dialog's rect, so smooth scaling keeps it from looking
    // jagged.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!sfondo_.isNull())
        p.drawPixmap(rect(), sfondo_);
    else
        p.fillRect(rect(), QColor(0x1d, 0x3b, 0x6e));
}

}  // namespace numerello
