/*
 * Builds a fixed twips layout and keeps the system being checked in presenti_, whose schermo part
 * holds the heading, numbers and list lines as ready text. Sistema and Carica hand the shared
 * program state and presenti_ to free functions that fill them. Mostra then copies that text, with
 * a freshly computed cost per draw, into the widgets, so a change to presenti_ shows only after
 * Mostra runs. The scroll bar picks an archive draw and shows its date, and the other buttons open
 * windows through the navigator.
 */
#include "check/ui/presenti.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "common/ui/pulsante_animato.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/barra.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"
#include "common/testo_numeri.h"
#include "odds/prezzo_colonna.h"
#include "odds/probabilita.h"

namespace numerello {

namespace {

// Besides styling by widget type, three labels are styled by object name: Label22 is the heading,
// Label1 the system's numbers and Label2 the draw date, so renaming those objects loses their
// look.
constexpr const char* kStile = R"(
QDialog { background: #0f2a52; }
QLabel { color: #fbe7a1; font-weight: bold; background: transparent; }
QLabel#Label1 { color: #0e2245; background: #fffdf3; border: 1px solid #7a5406; padding: 3px; }
QLabel#Label22 { color: white; }
QLabel#Label2 { color: #0e2245; background: #fffdf3; border: 1px solid #7a5406; }
QListWidget { background: #fffdf3; color: #1030b0; border: 1px solid #7a5406; }
QGroupBox { color: #fbe7a1; font-weight: bold; border: 1px solid #c8921c; border-radius: 4px; margin-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QCheckBox { color: white; font-weight: bold; background: transparent; spacing: 2px; }
QCheckBox::indicator { width: 18px; height: 18px; }
QCheckBox::indicator:unchecked { image: url(:/immagini/casella0.png); }
QCheckBox::indicator:checked { image: url(:/immagini/casella1.png); }
QPushButton { color: #0e2245; font-weight: bold; border: 1px solid #7a5406; border-radius: 5px;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3c4, stop:0.5 #e9b949, stop:1 #c8921c); }
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe6, stop:0.5 #f3cb63, stop:1 #d9a02a); }
QPushButton:pressed { background: #c8921c; }
)";

// A centred bold caption placed in twips and owned by genitore; the callers here ignore the
// returned pointer.
QLabel* Titolo(const QString& testo, QWidget* genitore, int x, int y, int l, int a) {
    auto* t = new QLabel(testo, genitore);
    t->setFont(CarattereSans(9, true));
    t->setAlignment(Qt::AlignCenter);
    PosizionaTwips(t, x, y, l, a);
    return t;
}

}  // namespace

Presenti::Presenti(Contesto& contesto, Navigatore& navigatore, QWidget* parent)
    : FinestraSoloEsci(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      contesto_(contesto),
      navigatore_(navigatore),
      intestazione_(new QLabel(this)),
      lista_(new QListWidget(this)),
      numeri_(new QLabel(this)),
      stampa_(new QCheckBox(QStringLiteral("  STAMPA"), this)),
      barra_(new QScrollBar(Qt::Horizontal)),
      data_(new QLabel) {
    RegistraImmagini();
    PreparaFinestra(this, QStringLiteral("Presenti"), 9510, 6765);
    setStyleSheet(QString::fromLatin1(kStile));

    intestazione_->setObjectName(QStringLiteral("Label22"));
    intestazione_->setFont(CarattereSans(10, true));
    PosizionaTwips(intestazione_, 150, 90, 5550, 330);

    Titolo(QStringLiteral("SISTEMA"), this, 150, 450, 5550, 270);
    lista_->setObjectName(QStringLiteral("List1"));
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    // Read, not chosen from: still the keyboard reaches it, to scroll a long system.
    lista_->setAccessibleName(QStringLiteral("COLONNE E NOTE DEL SISTEMA"));
    // A fixed-width font gives every character the same width, so the column lines of a system
    // stay aligned under each other.
    lista_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9, QFont::Bold));
    PosizionaTwips(lista_, 150, 720, 5550, 5880);
    // Comment and guarantee lines are read whole: a long one wraps instead of running off under a
    // horizontal scroll bar.
    lista_->setWordWrap(true);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With wrapping on, Adjust lays the items out again whenever the list is resized, and
    // ElideNone stops Qt from cutting long lines with an ellipsis.
    lista_->setResizeMode(QListView::Adjust);
    lista_->setTextElideMode(Qt::ElideNone);

    costo_ = new QLabel(this);
    costo_->setObjectName(QStringLiteral("LabelCosto"));
    costo_->setFont(CarattereSans(8.25, true));
    costo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PosizionaTwips(costo_, 5880, 90, 3480, 330);

    Titolo(QStringLiteral("NUMERI DEL SISTEMA"), this, 5880, 450, 3480, 270);
    numeri_->setObjectName(QStringLiteral("Label1"));
    numeri_->setFont(CarattereSans(9, true));
    numeri_->setWordWrap(true);
    numeri_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PosizionaTwips(numeri_, 5880, 720, 3480, 1560);

    // Every button here gets the dialog as parent and a 9-point font; only its text, object name
    // and twips rectangle vary.
    auto pulsante = [this](const QString& testo, const QString& nome, int x, int y, int l, int a) {
        return NuovoPulsante(testo, nome, this, 9, x, y, l, a);
    };
    auto* sistema = pulsante(QStringLiteral("SISTEMA"), QStringLiteral("CommandButton1"), 5880, 2400, 2160, 450);
    stampa_->setObjectName(QStringLiteral("CheckBox1"));
    stampa_->setFont(CarattereSans(9, true));
    stampa_->setCursor(Qt::PointingHandCursor);
    PosizionaTwips(stampa_, 8130, 2400, 1260, 450);

    auto* controllo = new QGroupBox(QStringLiteral("Controllo Sistema"), this);
    controllo->setFont(CarattereSans(8.5, true));
    PosizionaTwips(controllo, 5880, 2940, 3480, 1050);
    // The bar and the date label have no parent in the initialiser list because the group box
    // exists only from here on. Once reparented, their twips positions count from the group box's
    // corner, not the dialog's.
    barra_->setParent(controllo);
    barra_->setObjectName(QStringLiteral("HScroll1"));
    BarraDaTastiera(barra_, QStringLiteral("ESTRAZIONE DA CONTROLLARE"));
    PosizionaTwips(barra_, 120, 330, 3240, 270);
    data_->setParent(controllo);
    data_->setObjectName(QStringLiteral("Label2"));
    data_->setFont(CarattereSans(9, true));
    data_->setAlignment(Qt::AlignCenter);
    PosizionaTwips(data_, 120, 660, 3240, 300);

    auto* carica = pulsante(QStringLiteral("CARICA"), QStringLiteral("CommandButton2"), 5880, 4110, 1695, 450);
    auto* salva = pulsante(QStringLiteral("SALVA"), QStringLiteral("CommandButton3"), 7665, 4110, 1695, 450);
    auto* vincite = pulsante(QStringLiteral("CONTROLLO"), QStringLiteral("CommandButton6"), 5880, 4650, 1695, 450);
    auto* schedine = pulsante(QStringLiteral("SCHEDINE"), QStringLiteral("CommandButton7"), 7665, 4650, 1695, 450);
    auto* verifica = pulsante(QStringLiteral("VERIFICA"), QStringLiteral("CommandButton8"), 5880, 5190, 1695, 450);
    auto* storico = pulsante(QStringLiteral("STORICO"), QStringLiteral("CommandButton9"), 7665, 5190, 1695, 450);
    auto* esci = pulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton4"), 5880, 5910, 3480, 510);

    connect(sistema, &QPushButton::clicked, this, &Presenti::Sistema);
    // The print choice is kept in presenti_ through CambiaStampa. The box starts unchecked, which
    // matches stampaAttiva being cleared at the end of the constructor.
    connect(stampa_, &QCheckBox::clicked, this, [this] { CambiaStampa(presenti_); });
    connect(barra_, &QScrollBar::valueChanged, this, &Presenti::CambiaEstrazione);
    connect(carica, &QPushButton::clicked, this, &Presenti::Carica);
    connect(salva, &QPushButton::clicked, this, &Presenti::Salva);
    connect(vincite, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        navigatore_.ApriControllo(this);
    });
    connect(schedine, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        navigatore_.ApriSchedine(this, std::nullopt);
    });
    connect(verifica, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        const std::vector<int> prima = contesto_.stato.SistemaCorrente.numeri;
        navigatore_.ApriVerifica(this);
        // OTTIMIZZA may have made a smaller system the current one: the list shows it from now on.
        if (contesto_.stato.SistemaCorrente.numeri != prima) {
            // MostraSistemaCorrente rebuilds presenti_ from the new current system, and Mostra
            // only copies that text, so the two calls cannot be swapped.
            MostraSistemaCorrente(contesto_.stato, presenti_);
            Mostra();
        }
    });
    connect(storico, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        navigatore_.ApriStorico(this);
    });
    connect(esci, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        accept();
    });
    Scorciatoia(sistema, QKeySequence(Qt::ALT | Qt::Key_I));
    Scorciatoia(carica, QKeySequence(Qt::ALT | Qt::Key_C));
    Scorciatoia(salva, QKeySequence(Qt::ALT | Qt::Key_S));
    Scorciatoia(vincite, QKeySequence(Qt::ALT | Qt::Key_O));
    Scorciatoia(schedine, QKeySequence(Qt::ALT | Qt::Key_H));
    Scorciatoia(verifica, QKeySequence(Qt::ALT | Qt::Key_F));
    Scorciatoia(storico, QKeySequence(Qt::ALT | Qt::Key_T));
    PreparaTastiera(this, sistema, esci);

