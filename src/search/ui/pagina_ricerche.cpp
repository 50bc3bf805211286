/*
 * Builds and runs the RICERCHE tab, with every widget placed in twips: a 90-number board, check
 * boxes for positions and months, a sorte radio group, the list of winning draws with its three
 * figures, the DAL and AL bars, and the CERCA, STAMPA and COPIA buttons. The board's choices live
 * in Stato().NumeriScelti; Alterna writes them, and Attivata and LeggiCriteri read them back.
 * Cerca turns the widgets into a CriteriRicerca, runs CercaNellArchivio and fills the page from
 * UltimaRicerca. StampaRicercaCorrente prints that same result, and Copia turns the selected list
 * lines into clipboard text.
 */
#include "search/ui/pagina_ricerche.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStringList>

#include "archive/archivio_estrazioni.h"
#include "common/testo_numeri.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"
#include "odds/probabilita_sorte.h"
#include "search/stampe.h"

namespace numerello {

namespace {

// kNero is also the state flag: Alterna reads a number as unchosen exactly when its text has this
// colour, so the two colours must stay distinct.
const QColor kNero(Qt::black);
const QColor kRosso(0xd0, 0x00, 0x00);
const char* const kColoreTitoli = "color: #0b2a5b; background: transparent;";

// Places of the page, in twips from the top-left of the tab control.
constexpr int kSinistraTabellone = 195, kAltoTabellone = 495, kLatoNumero = 300;
constexpr int kColonnaLista = 3420, kLarghezzaLista = 3210;
constexpr int kColonnaOpzioni = 6855, kLarghezzaOpzioni = 2430;

// Creates a label owned by genitore through Qt parenting; the style string sets colour and
// background, and defaults to the dark blue of the titles.
QLabel* Etichetta(const QString& testo, const QString& nome, QWidget* genitore, double punti, bool grassetto,
                  const char* stile = kColoreTitoli) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    l->setFont(CarattereSans(punti, grassetto));
    l->setStyleSheet(QString::fromLatin1(stile));
    return l;
}

// A check box with no text of its own, centred in a column whose caption stands above it.
QCheckBox* CasellaInColonna(const QString& nome, const QString& titolo, const QString& gruppo, int x, int y,
                            int larghezza, QWidget* genitore) {
    auto* t = Etichetta(titolo, nome + QStringLiteral("_titolo"), genitore, 7.5, true);
    t->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    PosizionaTwips(t, x, y, larghezza, 210);
    auto* c = new QCheckBox(genitore);
    c->setObjectName(nome);
    // Screen readers hear the group and the caption together, e.g. "POSIZIONE JOLLY".
    c->setAccessibleName(gruppo + QLatin1Char(' ') + titolo);
    const QSize indicatore = c->sizeHint();
    // The caption takes 210 twips from y, and the box starts 225 below y, centred on the column.
    // For example, x 195 and width 300 centre it at 345 twips, less half the indicator's pixel
    // width.
    c->setGeometry(TwipsInPixel(x + larghezza / 2) - indicatore.width() / 2, TwipsInPixel(y + 225),
                   indicatore.width(), indicatore.height());
    return c;
}

}  // namespace

