// The right-hand column of Verifica: the exact odds per draw of the system's best column, the
// expected winning columns, the cost, and the coverage table.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/testo_numeri.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/twips_qt.h"
#include "odds/prezzo_colonna.h"
#include "odds/probabilita.h"
#include "systems/copertura.h"
#include "systems/ui/verifica.h"
#include "systems/ui/verifica_lavoro.h"

namespace numerello {

namespace {

// Below this many column visits the table of the most winners is worked out as the window opens.
constexpr double kLavoroSubito = 3e7;

// The same grouped-thousands formatter as in verifica.cpp, local to this file.
QString Migliaia(long long n) { return Q(NumeroRaggruppato(n)); }

// Pads on the right to a width, so the monospace lines of quote_ fall into columns.
QString Riempi(const QString& testo, int larghezza) { return testo.leftJustified(larghezza, QLatin1Char(' ')); }

}  // namespace

// Builds the right-hand column and sets quote_, vincentiCopertura_, titoloCopertura_ and
// copertura_, which stay null until then; the constructor places the result in its top layout.
QWidget* Verifica::CreaColonnaQuote() {
    auto* colonna = new QWidget(this);
    colonna->setObjectName(QStringLiteral("ColonnaQuote"));
    colonna->setFixedWidth(330);
    auto* verticale = new QVBoxLayout(colonna);
    verticale->setContentsMargins(0, 0, 0, 0);

    auto* riquadroQuote = new QGroupBox(QStringLiteral("PROBABILITÀ PER ESTRAZIONE"), colonna);
    riquadroQuote->setObjectName(QStringLiteral("RiquadroQuote"));
    quote_ = new QLabel(riquadroQuote);
    quote_->setObjectName(QStringLiteral("Quote"));
    quote_->setStyleSheet(QStringLiteral("color: #0e2245; background: #fffdf3; border: 1px solid #7a5406; padding: 4px;"
                                         " font-weight: normal;"));
    quote_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8));
    quote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    quote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    (new QVBoxLayout(riquadroQuote))->addWidget(quote_);

    auto* riquadroCopertura = new QGroupBox(QStringLiteral("COPERTURA"), colonna);
    riquadroCopertura->setObjectName(QStringLiteral("RiquadroCopertura"));
    vincentiCopertura_ = new QSpinBox(riquadroCopertura);
    vincentiCopertura_->setObjectName(QStringLiteral("VincentiCopertura"));
    vincentiCopertura_->setRange(2, 6);
    vincentiCopertura_->setValue(6);
    vincentiCopertura_->setAccessibleName(QStringLiteral("VINCENTI FRA I NUMERI GIOCATI"));
    auto* calcola = NuovoPulsante(QStringLiteral("COPERTURA"), QStringLiteral("CalcolaCopertura"), riquadroCopertura, 9);
    calcola->setMinimumHeight(28);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("se"), riquadroCopertura));
    riga->addWidget(vincentiCopertura_);
    riga->addWidget(new QLabel(QStringLiteral("vincenti"), riquadroCopertura));
    riga->addStretch();
    riga->addWidget(calcola);
    titoloCopertura_ = new QLabel(riquadroCopertura);
    titoloCopertura_->setObjectName(QStringLiteral("TitoloCopertura"));
    titoloCopertura_->setWordWrap(true);
    titoloCopertura_->setFont(CarattereSans(8, true));
    // Starts with no rows. Column 0 holds a count of columns, and column h - 1 holds the cases
    // with h points, for h from 2 to 6.
    copertura_ = new QTableWidget(0, 6, riquadroCopertura);
    copertura_->setObjectName(QStringLiteral("TabellaCopertura"));
    copertura_->setAccessibleName(QStringLiteral("TABELLA DI COPERTURA"));
    copertura_->setHorizontalHeaderLabels({QStringLiteral("COLONNE"), QStringLiteral("CON 2"), QStringLiteral("CON 3"),
                                           QStringLiteral("CON 4"), QStringLiteral("CON 5"), QStringLiteral("CON 6")});
    copertura_->horizontalHeaderItem(0)->setToolTip(QStringLiteral("Quante colonne fanno quei punti"));
    copertura_->verticalHeader()->hide();
    copertura_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    copertura_->setFont(CarattereSans(8));
    copertura_->horizontalHeader()->setFont(CarattereSans(7.5, true));
    copertura_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    copertura_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    copertura_->setColumnWidth(0, 70);
    copertura_->verticalHeader()->setDefaultSectionSize(20);
    auto* nota = new QLabel(QStringLiteral("In quanti casi, su tutti i modi in cui i vincenti cadono fra i numeri "
                                           "giocati, il sistema ha esattamente quel numero di colonne con quei punti."),
                            riquadroCopertura);
    nota->setObjectName(QStringLiteral("NotaCopertura"));
    nota->setWordWrap(true);
    nota->setFont(CarattereSans(7.5));
    nota->setStyleSheet(QStringLiteral("font-weight: normal;"));
    auto* coloCopertura = new QVBoxLayout(riquadroCopertura);
    coloCopertura->addLayout(riga);
    coloCopertura->addWidget(titoloCopertura_);
    coloCopertura->addWidget(copertura_, 1);
    coloCopertura->addWidget(nota);

    verticale->addWidget(riquadroQuote);
    verticale->addWidget(riquadroCopertura, 1);
    // The boolean from CalcolaCopertura is dropped when it is called from the button.
    connect(calcola, &QPushButton::clicked, this, &Verifica::CalcolaCopertura);
    return colonna;
}

