/*
 * Builds the window that checks contesto_.stato.SistemaCorrente: the constructor lays out the
 * widgets, including the right-hand odds column, then lists the columns and computes the guarantee
 * table. Every long computation runs through EseguiConAvanzamento. Results land in tabella_, the
 * state the methods share: MostraTabella draws it, enables the two save buttons only while it
 * holds a value, and Calcola seeds the OTTIMIZZA and SCOPERTI boxes from it. Ottimizza replaces
 * both the current system and tabella_. origine_ names the system's source in the comments both
 * save methods write.
 */
#include "systems/ui/verifica.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/testo_numeri.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"
#include "systems/file_sistema_sviluppato.h"
#include "systems/garanzia_libreria.h"
#include "systems/ottimizza.h"
#include "systems/ottimizza_libreria.h"
#include "systems/ui/verifica_lavoro.h"

namespace numerello {

namespace {

// Cap on the uncovered sets TrovaScoperti is asked to list; when more exist, the heading says only
// the first ones are shown.
constexpr int kScopertiMostrati = 2000;

// Navy and gold like the library and system-check windows.
constexpr const char* kStile = R"(
QDialog { background: #0f2a52; }
QLabel { color: #fbe7a1; font-weight: bold; background: transparent; }
QLabel#Intestazione { color: white; }
QLabel#Enunciato { color: #0e2245; background: #fff3c4; border: 1px solid #c8921c; padding: 6px; }
QLabel#EsitoOttimizza { color: white; }
QListWidget { background: #fffdf3; color: #1030b0; border: 1px solid #7a5406; }
QTableWidget { background: #fffdf3; color: #0e2245; gridline-color: #c8921c; border: 1px solid #7a5406; }
QHeaderView::section { background: #163a6e; color: #fbe7a1; font-weight: bold; border: 1px solid #c8921c; padding: 2px; }
QTableCornerButton::section { background: #163a6e; border: 1px solid #c8921c; }
QGroupBox { color: #fbe7a1; font-weight: bold; border: 1px solid #c8921c; border-radius: 4px; margin-top: 8px;
            padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QPushButton { color: #0e2245; font-weight: bold; border: 1px solid #7a5406; border-radius: 5px; padding: 0 10px;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3c4, stop:0.5 #e9b949, stop:1 #c8921c); }
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe6, stop:0.5 #f3cb63, stop:1 #d9a02a); }
QPushButton:pressed { background: #c8921c; }
QPushButton:disabled { color: #8a7a50; background: #d8c89a; border-color: #a89060; }
QToolTip { color: #0e2245; background: #fffdf3; border: 1px solid #c8921c; font-weight: normal; }
)";

// Formats a count with its thousands grouped by NumeroRaggruppato.
QString Migliaia(long long n) { return Q(NumeroRaggruppato(n)); }

QSpinBox* Casella(QWidget* genitore, const char* nome, int minimo, int massimo, int valore) {
    auto* s = new QSpinBox(genitore);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(minimo, massimo);
    s->setValue(valore);
    return s;
}

QPushButton* Pulsante(QWidget* genitore, const char* nome, const QString& testo) {
    auto* p = NuovoPulsante(testo, QString::fromLatin1(nome), genitore, 9);
    p->setMinimumHeight(28);
    return p;
}

// One line of the column list: the 1-based index right-aligned in six characters, then each number
// in two. Index 12 with {3, 7, 15} gives "    12)  3  7 15".
QString TestoColonna(long indice, const std::vector<int>& colonna) {
    QString riga = QStringLiteral("%1)").arg(Migliaia(indice), 6);
    for (int n : colonna) riga += QStringLiteral(" %1").arg(n, 2);
    return riga;
}

}  // namespace

// Widgets are created here with this window as parent, so Qt deletes them with it. Points and
// winners take 2..6 and the time 1..3600 seconds, starting at 3 se 6 and 30 s.
Verifica::Verifica(Contesto& contesto, Navigatore& navigatore, QWidget* parent)
    : QDialog(parent),
      contesto_(contesto),
      navigatore_(navigatore),
      intestazione_(new QLabel(this)),
      enunciato_(new QLabel(this)),
      griglia_(new QTableWidget(5, 8, this)),
      colonne_(new QListWidget(this)),
      puntiScoperti_(Casella(this, "PuntiScoperti", 2, 6, 3)),
      vincentiScoperti_(Casella(this, "VincentiScoperti", 2, 6, 6)),
      scoperti_(new QListWidget(this)),
      puntiOttimizza_(Casella(this, "PuntiOttimizza", 2, 6, 3)),
      vincentiOttimizza_(Casella(this, "VincentiOttimizza", 2, 6, 6)),
      secondi_(Casella(this, "Secondi", 1, 3600, 30)),
      esitoOttimizza_(new QLabel(this)),
      libreria_(Pulsante(this, "Libreria", QStringLiteral("IN LIBRERIA"))),
      salva_(Pulsante(this, "Salva", QStringLiteral("SALVA"))) {
    (void)navigatore_;
    setObjectName(QStringLiteral("Verifica"));
    setWindowTitle(QStringLiteral("Numerello - VERIFICA"));
    setModal(true);
    setFixedSize(1340, 700);
    setStyleSheet(QString::fromLatin1(kStile));

    intestazione_->setObjectName(QStringLiteral("Intestazione"));
    intestazione_->setFont(CarattereSans(11, true));
    enunciato_->setObjectName(QStringLiteral("Enunciato"));
    enunciato_->setFont(CarattereSans(13, true));
    enunciato_->setWordWrap(true);
    // Room for two lines of the statement whatever it says, so that nothing below moves when a
    // new system brings a longer or shorter one.
    enunciato_->setFixedHeight(QFontMetrics(enunciato_->font()).lineSpacing() * 2 + 16);
    enunciato_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    griglia_->setObjectName(QStringLiteral("TabellaGaranzia"));
    griglia_->setAccessibleName(QStringLiteral("GARANZIA DEL SISTEMA"));
    griglia_->setTabKeyNavigation(false);
    griglia_->setHorizontalHeaderLabels({QStringLiteral("CASI"), QStringLiteral("PEGGIORE"), QStringLiteral("MIGLIORE"),
                                         QStringLiteral("ALMENO 2"), QStringLiteral("ALMENO 3"), QStringLiteral("ALMENO 4"),
                                         QStringLiteral("ALMENO 5"), QStringLiteral("ALMENO 6")});
    // Tooltips for the first three headers. The five null entries fall back to a text whose point
    // count is the column index minus 1, so column 3 explains ALMENO 2 and column 7 ALMENO 6.
    const char* spiegazioni[8] = {
        "Quanti sono i modi in cui i vincenti possono cadere fra i numeri del sistema",
        "I punti che il sistema assicura nel caso peggiore: la garanzia",
        "I punti della colonna migliore nel caso piu' fortunato",
        nullptr, nullptr, nullptr, nullptr, nullptr};
    for (int c = 0; c < 8; ++c)
        griglia_->horizontalHeaderItem(c)->setToolTip(
            spiegazioni[c] ? QString::fromLatin1(spiegazioni[c])
                           : QStringLiteral("In quanti casi almeno una colonna fa %1 punti").arg(c - 1));
    // Row r stands for 6 - r winners: row 0 is 6 VINCENTI and row 4 is 2 VINCENTI, the same
    // mapping MostraTabella fills.
    for (int r = 0; r < 5; ++r)
        griglia_->setVerticalHeaderItem(r, new QTableWidgetItem(QStringLiteral("%1 VINCENTI").arg(6 - r)));
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    griglia_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    griglia_->setFont(CarattereSans(10));
    griglia_->setFixedHeight(190);

    colonne_->setObjectName(QStringLiteral("ListaColonne"));
    colonne_->setAccessibleName(QStringLiteral("COLONNE DEL SISTEMA"));
    colonne_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    scoperti_->setObjectName(QStringLiteral("ListaScoperti"));
    scoperti_->setAccessibleName(QStringLiteral("CASI SCOPERTI"));
    puntiScoperti_->setAccessibleName(QStringLiteral("SCOPERTI: PUNTI"));
    vincentiScoperti_->setAccessibleName(QStringLiteral("SCOPERTI: SE VINCENTI"));
    puntiOttimizza_->setAccessibleName(QStringLiteral("OTTIMIZZA: GARANZIA"));
    vincentiOttimizza_->setAccessibleName(QStringLiteral("OTTIMIZZA: SE VINCENTI"));
    secondi_->setAccessibleName(QStringLiteral("OTTIMIZZA: TEMPO IN SECONDI"));
    scoperti_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    esitoOttimizza_->setObjectName(QStringLiteral("EsitoOttimizza"));
    esitoOttimizza_->setWordWrap(true);
    esitoOttimizza_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three lines of the OTTIMIZZA result fit without the label growing and moving the layout.
    esitoOttimizza_->setFixedHeight(QFontMetrics(esitoOttimizza_->font()).lineSpacing() * 3 + 4);
    esitoOttimizza_->setToolTip(
        QStringLiteral("PARTENZA: le colonne del primo sistema completo trovato, prima di ridurlo\n"
                       "LIMITE INFERIORE: sotto questo numero di colonne nessun sistema puo' dare la garanzia"));

    auto* riquadroColonne = new QGroupBox(QStringLiteral("COLONNE DEL SISTEMA"), this);
    (new QVBoxLayout(riquadroColonne))->addWidget(colonne_);

    auto* riquadroScoperti = new QGroupBox(QStringLiteral("CASI SCOPERTI"), this);
    auto* cercaScoperti = Pulsante(this, "CercaScoperti", QStringLiteral("SCOPERTI"));
    auto* rigaScoperti = new QHBoxLayout;
    rigaScoperti->addWidget(new QLabel(QStringLiteral("punti"), this));
    rigaScoperti->addWidget(puntiScoperti_);
    rigaScoperti->addWidget(new QLabel(QStringLiteral("se"), this));
    rigaScoperti->addWidget(vincentiScoperti_);
    rigaScoperti->addWidget(new QLabel(QStringLiteral("vincenti"), this));
    rigaScoperti->addStretch();
    rigaScoperti->addWidget(cercaScoperti);
    auto* coloScoperti = new QVBoxLayout(riquadroScoperti);
    coloScoperti->addLayout(rigaScoperti);
    coloScoperti->addWidget(scoperti_);

    auto* riquadroOttimizza = new QGroupBox(QStringLiteral("OTTIMIZZA: UN SISTEMA PIU' PICCOLO"), this);
    auto* ottimizza = Pulsante(this, "Ottimizza", QStringLiteral("OTTIMIZZA"));
    auto* rigaOttimizza = new QHBoxLayout;
    rigaOttimizza->addWidget(new QLabel(QStringLiteral("garanzia"), this));
    rigaOttimizza->addWidget(puntiOttimizza_);
    rigaOttimizza->addWidget(new QLabel(QStringLiteral("se"), this));
    rigaOttimizza->addWidget(vincentiOttimizza_);
    rigaOttimizza->addWidget(new QLabel(QStringLiteral("tempo (s)"), this));
    rigaOttimizza->addWidget(secondi_);
    rigaOttimizza->addStretch();
    rigaOttimizza->addWidget(ottimizza);
    auto* coloOttimizza = new QVBoxLayout(riquadroOttimizza);
    coloOttimizza->addLayout(rigaOttimizza);
    coloOttimizza->addWidget(esitoOttimizza_);

    auto* esci = Pulsante(this, "CommandButton4", QStringLiteral("ESCI"));
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(salva_);
    pulsanti->addWidget(libreria_);
    pulsanti->addStretch();
    pulsanti->addWidget(esci);

    auto* destra = new QVBoxLayout;
    // Stretch factors give the SCOPERTI box three quarters of the right side's height; below, the
    // column list takes two fifths of the width.
    destra->addWidget(riquadroScoperti, 3);
    destra->addWidget(riquadroOttimizza, 1);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(riquadroColonne, 2);
    sotto->addLayout(destra, 3);

    // The odds per draw and the coverage table stand in a column of their own on the right.
    auto* tutto = new QVBoxLayout;
    // Top layout installed on the dialog: the main column stretches and the odds column keeps its
    // fixed width.
    auto* conQuote = new QHBoxLayout(this);
    conQuote->addLayout(tutto, 1);
    // CreaColonnaQuote sets quote_ and the coverage widgets. It must run before Calcola, whose
    // MostraTabella calls MostraQuote, which does nothing while quote_ is null.
    conQuote->addWidget(CreaColonnaQuote());
    tutto->addWidget(intestazione_);
    tutto->addWidget(enunciato_);
    tutto->addWidget(griglia_);
    tutto->addLayout(sotto, 1);
    tutto->addLayout(pulsanti);

    connect(cercaScoperti, &QPushButton::clicked, this, &Verifica::CercaScoperti);
    connect(ottimizza, &QPushButton::clicked, this, &Verifica::Ottimizza);
    connect(libreria_, &QPushButton::clicked, this, &Verifica::SalvaInLibreria);
    connect(salva_, &QPushButton::clicked, this, &Verifica::SalvaFile);
    connect(esci, &QPushButton::clicked, this, &QDialog::accept);
    Scorciatoia(cercaScoperti, QKeySequence(Qt::ALT | Qt::Key_C));
    Scorciatoia(ottimizza, QKeySequence(Qt::ALT | Qt::Key_O));
    PreparaTastiera(this, cercaScoperti, esci);

    // Default origin written into saved comments until Ottimizza replaces it with the guarantee it
    // reached.
    origine_ = QStringLiteral("VERIFICATO DA NUMERELLO");
    MostraSistema();
    // The result is ignored here: an invalid or stopped calculation leaves tabella_ empty, and
    // MostraTabella then disables the save buttons.
    Calcola();
}

// Rebuilds the column list from the current system, numbering from 1; Ottimizza calls it again
// after swapping the system.
void Verifica::MostraSistema() {
    colonne_->clear();
    const ColonneSistema colonne = ColonneDelSistema(contesto_.stato.SistemaCorrente);
    QStringList righe;
    for (size_t i = 0; i < colonne.size(); ++i) righe << TestoColonna(static_cast<long>(i + 1), colonne[i]);
    colonne_->addItems(righe);
}

// Recomputes tabella_ for the current system and redraws. It returns false when the columns have a
// problem or the calculation is stopped; tabella_ then stays empty.
bool Verifica::Calcola() {
    // Cleared first so that any early return leaves no table of a previous system behind and the
    // save buttons get disabled.
    tabella_.reset();
    const ColonneSistema colonne = ColonneDelSistema(contesto_.stato.SistemaCorrente);
    const std::string problema = ProblemaColonne(colonne);
    if (!problema.empty()) {
        // Drawn before the problem text is set, because MostraTabella with no table rewrites only
        // the heading.
        MostraTabella();
        enunciato_->setText(Q(problema));
        return false;
    }
    std::optional<TabellaGaranzia> esito;
    EseguiConAvanzamento(this, QStringLiteral("CALCOLO DELLA GARANZIA..."), [&](const RapportoLavoro& rapporto) {
        // The calculation reports only a share; the adapter adds no text, and a false answer from
        // the report carries ANNULLA into it.
        esito = CalcolaGaranzia(colonne, [&](double quota) { return rapporto(quota, {}); }, true);
    });
    tabella_ = esito;
    MostraTabella();
    // An empty result is read as a stopped calculation; the return value of EseguiConAvanzamento
    // is not used.
    if (!tabella_) {
        enunciato_->setText(QStringLiteral("CALCOLO INTERROTTO"));
        return false;
    }
    // OTTIMIZZA starts from the guarantee this system gives.
    const int kMax = tabella_->KMassimo();
    // Seeds the boxes from the row of the most winners. With KMassimo 6 and a worst case of 3
    // points, OTTIMIZZA starts at 3 se 6 and SCOPERTI at 4 se 6, the first guarantee not reached.
    // The clamp keeps points between 2 and the winners.
    vincentiOttimizza_->setValue(std::max(2, kMax));
    puntiOttimizza_->setValue(std::clamp(tabella_->righe[static_cast<size_t>(kMax)].peggiore, 2, std::max(2, kMax)));
    puntiScoperti_->setValue(std::min(6, puntiOttimizza_->value() + 1));
    vincentiScoperti_->setValue(vincentiOttimizza_->value());
    return true;
}

// Draws tabella_ into the heading, statement and grid, and refreshes the odds column through
// MostraQuote. With no table it only clears the grid and disables saving.
void Verifica::MostraTabella() {
    MostraQuote();
    griglia_->clearContents();
    libreria_->setEnabled(tabella_.has_value());
    salva_->setEnabled(tabella_.has_value());
    if (!tabella_) {
        intestazione_->setText(QStringLiteral("SISTEMA CORRENTE"));
        return;
    }
    const TabellaGaranzia& t = *tabella_;
    intestazione_->setText(QStringLiteral("SISTEMA DI %1 NUMERI IN %2 COLONNE").arg(t.V()).arg(Migliaia(t.colonne)));
    enunciato_->setText(Q(EnunciatoGaranzia(t)));
    // Rows run from 6 winners at the top to 2 at the bottom; t.righe is indexed by the count of
    // winners k.
    for (int k = 6; k >= 2; --k) {
        const int r = 6 - k;
        const RigaGaranzia& riga = t.righe[static_cast<size_t>(k)];
        QStringList celle;
        if (riga.casi == 0) {
            celle << QStringLiteral("-") << QStringLiteral("-") << QStringLiteral("-");
            for (int p = 2; p <= 6; ++p) celle << QStringLiteral("-");
        } else {
            celle << Migliaia(riga.casi) << QString::number(riga.peggiore) << QString::number(riga.migliore);
            // ALMENO p is shown only for p up to k, since no column can make more points than
            // there are winners.
            for (int p = 2; p <= 6; ++p) celle << (p <= k ? Q(TestoQuota(riga.Almeno(p), riga.casi)) : QStringLiteral("-"));
        }
        for (int c = 0; c < celle.size(); ++c) {
            auto* cella = new QTableWidgetItem(celle[c]);
            cella->setTextAlignment(Qt::AlignCenter);
            // Grid column c holds ALMENO c - 1. The cell turns green when every case has a column
            // with that many points, so for c = 4 and k = 6 green means 3 se 6 is guaranteed.
            if (c >= 3 && riga.casi > 0 && c - 1 <= k && riga.Almeno(c - 1) == riga.casi)
                cella->setBackground(QColor(0xd6, 0xf0, 0xd0));  // guaranteed
            griglia_->setItem(r, c, cella);
        }
    }
}

// Lists the cases TrovaScoperti finds where no column makes the chosen points for the chosen
// winners. The list stays empty when the columns have a problem.
void Verifica::CercaScoperti() {
    scoperti_->clear();
    const ColonneSistema colonne = ColonneDelSistema(contesto_.stato.SistemaCorrente);
    if (!ProblemaColonne(colonne).empty()) return;
    const int punti = puntiScoperti_->value(), vincenti = vincentiScoperti_->value();
    // Points above winners cannot be asked for, so the search is not run.
    if (punti > vincenti) {
        scoperti_->addItem(QStringLiteral("I PUNTI NON POSSONO SUPERARE I VINCENTI"));
        return;
    }
    std::optional<InsiemiScoperti> esito;
    EseguiConAvanzamento(this, QStringLiteral("RICERCA DEI CASI SCOPERTI..."), [&](const RapportoLavoro& rapporto) {
        esito = TrovaScoperti(colonne, punti, vincenti, kScopertiMostrati,
                              [&](double quota) { return rapporto(quota, {}); });
    });
    if (!esito) {
        scoperti_->addItem(QStringLiteral("RICERCA INTERROTTA"));
        return;
    }
    if (esito->totale == 0) {
        scoperti_->addItem(QStringLiteral("NESSUNO: %1 SE %2 E' GARANTITO").arg(punti).arg(vincenti));
        return;
    }
    // Heading with the total, plus the cap when there are more sets than were listed.
    scoperti_->addItem(QStringLiteral("%1 CASI SENZA %2 PUNTI%3")
                           .arg(Migliaia(esito->totale))
                           .arg(punti)
                           .arg(esito->totale > kScopertiMostrati
                                    ? QStringLiteral(" (I PRIMI %1)").arg(Migliaia(kScopertiMostrati))
                                    : QString()));
    QStringList righe;
    for (const auto& insieme : esito->insiemi) {
        QString riga;
        for (int n : insieme) riga += QStringLiteral(" %1").arg(n, 2);
        righe << riga;
    }
    scoperti_->addItems(righe);
}

// Builds a request from the OTTIMIZZA boxes over the table's count of numbers and runs
// numerello::Ottimizza in the background. Only a found system that was fully checked and holds the
// guarantee replaces the current one.
void Verifica::Ottimizza() {
    if (!tabella_) return;
    RichiestaOttimizza richiesta;
    richiesta.v = tabella_->V();
    richiesta.t = puntiOttimizza_->value();
    richiesta.m = vincentiOttimizza_->value();
    richiesta.secondi = secondi_->value();
    // A non-empty text from ProblemaOttimizza is the reason for refusing, shown to the player as
    // it is.
    const std::string problema = ProblemaOttimizza(richiesta);
    if (!problema.empty()) {
        contesto_.dialoghi.Messaggio(problema, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    // The search starts from the library's smallest system for the guarantee.
    richiesta.noti = [cartella = CartellaLibreria(contesto_.stato.cartellaProgramma)](int v, int t, int m) {
        return MiglioreDellaLibreria(cartella, v, t, m);
    };
    // Copied now because tabella_ is replaced below; prima is the count shown as ERANO in the
    // result.
    const std::vector<int> numeri = tabella_->numeri;
    const long prima = tabella_->colonne;
    RisultatoOttimizza esito;
    EseguiConAvanzamento(this, QStringLiteral("OTTIMIZZA: %1 SE %2 SU %3 NUMERI").arg(richiesta.t).arg(richiesta.m).arg(richiesta.v),
                         [&](const RapportoLavoro& rapporto) {
                             esito = numerello::Ottimizza(richiesta, [&](double quota, long migliore) {
                                 // A best size above zero becomes the progress line; zero means
                                 // the starting system is still being built.
                                 return rapporto(quota, migliore > 0 ? QStringLiteral("migliore finora: %1 colonne").arg(Migliaia(migliore))
                                                                   : QStringLiteral("sistema di partenza in costruzione"));
                             });
                         });
    // Three refusals follow in order: nothing found in time, a check stopped by the time limit or
    // ANNULLA, or a system that fails the check for t se m. Each leaves the current system
    // untouched.
    if (esito.colonne.empty()) {
        contesto_.dialoghi.Messaggio("NESSUN SISTEMA COMPLETO TROVATO NEL TEMPO DATO: AUMENTA I SECONDI", "ATTENZIONE !!!",
                                     IconaMessaggio::Attenzione);
        return;
    }
    if (esito.verificaInterrotta) {
        contesto_.dialoghi.Messaggio("LA VERIFICA DEL SISTEMA TROVATO (" + NumeroRaggruppato(static_cast<long long>(esito.colonne.size())) +
                                         " COLONNE) E' STATA FERMATA DAL LIMITE DI TEMPO O DA ANNULLA: "
                                         "IL SISTEMA NON E' VERIFICATO E NON VIENE USATO",
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    if (!esito.Verificato(richiesta.t, richiesta.m)) {
        contesto_.dialoghi.Messaggio("IL SISTEMA TROVATO NON REGGE LA VERIFICA: NON VIENE USATO", "ATTENZIONE !!!",
                                     IconaMessaggio::Errore);
        return;
    }
    // The found columns are placed onto the numbers of the system being replaced.
    const ColonneSistema colonne = ColonneSuNumeri(esito.colonne, numeri);
    const std::string origine = "OTTIMIZZATO: " + std::to_string(richiesta.t) + " SE " + std::to_string(richiesta.m) +
                                " IN " + std::to_string(colonne.size()) + " COLONNE";
    contesto_.stato.SistemaCorrente =
        SistemaDalleColonne(colonne, richiesta.v, CommentiGaranzia(*esito.tabella, origine));
    origine_ = Q(origine);
    MostraSistema();
    // tabella_ takes the found table with the old numbers, so later saves write matrices over the
    // same numbers.
    tabella_ = esito.tabella;
    tabella_->numeri = numeri;
    MostraTabella();
    // For example, 42 columns from 60, with a start of 55 and a lower bound of 38, reads 42
    // COLONNE (ERANO 60; PARTENZA 55, LIMITE INFERIORE 38) followed by the time. INTERROTTO is
    // added when esito.annullato is set.
    esitoOttimizza_->setText(QStringLiteral("%1 COLONNE (ERANO %2; PARTENZA %3, LIMITE INFERIORE %4) IN %5 s%6. "
                                            "E' ORA IL SISTEMA CORRENTE.")
                                 .arg(Migliaia(static_cast<long long>(colonne.size())))
                                 .arg(Migliaia(prima))
                                 .arg(Migliaia(esito.iniziale))
                                 .arg(Migliaia(esito.limiteInferiore))
                                 .arg(Q(NumeroDecimale(esito.secondi, 1)))
                                 .arg(esito.annullato ? QStringLiteral(", INTERROTTO") : QString()));
}

// Saves the current system as a library matrix named by NomeMatrice from its count of numbers, its
// column count and the length of its first column.
void Verifica::SalvaInLibreria() {
    if (!tabella_) return;
    const TabellaGaranzia& t = *tabella_;
    const ColonneSistema colonne = ColonneDelSistema(contesto_.stato.SistemaCorrente);
    const auto nome = NomeMatrice(t.V(), t.colonne, static_cast<long>(colonne.front().size()));
    // No name, or more columns than kColonneMassime, refuses the save with the same message.
    if (!nome || t.colonne > kColonneMassime) {
        contesto_.dialoghi.Messaggio("TROPPE COLONNE PER UNA MATRICE DELLA LIBRERIA (AL MASSIMO " +
                                         std::to_string(kColonneMassime) + ")",
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    const auto cartella = CartellaLibreria(contesto_.stato.cartellaProgramma);
    // An existing matrix of that name is replaced only after the player answers yes.
    if (EsisteMatrice(cartella, *nome) &&
        !contesto_.dialoghi.ChiediSiNo("LA MATRICE " + *nome + " ESISTE GIA'. SOSTITUIRLA ?", "ATTENZIONE!!",
                                       IconaMessaggio::Attenzione))
        return;
    // The matrix carries the guarantee comments with origine_, so a system from OTTIMIZZA is saved
    // with the guarantee it reached.
    const MatriceSistema matrice = MatriceDalleColonne(colonne, t.numeri, CommentiGaranzia(t, S(origine_)));
    const EsitoLibreria esito = SalvaMatriceInLibreria(cartella, *nome, matrice);
    if (esito == EsitoLibreria::Ok)
        contesto_.dialoghi.Messaggio("MATRICE " + *nome + " SALVATA NELLA LIBRERIA", "Numerello");
    else
        contesto_.dialoghi.Messaggio(MessaggioLibreria(esito, *nome), "ATTENZIONE !!!", IconaMessaggio::Errore);
}

// Writes the current system to a file the player picks, with its comments replaced by the
// guarantee of tabella_.
void Verifica::SalvaFile() {
    if (!tabella_) return;
    const auto percorso = contesto_.dialoghi.SalvaFile("SALVA SISTEMA", "Sistemi (*.SSI)", "*.SSI");
    // A cancelled dialog, or a name left as the filter pattern itself, writes nothing.
    if (!percorso || percorso->filename() == "*.SSI") return;
    // A copy, so saving does not change the comments of contesto_.stato.SistemaCorrente.
    SistemaCorrenteDati sistema = contesto_.stato.SistemaCorrente;
    sistema.commenti = CommentiGaranzia(*tabella_, S(origine_));
    if (const auto errore = SalvaFileSistema(*percorso, sistema))
        contesto_.dialoghi.Messaggio(*errore, "ATTENZIONE !!!", IconaMessaggio::Errore);
}

}  // namespace numerello