PaginaRicerche::PaginaRicerche(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(1, ambiente, parent) {
    CostruisciTabellone();
    CostruisciOpzioni();
    CostruisciRisultati();
    CostruisciPulsanti();
}

void PaginaRicerche::CostruisciTabellone() {
    for (int i = 0; i < 90; ++i) {
        auto* n = new QLabel(QString::number(i + 1), this);
        // Object names count from 0, while the captions count from 1.
        n->setObjectName(QStringLiteral("Numero_%1").arg(i));
        // Ten numbers per row, 300 twips apiece: index 37 (number 38) sits in column 7, row 3, at
        // x = 195 + 2100 and y = 495 + 900.
        PosizionaTwips(n, kSinistraTabellone + kLatoNumero * (i % 10), kAltoTabellone + kLatoNumero * (i / 10),
                       kLatoNumero, kLatoNumero);
        n->setAlignment(Qt::AlignCenter);
        n->setFont(CarattereSans(8.25, true));
        n->setLineWidth(2);
        n->setAutoFillBackground(true);
        n->setCursor(Qt::PointingHandCursor);
        QPalette p = n->palette();
        p.setColor(QPalette::Window, QColor(0xf2, 0xf2, 0xf0));
        n->setPalette(p);
        MostraNumero(n, false);
        // Clicks reach the page through eventFilter, which calls Alterna.
        n->installEventFilter(this);
        RendiCasella(n, QStringLiteral("NUMERO %1").arg(i + 1));
        numeri_[i] = n;
    }
    // From the keyboard the board is one stop of Tab: the arrows walk it, Space chooses.
    new GruppoFrecce(std::vector<QWidget*>(numeri_.begin(), numeri_.end()), 10, [this](int i) { Alterna(i); }, this);
}

void PaginaRicerche::MostraNumero(QLabel* numero, bool scelto) {
    QPalette p = numero->palette();
    p.setColor(QPalette::WindowText, scelto ? kRosso : kNero);
    numero->setPalette(p);
    // Chosen numbers look pressed in; the rest look raised.
    numero->setFrameStyle(QFrame::Panel | (scelto ? QFrame::Sunken : QFrame::Raised));
    // Not by colour alone: a chosen number is underlined too, and a screen reader hears it checked.
    QFont f = numero->font();
    f.setUnderline(scelto);
    numero->setFont(f);
    ImpostaScelta(numero, scelto);
}

void PaginaRicerche::CostruisciOpzioni() {
    // Positions of a draw with its six ascending, under the board.
    auto* titoloPosizioni = Etichetta(QStringLiteral("POSIZIONI"), QStringLiteral("TitoloPosizioni"), this, 8.25, true);
    PosizionaTwips(titoloPosizioni, kSinistraTabellone, 3255, 3000, 240);
    static const char* const nomiPosizioni[8] = {"I", "II", "III", "IV", "V", "VI", "JOLLY", "S.STAR"};
    for (int k = 1; k <= 8; ++k) {
        // The six sit in 300-twip columns from the board's left edge; JOLLY starts 1800 twips in
        // and S.STAR 2400 in, each 600 wide.
        const int x = k <= 6 ? kSinistraTabellone + 300 * (k - 1) : kSinistraTabellone + 1800 + 600 * (k - 7);
        const int larghezza = k <= 6 ? 300 : 600;
        posizioni_[k] = CasellaInColonna(QStringLiteral("Check2_%1").arg(k), QString::fromLatin1(nomiPosizioni[k - 1]),
                                         QStringLiteral("POSIZIONE"), x, 3480, larghezza, this);
        // By default only the six are active; the Jolly and SuperStar boxes start clear.
        posizioni_[k]->setChecked(k <= 6);
    }

    // Months, two rows of six.
    auto* titoloMesi = Etichetta(QStringLiteral("MESI"), QStringLiteral("TitoloMesi"), this, 8.25, true);
    PosizionaTwips(titoloMesi, kSinistraTabellone, 4080, 3000, 240);
    for (int k = 0; k < 12; ++k) {
        // Column k % 6 is 500 twips wide and row k / 6 is 480 high: MAG (k 4) stands at 195 + 2000
        // in the first row, and LUG (k 6) starts the second.
        mesi_[k] = CasellaInColonna(QStringLiteral("Check3_%1").arg(k), QString::fromLatin1(kMesiRicerca[k]),
                                    QStringLiteral("MESE"), kSinistraTabellone + 500 * (k % 6), 4305 + 480 * (k / 6),
                                    500, this);
        // All months start ticked; MeseAmmesso treats none ticked as all ticked, so both states
        // admit every draw.
        mesi_[k]->setChecked(true);
    }

    // Sorte.
    auto* titoloSorte = Etichetta(QStringLiteral("SORTE"), QStringLiteral("TitoloSorte"), this, 8.25, true);
    PosizionaTwips(titoloSorte, kColonnaOpzioni, 435, kLarghezzaOpzioni, 240);
    // A QButtonGroup is exclusive by default, so only one sorte is checked at a time; LeggiCriteri
    // turns the id k into sorte k + 1.
    auto* gruppo = new QButtonGroup(this);
    for (int k = 0; k < 6; ++k) {
        auto* o = new QRadioButton(QString::fromLatin1(kNomiSorte[k]), this);
        o->setObjectName(QStringLiteral("Option1_%1").arg(k));
        o->setFont(CarattereSans(9, true));
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, QColor(0x0b, 0x2a, 0x5b));
        o->setPalette(p);
        PosizionaTwips(o, kColonnaOpzioni + 60, 690 + 285 * k, kLarghezzaOpzioni - 60, 285);
        gruppo->addButton(o, k);
        sorti_[k] = o;
    }
    sorti_[0]->setChecked(true);
}

