/*
 * Builds the STATISTICHE page in twip coordinates: a title and the grid on the left; in the right
 * column, the four statistic buttons, the two range bars with their labels, the GRAFICI button and
 * the position boxes. A statistic button calls Esegui. Esegui records the statistic in mostrata_,
 * computes it over the range read from the bars and the checked positions, then fills the grid
 * from the returned table or shows an error. The charts window is held in a QPointer. SeguiGrafici
 * passes it the current statistic, range and positions whenever one of them changes, and does
 * nothing while the window is closed.
 */
#include "stats/ui/pagina_statistiche.h"

#include <QFrame>

#include "common/ui/controlli_twips.h"
#include "common/ui/griglia.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {

// Right-hand column of the page: buttons, range bars and position boxes.
constexpr int kColonnaX = 5040;
// The column width in twips; the panels and labels share it, so their edges line up.
constexpr int kColonnaL = 4200;

QPushButton* Pulsante(const QString& testo, const QString& nome, int x, int y, QWidget* genitore) {
    return NuovoPulsante(testo, nome, genitore, 10, x, y, 2040, 540);
}

QLabel* EtichettaLimite(const QString& nome, int y, QWidget* genitore) {
    auto* l = NuovaEtichettaLimite(nome, 12, genitore, Qt::AlignCenter);
    PosizionaTwips(l, kColonnaX, y, kColonnaL, 360);
    return l;
}

// A light panel behind a group of controls.
void Riquadro(int x, int y, int l, int a, QWidget* genitore) {
    auto* f = new QFrame(genitore);
    f->setStyleSheet(QStringLiteral(
        "QFrame { background: rgba(255, 255, 255, 150); border: 1px solid #9aa3b5; border-radius: 6px; }"));
    PosizionaTwips(f, x, y, l, a);
    // lower() puts the panel beneath its sibling controls, so it serves as their background.
    f->lower();
}