// Fills the odds text from tabella_ and empties the coverage table. It does nothing before
// CreaColonnaQuote has run, and it shows no odds when there is no table or the table was built
// without counting the Jolly.
void Verifica::MostraQuote() {
    if (!quote_) return;
    copertura_->setRowCount(0);
    titoloCopertura_->clear();
    if (!tabella_ || !tabella_->jollyContato) {
        quote_->setText(QString());
        return;
    }
    const TabellaGaranzia& t = *tabella_;
    // Exact odds per category for the system's best column, from the counts ConteggiPerQuote takes
    // from the table.
    const auto quote = QuoteMiglioreColonna(Gioco{}, ConteggiPerQuote(t));
    const ColonneSistema colonne = ColonneDelSistema(contesto_.stato.SistemaCorrente);
    std::vector<int> dimensioni;
    // Distinct numbers in each column, found by sorting a copy and dropping repeats: {5, 3, 5, 8}
    // counts 3.
    for (const auto& c : colonne) {
        std::vector<int> v = c;
        std::sort(v.begin(), v.end());
        dimensioni.push_back(static_cast<int>(std::unique(v.begin(), v.end()) - v.begin()));
    }
    const auto attese = ColonneVincentiAttese(Gioco{}, dimensioni);
    QStringList righe;
    righe << QStringLiteral("LA COLONNA MIGLIORE FA ESATTAMENTE:");
    // Categories go from the highest index down to 0, one line each with name, percentage and
    // one-in-N text.
    for (int c = kCategorie - 1; c >= 0; --c) {
        const Frazione& q = quote[static_cast<size_t>(c)];
        righe << Riempi(QString::fromLatin1(NomeCategoria(c)), 4) + Riempi(Q(TestoPercentuale(q)), 14) + Q(TestoUnoSu(q));
    }
    righe << QString() << QStringLiteral("COLONNE VINCENTI IN MEDIA A ESTRAZIONE:");
    QString linea;
    for (int c = kCategorie - 1; c >= 0; --c) {
        const QString valore = Q(TestoAtteso(attese[static_cast<size_t>(c)]));
        righe << Riempi(QString::fromLatin1(NomeCategoria(c)), 4) + valore;
    }
    // Cost from the saved price per column and the table's column count.
    const long long prezzo = PrezzoColonnaSalvato(contesto_.stato.cartellaProgramma);
    righe << QString()
          << QStringLiteral("COSTO: ") + Q(TestoCosto(t.colonne, prezzo));
    quote_->setText(righe.join(QLatin1Char('\n')));

    // The table of the most winners at once when it is quick; otherwise on COPERTURA.
    const int k = t.KMassimo();
    // The box starts at the most winners the table holds, at least 2 to fit its range.
    vincentiCopertura_->setValue(std::max(2, k));
    // Estimated work for the most winners: cases times (1 + 2·k·columns / V), with V at least 1.
    // For 1,000,000 cases, k = 6, 100 columns and 20 numbers it is 61 million, above
    // kLavoroSubito, so the table waits for COPERTURA.
    const double lavoro = static_cast<double>(t.righe[static_cast<size_t>(k)].casi) *
                          (1.0 + 2.0 * static_cast<double>(k) * static_cast<double>(t.colonne) / std::max(1, t.V()));
    if (lavoro <= kLavoroSubito) {
        MostraCopertura();
    } else {
        titoloCopertura_->setText(QStringLiteral("%1 CASI DA ESAMINARE: PREMERE COPERTURA")
                                      .arg(Migliaia(t.righe[static_cast<size_t>(k)].casi)));
    }
}

