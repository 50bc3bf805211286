/*
 * A modal dialog that shows an import plan and lets the player choose, for each conflict, which
 * draw to keep. The table has up to three sections, each under a heading row: conflicts with one
 * combo box each, new draws, and refused rows. AggiornaConteggi rebuilds the counts line from the
 * dialog's own copy of the plan after every choice. ANNULLA is the default button. The caller
 * reads the plan, with the player's choices, through Piano() once the dialog ends.
 */
#include "archive/ui/finestra_piano.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "common/ui/twips_qt.h"

namespace numerello {

namespace {

// Column indices of the table; kColonne is their count, 4.
enum Colonna { kData, kArchivio, kFile, kEsito, kColonne };

QString Numeri(const NumeriEstrazione& n) {
    // The draw without its date, its two-character fields kept so that the columns line up.
    return Q(TestoEstrazione("", n).substr(3));
}

// Only ItemIsEnabled is set, so cells can't be selected or edited.
QTableWidgetItem* Cella(const QString& testo, const QColor& fondo = QColor()) {
    auto* c = new QTableWidgetItem(testo);
    c->setFlags(Qt::ItemIsEnabled);
    if (fondo.isValid()) c->setBackground(fondo);
    return c;
}

// Button style: %1 and %2 are the top and bottom colours of the vertical gradient.
QString StileBottone(const char* chiaro, const char* scuro) {
    return QStringLiteral("QPushButton { color: #0e2245; font-weight: bold; border: 1px solid #56657a; border-radius: 4px;"
                          " padding: 4px 18px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
                          "QPushButton:disabled { color: #8a8f98; background: #d8d8d8; border-color: #a8a8a8; }"
                          "QPushButton:focus { border: 2px solid #0e2245; }")
        .arg(QLatin1String(chiaro), QLatin1String(scuro));
}

}  // namespace

// The plan is taken by value and moved in; edits to it never reach the caller's object.
FinestraPiano::FinestraPiano(PianoImportazione piano, const QString& origine, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), piano_(std::move(piano)) {
    setObjectName(QStringLiteral("FinestraPiano"));
    setWindowTitle(QStringLiteral("IMPORTAZIONE DELLE ESTRAZIONI"));
    setModal(true);
    setFont(CarattereSans(8.25, true));
    setAutoFillBackground(true);
    QPalette grigio = palette();
    grigio.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grigio);
    resize(DimensioneTwips(11400, 7200));

    auto* fonte = new QLabel(QStringLiteral("DA: ") + origine, this);
    fonte->setObjectName(QStringLiteral("Origine"));
    fonte->setWordWrap(true);
    fonte->setTextInteractionFlags(Qt::TextSelectableByMouse);

    conteggi_ = new QLabel(this);
    conteggi_->setObjectName(QStringLiteral("Conteggi"));
    conteggi_->setFont(CarattereSans(9.75, true));
    conteggi_->setStyleSheet(QStringLiteral("QLabel { color: #0b2a5b; background: #f2f2ea; border: 1px solid #8c8c8c; padding: 6px; }"));

    tabella_ = new QTableWidget(this);
    tabella_->setObjectName(QStringLiteral("TabellaPiano"));
    tabella_->setAccessibleName(QStringLiteral("ESTRAZIONI DA IMPORTARE"));
    tabella_->setTabKeyNavigation(false);  // Tab leaves the table, the arrows move inside it
    tabella_->setColumnCount(kColonne);
    tabella_->setHorizontalHeaderLabels({QStringLiteral("DATA"), QStringLiteral("NELL'ARCHIVIO"),
                                         QStringLiteral("NEL FILE"), QStringLiteral("ESITO")});
    tabella_->verticalHeader()->setVisible(false);
    tabella_->setSelectionMode(QAbstractItemView::NoSelection);
    tabella_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    tabella_->setWordWrap(false);
    tabella_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed height of the table font's height plus 8 pixels.
    tabella_->verticalHeader()->setDefaultSectionSize(tabella_->fontMetrics().height() + 8);
    tabella_->horizontalHeader()->setFont(CarattereSans(8.25, true));

