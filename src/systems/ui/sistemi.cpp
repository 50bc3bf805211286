/*
 * Builds and runs the systems window: a title band, the grid of developed columns with the chosen
 * numbers below it, and a tab control whose four pages hold the system commands, the conditions,
 * the group table and the check. The constructor must create the pages before it touches combo1_,
 * hScroll1_ or textBox1_, because those widgets are made inside CreaPaginaSistema; only then does
 * it load their starting values. The system held in mostrato_ is the one the commands act on.
 * CONTROLLO, VERIFICA, STORICO and SCHEDINE first copy it into the shared current system through
 * SistemaDellaGriglia, and VERIFICA shows whatever system comes back. Sounds, dialogs and shared
 * state go through the context; other windows open through the navigator.
 */
#include "systems/ui/sistemi.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLinearGradient>
#include <QPainter>

#include "common/testo_numeri.h"
#include "common/ui/barra.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"
#include "systems/ui/controlli_sistemi.h"
#include "systems/garanzia.h"
#include "systems/numeri_sistema.h"

namespace numerello {

namespace {

// Every button of the window uses the same 8.25-point size and the InvioPulsante::Ignora setting,
// so only the text, the name and the twip box change from call to call.
QPushButton* Pulsante(const QString& testo, const QString& nome, QWidget* genitore, int x, int y, int l, int a) {
    return NuovoPulsante(testo, nome, genitore, 8.25, x, y, l, a, InvioPulsante::Ignora);
}

// The title picture: the window's name over a blue band.
class Titolo : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Paints the whole label itself: a rounded frame filled with a diagonal gradient from the
    // top-left to the bottom-right, the window name in the upper three quarters and a subtitle in
    // the lower half. The frame is inset by one pixel at the top-left and two at the bottom-right
    // so that its pen stays inside the widget.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(0x0b, 0x2a, 0x5b));
        g.setColorAt(1, QColor(0x2d, 0x6c, 0xc0));
        p.setBrush(g);
        p.setPen(QColor(0xd4, 0xaf, 0x37));
        p.drawRoundedRect(rect().adjusted(1, 1, -2, -2), 8, 8);
        QFont f = CarattereSans(13, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        p.setFont(f);
        p.setPen(QColor(0xf5, 0xd7, 0x6e));
        p.drawText(rect().adjusted(0, 0, 0, -height() / 4), Qt::AlignCenter, QStringLiteral("RIDUZIONE SISTEMI"));
        p.setFont(CarattereSans(8, false));
        p.setPen(QColor(0xdd, 0xe6, 0xf5));
        p.drawText(rect().adjusted(0, height() / 2, 0, 0), Qt::AlignCenter,
                   QStringLiteral("integrali  \u2022  ridotti  \u2022  garanzie  \u2022  condizioni"));
    }
};

}  // namespace