void PaginaRicerche::CostruisciRisultati() {
    auto* titoloLista = Etichetta(QStringLiteral("ESTRAZIONI VINCENTI"), QStringLiteral("TitoloLista"), this, 8.25, true);
    PosizionaTwips(titoloLista, kColonnaLista, 435, kLarghezzaLista, 240);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("List1_1"));
    lista_->setAccessibleName(QStringLiteral("ESTRAZIONI VINCENTI"));
    PosizionaTwips(lista_, kColonnaLista, 690, kLarghezzaLista, 2505);
    // Several lines can be selected at once for COPIA.
    lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista_->setUniformItemSizes(true);
    // A fixed-width font keeps the blank-padded ordinals, dates and numbers of the lines in
    // columns.
    QFont fisso(QStringLiteral("DejaVu Sans Mono"));
    fisso.setPointSizeF(8.25);
    fisso.setBold(true);
    lista_->setFont(fisso);
    // The red of the results is darker than the board's, so that it reads on the grey at 4.6:1.
    lista_->setStyleSheet(QStringLiteral("QListWidget { background: #c0c0c0; color: #a00000; }"
                                         "QListWidget::item:selected { background: #000080; color: white; }"));

    // The three figures, heading on the left and value on the right.
    struct Figura {
        const char* titolo;
        const char* nomeTitolo;
        const char* nomeValore;
        QLabel** valore;
    };
    // Each entry points at the member in which the loop stores its value label.
    const Figura figure[3] = {{"RITARDO", "Label17", "Label20", &ritardo_},
                              {"RIT. MAX", "Label18", "Label21", &ritardoMax_},
                              {"FREQUENZA", "Label19", "Label22", &frequenza_}};
    for (int k = 0; k < 3; ++k) {
        // Rows are 390 twips apart: RITARDO at 2550, RIT. MAX at 2940, FREQUENZA at 3330.
        const int y = 2550 + 390 * k;
        auto* t = Etichetta(QString::fromLatin1(figure[k].titolo), QString::fromLatin1(figure[k].nomeTitolo), this,
                            9.75, true);
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        PosizionaTwips(t, kColonnaOpzioni, y, 1380, 330);
        auto* v = Etichetta(QString(), QString::fromLatin1(figure[k].nomeValore), this, 9.75, true,
                            "color: #d00000; background: white;");
        v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PosizionaTwips(v, kColonnaOpzioni + 1440, y, 990, 330);
        *figure[k].valore = v;
    }

    // Range of draws under the list.
    etichettaDal_ = NuovaEtichettaLimite(QStringLiteral("Label32"), 12, this, Qt::AlignCenter);
    PosizionaTwips(etichettaDal_, kColonnaLista, 3330, kLarghezzaLista, 330);
    // hscroll2_ drives the DAL caption and hscroll1_ the AL one; LeggiFinestra and the weeks count
    // read them in that order.
    hscroll2_ = new BarraFinestra(QStringLiteral("HScroll2"), true, etichettaDal_, Stato().cartellaProgramma, this);
    PosizionaTwips(hscroll2_, kColonnaLista, 3675, kLarghezzaLista, 255);

    etichettaAl_ = NuovaEtichettaLimite(QStringLiteral("Label33"), 12, this, Qt::AlignCenter);
    PosizionaTwips(etichettaAl_, kColonnaLista, 4035, kLarghezzaLista, 330);
    hscroll1_ = new BarraFinestra(QStringLiteral("HScroll1"), false, etichettaAl_, Stato().cartellaProgramma, this);
    PosizionaTwips(hscroll1_, kColonnaLista, 4380, kLarghezzaLista, 255);

    settimane_ = NuovaEtichettaLimite(QStringLiteral("Label38"), 12, this, Qt::AlignCenter);
    settimane_->setText(QString());
    PosizionaTwips(settimane_, kColonnaLista, 4740, kLarghezzaLista, 330);
    CollegaSettimane(hscroll2_, hscroll1_, settimane_);

    // Beside FREQUENZA and RITARDO, after a search: what chance alone gives.
    quote_ = Etichetta(QString(), QStringLiteral("LabelQuoteRicerca"), this, 7.5, true);
    quote_->setAlignment(Qt::AlignCenter);
    PosizionaTwips(quote_, kColonnaLista, 5070, kLarghezzaLista, 390);
}