    const QColor fondoSezione(0x1d, 0x3b, 0x6e), fondoConflitto(0xff, 0xf1, 0xc8), fondoRifiutata(0xf6, 0xd8, 0xd8);
    // A heading row is one white-on-dark-blue cell spanning all four columns.
    auto sezione = [&](const QString& titolo) {
        const int r = tabella_->rowCount();
        tabella_->insertRow(r);
        auto* c = Cella(titolo, fondoSezione);
        c->setForeground(Qt::white);
        c->setFont(CarattereSans(8.25, true));
        tabella_->setItem(r, 0, c);
        tabella_->setSpan(r, 0, 1, kColonne);
    };
    // Rows are added once, all together: a first import may list thousands of draws.
    tabella_->setUpdatesEnabled(false);
    if (!piano_.conflitti.empty()) {
        sezione(QStringLiteral("CONFLITTI: la stessa data con altri numeri (%1) - scegliere quali tenere")
                    .arg(piano_.conflitti.size()));
        // Each combo box writes to the conflict at its own index i. This holds because
        // piano_.conflitti is never resized after the table is built.
        for (size_t i = 0; i < piano_.conflitti.size(); ++i) {
            const Conflitto& c = piano_.conflitti[i];
            const int r = tabella_->rowCount();
            tabella_->insertRow(r);
            tabella_->setItem(r, kData, Cella(Q(TestoDataArchivio(c.file.data)), fondoConflitto));
            tabella_->setItem(r, kArchivio, Cella(Numeri(c.archivio.numeri), fondoConflitto));
            tabella_->setItem(r, kFile, Cella(Numeri(c.file.numeri), fondoConflitto));
            auto* scelta = new QComboBox(tabella_);
            scelta->setObjectName(QStringLiteral("SceltaConflitto%1").arg(i));
            scelta->addItems({QStringLiteral("TIENI L'ARCHIVIO"), QStringLiteral("PRENDI IL FILE")});
            // The combo box starts from the plan's current choice: index 1 means the file's draw.
            scelta->setCurrentIndex(c.prendiFile ? 1 : 0);
            connect(scelta, &QComboBox::currentIndexChanged, this, [this, i](int indice) {
                piano_.conflitti[i].prendiFile = indice == 1;
                AggiornaConteggi();
            });
            tabella_->setCellWidget(r, kEsito, scelta);
            scelte_.push_back(scelta);
        }
    }
    if (!piano_.nuove.empty()) {
        sezione(QStringLiteral("NUOVE ESTRAZIONI (%1), in ordine di data").arg(piano_.nuove.size()));
        const int prima = tabella_->rowCount();
        // All rows for new draws are added with one setRowCount rather than one insertRow each.
        tabella_->setRowCount(prima + static_cast<int>(piano_.nuove.size()));
        for (size_t i = 0; i < piano_.nuove.size(); ++i) {
            const RigaRisultati& n = piano_.nuove[i];
            const int r = prima + static_cast<int>(i);
            // The first nuoveNelMezzo rows are marked as filling a gap, since the new draws are
            // listed oldest first. With nuoveNelMezzo 2, rows 0 and 1 read "NUOVA, AL SUO POSTO".
            // With no readable newest archive date, none are marked.
            const bool nelMezzo = !piano_.ultimaDataArchivio.empty() && i < static_cast<size_t>(piano_.nuoveNelMezzo);
            tabella_->setItem(r, kData, Cella(Q(TestoDataArchivio(n.data))));
            tabella_->setItem(r, kArchivio, Cella(QString()));
            tabella_->setItem(r, kFile, Cella(Numeri(n.numeri)));
            tabella_->setItem(r, kEsito, Cella(nelMezzo ? QStringLiteral("NUOVA, AL SUO POSTO") : QStringLiteral("NUOVA")));
        }
    }
    if (piano_.rifiutateTotali > 0) {
        // The heading counts rifiutateTotali, while one row is listed for each entry of rifiutate.
        sezione(QStringLiteral("RIGHE RIFIUTATE (%1): non vengono importate").arg(piano_.rifiutateTotali));
        for (const RigaRifiutata& f : piano_.rifiutate) {
            const int r = tabella_->rowCount();
            tabella_->insertRow(r);
            tabella_->setItem(r, kData, Cella(QStringLiteral("riga %1").arg(f.riga), fondoRifiutata));
            tabella_->setItem(r, kArchivio, Cella(Q(f.motivo), fondoRifiutata));
            // The reason spans the three columns after the row number.
            tabella_->setSpan(r, kArchivio, 1, kColonne - 1);
        }
    }
    tabella_->setUpdatesEnabled(true);
    // The columns fit a date and a whole draw in the table's fixed-pitch face.
    const QFontMetrics misura(tabella_->font());
    // Widths come from sample texts of the widest date and draw in the fixed-pitch face, plus
    // padding.
    tabella_->setColumnWidth(kData, misura.horizontalAdvance(QStringLiteral("00MMM0000")) + 24);
    const int larghezzaNumeri = misura.horizontalAdvance(QStringLiteral("00 00 00 00 00 00  J 00  S 00")) + 16;
    tabella_->setColumnWidth(kArchivio, larghezzaNumeri);
    tabella_->setColumnWidth(kFile, larghezzaNumeri);
    tabella_->horizontalHeader()->setStretchLastSection(true);
    // The last column fits the first combo box; without conflicts it only stretches.
    if (!scelte_.empty()) tabella_->setColumnWidth(kEsito, scelte_.front()->sizeHint().width() + 8);

