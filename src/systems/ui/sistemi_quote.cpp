// The odds and cost frame of the systems window's Verifica page.
#include <QHeaderView>
#include <algorithm>
#include <cmath>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "common/testo_numeri.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/twips_qt.h"
#include "odds/prezzo_colonna.h"
#include "odds/probabilita.h"
#include "systems/ui/sistemi.h"
#include "systems/ui/verifica_lavoro.h"

namespace numerello {

namespace {

// The distinct numbers of each column, which the expected winning columns depend on.
std::vector<int> Dimensioni(const ColonneSistema& colonne) {
    // Counts the distinct numbers of each column on a sorted copy. {5,3,5,9} sorts to 3,5,5,9, and
    // unique leaves 3, so that column counts 3.
    std::vector<int> d;
    d.reserve(colonne.size());
    for (const auto& c : colonne) {
        std::vector<int> v = c;
        std::sort(v.begin(), v.end());
        d.push_back(static_cast<int>(std::unique(v.begin(), v.end()) - v.begin()));
    }
    return d;
}


// The table takes over the item on setItem. Values default to right alignment.
QTableWidgetItem* Cella(const QString& testo, Qt::Alignment allineamento = Qt::AlignRight | Qt::AlignVCenter) {
    auto* c = new QTableWidgetItem(testo);
    c->setTextAlignment(allineamento);
    return c;
}

}  // namespace

// Row r shows category kCategorie-1-r, so row 0 holds the highest category. Column 0 is filled
// once here. The later columns are set by MostraQuote (expected) and CalcolaQuote (probability, 1
// SU).
void Sistemi::CreaCorniceQuote(QWidget* cornice) {
    costo_ = new QLabel(cornice);
    costo_->setObjectName(QStringLiteral("LabelCosto"));
    costo_->setFont(CarattereSans(8, true));
    costo_->setWordWrap(true);
    costo_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PosizionaTwips(costo_, 120, 240, 3705, 420);

    quote_ = new QTableWidget(kCategorie, 4, cornice);
    quote_->setObjectName(QStringLiteral("TabellaQuote"));
    quote_->setHorizontalHeaderLabels({QStringLiteral("PUNTI"), QStringLiteral("PROBABILITÀ"), QStringLiteral("1 SU"),
                                       QStringLiteral("ATTESE")});
    quote_->horizontalHeaderItem(1)->setToolTip(
        QStringLiteral("La probabilità, a ogni estrazione, che la colonna migliore del sistema faccia esattamente questi punti"));
    quote_->horizontalHeaderItem(2)->setToolTip(QStringLiteral("La stessa probabilità come \"una volta su tante estrazioni\""));
    quote_->horizontalHeaderItem(3)->setToolTip(
        QStringLiteral("Quante colonne vincono questa categoria in media a ogni estrazione"));
    quote_->verticalHeader()->hide();
    quote_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quote_->setSelectionMode(QAbstractItemView::NoSelection);
    quote_->setFocusPolicy(Qt::NoFocus);
    quote_->setFont(CarattereSans(7.5));
    quote_->horizontalHeader()->setFont(CarattereSans(7, true));
    quote_->horizontalHeader()->setMinimumSectionSize(10);
    quote_->verticalHeader()->setMinimumSectionSize(10);
    quote_->verticalHeader()->setDefaultSectionSize(16);
    quote_->horizontalHeader()->setFixedHeight(18);
    quote_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quote_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int larghezze[4] = {32, 72, 66, 77};
    for (int c = 0; c < 4; ++c) quote_->setColumnWidth(c, larghezze[c]);
    quote_->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < kCategorie; ++r)
        quote_->setItem(r, 0, Cella(QString::fromLatin1(NomeCategoria(kCategorie - 1 - r)), Qt::AlignCenter));
    PosizionaTwips(quote_, 120, 690, 3705, 1815);

