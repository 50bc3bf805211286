/*
 * Builds the slip printing window: nine framed boxes for the layout values and the column range, a
 * choice of how slips advance, and buttons that load, save, test, print, preview and set up the
 * printer. The layout boxes are read back through LeggiValori and LeggiLayout at each command, so
 * what is typed is what prints, saved or not. The columns come from the grid handed to the
 * constructor or, when there is none, from the current system, and the range boxes are clamped
 * against those columns before printing or preview. Values are loaded once at opening and again on
 * CARICA.
 */
#include "slips/ui/schedine.h"

#include <QGroupBox>
#include <QLabel>

#include "common/testo_numeri.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
// Window size in twips; the width also spans the title label across the whole window.
constexpr int kLarghezza = 5340;
constexpr int kAltezza = 4725;

QString Stile() {
    return QStringLiteral(
        "QDialog#Schedine { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f7fc, stop:1 #d9e2f0); }"
        "QGroupBox { color: #0b2a5b; font-weight: bold; border: 1px solid #8da2c4; border-radius: 4px;"
        " margin-top: 7px; background: rgba(255,255,255,110); }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"
        "QLineEdit { background: white; border: 1px solid #8da2c4; border-radius: 2px; padding: 0 3px; }"
        "QRadioButton { color: #0b2a5b; background: transparent; }"
        "QRadioButton::indicator { width: 10px; height: 10px; border: 1px solid #5c7196; border-radius: 6px;"
        " background: white; }"
        "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,"
        " stop:0 #0b2a5b, stop:0.5 #0b2a5b, stop:0.6 white, stop:1 white); }"
        "QPushButton { color: #0b2a5b; font-weight: bold; border: 1px solid #5c7196; border-radius: 4px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c9d6ea); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dbe6f6); }"
        "QPushButton:pressed { background: #b7c7e0; padding-top: 2px; }");
}

QGroupBox* Cornice(const QString& titolo, int x, int y, int w, int h, QWidget* genitore) {
    return NuovaCornice(titolo, QString(), genitore, 8.25, x, y, w, h);
}

// The box is placed inside its frame, 8 from each side and under the frame's title, and
// right-aligned for numbers.
QLineEdit* CasellaIn(QGroupBox* cornice, const QString& nome) {
    auto* t = new QLineEdit(cornice);
    t->setObjectName(nome);
    t->setFont(CarattereSans(9.75, false));
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setGeometry(8, 17, cornice->width() - 16, 21);
    return t;
}

QPushButton* Pulsante(const QString& testo, const QString& nome, int x, int y, int w, int h, QWidget* genitore) {
    return NuovoPulsante(testo, nome, genitore, 9, x, y, w, h, InvioPulsante::Ignora);
}
}  // namespace