void PaginaRicerche::CostruisciPulsanti() {
    auto etichettaPulsante = [this](const QString& testo, const QString& nome, int x, int y, int larghezza) {
        auto* l = Etichetta(testo, nome, this, 9.75, true);
        l->setAlignment(Qt::AlignCenter);
        PosizionaTwips(l, x, y, larghezza, 270);
        return l;
    };

    cerca_ = Animazioni().Crea(PulsanteAnimazione::Cerca, this);
    cerca_->setObjectName(QStringLiteral("Animazione_Cerca"));
    cerca_->move(TwipsInPixel(kColonnaOpzioni + 300), TwipsInPixel(3750));
    auto* label15 = etichettaPulsante(QStringLiteral("CERCA"), QStringLiteral("Label15"), kColonnaOpzioni + 1110, 3945,
                                      1200);
    label15->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    stampante_ = Animazioni().Crea(PulsanteAnimazione::Stampante, this, 1);
    stampante_->setObjectName(QStringLiteral("Animazione_Stampante_1"));
    stampante_->move(TwipsInPixel(kColonnaOpzioni), TwipsInPixel(4560));
    etichettaPulsante(QStringLiteral("STAMPA"), QStringLiteral("LabelStampa"), kColonnaOpzioni, 5310, 900);

    copia_ = Animazioni().Crea(PulsanteAnimazione::Copia, this, 1);
    copia_->setObjectName(QStringLiteral("Animazione_Copia_1"));
    copia_->move(TwipsInPixel(kColonnaOpzioni + kLarghezzaOpzioni - 1245), TwipsInPixel(4635));
    etichettaPulsante(QStringLiteral("COPIA"), QStringLiteral("LabelCopia"), kColonnaOpzioni + kLarghezzaOpzioni - 1245,
                      5310, 1245);

    // All three buttons act on release.
    connect(cerca_, &PulsanteAnimato::rilasciato, this, &PaginaRicerche::Cerca);
    connect(stampante_, &PulsanteAnimato::rilasciato, this, &PaginaRicerche::StampaRicercaCorrente);
    connect(copia_, &PulsanteAnimato::rilasciato, this, &PaginaRicerche::Copia);
    Scorciatoia(cerca_, QKeySequence(Qt::CTRL | Qt::Key_F));
    Scorciatoia(stampante_, QKeySequence(Qt::CTRL | Qt::Key_P));
    Scorciatoia(copia_, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

// Both bars take the archive's total as their range, with starting values from InizioDal and
// InizioAl.
void PaginaRicerche::Carica(long totale) {
    hscroll2_->Imposta(totale, InizioDal(totale));
    hscroll1_->Imposta(totale, InizioAl(totale));
}

// Each time the page is shown, the three animated buttons go back to their resting look.
void PaginaRicerche::Mostrata() {
    cerca_->MostraRiposo();
    stampante_->MostraRiposo();
    copia_->MostraRiposo();
}

void PaginaRicerche::Attivata() {
    // Captions come back; the colour and the raised or sunken look follow the chosen numbers.
    for (int i = 0; i < 90; ++i) {
        numeri_[i]->setText(QString::number(i + 1));
        // NumeriScelti is indexed 1..90, hence i + 1.
        MostraNumero(numeri_[i], Stato().NumeriScelti[i + 1] == 1);
    }
}

bool PaginaRicerche::eventFilter(QObject* oggetto, QEvent* evento) {
    // Only the release toggles, and only when it ends inside the number's label, so pressing and
    // then dragging off picks nothing. A release on a number is consumed either way, and every
    // other event goes on to Pagina.
    if (evento->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 90; ++i) {
            if (oggetto != numeri_[i]) continue;
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            if (numeri_[i]->rect().contains(mouse->position().toPoint())) Alterna(i);
            return true;
        }
    }
    return Pagina::eventFilter(oggetto, evento);
}

void PaginaRicerche::Alterna(int i) {
    // The text colour is the state the toggle reads.
    const bool nero = numeri_[i]->palette().color(QPalette::WindowText) == kNero;
    // Black means unchosen, so a black number turns chosen; NumeriScelti takes 1 or 0 at i + 1.
    MostraNumero(numeri_[i], nero);
    Stato().NumeriScelti[i + 1] = nero ? 1 : 0;
}

CriteriRicerca PaginaRicerche::LeggiCriteri() {
    CriteriRicerca c;
    c.finestra = LeggiFinestra(hscroll2_, hscroll1_);
    c.numeri = NumeriDaScelti(Stato().NumeriScelti);
    // Positions 1..8 and months 0..11 match the indices that CriteriRicerca and the search read.
    for (int k = 1; k <= 8; ++k) c.posizioni[k] = posizioni_[k]->isChecked();
    for (int k = 0; k < 12; ++k) c.mesi[k] = mesi_[k]->isChecked();
    // The exclusive group leaves one radio checked; if none were, sorte keeps its default of 1.
    for (int k = 0; k < 6; ++k)
        if (sorti_[k]->isChecked()) c.sorte = k + 1;
    return c;
}

void PaginaRicerche::Cerca() {
    // Criteria are read before the click and the wait cursor, from the widgets as they stand.
    const CriteriRicerca criteri = LeggiCriteri();
    Ctx().suoni.Click();
    // The override cursor is restored on both the failure path and the normal end.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const EsitoArchivio esito = CercaNellArchivio(criteri, Stato());
    if (esito != EsitoArchivio::Ok) {
        // The last result stays on the page as it stays for the printout.
        QGuiApplication::restoreOverrideCursor();
        Ctx().dialoghi.Messaggio(MessaggioArchivio(esito), "ATTENZIONE !!!", IconaMessaggio::Errore);
        return;
    }
    lista_->clear();
    const RisultatoRicerca& r = Stato().UltimaRicerca;
    frequenza_->setText(Q(TestoNumero(r.frequenza)));
    ritardo_->setText(Q(TestoNumero(r.ritardo)));
    ritardoMax_->setText(Q(TestoNumero(r.ritardoMassimo)));
    QStringList quote;
    // RigheQuoteRicerca gives nothing when no number was chosen, which leaves the label empty.
    for (const std::string& riga : RigheQuoteRicerca(r, criteri.posizioni)) quote << Q(riga);
    quote_->setText(quote.join(QLatin1Char('\n')));
    // The tooltip counts the draws actually examined after the month filter, not the width of the
    // range.
    quote_->setToolTip(QStringLiteral("Su %1 estrazioni esaminate. Le stesse probabilità valgono per ogni estrazione: "
                                      "le estrazioni passate non cambiano quelle future.")
                           .arg(Q(NumeroRaggruppato(r.esaminate))));
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(r.righe.size()));
    // Ordinals start at 1, as in the printout; Copia later splits these same strings apart again
    // through TestoCopiaRicerca.
    for (size_t m = 0; m < r.righe.size(); ++m) righe << Q(RigaLista(static_cast<long>(m) + 1, r.righe[m]));
    lista_->addItems(righe);
    QGuiApplication::restoreOverrideCursor();
}