    auto* nota = new QLabel(QStringLiteral("A ogni estrazione: la colonna migliore fa esattamente quei punti."), cornice);
    nota->setObjectName(QStringLiteral("LabelNotaQuote"));
    nota->setFont(CarattereSans(7));
    nota->setWordWrap(true);
    PosizionaTwips(nota, 120, 2535, 2280, 450);
    auto* calcola = NuovoPulsante(QStringLiteral("CALCOLA"), QStringLiteral("CommandButtonQuote"), cornice, 8.25, 2475, 2565,
                                  1350, 390, InvioPulsante::Ignora);
    calcola->setToolTip(QStringLiteral("Calcola esattamente le probabilità della colonna migliore"));
    connect(calcola, &QPushButton::clicked, this, [this] {
        ctx_.suoni.Click();
        CalcolaQuote();
    });
}

// Returns early while the frame is not built. The cost line is written whenever the frame exists,
// with "COLONNA" for a single column. Expected wins appear only when ProblemaColonne finds
// nothing. The probability columns are blanked unless colonneQuote_ still equals the grid's
// columns, so odds computed for an earlier system never stay beside a new one.
void Sistemi::MostraQuote() {
    if (!costo_ || !quote_) return;
    const ColonneSistema colonne = mostrato_.colonne > 0 ? ColonneDelSistema(mostrato_) : ColonneSistema{};
    const long long prezzo = PrezzoColonnaSalvato(ctx_.stato.cartellaProgramma);
    const long long n = static_cast<long long>(colonne.size());
    costo_->setText(n > 0 ? QStringLiteral("COSTO PER ESTRAZIONE: %1 %2 x %3 = %4")
                                .arg(Q(NumeroRaggruppato(n)), n == 1 ? QStringLiteral("COLONNA") : QStringLiteral("COLONNE"),
                                     Q(TestoEuro(prezzo)), Q(TestoEuro(CostoColonne(n, prezzo))))
                          : QStringLiteral("NESSUN SISTEMA NELLA GRIGLIA"));
    const bool valido = n > 0 && ProblemaColonne(colonne).empty();
    const auto attese = valido ? ColonneVincentiAttese(Gioco{}, Dimensioni(colonne)) : std::array<Frazione, kCategorie>{};
    if (colonne != colonneQuote_) colonneQuote_.clear();
    for (int r = 0; r < kCategorie; ++r) {
        const size_t c = static_cast<size_t>(kCategorie - 1 - r);
        quote_->setItem(r, 3, Cella(valido ? Q(TestoAtteso(attese[c])) : QString()));
        if (colonneQuote_.empty()) {
            quote_->setItem(r, 1, Cella(QString()));
            quote_->setItem(r, 2, Cella(QString()));
        }
    }
}

// Refreshes the frame first, then refuses an empty grid or columns ProblemaColonne rejects.
// CalcolaGaranzia runs in a progress window, and its fraction done is passed to the report.
// Without a table, only the refresh remains. Storing colonneQuote_ lets later MostraQuote calls
// keep these odds while the grid is unchanged.
void Sistemi::CalcolaQuote() {
    MostraQuote();
    const ColonneSistema colonne = mostrato_.colonne > 0 ? ColonneDelSistema(mostrato_) : ColonneSistema{};
    if (colonne.empty()) {
        ctx_.dialoghi.Messaggio("NELLA GRIGLIA NON C'E' NESSUNA COLONNA !\nSVILUPPA O CARICA PRIMA UN SISTEMA.",
                                "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    if (const std::string problema = ProblemaColonne(colonne); !problema.empty()) {
        ctx_.dialoghi.Messaggio(problema, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    std::optional<TabellaGaranzia> tabella;
    EseguiConAvanzamento(this, QStringLiteral("CALCOLO DELLE PROBABILITÀ..."), [&](const RapportoLavoro& rapporto) {
        tabella = CalcolaGaranzia(colonne, [&](double quota) { return rapporto(quota, {}); }, true);
    });
    if (!tabella) return;
    const auto quote = QuoteMiglioreColonna(Gioco{}, ConteggiPerQuote(*tabella));
    colonneQuote_ = colonne;
    for (int r = 0; r < kCategorie; ++r) {
        const Frazione& q = quote[static_cast<size_t>(kCategorie - 1 - r)];
        quote_->setItem(r, 1, Cella(Q(TestoPercentuale(q))));
        // A zero probability reads "mai". Otherwise TestoUnoSu's text is shown with its first five
        // characters dropped.
        quote_->setItem(r, 2, Cella(Q(q.Zero() ? std::string("mai") : TestoUnoSu(q).substr(5))));
    }
}

}  // namespace numerello
