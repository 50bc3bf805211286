/*
 * Lays out the history dialog in twips and keeps the last computed check in risultato_. The
 * constructor sets both range bars to the whole archive and, when a current system exists, runs
 * StoricoArchivio once over that range. Calcola reruns it over whatever range the bars show.
 * Mostra alone turns risultato_ into the totals, table, big-win list and spending text. Stampa and
 * Copia read risultato_ as it stands, so until CALCOLA succeeds they output the opening check or
 * an empty default result.
 */
#include "check/ui/storico.h"

#include <QClipboard>
#include <QGuiApplication>

#include "check/ui/riquadro_conteggio.h"
#include "common/testo_numeri.h"
#include "odds/prezzo_colonna.h"
#include "odds/probabilita.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {

// The right-hand column of the window, in twips.
constexpr int kColonna = 8760, kLarghezzaColonna = 3720;

QPushButton* Pulsante(const QString& testo, const QString& nome, int x, int y, QWidget* genitore) {
    // Every button here is 1800 x 450 twips with an 8.25-point font, so only its corner is given.
    return NuovoPulsante(testo, nome, genitore, 8.25, x, y, 1800, 450, InvioPulsante::Ignora);
}

// A bold caption 255 twips high with the given object name.
QLabel* Titolo(const QString& testo, const QString& nome, int x, int y, int larghezza, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    l->setFont(CarattereSans(8.25, true));
    PosizionaTwips(l, x, y, larghezza, 255);
    return l;
}

}  // namespace