    conferma_ = new QPushButton(QStringLiteral("CONFERMA"), this);
    conferma_->setObjectName(QStringLiteral("Conferma"));
    conferma_->setStyleSheet(StileBottone("#fff3c4", "#e0ad3c"));
    annulla_ = new QPushButton(QStringLiteral("ANNULLA"), this);
    annulla_->setObjectName(QStringLiteral("Annulla"));
    annulla_->setStyleSheet(StileBottone("#ffffff", "#c8ccd4"));
    // Enter cancels, so importing takes a deliberate click on CONFERMA.
    annulla_->setDefault(true);
    connect(conferma_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(conferma_);
    pulsanti->addSpacing(24);
    pulsanti->addWidget(annulla_);
    pulsanti->addStretch();
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(fonte);
    colonna->addWidget(conteggi_);
    colonna->addWidget(tabella_, 1);
    colonna->addLayout(pulsanti);
    AggiornaConteggi();
}

// The counts are rebuilt from piano_ after each choice. A plan with 1200 draws and 3 new gives
// "ARCHIVIO: 1200 estrazioni, l'ultima del ..." on the first line and "NUOVE: 3" on the second.
void FinestraPiano::AggiornaConteggi() {
    QString testo = QStringLiteral("ARCHIVIO: %1 estrazioni").arg(piano_.totaleArchivio);
    if (!piano_.ultimaDataArchivio.empty()) testo += QStringLiteral(", l'ultima del ") + Q(piano_.ultimaDataArchivio);
    testo += QStringLiteral("\nNUOVE: %1").arg(piano_.nuove.size());
    if (piano_.nuoveNelMezzo > 0) testo += QStringLiteral(" (%1 al loro posto per data)").arg(piano_.nuoveNelMezzo);
    testo += QStringLiteral("     GIA' PRESENTI: %1     CONFLITTI: %2 (sostituiti: %3)     RIGHE RIFIUTATE: %4")
                 .arg(piano_.giaPresenti)
                 .arg(piano_.conflitti.size())
                 .arg(piano_.Sostituite())
                 .arg(piano_.rifiutateTotali);
    conteggi_->setText(testo);
    // CONFERMA turns off whenever NienteDaScrivere() holds for the current choices.
    conferma_->setEnabled(!piano_.NienteDaScrivere());
}

// Returns a copy that includes the prendiFile choices made in the combo boxes.
PianoImportazione FinestraPiano::Piano() const { return piano_; }

}  // namespace numerello
