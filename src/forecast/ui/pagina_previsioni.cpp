#include "forecast/ui/pagina_previsioni.h"

#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
QLabel* Intestazione(const QString& testo, const QString& nome, int x, int y, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    l->setFont(CarattereSans(9.75, true));
    l->setStyleSheet(QStringLiteral("color: #0b2a5b; background: transparent;"));
    l->move(TwipsInPixel(x), TwipsInPixel(y));
    l->adjustSize();
    return l;
}

QPushButton* Pulsante(const QString& testo, const QString& nome, int x, int y, int w, int h, QWidget* genitore) {
    auto* b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    b->setFont(CarattereSans(9, true));
    PosizionaTwips(b, x, y, w, h);
    return b;
}
}  // namespace

PaginaPrevisioni::PaginaPrevisioni(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(5, ambiente, parent) {
    Intestazione(QStringLiteral("USCITE"), QStringLiteral("Label35"), 165, 315 + 120, this);
    list3_ = new QListWidget(this);
    list3_->setObjectName(QStringLiteral("List3"));
    PosizionaTwips(list3_, 240, 600 + 120, 4095, 3930 - 120);
    list3_->setStyleSheet(QStringLiteral("color: #0030c0;"));
    list6_ = new QListWidget(this);
    list6_->setObjectName(QStringLiteral("List6"));
    PosizionaTwips(list6_, 240, 600 + 120, 4095, 3735 - 120);
    list6_->setStyleSheet(QStringLiteral("color: #0030c0;"));
    list6_->hide();

    Intestazione(QStringLiteral("PREVISIONE"), QStringLiteral("Label52"), 4620, 315 + 120, this);
    previsione_ = new QLabel(this);
    previsione_->setObjectName(QStringLiteral("Label1_0"));
    PosizionaTwips(previsione_, 4680, 600 + 120, 4455, 2415);
    previsione_->setFont(CarattereSans(9.75, true));
    previsione_->setWordWrap(true);
    previsione_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previsione_->setStyleSheet(QStringLiteral("background: transparent;"));

    label55_ = NuovaEtichettaLimite(QStringLiteral("Label55"), 9.75, this);
    PosizionaTwips(label55_, 4680, 3840, 2400, 300);
    hscroll5_ = new BarraFinestra(QStringLiteral("HScroll5"), true, label55_, Stato().cartellaProgramma, this);
    PosizionaTwips(hscroll5_, 4680, 4200, 2175, 240);
    connect(hscroll5_, &BarraFinestra::limiteCambiato, this, [this](long v) { Stato().InizioPrevisione = v; });

    Intestazione(QStringLiteral("NUMERI NEL SISTEMA"), QStringLiteral("Label37"), 7155 - 300, 3645, this);
    numeri_ = new QLineEdit(QStringLiteral("25"), this);
    numeri_->setObjectName(QStringLiteral("Textbox1"));
    PosizionaTwips(numeri_, 7560, 3900, 1140, 390);
    numeri_->setAlignment(Qt::AlignCenter);
    numeri_->setFont(CarattereSans(11, true));

    Pulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton7"), 480, 4680, 1695, 600, this)->setEnabled(false);
    Pulsante(QStringLiteral("RIDOTTI"), QStringLiteral("CommandButton8"), 2400, 4680, 1815, 600, this)
        ->setEnabled(false);
    Pulsante(QStringLiteral("STAMPA"), QStringLiteral("CommandButton9"), 4560, 4815, 1395, 480, this);
    Pulsante(QStringLiteral("PREVISIONE"), QStringLiteral("CommandButton10"), 6000, 4800, 1710, 480, this);
    Pulsante(QStringLiteral("SISTEMI"), QStringLiteral("CommandButton11"), 7785, 4815, 1395, 480, this);
}

void PaginaPrevisioni::Carica(long totale) {
    hscroll5_->Imposta(totale, InizioDal(totale));
    Stato().InizioPrevisione = hscroll5_->value();
}

}  // namespace numerello