Sistemi::Sistemi(Contesto& contesto, Navigatore& navigatore, QWidget* parent)
    : FinestraSoloEsci(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(contesto), nav_(navigatore) {
    // The window font is the same 8.25-point size the frames and buttons are built with.
    PreparaFinestra(this, QStringLiteral("Sistemi"), 9510, 6825);
    setFont(CarattereSans(8.25));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(0xC8, 0xCF, 0xDC));
    setPalette(sfondo);

    auto* image1 = new Titolo(this);
    image1->setObjectName(QStringLiteral("Image1"));
    PosizionaTwips(image1, 60, 45, 4005, 960);

    // A dark rounded panel made before the grid, so the grid, a later sibling, is drawn above it.
    // The grid sits 150 twips in from the panel's left edge and 165 below its top, which leaves a
    // dark border around it.
    auto* label111 = new QLabel(this);
    label111->setObjectName(QStringLiteral("Label111"));
    PosizionaTwips(label111, 90, 1035, 4935, 4410);
    label111->setStyleSheet(QStringLiteral("background: #0b2a5b; border-radius: 6px;"));

    grid1_ = new Griglia(this);
    grid1_->setObjectName(QStringLiteral("Grid1"));
    grid1_->setAccessibleName(QStringLiteral("COLONNE SVILUPPATE"));
    PosizionaTwips(grid1_, 240, 1200, 4695, 4095);

    // The same pattern again: this panel carries the NUMERI caption at its top centre. label1_ is
    // made after it and lies inside it, 150 twips in and 240 twips down, showing the chosen
    // numbers in white on the dark fill.
    auto* label22 = new QLabel(QStringLiteral("NUMERI"), this);
    label22->setObjectName(QStringLiteral("Label22"));
    PosizionaTwips(label22, 90, 5520, 4935, 1260);
    label22->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label22->setFont(CarattereSans(7, true));
    label22->setStyleSheet(QStringLiteral("background: #0b2a5b; color: #f5d76e; border-radius: 6px;"));

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    PosizionaTwips(label1_, 240, 5760, 4695, 975);
    label1_->setFont(CarattereSans(8.25, true));
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setStyleSheet(QStringLiteral("background: transparent; color: white;"));

    // The tab control: a strip of captions over pages that cover it whole, so that places inside a
    // page count from the tab control's top-left corner, strip included.
    auto* schede = new QWidget(this);
    schede->setObjectName(QStringLiteral("SSTab1"));
    PosizionaTwips(schede, 5100, 60, 4335, 6690);
    // The pages come first, and building them also creates the members the constructor loads
    // further down. The tab bar is made after them, so it starts stacked above the pages that
    // cover its strip.
    pagine_ = {CreaPaginaSistema(schede), CreaPaginaCondizioni(schede), CreaPaginaGruppi(schede),
               CreaPaginaVerifica(schede)};
    linguette_ = new QTabBar(schede);
    linguette_->setObjectName(QStringLiteral("Linguette"));
    linguette_->setExpanding(false);
    linguette_->setUsesScrollButtons(false);
    linguette_->setDrawBase(false);
    linguette_->setFont(CarattereSans(7.5, true));
    // Each caption is a quarter of the tab control's width less 2 pixels, so the four tabs fill
    // the strip. Their height is the 375-twip strip less 4 pixels.
    linguette_->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; height: %2px; padding: 0px; }")
                                  .arg(schede->width() / 4 - 2)
                                  .arg(TwipsInPixel(375) - 4));
    for (const char* t : {"Sistema", "Condizioni", "Link AND", "Verifica"}) linguette_->addTab(QString::fromUtf8(t));
    linguette_->setGeometry(0, 0, schede->width(), TwipsInPixel(375));
    linguette_->setAccessibleName(QStringLiteral("PAGINE DI SISTEMI"));
    ScorciatoieLinguette(this, linguette_);
    connect(linguette_, &QTabBar::currentChanged, this, &Sistemi::MostraPagina);
    // currentChanged is connected only after the tabs are added, so the signal raised by the first
    // addTab never reaches MostraPagina. This explicit call shows the first page and hides the
    // other three.
    MostraPagina(0);

    // Load: the guarantee list, the guarantee code and the column size, the draw picker on the
    // newest draw, the group grid and its bounds, the developed-column grid.
    combo1_->addItems({QStringLiteral("INTEGRALE"), QStringLiteral("AMBO"), QStringLiteral("TERNO"),
                       QStringLiteral("QUATERNA"), QStringLiteral("CINQUINA")});
    // setCurrentIndex does not raise activated, which is the only signal that reaches
    // ScegliGaranzia, so the code for INTEGRALE is set here by hand.
    combo1_->setCurrentIndex(0);
    garanzia_ = 1;
    ctx_.stato.SistemaCorrente.dimensione = 6;
    const long totale = ctx_.stato.TotaleEstrazioni;
    // Value 0 would name no draw: the picker starts at record 1.
    hScroll1_->setRange(totale >= 1 ? 1 : 0, static_cast<int>(std::max(0L, totale)));
    // With 250 draws the range is 1..250 and the picker starts on 250; with no draws both ends of
    // the range are 0, and so is the value.
    hScroll1_->setValue(static_cast<int>(std::max(0L, totale)));
    // EstrazioneScelta is also connected to valueChanged, but setValue raises nothing when the
    // value stays as it was (with no draws it stays at 0), so the label is filled here directly.
    EstrazioneScelta(hScroll1_->value());
    // The group table keeps its values and its extent between openings (it is shown again and
    // filters as shown); only its switch starts off.
    ctx_.stato.TabellaGruppi.InterruttoreGruppi = false;
    PreparaGriglia2();
    // The grid starts at 400 rows, the same count RigheGrigliaSviluppo gives before any growth.
    PreparaGriglia1(400);
    // Opened by the forecast: its count and its numbers are shown as the forecast wrote them (the
    // numbers themselves are already in NumeriSistema).
    if (const auto& consegna = ctx_.stato.ConsegnaSistemi; !consegna.Vuota()) {
        // Both values come from the forecast's hand-over and are shown only when it is not empty.
        // Otherwise the count box keeps its starting 10 and the numbers label stays blank.
        textBox1_->setText(Q(consegna.quantita));
        label1_->setText(Q(consegna.etichetta));
    }
}