// Redraws the coverage for the chosen winners. It is true when at least one row came out, and
// false with no table, too few numbers or a stopped calculation.
bool Verifica::CalcolaCopertura() {
    if (!tabella_) return false;
    MostraCopertura();
    return copertura_->rowCount() > 0;
}

void Verifica::MostraCopertura() {
    copertura_->setRowCount(0);
    const ColonneSistema colonne = ColonneDelSistema(contesto_.stato.SistemaCorrente);
    const int k = vincentiCopertura_->value();
    // No table, or more winners than the system has numbers, gives this message and an empty
    // table.
    if (!tabella_ || k > tabella_->V()) {
        titoloCopertura_->setText(QStringLiteral("IL SISTEMA HA MENO DI %1 NUMERI").arg(k));
        return;
    }
    std::optional<TabellaCopertura> esito;
    EseguiConAvanzamento(this, QStringLiteral("TABELLA DI COPERTURA..."), [&](const RapportoLavoro& rapporto) {
        esito = numerello::CalcolaCopertura(colonne, k, [&](double quota) { return rapporto(quota, {}); });
    });
    // An empty result is read as a stopped calculation.
    if (!esito) {
        titoloCopertura_->setText(QStringLiteral("CALCOLO INTERROTTO"));
        return;
    }
    titoloCopertura_->setText(
        QStringLiteral("%1 VINCENTI FRA I NUMERI GIOCATI: %2 CASI").arg(k).arg(Migliaia(esito->casi)));
    // One row for each count of columns that happens for some number of hits.
    for (int n = 0; n <= esito->colonneMassime(); ++n) {
        // Row n appears when, for some count of points, exactly n columns make them in at least
        // one case. perPunti[h][n] holds those cases, and entries past the vector's end count as
        // zero.
        bool accade = false;
        for (int h = 2; h <= 6; ++h) {
            const auto& v = esito->perPunti[static_cast<size_t>(h)];
            if (static_cast<size_t>(n) < v.size() && v[static_cast<size_t>(n)] > 0) accade = true;
        }
        if (!accade) continue;
        const int r = copertura_->rowCount();
        copertura_->insertRow(r);
        auto* prima = new QTableWidgetItem(Migliaia(n));
        prima->setTextAlignment(Qt::AlignCenter);
        copertura_->setItem(r, 0, prima);
        for (int h = 2; h <= 6; ++h) {
            const auto& v = esito->perPunti[static_cast<size_t>(h)];
            const long long casi = static_cast<size_t>(n) < v.size() ? v[static_cast<size_t>(n)] : 0;
            // Each cell shows the share of all cases through TestoQuota, with the raw counts in
            // the tooltip; an empty cell means it never happens.
            auto* cella = new QTableWidgetItem(casi > 0 ? Q(TestoQuota(casi, esito->casi)) : QString());
            cella->setTextAlignment(Qt::AlignCenter);
            if (casi > 0)
                cella->setToolTip(QStringLiteral("%1 casi su %2").arg(Migliaia(casi), Migliaia(esito->casi)));
            // Points h go to column h - 1, so CON 2 is column 1.
            copertura_->setItem(r, h - 1, cella);
        }
    }
}

}  // namespace numerello
