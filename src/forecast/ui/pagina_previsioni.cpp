/*
 * The forecast page: a bar choosing draw D, a count box, and two lists sharing one place, the hits
 * list with its column heading and the library systems list, of which MostraElenco shows one.
 * PREVISIONE checks the count, opens the archive, computes and registers the forecast in the
 * program state, then fills the forecast label, the hits and the chance lines. STAMPA prints from
 * what the widgets show, and RIDOTTI hands the registered forecast to the systems window. SISTEMI
 * lists the library matrices for the typed count, and a click or Enter on one of them opens it.
 */
#include "forecast/ui/pagina_previsioni.h"

#include "common/testo_numeri.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"
#include "forecast/elenco_sistemi.h"
#include "forecast/previsione.h"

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

constexpr size_t kNumeriPerRiga = 9;

QPushButton* Pulsante(const QString& testo, const QString& nome, int x, int y, int w, int h, QWidget* genitore) {
    return NuovoPulsante(testo, nome, genitore, 9, x, y, w, h);
}
}  // namespace

PaginaPrevisioni::PaginaPrevisioni(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(5, ambiente, parent) {
    // The heading names the list on show: the hits, or the library systems.
    titoloElenco_ = Intestazione(QStringLiteral("USCITE"), QStringLiteral("Label35"), 165, 315 + 120, this);
    list3_ = new QListWidget(this);
    list3_->setObjectName(QStringLiteral("List3"));
    list3_->setAccessibleName(QStringLiteral("USCITE"));
    PosizionaTwips(list3_, 240, 600 + 120 + 255, 4095, 3930 - 120 - 255);
    list3_->setStyleSheet(QStringLiteral("color: #0030c0;"));
    // Every hit number takes three characters: a fixed-pitch face keeps them in columns, under
    // their column headings in the same face.
    QFont fisso(QStringLiteral("DejaVu Sans Mono"));
    fisso.setStyleHint(QFont::Monospace);
    fisso.setPointSizeF(9.75);
    list3_->setFont(fisso);
    colonneUscite_ = new QLabel(QString::fromLatin1(kIntestazioneUscite), this);
    colonneUscite_->setObjectName(QStringLiteral("IntestazioneUscite"));
    QFont fissoGrassetto = fisso;
    fissoGrassetto.setBold(true);
    colonneUscite_->setFont(fissoGrassetto);
    colonneUscite_->setStyleSheet(QStringLiteral("color: #0b2a5b; background: transparent;"));
    // The heading sits one row (255 twips) above the hits list and starts where the list's text
    // starts, past its frame, so its words stand over the columns RigaUscita builds.
    colonneUscite_->move(list3_->x() + list3_->frameWidth() + 4, list3_->y() - TwipsInPixel(255));
    colonneUscite_->adjustSize();
    list6_ = new QListWidget(this);
    list6_->setObjectName(QStringLiteral("List6"));
    list6_->setAccessibleName(QStringLiteral("SISTEMI DELLA LIBRERIA"));
    PosizionaTwips(list6_, 240, 600 + 120, 4095, 3735 - 120);
    list6_->setStyleSheet(QStringLiteral("color: #0030c0;"));
    // A line longer than the list (the one that says why it is empty) wraps, never scrolls sideways.
    list6_->setWordWrap(true);
    list6_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hits list shows first; MostraElenco swaps the two lists.
    list6_->hide();

    Intestazione(QStringLiteral("PREVISIONE"), QStringLiteral("Label52"), 4620, 315 + 120, this);
    previsione_ = new QLabel(this);
    previsione_->setObjectName(QStringLiteral("Label1_0"));
    PosizionaTwips(previsione_, 4680, 600 + 120, 4455, 2415);
    // The forecast's numbers in rows of nine, in columns: ninety fill ten rows.
    QFont carattereNumeri = fissoGrassetto;
    carattereNumeri.setPointSizeF(9);
    previsione_->setFont(carattereNumeri);
    previsione_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previsione_->setStyleSheet(QStringLiteral("background: transparent;"));

    perCaso_ = new QLabel(this);
    perCaso_->setObjectName(QStringLiteral("LabelPerCaso"));
    perCaso_->setFont(CarattereSans(7.5, true));
    perCaso_->setStyleSheet(QStringLiteral("color: #0b2a5b; background: transparent;"));
    perCaso_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    perCaso_->setWordWrap(true);
    perCaso_->setToolTip(QStringLiteral("Le estrazioni passate non cambiano le probabilità di quelle future"));
    PosizionaTwips(perCaso_, 4680, 3030, 4455, 600);

    label55_ = NuovaEtichettaLimite(QStringLiteral("Label55"), 9.75, this);
    PosizionaTwips(label55_, 4680, 3840, 2400, 300);
    hscroll5_ = new BarraFinestra(QStringLiteral("HScroll5"), true, label55_, Stato().cartellaProgramma, this);
    PosizionaTwips(hscroll5_, 4680, 4200, 2175, 240);
    // Every move of the bar is copied into InizioPrevisione at once.
    connect(hscroll5_, &BarraFinestra::limiteCambiato, this, [this](long v) { Stato().InizioPrevisione = v; });

    Intestazione(QStringLiteral("NUMERI NEL SISTEMA"), QStringLiteral("Label37"), 7155 - 300, 3645, this);
    numeri_ = new QLineEdit(QStringLiteral("25"), this);
    numeri_->setObjectName(QStringLiteral("Textbox1"));
    numeri_->setAccessibleName(QStringLiteral("NUMERI NEL SISTEMA"));
    PosizionaTwips(numeri_, 7560, 3900, 1140, 390);
    numeri_->setAlignment(Qt::AlignCenter);
    numeri_->setFont(CarattereSans(11, true));

    esci_ = Pulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton7"), 480, 4680, 1695, 600, this);
    ridotti_ = Pulsante(QStringLiteral("RIDOTTI"), QStringLiteral("CommandButton8"), 2400, 4680, 1815, 600, this);
    // ESCI and RIDOTTI work only while the systems list is on show; MostraElenco enables and
    // disables them together with it.
    esci_->setEnabled(false);
    ridotti_->setEnabled(false);
    auto* stampa = Pulsante(QStringLiteral("STAMPA"), QStringLiteral("CommandButton9"), 4560, 4815, 1395, 480, this);
    auto* previsione =
        Pulsante(QStringLiteral("PREVISIONE"), QStringLiteral("CommandButton10"), 6000, 4800, 1710, 480, this);
    auto* sistemi = Pulsante(QStringLiteral("SISTEMI"), QStringLiteral("CommandButton11"), 7785, 4815, 1395, 480, this);

    connect(previsione, &QPushButton::clicked, this, &PaginaPrevisioni::Previsione);
    connect(stampa, &QPushButton::clicked, this, &PaginaPrevisioni::Stampa);
    connect(ridotti_, &QPushButton::clicked, this, &PaginaPrevisioni::Ridotti);
    connect(sistemi, &QPushButton::clicked, this, &PaginaPrevisioni::Sistemi);
    connect(esci_, &QPushButton::clicked, this, &PaginaPrevisioni::Esci);
    // The row is passed on as it is. ApriSistema ignores a row with no name behind it, such as the
    // line saying the list is empty.
    connect(list6_, &QListWidget::itemClicked, this, [this](QListWidgetItem* voce) { ApriSistema(list6_->row(voce)); });
    // From the keyboard Enter opens the system under the cursor, as a click does.
    InvioEsegue(list6_, [this] {
        // currentRow is -1 when no line is current, and then nothing opens.
        if (list6_->currentRow() >= 0) ApriSistema(list6_->currentRow());
    });
    Scorciatoia(previsione, QKeySequence(Qt::ALT | Qt::Key_P));
    Scorciatoia(stampa, QKeySequence(Qt::CTRL | Qt::Key_P));
    Scorciatoia(sistemi, QKeySequence(Qt::ALT | Qt::Key_S));
    Scorciatoia(ridotti_, QKeySequence(Qt::ALT | Qt::Key_R));
    Scorciatoia(esci_, QKeySequence(Qt::ALT | Qt::Key_E));
}

void PaginaPrevisioni::MostraElenco(bool sistemi) {
    list3_->setVisible(!sistemi);
    colonneUscite_->setVisible(!sistemi);
    // The title takes the count as the box reads now, for example "SISTEMI DI 25 NUMERI".
    titoloElenco_->setText(sistemi ? QStringLiteral("SISTEMI DI %1 NUMERI").arg(LeggiNumero(S(numeri_->text())))
                                   : QStringLiteral("USCITE"));
    titoloElenco_->adjustSize();
    list6_->setVisible(sistemi);
    esci_->setEnabled(sistemi);
    ridotti_->setEnabled(sistemi);
}

void PaginaPrevisioni::Previsione() {
    Ctx().suoni.Click();
    // The count is checked before anything is cleared, so a count that is not a whole number from
    // 0 to 90 leaves the page as it was.
    const auto n = LeggiNumeriPrevisione(S(numeri_->text()));
    if (!n) {
        Ctx().dialoghi.Messaggio(kMessaggioNumeriPrevisione, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    MostraElenco(false);
    const long d = hscroll5_->value();
    list3_->clear();
    previsione_->clear();
    perCaso_->clear();

    ArchivioEstrazioni archivio(Stato().cartellaProgramma);
    // An archive that does not open leaves the page cleared and the program state untouched.
    if (const EsitoArchivio esito = archivio.Apri(); esito != EsitoArchivio::Ok) {
        Ctx().dialoghi.Messaggio(MessaggioArchivio(esito), "ATTENZIONE !!!", IconaMessaggio::Errore);
        return;
    }
    Stato().TotaleEstrazioni = archivio.Totale();
    const numerello::Previsione p = CalcolaPrevisione(archivio, d, *n);
    // Draw D is read while the archive is still open. It serves only to date the message about a
    // forecast shorter than asked.
    const Estrazione estrazioneD = archivio.LeggiEstrazione(d);
    archivio.Chiudi();

    // The forecast is registered before it is shown, so STAMPA and RIDOTTI work from this state:
    // the flags, ListaPrevisione and InizioPrevisione.
    RegistraPrevisione(Stato(), d, p);
    previsione_->setText(Q(TestoPrevisioneInRighe(p.numeri, kNumeriPerRiga)));
    for (const std::string& riga : p.uscite) list3_->addItem(Q(riga));
    QStringList perCaso;
    for (const std::string& riga : RigheUsciteAttese(p)) perCaso << Q(riga);
    perCaso_->setText(perCaso.join(QLatin1Char('\n')));
    if (!p.Completa())
        Ctx().dialoghi.Messaggio(MessaggioPrevisioneIncompleta(p, TestoData(estrazioneD)), "ATTENZIONE !!!",
                                 IconaMessaggio::Attenzione);
}

void PaginaPrevisioni::Stampa() {
    Ctx().suoni.Click();
    std::vector<std::string> uscite;
    // The printout takes what the page shows: the hits lines from the list, the label above the
    // bar and the count box as it reads now. The flags come from the last registered forecast.
    for (int i = 0; i < list3_->count(); ++i) uscite.push_back(S(list3_->item(i)->text()));
    Ctx().stampante.Stampa(
        StampaPrevisione(Stato().NumeriInGioco, S(label55_->text()), S(numeri_->text()), uscite));
}

void PaginaPrevisioni::Ridotti() {
    Ctx().suoni.Click();
    if (!ConsegnaAiSistemi(Stato())) {
        Ctx().dialoghi.Messaggio("NESSUNA PREVISIONE DA PASSARE AI SISTEMI:\nPREMI PRIMA PREVISIONE.",
                                 "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    Nav().ApriSistemi(window());
    // ConsegnaSistemi is emptied once ApriSistemi returns, so what it holds is there only during
    // that call.
    Stato().ConsegnaSistemi = {};
}

void PaginaPrevisioni::Sistemi() {
    MostraElenco(true);
    list6_->clear();
    nomiSistemi_.clear();
    const ElencoSistemi elenco = SistemiPerQuantita(Stato().cartellaProgramma, LeggiNumero(S(numeri_->text())));
    // nomiSistemi_ grows in step with the list rows, so row i opens nomiSistemi_[i]. The line
    // added for an empty list has no entry there.
    for (const VoceLibreria& s : elenco.sistemi) {
        nomiSistemi_.push_back(s.nome);
        list6_->addItem(Q(s.didascalia));
    }
    // An empty list says why; the line opens nothing (it has no system behind it).
    if (elenco.esito == EsitoLibreria::Ok && elenco.sistemi.empty())
        list6_->addItem(Q(NessunSistemaPrevisione(LeggiNumero(S(numeri_->text())))));
    Stato().SistemaCorrente.numeri.clear();
    Stato().SistemaCorrente.numeri.reserve(6000);
    Ctx().suoni.Click();
    // A missing or damaged index is told after the list is filled. An index without "STOP" still
    // has its lines listed.
    if (elenco.esito != EsitoLibreria::Ok)
        Ctx().dialoghi.Messaggio(MessaggioLibreria(elenco.esito), "ATTENZIONE !!!", IconaMessaggio::Attenzione);
}

void PaginaPrevisioni::Esci() {
    MostraElenco(false);
    Ctx().suoni.Click();
}

void PaginaPrevisioni::ApriSistema(int riga) {
    if (riga < 0 || riga >= static_cast<int>(nomiSistemi_.size())) return;
    // MatriceScelta and ModoPrevisione are set only for the ApriPresenti call and cleared once it
    // returns.
    Stato().MatriceScelta = nomiSistemi_[static_cast<size_t>(riga)];
    Stato().ModoPrevisione = true;
    Nav().ApriPresenti(window(), true);
    Stato().MatriceScelta.clear();
    Stato().ModoPrevisione = false;
}

void PaginaPrevisioni::Carica(long totale) {
    // InizioPrevisione is copied from the bar after Imposta, so the state and the bar agree once
    // the page is loaded.
    hscroll5_->Imposta(totale, InizioDal(totale));
    Stato().InizioPrevisione = hscroll5_->value();
}

}  // namespace numerello