Qt::Alignment Allinea(Allineamento a) {
    // Any alignment other than Destra falls back to left.
    return a == Allineamento::Destra ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

PaginaStatistiche::PaginaStatistiche(AmbienteFinestra& ambiente, QWidget* parent)
    : Pagina(2, ambiente, parent) {
    titolo_ = new QLabel(this);
    titolo_->setObjectName(QStringLiteral("Titolo"));
    titolo_->setFont(CarattereSans(11, true));
    titolo_->setAlignment(Qt::AlignCenter);
    titolo_->setStyleSheet(QStringLiteral("color: #0b2a5b; background: transparent;"));
    PosizionaTwips(titolo_, 240, 465, 4560, 360);

    grid2_ = new Griglia(this);
    grid2_->setObjectName(QStringLiteral("Grid2"));
    grid2_->setAccessibleName(QStringLiteral("STATISTICA"));
    PosizionaTwips(grid2_, 240, 870, 4560, 4530);
    // The grid shows a starting table before any statistic has been run.
    MostraTabella(TabellaIniziale());

    auto* numeri =
        Pulsante(QStringLiteral("90 NUMERI"), QStringLiteral("CommandButton12"), kColonnaX, 480, this);
    auto* pari = Pulsante(QStringLiteral("PARI E DISPARI"), QStringLiteral("CommandButton2"),
                          kColonnaX + 2160, 480, this);
    auto* somma = Pulsante(QStringLiteral("SOMMA"), QStringLiteral("CommandButton3"), kColonnaX, 1110, this);
    auto* interruzioni = Pulsante(QStringLiteral("INTERRUZIONI"), QStringLiteral("CommandButton4"),
                                  kColonnaX + 2160, 1110, this);
    // Each button only passes its statistic to Esegui; all the work happens there.
    connect(numeri, &QPushButton::clicked, this, [this] { Esegui(Statistica::Numeri); });
    connect(pari, &QPushButton::clicked, this, [this] { Esegui(Statistica::PariDispari); });
    connect(somma, &QPushButton::clicked, this, [this] { Esegui(Statistica::Somma); });
    connect(interruzioni, &QPushButton::clicked, this, [this] { Esegui(Statistica::Interruzioni); });
    Scorciatoia(numeri, QKeySequence(Qt::ALT | Qt::Key_N));
    Scorciatoia(pari, QKeySequence(Qt::ALT | Qt::Key_P));
    Scorciatoia(somma, QKeySequence(Qt::ALT | Qt::Key_S));
    Scorciatoia(interruzioni, QKeySequence(Qt::ALT | Qt::Key_I));

    Riquadro(kColonnaX - 60, 1800, kColonnaL + 120, 2010, this);
    label23_ = EtichettaLimite(QStringLiteral("Label23"), 1860, this);
    hscroll3_ = new BarraFinestra(QStringLiteral("HScroll3"), true, label23_, Stato().cartellaProgramma, this);
    PosizionaTwips(hscroll3_, kColonnaX + 60, 2235, kColonnaL - 120, 270);
    label30_ = EtichettaLimite(QStringLiteral("Label30"), 2640, this);
    hscroll4_ = new BarraFinestra(QStringLiteral("HScroll4"), false, label30_, Stato().cartellaProgramma, this);
    PosizionaTwips(hscroll4_, kColonnaX + 60, 3015, kColonnaL - 120, 270);
    // The weeks on the left of the frame's last row, GRAFICI on its right.
    label31_ = EtichettaLimite(QStringLiteral("Label31"), 3390, this);
    // Placed again with a narrower width than EtichettaLimite gives, so that GRAFICI fits on the
    // same row.
    PosizionaTwips(label31_, kColonnaX, 3390, 2640, 360);
    CollegaSettimane(hscroll3_, hscroll4_, label31_);
    auto* grafici = NuovoPulsante(QStringLiteral("GRAFICI"), QStringLiteral("CommandButtonGrafici"), this, 10,
                                  kColonnaX + 2700, 3330, 1380, 420);
    connect(grafici, &QPushButton::clicked, this, [this] { ApriGrafici(); });
    Scorciatoia(grafici, QKeySequence(Qt::ALT | Qt::Key_G));
    // The open charts window follows the range and the positions.
    for (BarraFinestra* barra : {hscroll3_, hscroll4_})
        connect(barra, &QScrollBar::valueChanged, this, [this] { SeguiGrafici(); });

    CostruisciPosizioni();
}

void PaginaStatistiche::CostruisciPosizioni() {
    Riquadro(kColonnaX - 60, 3960, kColonnaL + 120, 1440, this);
    auto* intestazione = new QLabel(QStringLiteral("POSIZIONI CONSIDERATE"), this);
    intestazione->setFont(CarattereSans(9, true));
    intestazione->setAlignment(Qt::AlignCenter);
    intestazione->setStyleSheet(QStringLiteral("color: #0b2a5b; background: transparent; border: none;"));
    PosizionaTwips(intestazione, kColonnaX, 4065, kColonnaL, 300);

    // Positions I..VI close together, JOLLY and S.STAR wider for their longer labels.
    const char* nomi[9] = {"", "I", "II", "III", "IV", "V", "VI", "JOLLY", "S.STAR"};
    const PosizioniAttive predefinite = PosizioniPredefinite();
    int x = kColonnaX;
    // Box 0 exists only so that check3d3_ can be indexed by positions 1..8. It stays unchecked and
    // hidden, and LeggiPosizioni never reads it.
    for (int k = 0; k <= 8; ++k) {
        auto* casella = new QCheckBox(this);
        casella->setObjectName(QStringLiteral("Check3d3_%1").arg(k));
        casella->setAccessibleName(QStringLiteral("POSIZIONE ") + QString::fromLatin1(nomi[k]));
        check3d3_[k] = casella;
        if (k == 0) {
            casella->setChecked(false);
            casella->hide();
            continue;
        }
        // Boxes I..VI take 450 twips each (2700 in all), so JOLLY starts at kColonnaX + 2700 and
        // S.STAR at kColonnaX + 3450, and the row ends at 4200, the column width.
        const int larghezza = k <= 6 ? 450 : 750;
        auto* etichetta = new QLabel(QString::fromLatin1(nomi[k]), this);
        etichetta->setObjectName(QStringLiteral("EtichettaPosizione_%1").arg(k));
        etichetta->setFont(CarattereSans(9, true));
        etichetta->setAlignment(Qt::AlignCenter);
        etichetta->setStyleSheet(QStringLiteral("color: #0b2a5b; background: transparent;"));
        PosizionaTwips(etichetta, x, 4530, larghezza, 300);
        casella->setChecked(predefinite[k]);
        connect(casella, &QCheckBox::toggled, this, [this] { SeguiGrafici(); });
        // Each box keeps its natural size and is centred under its label: the middle of the
        // label's span, converted to pixels, minus half the box width.
        const int lato = casella->sizeHint().width();
        casella->setGeometry(TwipsInPixel(x + larghezza / 2) - lato / 2, TwipsInPixel(4890), lato,
                             casella->sizeHint().height());
        x += larghezza;
    }
}

void PaginaStatistiche::Carica(long totale) {
    // Each load resets both bars to the new archive total and to their starting positions.
    hscroll3_->Imposta(totale, InizioDal(totale));
    hscroll4_->Imposta(totale, InizioAl(totale));
}

void PaginaStatistiche::Mostrata() {
    grid2_->ImpostaTesto(0, 2, QStringLiteral("RIT."));
}

PosizioniAttive PaginaStatistiche::LeggiPosizioni() const {
    PosizioniAttive p{};
    // Position 0 stays false from the value-initialisation.
    for (int k = 1; k <= 8; ++k) p[k] = check3d3_[k]->isChecked();
    return p;
}

void PaginaStatistiche::ApriGrafici() {
    Ctx().suoni.Click();
    // Only one window exists at a time. It deletes itself on close and the QPointer then reads
    // null, so the next click builds a new one.
    if (!grafici_) {
        grafici_ = new Grafici(Ctx(), this);
        grafici_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Segui only defers the redraw, so AggiornaOra draws at once and the window never opens empty
    // or stale.
    SeguiGrafici();
    grafici_->AggiornaOra();
    grafici_->show();
    grafici_->raise();
    grafici_->activateWindow();
}

void PaginaStatistiche::SeguiGrafici() {
    if (!grafici_) return;
    grafici_->Segui(ParametriGrafici{mostrata_, LeggiFinestra(hscroll3_, hscroll4_), LeggiPosizioni()});
}

void PaginaStatistiche::Esegui(Statistica statistica) {
    // mostrata_ is set before SeguiGrafici, so the charts window switches statistic even when the
    // computation then fails.
    mostrata_ = statistica;
    SeguiGrafici();
    // The delays of the 90 numbers name themselves before the click; the other statistics after.
    if (statistica == Statistica::Numeri) titolo_->setText(Q(TitoloStatistica(statistica)));
    const FinestraAnalisi finestra = LeggiFinestra(hscroll3_, hscroll4_);
    Ctx().suoni.Click();
    if (statistica != Statistica::Numeri) titolo_->setText(Q(TitoloStatistica(statistica)));
    const PosizioniAttive posizioni = LeggiPosizioni();

    const EsitoStatistica esito = CalcolaStatistica(statistica, Stato(), finestra, posizioni);
    // When the read fails, the grid keeps the previous table.
    if (esito.esito != EsitoArchivio::Ok) {
        Ctx().dialoghi.Messaggio(MessaggioArchivio(esito.esito), "ATTENZIONE !!!", IconaMessaggio::Errore);
        return;
    }
    MostraTabella(esito.tabella);
    // A successful run over an archive with no draws still fills the grid, then warns.
    if (esito.scansionate == 0)
        Ctx().dialoghi.Messaggio("L'ARCHIVIO NON CONTIENE ESTRAZIONI !!!", "ATTENZIONE !!!",
                                 IconaMessaggio::Attenzione);
}

void PaginaStatistiche::MostraTabella(const TabellaGriglia& tabella) {
    std::vector<QString> celle;
    celle.reserve(tabella.celle.size());
    for (const std::string& c : tabella.celle) celle.push_back(Q(c));
    // The cells are moved into the grid in the table's order. Widths and alignments are then set
    // per column, so larghezze and allineamenti must hold at least colonne entries.
    grid2_->ImpostaTutto(tabella.righe, tabella.colonne, std::move(celle));
    for (int c = 0; c < tabella.colonne; ++c) {
        grid2_->ImpostaLarghezzaColonna(c, tabella.larghezze[c]);
        grid2_->ImpostaAllineamentoColonna(c, Allinea(tabella.allineamenti[c]));
    }
    // Only the rows listed in altezze get a height; the others keep the grid's default.
    for (const auto& [riga, twips] : tabella.altezze) grid2_->ImpostaAltezzaRiga(riga, twips);
    grid2_->scrollToTop();
}

}  // namespace numerello