// Each page takes the tab control's whole area from its top-left corner and fills its own lighter
// background, so the visible page hides whatever lies behind it. Pages differ only in their object
// name.
QWidget* Sistemi::NuovaPagina(QWidget* schede, const QString& nome) {
    auto* p = new QWidget(schede);
    p->setObjectName(nome);
    p->setGeometry(0, 0, schede->width(), schede->height());
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, QColor(0xE4, 0xE8, 0xF0));
    p->setPalette(pal);
    return p;
}

// Shows only the page at indice and hides the rest. The tab bar is moved to indice only when it is
// elsewhere, which covers calls from code, and it is raised again because the pages cover its
// strip too. Showing page 3, Verifica, refreshes the odds and cost frame each time.
void Sistemi::MostraPagina(int indice) {
    for (int i = 0; i < static_cast<int>(pagine_.size()); ++i) pagine_[static_cast<size_t>(i)]->setVisible(i == indice);
    if (linguette_) {
        if (linguette_->currentIndex() != indice) linguette_->setCurrentIndex(indice);
        linguette_->raise();
    }
    if (indice == 3) MostraQuote();
}

QWidget* Sistemi::CreaPaginaSistema(QWidget* schede) {
    QWidget* p = NuovaPagina(schede, QStringLiteral("PaginaSistema"));
    sviluppo_ = Pulsante(QStringLiteral("SVILUPPO"), QStringLiteral("CommandButton11"), p, 435, 540, 1620, 450);
    numeri_ = Pulsante(QStringLiteral("NUMERI"), QStringLiteral("CommandButton1"), p, 2280, 540, 1620, 450);
    auto* carica = Pulsante(QStringLiteral("CARICA"), QStringLiteral("CommandButton2"), p, 885, 1080, 1170, 420);
    auto* salva = Pulsante(QStringLiteral("SALVA"), QStringLiteral("CommandButton3"), p, 2295, 1080, 1170, 420);
    // The two main commands get the dark fill with gold text, and a lighter fill while pressed.
    for (QPushButton* b : {sviluppo_, numeri_})
        b->setStyleSheet(QStringLiteral("QPushButton { background: #0b2a5b; color: #f5d76e; border-radius: 5px; }"
                                        "QPushButton:pressed { background: #24589f; }"));  // the gold reads on it at 5:1

    auto* numeri = Cornice(QStringLiteral("Numeri"), QStringLiteral("FrameNumeri"), p, 195, 1590, 1935, 975);
    textBox1_ = new QLineEdit(QStringLiteral("10"), numeri);
    textBox1_->setObjectName(QStringLiteral("TextBox1"));
    textBox1_->setAccessibleName(QStringLiteral("QUANTI NUMERI"));
    PosizionaTwips(textBox1_, 420, 390, 1110, 390);
    textBox1_->setAlignment(Qt::AlignCenter);
    textBox1_->setFont(CarattereSans(9.75, true));

    auto* estrazione = Cornice(QStringLiteral("Estrazione"), QStringLiteral("FrameEstrazione"), p, 2220, 1590, 1935, 1575);
    label2_ = new QLabel(estrazione);
    label2_->setObjectName(QStringLiteral("Label2"));
    PosizionaTwips(label2_, 120, 240, 1695, 255);
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setFrameShape(QFrame::Box);
    label2_->setStyleSheet(QStringLiteral("background: white;"));
    // The draw picker. The constructor sets its range and starting value once it exists, and each
    // move writes the chosen draw's text into label2_ through EstrazioneScelta.
    hScroll1_ = new QScrollBar(Qt::Horizontal, estrazione);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    PosizionaTwips(hScroll1_, 120, 480, 1695, 255);
    hScroll1_->setSingleStep(1);
    BarraDaTastiera(hScroll1_, QStringLiteral("ESTRAZIONE DA CONTROLLARE"));
    auto* controllo = Pulsante(QStringLiteral("CONTROLLO"), QStringLiteral("CommandButton6"), estrazione, 165, 1050, 1620, 420);

    auto* schedine = Pulsante(QStringLiteral("SCHEDINE"), QStringLiteral("CommandButton7"), p, 375, 2640, 1620, 420);

    auto* riduzione = Cornice(QStringLiteral("Riduzione"), QStringLiteral("FrameRiduzione"), p, 210, 3240, 1935, 1575);
    // Four reduction options. Each passes its own index, 0 to 3, to ScegliRiduzione, and the first
    // one starts checked.
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(Q(DidascaliaRiduzione(i)), riduzione);
        o->setObjectName(QStringLiteral("OptionButton1_%1").arg(i));
        PosizionaTwips(o, 240, 300 + i * 300, 1500, 285);
        riduzione_[static_cast<size_t>(i)] = o;
        connect(o, &QRadioButton::clicked, this, [this, i] { ScegliRiduzione(i); });
    }
    riduzione_[0]->setChecked(true);

    auto* garanzia = Cornice(QStringLiteral("Garanzia"), QStringLiteral("FrameGaranzia"), p, 2220, 3240, 1935, 1575);
    combo1_ = new QComboBox(garanzia);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setAccessibleName(QStringLiteral("GARANZIA"));
    // The box is editable with NoInsert, so typed text never becomes a new item and Verifica can
    // put in it a guarantee text that is not one of the five entries. activated fires only on a
    // user's choice.
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    PosizionaTwips(combo1_, 120, 600, 1695, 330);
    connect(combo1_, &QComboBox::activated, this, &Sistemi::ScegliGaranzia);

    auto* esci = Pulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton4"), p, 210, 4890, 1050, 375);
    auto* copia = Pulsante(QStringLiteral("COPIA"), QStringLiteral("CommandButton5"), p, 1350, 4890, 1050, 375);
    stampa_ = new QCheckBox(QStringLiteral("  STAMPA"), p);
    stampa_->setObjectName(QStringLiteral("CheckBox1"));
    PosizionaTwips(stampa_, 2745, 4935, 1305, 285);
    // The notes list of the system, below the commands, filled by other methods of the window.
    list1_ = new QListWidget(p);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setAccessibleName(QStringLiteral("NOTE DEL SISTEMA"));
    PosizionaTwips(list1_, 240, 5400, 3900, 1200);
    // The notes are read whole: a long line (the guarantee) wraps instead of hiding behind a
    // horizontal scroll bar.
    list1_->setWordWrap(true);
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list1_->setResizeMode(QListView::Adjust);
    list1_->setTextElideMode(Qt::ElideNone);

    connect(sviluppo_, &QPushButton::clicked, this, &Sistemi::Sviluppo);
    connect(numeri_, &QPushButton::clicked, this, &Sistemi::Numeri);
    connect(carica, &QPushButton::clicked, this, &Sistemi::Carica);
    connect(salva, &QPushButton::clicked, this, &Sistemi::Salva);
    connect(controllo, &QPushButton::clicked, this, &Sistemi::Controllo);
    connect(schedine, &QPushButton::clicked, this, &Sistemi::Schedine);
    connect(copia, &QPushButton::clicked, this, &Sistemi::Copia);
    connect(esci, &QPushButton::clicked, this, [this] {
        ctx_.suoni.Click();
        accept();
    });
    connect(hScroll1_, &QScrollBar::valueChanged, this, &Sistemi::EstrazioneScelta);
    Scorciatoia(sviluppo_, QKeySequence(Qt::ALT | Qt::Key_V));
    Scorciatoia(numeri_, QKeySequence(Qt::ALT | Qt::Key_N));
    Scorciatoia(carica, QKeySequence(Qt::ALT | Qt::Key_C));
    Scorciatoia(salva, QKeySequence(Qt::ALT | Qt::Key_S));
    Scorciatoia(controllo, QKeySequence(Qt::ALT | Qt::Key_O));
    Scorciatoia(schedine, QKeySequence(Qt::ALT | Qt::Key_H));
    Scorciatoia(copia, QKeySequence(Qt::ALT | Qt::Key_P));
    // Esc leaves as ESCI does; the window opens on its first command, not in the grid.
    PreparaTastiera(this, sviluppo_, esci);
    return p;
}