// With CustomizeWindowHint and only WindowTitleHint the title bar shows no close, minimize or
// maximize button, so the window is closed from its own buttons such as ESCI.
Schedine::Schedine(Contesto& contesto, Navigatore& navigatore, ColonneGriglia colonne, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      contesto_(contesto),
      colonne_(std::move(colonne)) {
    (void)navigatore;  // the slip window opens no other window
    PreparaFinestra(this, QStringLiteral("Schedine"), kLarghezza, kAltezza);
    setStyleSheet(Stile());

    auto* titolo = new QLabel(QStringLiteral("OPZIONI STAMPA"), this);
    titolo->setObjectName(QStringLiteral("Label1"));
    titolo->setFont(CarattereSans(12, true));
    titolo->setStyleSheet(QStringLiteral("color: #0b2a5b; background: transparent;"));
    titolo->setAlignment(Qt::AlignCenter);
    PosizionaTwips(titolo, 0, 75, kLarghezza, 330);

    // Three columns of frames: where the grid lies, how far apart its cells are, how big a mark is,
    // and on the right the range of columns to print.
    struct Campo {
        const char* titolo;
        const char* nome;
        int colonna, riga;
        int campo;  // CampoValori, or -1 / -2 for the first and last column to print
    };
    // Each entry places a frame column*1725 and row*720 twips from (135, 465); entries with a
    // CampoValori index fill valori_, and the ones with -1 and -2 become the start and end boxes.
    const Campo campi[] = {
        {"TAB Orizzontale", "Text1", 0, 0, kTabOrizzontale}, {"TAB Verticale", "Text2", 1, 0, kTabVerticale},
        {"TAB 2 Schedine", "Text14", 2, 0, kTab2Schedine},   {"Interlinea X", "Text5", 0, 1, kInterlineaX},
        {"Interlinea Y", "Text8", 1, 1, kInterlineaY},       {"Inizio Schedina", "Text3", 2, 1, -1},
        {"Dimens. X", "Text6", 0, 2, kDimensioneX},          {"Dimens.Y", "Text7", 1, 2, kDimensioneY},
        {"Fine Schedina", "Text4", 2, 2, -2},
    };
    for (const Campo& c : campi) {
        // TAB 2 Schedine at column 2 row 0 lands at x = 135 + 2*1725 = 3585, the same x as the
        // ANTEPRIMA and ESCI buttons below.
        auto* cornice = Cornice(QString::fromLatin1(c.titolo), 135 + c.colonna * 1725, 465 + c.riga * 720, 1620, 660, this);
        QLineEdit* casella = CasellaIn(cornice, QString::fromLatin1(c.nome));
        // MostraValori and LeggiValori walk every index of valori_, so each CampoValori index
        // needs its entry in campi.
        if (c.campo >= 0)
            valori_[static_cast<size_t>(c.campo)] = casella;
        else
            (c.campo == -1 ? inizio_ : fine_) = casella;
    }

    auto* avanzamento = Cornice(QStringLiteral("Avanzamento Schedina"), 135, 2685, 2520, 960, this);
    continua_ = new QRadioButton(QStringLiteral("- Continua"), avanzamento);
    continua_->setObjectName(QStringLiteral("Option3d1"));
    continua_->setGeometry(12, 20, 150, 20);
    aRichiesta_ = new QRadioButton(QStringLiteral("- A Richiesta"), avanzamento);
    aRichiesta_->setObjectName(QStringLiteral("Option3d2"));
    aRichiesta_->setGeometry(12, 40, 150, 20);
    // Both buttons have the frame as parent, so Qt keeps them mutually exclusive; a click only
    // plays a sound, and the choice is read when STAMPA runs.
    for (QRadioButton* o : {continua_, aRichiesta_}) {
        o->setFont(CarattereSans(8.25, true));
        connect(o, &QRadioButton::clicked, this, [this] { contesto_.suoni.Click(); });
    }
    // Continua is the starting choice: slips go out after one question unless A Richiesta is
    // picked.
    continua_->setChecked(true);

    auto* valori = Cornice(QStringLiteral("Valori"), 2790, 2685, 2415, 960, this);
    auto* carica = Pulsante(QStringLiteral("CARICA"), QStringLiteral("CommandButton5"), 120, 330, 1035, 480, valori);
    auto* salva = Pulsante(QStringLiteral("SALVA"), QStringLiteral("CommandButton2"), 1260, 330, 1035, 480, valori);

    stampa_ = Pulsante(QStringLiteral("STAMPA"), QStringLiteral("CommandButton3"), 135, 3780, 1620, 405, this);
    auto* test = Pulsante(QStringLiteral("TEST"), QStringLiteral("CommandButton1"), 1860, 3780, 1620, 405, this);
    auto* anteprima = Pulsante(QStringLiteral("ANTEPRIMA"), QStringLiteral("Anteprima"), 3585, 3780, 1620, 405, this);
    anteprima->setToolTip(QStringLiteral("Mostra sullo schermo le schedine e il foglio di prova, senza stampare"));
    auto* stampante =
        Pulsante(QStringLiteral("STAMPANTE"), QStringLiteral("CommandButton6"), 135, 4245, 1620, 405, this);
    auto* esci = Pulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton4"), 3585, 4245, 1620, 405, this);

    // Each button plays the click sound before running its command.
    connect(carica, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        Carica(false);
    });
    connect(salva, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        Salva();
    });
    connect(test, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        Test();
    });
    connect(stampa_, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        Stampa();
    });
    connect(stampante, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        Stampante();
    });
    connect(anteprima, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        Anteprima();
    });
    connect(esci, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        accept();
    });
    Scorciatoia(stampa_, QKeySequence(Qt::CTRL | Qt::Key_P));
    Scorciatoia(test, QKeySequence(Qt::ALT | Qt::Key_T));
    Scorciatoia(anteprima, QKeySequence(Qt::ALT | Qt::Key_A));
    PreparaTastiera(this, stampa_, esci);

    // The last column is the last of the columns this window prints.
    fine_->setText(QString::number(colonne_ ? static_cast<long>(colonne_->size()) : contesto_.stato.SistemaCorrente.colonne));
    inizio_->setText(QStringLiteral("1"));
    // Runs after the loop above has created every box that MostraValori fills; true lets the
    // defaults fill the empty boxes even when the file cannot be used.
    Carica(true);
}

