/*
 * Builds and drives the SESTINE page. On the left is the archive grid, a header row plus
 * kRigheSestine rows, with its own vertical bar. On the right are the order choice, the STAMPA
 * group with its two range bars and labels, and the print and copy buttons. Carica sets the range
 * bars and sends the browser to the newest draw. Bar moves reach Aggiorna, which asks
 * AggiornaSestine for the rows at the bar's value in the chosen order and writes them, headers
 * included, into the grid. CambiaVista redraws after a change of order, and Copia puts the
 * selected cells on the clipboard.
 */
#include "archive/ui/pagina_sestine.h"

#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>

#include "archive/sfoglia_archivio.h"
#include "common/ui/barra.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
constexpr int kAltezzaRigaSestine = 210;  // twips: 24 rows fill the page from the tabs to the bottom

// A caption in bold at the given point size, centred, with a transparent background so the page
// shows through.
QLabel* Didascalia(const QString& testo, const QString& nome, QWidget* genitore, double punti = 8.25) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    l->setFont(CarattereSans(punti, true));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: #0b2a5b; background: transparent;"));
    return l;
}
}  // namespace

PaginaSestine::PaginaSestine(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(0, ambiente, parent) {
    grid3_ = new Griglia(this);
    grid3_->setObjectName(QStringLiteral("Grid3"));
    grid3_->setAccessibleName(QStringLiteral("ESTRAZIONI DELL'ARCHIVIO"));
    grid3_->setFont(CarattereSans(8.25));
    grid3_->ImpostaColonne(9);
    // Row 0 holds the headers, and rows 1 to kRigheSestine hold the draws.
    grid3_->ImpostaRighe(kRigheSestine + 1);
    grid3_->ImpostaLarghezzaColonna(0, 1400);
    for (int c = 1; c <= 8; ++c) grid3_->ImpostaLarghezzaColonna(c, 550);
    // Right alignment keeps the units digits of the numbers in one column.
    for (int c = 0; c <= 8; ++c) grid3_->ImpostaAllineamentoColonna(c, Qt::AlignRight);
    for (int r = 0; r <= kRigheSestine; ++r) grid3_->ImpostaAltezzaRiga(r, kAltezzaRigaSestine);
    // These are only the first headers. Aggiorna rewrites row 0 every time from the view, because
    // the headers come with the chosen order.
    const CelleEstrazione intestazioni = IntestazioniSestine(true);
    for (int c = 0; c <= 8; ++c) grid3_->ImpostaTesto(0, c, Q(intestazioni[c]));
    // The grid never scrolls by itself: vscroll3_ chooses which draws are written into the fixed
    // rows.
    grid3_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid3_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is every row at 210 twips plus 45. The bar below uses the same height and starts
    // where the grid's 5835 twips end.
    PosizionaTwips(grid3_, 240, 450, 5835, (kRigheSestine + 1) * kAltezzaRigaSestine + 45);

    vscroll3_ = new QScrollBar(Qt::Vertical, this);
    vscroll3_->setObjectName(QStringLiteral("VScroll3"));
    // The range stays 1 to 1 until Carica or MostraRecord hands PortaBarra the real maximum.
    vscroll3_->setRange(1, 1);
    vscroll3_->setSingleStep(1);
    vscroll3_->setPageStep(52);
    BarraDaTastiera(vscroll3_, QStringLiteral("SCORRI L'ARCHIVIO"));
    PosizionaTwips(vscroll3_, 240 + 5835, 450, 255, (kRigheSestine + 1) * kAltezzaRigaSestine + 45);
    connect(vscroll3_, &QScrollBar::valueChanged, this, &PaginaSestine::Aggiorna);

    // Right column: the view choice, then the printout range and the two commands.
    constexpr int kColonna = 6660, kLarghezza = 2580;
    // The bottom edge of the grid. The STAMPA group stretches from 1500 twips down to it.
    constexpr int kFondo = 450 + (kRigheSestine + 1) * kAltezzaRigaSestine + 45;
    auto* ordine = Didascalia(QStringLiteral("ORDINE ESTRATTI"), QStringLiteral("Label2"), this, 9.75);
    PosizionaTwips(ordine, kColonna, 450, kLarghezza, 300);

    auto* pannello = new QFrame(this);
    pannello->setObjectName(QStringLiteral("Pannello_Ordine"));
    pannello->setFrameShape(QFrame::StyledPanel);
    pannello->setFrameShadow(QFrame::Raised);
    pannello->setStyleSheet(QStringLiteral("QFrame#Pannello_Ordine { background: #eef2f9; border: 1px solid #8a96b0;"
                                           " border-radius: 3px; }"));
    PosizionaTwips(pannello, kColonna, 780, kLarghezza, 450);
    ruote_ = new QRadioButton(QStringLiteral("Ruote"), pannello);
    ruote_->setObjectName(QStringLiteral("SSOption1_0"));
    ruote_->setFont(CarattereSans(8.25, true));
    PosizionaTwips(ruote_, 180, 90, 1020, 270);
    crescente_ = new QRadioButton(QStringLiteral("Crescente"), pannello);
    crescente_->setObjectName(QStringLiteral("SSOption1_1"));
    crescente_->setFont(CarattereSans(8.25, true));
    PosizionaTwips(crescente_, 1200, 90, 1320, 270);
    // Ascending order is the starting view. Both options share the panel, so checking one unchecks
    // the other.
    crescente_->setChecked(true);
    // clicked fires only for the player's clicks, not for setChecked, and it fires even when the
    // option already checked is clicked again.
    connect(ruote_, &QRadioButton::clicked, this, &PaginaSestine::CambiaVista);
    connect(crescente_, &QRadioButton::clicked, this, &PaginaSestine::CambiaVista);

    auto* stampa = new QGroupBox(QStringLiteral("STAMPA"), this);
    stampa->setObjectName(QStringLiteral("Frame_Stampa"));
    stampa->setFont(CarattereSans(9.75, true));
    stampa->setStyleSheet(QStringLiteral(
        "QGroupBox#Frame_Stampa { color: #0b2a5b; background: #eef2f9; border: 1px solid #8a96b0;"
        " border-radius: 3px; margin-top: 9px; }"
        "QGroupBox#Frame_Stampa::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"));
    PosizionaTwips(stampa, kColonna, 1500, kLarghezza, kFondo - 1500);

    label4_ = NuovaEtichettaLimite(QStringLiteral("Label4"), 8.25, stampa);
    PosizionaTwips(label4_, 150, 300, kLarghezza - 300, 255);
    // HScroll7 sets the start of the printout range (STAMPA DAL) and HScroll6 its end (STAMPA AL).
    // Each is given the label created just above it.
    hscroll7_ = new BarraFinestra(QStringLiteral("HScroll7"), true, label4_, Stato().cartellaProgramma, stampa);
    PosizionaTwips(hscroll7_, 150, 570, kLarghezza - 300, 255);
    hscroll7_->setAccessibleName(QStringLiteral("STAMPA DAL"));

    label9_ = NuovaEtichettaLimite(QStringLiteral("Label9"), 8.25, stampa);
    PosizionaTwips(label9_, 150, 960, kLarghezza - 300, 255);
    hscroll6_ = new BarraFinestra(QStringLiteral("HScroll6"), false, label9_, Stato().cartellaProgramma, stampa);
    PosizionaTwips(hscroll6_, 150, 1230, kLarghezza - 300, 255);
    hscroll6_->setAccessibleName(QStringLiteral("STAMPA AL"));

    // The two image buttons side by side, each with its caption under it.
    stampa_ = Animazioni().Crea(PulsanteAnimazione::Stampante, stampa, 0);
    stampa_->setObjectName(QStringLiteral("Animazione_Stampante_0"));
    // (1140 - 900) / 2 = 120 centres a width of 900 twips within the caption's 1140, so the button
    // sits at 270 twips.
    stampa_->move(TwipsInPixel(150 + (1140 - 900) / 2), TwipsInPixel(2250));
    auto* didascaliaStampa = Didascalia(QStringLiteral("STAMPA"), QStringLiteral("Label_Stampa"), stampa);
    PosizionaTwips(didascaliaStampa, 150, 3090, 1140, 255);

    copia_ = Animazioni().Crea(PulsanteAnimazione::Copia, stampa, 0);
    copia_->setObjectName(QStringLiteral("Animazione_Copia_0"));
    copia_->move(TwipsInPixel(1245), TwipsInPixel(2325));
    auto* didascaliaCopia = Didascalia(QStringLiteral("COPIA"), QStringLiteral("Label_Copia"), stampa);
    PosizionaTwips(didascaliaCopia, 1245, 3090, 1245, 255);
    // The click sound plays before the copy.
    connect(copia_, &PulsanteAnimato::rilasciato, this, [this] {
        Ctx().suoni.Click();
        Copia();
    });
    Scorciatoia(stampa_, QKeySequence(Qt::CTRL | Qt::Key_P));
    Scorciatoia(copia_, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

void PaginaSestine::Carica(long totale) {
    // InizioDal and InizioAl give the starting ends of the printout range for this total. The
    // browser then goes to the newest draw (record = totale).
    hscroll7_->Imposta(totale, InizioDal(totale));
    hscroll6_->Imposta(totale, InizioAl(totale));
    MostraRecord(totale, totale);
}

void PaginaSestine::MostraRecord(long massimo, long record) {
    // Aggiorna is called here only when PortaBarra returns true. Moves of the bar that emit
    // valueChanged also reach it through the connection.
    if (PortaBarra(vscroll3_, massimo, record)) Aggiorna();
}

void PaginaSestine::Mostrata() {
    // Both buttons go back to their resting image whenever the page is shown.
    stampa_->MostraRiposo();
    copia_->MostraRiposo();
}

void PaginaSestine::Aggiorna() {
    // The bar's value and the checked option together decide which draws appear and in what order.
    const VistaSestine vista = AggiornaSestine(Stato(), vscroll3_->value(), Crescente());
    for (int c = 0; c <= 8; ++c) grid3_->ImpostaTesto(0, c, Q(vista.intestazioni[c]));
    for (size_t i = 0; i < vista.righe.size(); ++i)
        for (int c = 0; c <= 8; ++c) grid3_->ImpostaTesto(static_cast<int>(i) + 1, c, Q(vista.righe[i][c]));
}

// Worked cases for a bar from 1 to 100. At 50, the bar goes to 49 and back to 50, and the last of
// the two refreshes draws at 50. At 1, the step to 0 is clamped, so the bar goes only to 2.
void PaginaSestine::CambiaVista() {
    Ctx().suoni.Click();
    // One step down and one back up: the grid is drawn again in the new order (at the bottom of the
    // bar the step down is refused, so the bar ends one draw higher).
    const int prima = vscroll3_->value();
    vscroll3_->setValue(prima - 1);
    const int dopo = vscroll3_->value();
    vscroll3_->setValue(dopo + 1);
    // A bar that cannot move at all (an archive of one draw) still shows the new order.
    if (dopo == prima && vscroll3_->value() == dopo) Aggiorna();
}

void PaginaSestine::Copia() {
    // clipboard() can be null, and then nothing is copied.
    if (QClipboard* appunti = QGuiApplication::clipboard()) appunti->setText(grid3_->SelezioneComeTesto());
}

}  // namespace numerello