QWidget* Sistemi::CreaPaginaVerifica(QWidget* schede) {
    QWidget* p = NuovaPagina(schede, QStringLiteral("PaginaVerifica"));
    auto* cornice = Cornice(QStringLiteral("Verifica del sistema"), QStringLiteral("FrameVerifica"), p, 195, 540, 3945, 2700);
    auto* testo = new QLabel(QStringLiteral("Il sistema della griglia diventa il sistema corrente:\n"
                                            "VERIFICA dice che cosa garantisce davvero,\n"
                                            "STORICO lo prova su un periodo dell'archivio."),
                             cornice);
    testo->setObjectName(QStringLiteral("LabelVerifica"));
    testo->setWordWrap(true);
    testo->setFont(CarattereSans(8));
    PosizionaTwips(testo, 150, 300, 3645, 960);
    auto* verifica = Pulsante(QStringLiteral("VERIFICA"), QStringLiteral("CommandButtonVerifica"), cornice, 1162, 1380, 1620, 450);
    auto* storico = Pulsante(QStringLiteral("STORICO"), QStringLiteral("CommandButtonStorico"), cornice, 1162, 2010, 1620, 450);
    connect(verifica, &QPushButton::clicked, this, &Sistemi::Verifica);
    connect(storico, &QPushButton::clicked, this, &Sistemi::Storico);
    Scorciatoia(verifica, QKeySequence(Qt::ALT | Qt::Key_F));
    Scorciatoia(storico, QKeySequence(Qt::ALT | Qt::Key_T));
    // The rest of the page is the frame of the system's odds and cost.
    CreaCorniceQuote(Cornice(QStringLiteral("Probabilità e costo"), QStringLiteral("FrameQuoteCosto"), p, 195, 3390, 3945, 3030));
    return p;
}