void Schedine::MostraValori(const TestiValori& testi) {
    for (size_t i = 0; i < testi.size(); ++i) valori_[i]->setText(Q(testi[i]));
}

TestiValori Schedine::LeggiValori() const {
    TestiValori testi;
    for (size_t i = 0; i < testi.size(); ++i) testi[i] = S(valori_[i]->text());
    return testi;
}

void Schedine::Carica(bool apertura) {
    const LetturaValori l = CaricaValoriTab(contesto_.stato.cartellaProgramma);
    // At the opening the boxes are empty and take the default layout; later they hold what the
    // player typed, which a file that cannot be used never replaces.
    if (l.esito == EsitoValori::Ok || apertura) MostraValori(l.testi);
    // At the opening the warning leaves out the note that the boxes stayed as they were, since
    // they have just been filled.
    if (l.esito != EsitoValori::Ok)
        contesto_.dialoghi.Messaggio(MessaggioValori(l.esito, l.riga) +
                                         (apertura ? std::string() : std::string("\nLE CASELLE RESTANO COME ERANO.")),
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
}

// Saves the boxes as typed; success shows nothing, and a failure is reported through
// MessaggioValori.
void Schedine::Salva() {
    const ComposizioneValori c = SalvaValoriTab(contesto_.stato.cartellaProgramma, LeggiValori());
    if (c.esito != EsitoValori::Ok)
        contesto_.dialoghi.Messaggio(MessaggioValori(c.esito, c.riga), "ATTENZIONE !!!", IconaMessaggio::Errore);
}

// Without a grid the columns are rebuilt from the current system at each call, so they follow the
// system as it is when the command runs.
ColonneSistema Schedine::Colonne() const {
    return colonne_ ? *colonne_ : ColonneDaSistema(contesto_.stato.SistemaCorrente);
}

// Both boxes are read leniently and then clamped: an end of 30 over 12 columns prints up to column
// 12, and a start of 0 starts at column 1.
IntervalloSchedine Schedine::Intervallo(const ColonneSistema& colonne) const {
    return CalcolaIntervallo(LeggiNumero(S(inizio_->text())), LeggiNumero(S(fine_->text())),
                             static_cast<long>(colonne.size()));
}

// Prints the test sheet with the layout as typed, saved or not; the printer's result is not
// checked here.
void Schedine::Test() { contesto_.stampante.Stampa(FoglioProva(LeggiLayout(LeggiValori()))); }

// The wait cursor shows on STAMPA for the whole run, questions included; StampaSchedine shows its
// own messages, so its result is not used.
void Schedine::Stampa() {
    stampa_->setCursor(Qt::WaitCursor);
    // One set of columns feeds both the range and the slips, so the clamping and the panels agree.
    const ColonneSistema colonne = Colonne();
    const AvanzamentoSchedina avanzamento =
        aRichiesta_->isChecked() ? AvanzamentoSchedina::ARichiesta : AvanzamentoSchedina::Continua;
    StampaSchedine(colonne, LeggiLayout(LeggiValori()), Intervallo(colonne), avanzamento, contesto_.dialoghi,
                   contesto_.stampante);
    stampa_->setCursor(Qt::PointingHandCursor);
}

void Schedine::Stampante() { contesto_.stampante.ImpostaStampante(); }

// Built from the same pieces as Stampa, so the preview shows what a run with these boxes would
// print.
void Schedine::Anteprima() {
    const ColonneSistema colonne = Colonne();
    contesto_.stampante.Anteprima(AnteprimaSchedine(colonne, LeggiLayout(LeggiValori()), Intervallo(colonne)));
}

}  // namespace numerello