    // The draw picker starts on the newest draw.
    const long totale = contesto_.stato.TotaleEstrazioni;
    // With an empty archive the bar is disabled and its range is kept at 1 to 1 rather than 1 to
    // 0; the date label reports the empty archive instead.
    barra_->setEnabled(totale > 0);
    barra_->setRange(1, static_cast<int>(std::max(1L, totale)));
    barra_->setPageStep(10);
    if (totale > 0) {
        // CambiaEstrazione is also called directly because setValue emits valueChanged only when
        // the value changes. With a one-draw archive the bar already sits at 1 after setRange, so
        // setValue(1) emits nothing and the date would stay blank.
        barra_->setValue(static_cast<int>(totale));
        CambiaEstrazione(static_cast<int>(totale));
    } else {
        data_->setText(QStringLiteral("ARCHIVIO VUOTO"));
    }

    if (contesto_.stato.ModoPrevisione) CaricaMatricePrevisione(contesto_.stato, presenti_, contesto_.dialoghi);
    // This is cleared after any forecast load above, so the window opens with printing off,
    // matching the unchecked STAMPA box.
    presenti_.stampaAttiva = false;
    Mostra();
}

// With no columns, the cost label and its tooltip are emptied rather than showing a zero cost.
// Otherwise the label gives CostoColonne of the column count and the saved price, and the tooltip
// shows the two factors, for example "84 colonne x" followed by the price.
void Presenti::Mostra() {
    const SchermoPresenti& s = presenti_.schermo;
    intestazione_->setText(Q(s.intestazione));
    numeri_->setText(Q(s.numeri));
    const long colonne = contesto_.stato.SistemaCorrente.colonne;
    // The column price is read from the program folder on every refresh.
    const long long prezzo = PrezzoColonnaSalvato(contesto_.stato.cartellaProgramma);
    costo_->setText(colonne > 0 ? QStringLiteral("COSTO PER ESTRAZIONE: %1").arg(Q(TestoEuro(CostoColonne(colonne, prezzo))))
                                : QString());
    costo_->setToolTip(colonne > 0 ? QStringLiteral("%1 colonne x %2").arg(Q(NumeroRaggruppato(colonne)), Q(TestoEuro(prezzo)))
                                   : QString());
    // The list is cleared before it is refilled, so no line of a previous system stays under the
    // new ones.
    lista_->clear();
    for (const std::string& riga : s.lista) lista_->addItem(Q(riga));
}