// Rebuilds the developed-column grid with righe rows of 11 cells, laid out row by row. Row 0 holds
// the headers: "bol." over column 0 and the ten letters A to L, without J or K, over the number
// columns. That row and column 0 stay fixed. With righe 400 that makes 4400 cells and 399 rows for
// columns. Widths are 570 for the first column, 383 for the next nine and 370 for the last.
void Sistemi::PreparaGriglia1(int righe) {
    std::vector<QString> celle(static_cast<size_t>(righe) * 11);
    celle[0] = QStringLiteral("bol.");
    const char* lettere[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "L"};
    for (int c = 1; c <= 10; ++c) celle[static_cast<size_t>(c)] = QString::fromLatin1(lettere[c - 1]);
    grid1_->ImpostaTutto(righe, 11, std::move(celle));
    grid1_->ImpostaFisse(1, 1);
    grid1_->ImpostaLarghezzaColonna(0, 570);
    for (int c = 1; c <= 10; ++c) {
        grid1_->ImpostaLarghezzaColonna(c, c == 10 ? 370 : 383);
        grid1_->ImpostaAllineamentoColonna(c, Qt::AlignRight);
    }
    grid1_->ImpostaAllineamentoColonna(0, Qt::AlignRight);
}

// Maps the list index to the guarantee code, from 0 INTEGRALE giving 1 up to 4 CINQUINA giving 5.
// Any guarantee clears every reduction option. A checked auto-exclusive radio button cannot be
// unchecked, so exclusivity is switched off around setChecked(false) and back on. After that
// OpzioneSpuntata returns -1. Choosing INTEGRALE leaves the options as they were.
void Sistemi::ScegliGaranzia(int indice) {
    garanzia_ = indice + 1;
    if (garanzia_ != 1)
        for (QRadioButton* o : riduzione_) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
}