Storico::Storico(Contesto& contesto, Navigatore& navigatore, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      contesto_(contesto),
      sistema_(new QLabel(this)),
      tabella_(new Griglia(this)),
      maggiori_(new QListWidget(this)) {
    (void)navigatore;
    PreparaFinestra(this, QStringLiteral("Storico"), 12600, 8340, QStringLiteral("Numerello - Storico del sistema"));
    const auto& cartella = contesto_.stato.cartellaProgramma;

    // Every draw of the range, newest first as the bars go.
    Titolo(QStringLiteral("VINCITE DEL SISTEMA ESTRAZIONE PER ESTRAZIONE"), QStringLiteral("TitoloTabella"), 120, 90,
           8520, this);
    tabella_->setObjectName(QStringLiteral("Grid1"));
    tabella_->setAccessibleName(QStringLiteral("VINCITE DEL SISTEMA ESTRAZIONE PER ESTRAZIONE"));
    PosizionaTwips(tabella_, 120, 360, 8520, 4620);

    Titolo(QStringLiteral("VINCITE DI CINQUE O PIU'"), QStringLiteral("TitoloMaggiori"), 120, 5100, 8520, this);
    maggiori_->setObjectName(QStringLiteral("List1"));
    maggiori_->setAccessibleName(QStringLiteral("VINCITE DI CINQUE O PIU'"));
    // A fixed-width font makes the characters of every big-win line equally wide, so their fields
    // line up from row to row.
    QFont fisso(QStringLiteral("DejaVu Sans Mono"));
    fisso.setPointSizeF(8.25);
    maggiori_->setFont(fisso);
    maggiori_->setUniformItemSizes(true);
    maggiori_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PosizionaTwips(maggiori_, 120, 5370, 12360, 2070);

    // Under the big wins: the 2s, the cost per draw and the money spent, and what the program
    // does not know.
    dueESpesa_ = new QLabel(this);
    dueESpesa_->setObjectName(QStringLiteral("LabelDueSpesa"));
    dueESpesa_->setFont(CarattereSans(8.25, true));
    dueESpesa_->setWordWrap(true);
    dueESpesa_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PosizionaTwips(dueESpesa_, 120, 7470, 12360, 810);

    // The system and the range.
    Titolo(QStringLiteral("SISTEMA CORRENTE"), QStringLiteral("TitoloSistema"), kColonna, 90, kLarghezzaColonna, this);
    sistema_->setObjectName(QStringLiteral("Label1"));
    sistema_->setFont(CarattereSans(9, true));
    sistema_->setFrameStyle(QFrame::Box | QFrame::Plain);
    sistema_->setAlignment(Qt::AlignCenter);
    sistema_->setAutoFillBackground(true);
    sistema_->setBackgroundRole(QPalette::Base);
    PosizionaTwips(sistema_, kColonna, 360, kLarghezzaColonna, 345);
    const SistemaCorrenteDati& s = contesto_.stato.SistemaCorrente;
    // For 84 columns of 6 numbers this reads "84 COLONNE DA 6 NUMERI".
    sistema_->setText(QStringLiteral("%1 COLONNE DA %2 NUMERI").arg(s.colonne).arg(s.dimensione));

    auto* etichettaDal = NuovaEtichettaLimite(QStringLiteral("Label32"), 11, this, Qt::AlignCenter);
    PosizionaTwips(etichettaDal, kColonna, 885, kLarghezzaColonna, 300);
    dal_ = new BarraFinestra(QStringLiteral("HScroll2"), true, etichettaDal, cartella, this);
    PosizionaTwips(dal_, kColonna, 1200, kLarghezzaColonna, 255);
    auto* etichettaAl = NuovaEtichettaLimite(QStringLiteral("Label33"), 11, this, Qt::AlignCenter);
    PosizionaTwips(etichettaAl, kColonna, 1530, kLarghezzaColonna, 300);
    al_ = new BarraFinestra(QStringLiteral("HScroll1"), false, etichettaAl, cartella, this);
    PosizionaTwips(al_, kColonna, 1845, kLarghezzaColonna, 255);
    auto* settimane = NuovaEtichettaLimite(QStringLiteral("Label38"), 11, this, Qt::AlignCenter);
    settimane->setText(QString());
    PosizionaTwips(settimane, kColonna, 2175, kLarghezzaColonna, 300);
    CollegaSettimane(dal_, al_, settimane);

    // Totals over the range: two rows of three frames.
    static const char* const nomi[5] = {"Label3", "Label4", "Label5", "Label16", "Label15"};
    // Three frames share the column width less 120 twips: (3720 - 120) / 3 = 1200 wide, spaced
    // 1260 apart. The five counts take x = 8760, 10020 and 11280 at y 2640, then the first two
    // places at y 3450. The count of winning draws takes the third place of that second row.
    const int larghezzaRiquadro = (kLarghezzaColonna - 120) / 3;
    for (int i = 0; i < 5; ++i)
        totali_[static_cast<size_t>(i)] =
            RiquadroConteggio(this, QString::fromLatin1(kTitoliConteggi[i]), QString::fromLatin1(nomi[i]),
                              kColonna + (larghezzaRiquadro + 60) * (i % 3), 2640 + 810 * (i / 3), larghezzaRiquadro, 750);
    vincenti_ = RiquadroConteggio(this, QStringLiteral("Estr. vincenti"), QStringLiteral("Label17"),
                                  kColonna + (larghezzaRiquadro + 60) * 2, 2640 + 810, larghezzaRiquadro, 750);

    auto* calcola = Pulsante(QStringLiteral("CALCOLA"), QStringLiteral("CommandButton2"), kColonna, 4365, this);
    auto* stampa = Pulsante(QStringLiteral("STAMPA"), QStringLiteral("CommandButton1"), kColonna + 1935, 4365, this);
    auto* copia = Pulsante(QStringLiteral("COPIA"), QStringLiteral("CommandButton3"), kColonna, 4905, this);
    auto* esci = Pulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton4"), kColonna + 1935, 4905, this);
    connect(calcola, &QPushButton::clicked, this, &Storico::Calcola);
    connect(stampa, &QPushButton::clicked, this, &Storico::Stampa);
    connect(copia, &QPushButton::clicked, this, &Storico::Copia);
    connect(esci, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        accept();
    });
    Scorciatoia(calcola, QKeySequence(Qt::ALT | Qt::Key_A));
    // Print takes Ctrl+P, so copy uses Alt+P; ESCI has no shortcut here.
    Scorciatoia(stampa, QKeySequence(Qt::CTRL | Qt::Key_P));
    Scorciatoia(copia, QKeySequence(Qt::ALT | Qt::Key_P));
    PreparaTastiera(this, calcola, esci);

    // The whole archive, newest draw first.
    const long totale = TotaleArchivio(cartella);
    // The archive size is read from disk when the window opens and stored in the shared state's
    // TotaleEstrazioni.
    contesto_.stato.TotaleEstrazioni = totale;
    dal_->Imposta(totale, totale);
    al_->Imposta(totale, 1);
    // The opening check runs only when there is a system and the archive is not empty. If the
    // archive read fails, risultato_ stays default and, unlike Calcola, no message is shown.
    if (s.colonne > 0 && totale > 0) {
        const auto esito = StoricoArchivio(cartella, s, LeggiFinestra(dal_, al_));
        if (esito.esito == EsitoArchivio::Ok) risultato_ = esito.risultato;
    }
    Mostra();
}