void Presenti::CambiaEstrazione(int record) {
    // When ScegliEstrazione yields nothing for the record, the label keeps the date it already
    // showed.
    if (const auto data = ScegliEstrazione(contesto_.stato, record)) data_->setText(Q(*data));
}

// The callback runs while numbers are asked for, and repaint draws at once rather than waiting for
// the event loop. The window refreshes afterwards unless the outcome was Rifiutato.
void Presenti::Sistema() {
    contesto_.suoni.Click();
    // The heading says how many numbers to type while they are asked, and each number shows as
    // soon as it is typed.
    if (CaricaMatriceConNumeri(contesto_.stato, presenti_, contesto_.dialoghi, contesto_.stampante, [this] {
            Mostra();
            repaint();
        }) != EsitoPresenti::Rifiutato)
        Mostra();
}

void Presenti::Carica() {
    contesto_.suoni.Click();
    // The window refreshes only when a system was loaded; any other outcome leaves it as it was.
    if (CaricaSistemaDaFile(contesto_.stato, presenti_, contesto_.dialoghi, contesto_.stampante) ==
        EsitoPresenti::Caricato)
        Mostra();
}

void Presenti::Salva() {
    contesto_.suoni.Click();
    // Saving changes nothing on screen, so no Mostra follows.
    SalvaSistemaSuFile(contesto_.stato, contesto_.dialoghi);
}

}  // namespace numerello