void PaginaRicerche::StampaRicercaCorrente() {
    Ctx().suoni.Click();
    // Without an archive no search can stand behind the report: CERCA's message, and nothing printed.
    {
        // This archive is opened only as a check, and it goes out of scope at the end of the
        // block, before anything is printed.
        ArchivioEstrazioni archivio(Stato().cartellaProgramma);
        const EsitoArchivio esito = archivio.Apri();
        if (esito != EsitoArchivio::Ok) {
            Ctx().dialoghi.Messaggio(MessaggioArchivio(esito), "ATTENZIONE !!!", IconaMessaggio::Errore);
            return;
        }
    }
    Ctx().stampante.Stampa(StampaRicerca(Stato().UltimaRicerca, S(etichettaDal_->text()), S(etichettaAl_->text()),
                                         std::labs(static_cast<long>(hscroll2_->value()) - hscroll1_->value())));
}

void PaginaRicerche::Copia() {
    Ctx().suoni.Click();
    std::vector<std::string> scelte;
    // Lines are taken in list order, not in the order they were selected.
    for (int k = 0; k < lista_->count(); ++k)
        if (lista_->item(k)->isSelected()) scelte.push_back(S(lista_->item(k)->text()));
    // With nothing selected, the clipboard gets just the closing carriage return.
    QGuiApplication::clipboard()->setText(Q(TestoCopiaRicerca(scelte)));
}

}  // namespace numerello