// Refuses, with a warning, when the current system lacks columns, size or numbers. The wait cursor
// covers only the archive scan and is restored before any message box. On an archive error
// risultato_ keeps the previous result, so the display does not change.
void Storico::Calcola() {
    contesto_.suoni.Click();
    const SistemaCorrenteDati& s = contesto_.stato.SistemaCorrente;
    if (s.colonne <= 0 || s.dimensione <= 0 || s.numeri.empty()) {
        contesto_.dialoghi.Messaggio("NESSUN SISTEMA DA CONTROLLARE !!!", "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto esito = StoricoArchivio(contesto_.stato.cartellaProgramma, s, LeggiFinestra(dal_, al_));
    QGuiApplication::restoreOverrideCursor();
    if (esito.esito != EsitoArchivio::Ok) {
        contesto_.dialoghi.Messaggio(MessaggioArchivio(esito.esito), "ATTENZIONE !!!", IconaMessaggio::Errore);
        return;
    }
    risultato_ = esito.risultato;
    Mostra();
}

void Storico::Mostra() {
    const RisultatoStorico& r = risultato_;
    // Valori gives the five counts in kTitoliConteggi order, matching the total boxes and table
    // columns 3 to 7.
    const auto totali = r.totali.Valori();
    for (size_t i = 0; i < 5; ++i) totali_[i]->setText(QString::number(totali[i]));
    vincenti_->setText(QString::number(r.EstrazioniVincenti()));
    const long long prezzo = PrezzoColonnaSalvato(contesto_.stato.cartellaProgramma);
    dueESpesa_->setText(
        QStringLiteral("DUE PUNTI: %1 (nelle %2 estrazioni dal luglio 2009; prima il 2 non era pagato)\n"
                       "COSTO PER ESTRAZIONE: %3     SPESA NEL PERIODO: %4\n"
                       "I premi cambiano da un concorso all'altro e il programma non li conosce: il valore delle vincite "
                       "non è calcolato.")
            .arg(Q(NumeroRaggruppato(r.due)), Q(NumeroRaggruppato(r.estrazioniConDue)),
                 Q(TestoCosto(contesto_.stato.SistemaCorrente.colonne, prezzo)), Q(TestoEuro(SpesaStorico(r)))));

    static const char* const intestazioni[8] = {"N.", "DATA", "ESTRAZIONE", "Tre", "Quattro", "Cinque", "5 + 1", "Sei"};
    const int colonne = 8;
    // Griglia takes one flat row-major vector: the header row, then eight cells per draw. So 100
    // draws give 101 rows and 808 cells.
    std::vector<QString> celle;
    celle.reserve((r.estrazioni.size() + 1) * colonne);
    for (const char* t : intestazioni) celle.push_back(QString::fromLatin1(t));
    for (const auto& e : r.estrazioni) {
        celle.push_back(QString::number(e.record));
        celle.push_back(Q(TestoData(e.estrazione)));
        celle.push_back(Q(NumeriStorico(e.estrazione)));
        // A zero count becomes an empty cell, so only hits show.
        for (long v : e.conteggi.Valori()) celle.push_back(v ? QString::number(v) : QString());
    }
    tabella_->ImpostaTutto(static_cast<int>(r.estrazioni.size()) + 1, colonne, std::move(celle));
    const int larghezze[8] = {690, 1275, 2250, 780, 900, 840, 720, 720};
    for (int c = 0; c < colonne; ++c) {
        tabella_->ImpostaLarghezzaColonna(c, larghezze[c]);
        // Columns 0 and 3 to 7 hold numbers and are right-aligned; the date and draw text are
        // left-aligned.
        tabella_->ImpostaAllineamentoColonna(c, c >= 3 || c == 0 ? Qt::AlignRight | Qt::AlignVCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    }
    tabella_->scrollToTop();

    QStringList righe;
    for (const auto& v : r.maggiori) righe << Q(RigaMaggiore(r, v));
    // The list is cleared and refilled, so it holds only the current result's five-or-better
    // draws, each formatted by RigaMaggiore.
    maggiori_->clear();
    maggiori_->addItems(righe);
}

void Storico::Stampa() {
    contesto_.suoni.Click();
    // Prints risultato_ as it stands, which may still be the opening result or the empty default.
    contesto_.stampante.Stampa(StampaStorico(risultato_));
}

void Storico::Copia() {
    contesto_.suoni.Click();
    // The clipboard pointer is checked first; when it is null, nothing is copied.
    if (QClipboard* appunti = QGuiApplication::clipboard()) appunti->setText(Q(TestoCopiaStorico(risultato_)));
}

}  // namespace numerello