// Picking a reduction brings the code back to 1, the integral family, and records the index in the
// shared state. The guarantee box is left showing what it showed.
void Sistemi::ScegliRiduzione(int indice) {
    garanzia_ = 1;
    ctx_.stato.UltimaRiduzioneScelta = indice;
}

// Index of the checked reduction option, or -1 when a guarantee has cleared them all.
int Sistemi::OpzioneSpuntata() const {
    for (int i = 0; i < 4; ++i)
        if (riduzione_[static_cast<size_t>(i)]->isChecked()) return i;
    return -1;
}

// The count is clamped to ±1,000,000 before it is narrowed to long: 2500000 reads as 1000000, and
// -7 stays -7.
long Sistemi::Quantita() const {
    // A count with a fraction is taken as its whole part.
    return static_cast<long>(std::clamp<long long>(LeggiNumero(S(textBox1_->text())), -1000000, 1000000));
}

// Shows the text for draw valore when PrendiEstrazioneScelta gives one; otherwise the label keeps
// its previous text.
void Sistemi::EstrazioneScelta(int valore) {
    if (const auto data = PrendiEstrazioneScelta(ctx_.stato, valore)) label2_->setText(Q(*data));
}

// Asks for Quantita() numbers and stores them in NumeriSistema. The label is cleared first, and
// the callback rewrites it after each entry. repaint paints it at once instead of at the next pass
// of the event loop. The text returned at the end is what stays in the label.
void Sistemi::Numeri() {
    ctx_.suoni.Click();
    label1_->clear();
    // Each number shows in the label as soon as it is typed, so a slip or a repeat is seen at once.
    label1_->setText(Q(InserisciNumeriSistema(ctx_.dialoghi, Quantita(), ctx_.stato.NumeriSistema,
                                              [this](const std::string& etichetta) {
                                                  label1_->setText(Q(etichetta));
                                                  label1_->repaint();
                                              })));
}

// Makes the grid's system, mostrato_, the current one shared with the other windows, replacing
// whatever was there. A grid with no columns shows a warning, returns false and leaves the current
// system untouched, so every caller stops there.
bool Sistemi::SistemaDellaGriglia() {
    if (mostrato_.colonne <= 0) {
        ctx_.dialoghi.Messaggio("NELLA GRIGLIA NON C'E' NESSUNA COLONNA !\nSVILUPPA O CARICA PRIMA UN SISTEMA.",
                                "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return false;
    }
    ctx_.stato.SistemaCorrente = mostrato_;
    return true;
}

void Sistemi::Controllo() {
    ctx_.suoni.Click();
    if (SistemaDellaGriglia()) nav_.ApriControllo(this);
}

void Sistemi::Verifica() {
    ctx_.suoni.Click();
    if (!SistemaDellaGriglia()) return;
    // The numbers are copied before the verification window opens, so a change made inside it can
    // be detected afterwards.
    const std::vector<int> prima = ctx_.stato.SistemaCorrente.numeri;
    nav_.ApriVerifica(this);
    // OTTIMIZZA may have made a smaller system the current one: the grid shows it from now on, so
    // that SALVA, SCHEDINE, CONTROLLO and VERIFICA itself work on it and not on the old one.
    // The guarantee box then names the guarantee the new system has.
    if (ctx_.stato.SistemaCorrente.numeri != prima) {
        MostraSistema(SistemaCorrenteDati(ctx_.stato.SistemaCorrente));
        if (const auto garanzia = GaranziaDeiCommenti(ctx_.stato.SistemaCorrente)) combo1_->setEditText(Q(*garanzia));
    }
    // The odds and cost are refreshed whether or not the system changed.
    MostraQuote();
}

void Sistemi::Storico() {
    ctx_.suoni.Click();
    if (SistemaDellaGriglia()) nav_.ApriStorico(this);
}

void Sistemi::Schedine() {
    ctx_.suoni.Click();
    // The columns as the grid's system holds them, whatever their size.
    if (SistemaDellaGriglia()) nav_.ApriSchedine(this, ColonneDelSistema(mostrato_));
}

// Puts the grid's current selection on the system clipboard as text, in the form Griglia gives it.
void Sistemi::Copia() {
    ctx_.suoni.Click();
    QApplication::clipboard()->setText(grid1_->SelezioneComeTesto());
}

}  // namespace numerello
