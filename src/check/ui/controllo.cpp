#include "check/ui/controllo.h"

#include <QGuiApplication>

#include "check/controllo_vincite.h"
#include "check/ui/riquadro_conteggio.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {

QPushButton* Pulsante(const QString& testo, const QString& nome, int x, QWidget* genitore) {
    return NuovoPulsante(testo, nome, genitore, 8.25, x, 4560, 1185, 450, InvioPulsante::Ignora);
}

QLabel* Intestazione(const QString& testo, int x, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QStringLiteral("Intestazione_") + testo);
    l->setFont(CarattereSans(8.25, true));
    PosizionaTwips(l, x, 900, 1500, 240);
    return l;
}

}  // namespace

Controllo::Controllo(Contesto& contesto, Navigatore& navigatore, QWidget* parent)
    // A fixed frame with a caption and no system menu or close box: ESCI (or Escape) closes it.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      contesto_(contesto),
      lista_(new QListWidget(this)) {
    (void)navigatore;
    PreparaFinestra(this, QStringLiteral("Controllo"), 5175, 5130);

    static const char* const nomi[5] = {"Label3", "Label4", "Label5", "Label16", "Label15"};
    for (int i = 0; i < 5; ++i)
        conteggi_[static_cast<size_t>(i)] = RiquadroConteggio(this, QString::fromLatin1(kTitoliConteggi[i]),
                                                              QString::fromLatin1(nomi[i]), 90 + 1002 * i, 90, 990, 720);

    // The lines are "000003    10 20 30 ...": the numbers start under TROVATI.
    QFont fisso(QStringLiteral("DejaVu Sans Mono"));
    fisso.setPointSizeF(8.25);
    Intestazione(QStringLiteral("SCHEDINA"), 150, this);
    Intestazione(QStringLiteral("TROVATI"), 150 + QFontMetrics(fisso).horizontalAdvance(QStringLiteral("000000    ")) * 15,
                 this);
    lista_->setObjectName(QStringLiteral("List1"));
    lista_->setFont(fisso);
    lista_->setUniformItemSizes(true);
    PosizionaTwips(lista_, 90, 1155, 4995, 3270);

    auto* controlla = Pulsante(QStringLiteral("CONTROLLO"), QStringLiteral("CommandButton2"), 90, this);
    auto* stampa = Pulsante(QStringLiteral("STAMPA"), QStringLiteral("CommandButton1"), 1360, this);
    auto* azzera = Pulsante(QStringLiteral("RESET"), QStringLiteral("CommandButton3"), 2630, this);
    auto* esci = Pulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton4"), 3900, this);
    connect(controlla, &QPushButton::clicked, this, &Controllo::Controlla);
    connect(stampa, &QPushButton::clicked, this, &Controllo::Stampa);
    connect(azzera, &QPushButton::clicked, this, &Controllo::Azzera);
    connect(esci, &QPushButton::clicked, this, &QDialog::accept);
}

void Controllo::Controlla() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const StatoProgramma& s = contesto_.stato;
    const EsitoControllo esito = ControllaVincite(s.SistemaCorrente, s.EstrazioneCorrente.Numeri());
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(esito.colonne.size()));
    for (const auto& c : esito.colonne) righe << Q(RigaControllo(c));
    lista_->addItems(righe);
    const auto valori = esito.conteggi.Valori();
    for (size_t i = 0; i < 5; ++i) conteggi_[i]->setText(QString::number(valori[i]));
    QGuiApplication::restoreOverrideCursor();
}

void Controllo::Stampa() {
    const StatoProgramma& s = contesto_.stato;
    std::array<std::string, 5> testi;
    for (size_t i = 0; i < 5; ++i) testi[i] = S(conteggi_[i]->text());
    contesto_.stampante.Stampa(
        StampaControllo(s.EstrazioneCorrente.data, s.SistemaCorrente.dimensione, s.SistemaCorrente.colonne, testi));
}

void Controllo::Azzera() {
    for (auto* c : conteggi_) c->setText(QStringLiteral("0"));
    lista_->clear();
}

}  // namespace numerello
