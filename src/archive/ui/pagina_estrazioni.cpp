#include "archive/ui/pagina_estrazioni.h"

#include "archive/importa_archivio.h"
#include "archive/inserimento_estrazione.h"
#include "archive/salva_estrazione.h"
#include "archive/sfoglia_archivio.h"
#include "archive/ui/dialoghi_fuori_griglia.h"
#include "archive/ui/form18.h"
#include "archive/ui/pagina_sestine.h"
#include "archive/ui/pannello_importazione.h"
#include "common/ui/barra.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"

#include <QTimer>

namespace numerello {

namespace {
QLabel* Didascalia(const QString& testo, const QString& nome, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    l->setFont(CarattereSans(9.75, true));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: #0b2a5b; background: transparent;"));
    return l;
}

// The entry loop asks through the entry window and shows every number in the grid.
class FonteForm18 : public FonteNumeri {
public:
    FonteForm18(QWidget* genitore, Griglia* griglia) : finestra_(genitore), griglia_(griglia) {}
    std::optional<double> ChiediNumero(int) override { return finestra_.Chiedi(); }
    void MostraNumero(int posizione, int valore) override {
        griglia_->ImpostaTesto(1, posizione, QString::number(valore));
    }

private:
    FORM18 finestra_;
    Griglia* griglia_;
};

// The frame of SALVA's strip that shows the tick: only after a write.
constexpr int kCellaSpunta = 6;

QString StileGriglia(bool daSalvare) {
    return QStringLiteral("QTableView { background: %1; gridline-color: #9aa3b5; selection-background-color: #1f4e9c;"
                          " selection-color: white; }")
        .arg(daSalvare ? QStringLiteral("#fff2b3") : QStringLiteral("white"));
}

std::string TestoNumeri(const NumeriEstrazione& n) {
    std::string t;
    for (int k = 1; k <= 6; ++k) t += (k > 1 ? "  " : "") + std::to_string(n[k]);
    t += "    Jolly " + std::to_string(n[7]);
    t += "    SuperStar " + (n[8] ? std::to_string(n[8]) : std::string("-"));
    return t;
}

// High on the page: the number-entry window opens in the middle of the screen and must not hide
// the row where each accepted number appears.
constexpr int kGrigliaX = 2190, kGrigliaY = 780;
constexpr int kGrigliaL = 1200 + 8 * 450 + 45, kGrigliaA = 270 + 400 + 45;
}  // namespace

PaginaEstrazioni::PaginaEstrazioni(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(6, ambiente, parent) {
    grid5_ = new Griglia(this);
    grid5_->setObjectName(QStringLiteral("Grid5"));
    grid5_->setAccessibleName(QStringLiteral("ESTRAZIONE"));
    grid5_->ImpostaColonne(9);
    grid5_->ImpostaRighe(2);
    grid5_->ImpostaLarghezzaColonna(0, 1200);
    for (int c = 1; c <= 8; ++c) grid5_->ImpostaLarghezzaColonna(c, 450);
    for (int c = 0; c <= 8; ++c) grid5_->ImpostaAllineamentoColonna(c, Qt::AlignCenter);
    grid5_->ImpostaAltezzaRiga(0, 270);
    grid5_->ImpostaAltezzaRiga(1, 400);
    const CelleEstrazione intestazioni = IntestazioniSestine(true);
    for (int c = 0; c <= 8; ++c) grid5_->ImpostaTesto(0, c, Q(intestazioni[c]));
    // A narrow face: the columns of 450 twips must hold "Jolly" and two-digit numbers in bold.
    QFont carattere(QStringLiteral("Liberation Sans"));
    carattere.setPointSizeF(8.25);
    carattere.setBold(true);
    grid5_->setFont(carattere);
    grid5_->setTextElideMode(Qt::ElideNone);
    grid5_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid5_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PosizionaTwips(grid5_, kGrigliaX, kGrigliaY, kGrigliaL, kGrigliaA);

    vscroll1_ = new QScrollBar(Qt::Vertical, this);
    vscroll1_->setObjectName(QStringLiteral("VScroll1"));
    vscroll1_->setRange(1, 1);
    vscroll1_->setSingleStep(1);
    vscroll1_->setPageStep(1);
    BarraDaTastiera(vscroll1_, QStringLiteral("SCORRI LE ESTRAZIONI"));
    PosizionaTwips(vscroll1_, kGrigliaX + kGrigliaL, kGrigliaY, 255, kGrigliaA);
    connect(vscroll1_, &QScrollBar::valueChanged, this, &PaginaEstrazioni::Aggiorna);

    // Under the grid: the date on the left, the two commands on the right, each with its caption.
    constexpr int kRiga = kGrigliaY + kGrigliaA + 1200;
    auto* data = Didascalia(QStringLiteral("DATA"), QStringLiteral("Label_Data"), this);
    PosizionaTwips(data, kGrigliaX, kRiga, 1800, 300);
    textbox2_ = new QLineEdit(this);
    textbox2_->setObjectName(QStringLiteral("textbox2"));
    textbox2_->setFont(CarattereSans(10, true));
    textbox2_->setAlignment(Qt::AlignCenter);
    PosizionaTwips(textbox2_, kGrigliaX, kRiga + 330, 1800, 420);
    textbox2_->setAccessibleName(QStringLiteral("DATA"));

    constexpr int kNuovaX = 4560, kSalvaX = kGrigliaX + kGrigliaL + 255 - 990;
    nuova_ = Animazioni().Crea(PulsanteAnimazione::Nuova, this);
    nuova_->setObjectName(QStringLiteral("Animazione_Nuova"));
    nuova_->move(TwipsInPixel(kNuovaX), TwipsInPixel(kRiga));
    auto* didascaliaNuova = Didascalia(QStringLiteral("NUOVA ESTRAZIONE"), QStringLiteral("Label_Nuova"), this);
    PosizionaTwips(didascaliaNuova, kNuovaX - 600, kRiga + 870, 1350 + 1200, 300);
    connect(nuova_, &PulsanteAnimato::rilasciato, this, &PaginaEstrazioni::NuovaEstrazione);

    salva_ = Animazioni().Crea(PulsanteAnimazione::Salva, this);
    salva_->setObjectName(QStringLiteral("Animazione_Salva"));
    salva_->move(TwipsInPixel(kSalvaX), TwipsInPixel(kRiga));
    auto* didascaliaSalva = Didascalia(QStringLiteral("SALVA"), QStringLiteral("Label_Salva"), this);
    PosizionaTwips(didascaliaSalva, kSalvaX - 300, kRiga + 870, 990 + 600, 300);
    connect(salva_, &PulsanteAnimato::rilasciato, this, &PaginaEstrazioni::Salva);
    connect(salva_, &PulsanteAnimato::mosso, this, [this] { Ctx().suoni.Click(); });
    Scorciatoia(nuova_, QKeySequence(Qt::CTRL | Qt::Key_N));
    Scorciatoia(salva_, QKeySequence(Qt::CTRL | Qt::Key_S));

    // Under the captions: IMPORTA, AGGIORNA, ANNULLA IMPORTAZIONE. After an import every page follows
    // the new count as after a save, with both browsers on the newest draw.
    auto* importazione = new PannelloImportazione(Ctx(), this);
    PosizionaTwips(importazione, kGrigliaX, kRiga + 1500, kGrigliaL + 255, 420);
    connect(importazione, &PannelloImportazione::archivioCambiato, this, [this](long n) {
        if (sestine_) sestine_->MostraRecord(n, n);
        MostraRecord(n, n);
        emit archivioCambiato(n);
    });

    command1_ = new QPushButton(QStringLiteral("converti"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setVisible(false);
    connect(command1_, &QPushButton::clicked, this, &PaginaEstrazioni::Converti);
}

void PaginaEstrazioni::Carica(long totale) { MostraRecord(totale, totale); }

void PaginaEstrazioni::MostraRecord(long massimo, long record) {
    if (PortaBarra(vscroll1_, massimo, record)) Aggiorna();
}

void PaginaEstrazioni::Mostrata() {
    // The number under "VI" stays the one read: the SuperStar is not copied over it.
    nuova_->MostraRiposo();
    salva_->MostraRiposo();
    // Other pages pass their draws through the current draw: the row never shows a date beside
    // numbers that are not that draw's, and the typed numbers come back.
    MostraRiga();
}

void PaginaEstrazioni::Segna(bool daSalvare) {
    grid5_->setStyleSheet(StileGriglia(daSalvare));
    grid5_->setToolTip(daSalvare ? QStringLiteral("Numeri inseriti con NUOVA ESTRAZIONE e non ancora salvati: "
                                                  "SALVA li scrive con la data della casella DATA.")
                                 : QString());
}

void PaginaEstrazioni::MostraNumeriDaSalvare(const NumeriEstrazione& numeri) {
    Segna(true);
    const CelleEstrazione celle = CelleDi(Estrazione{{}, numeri});
    grid5_->ImpostaTesto(1, 0, SegnoDaSalvare());
    for (int c = 1; c <= 8; ++c) grid5_->ImpostaTesto(1, c, Q(celle[c]));
}

void PaginaEstrazioni::MostraRiga() {
    if (daSalvare_) {
        Stato().EstrazioneCorrente.ImpostaNumeri(*daSalvare_);
        MostraNumeriDaSalvare(*daSalvare_);
        return;
    }
    Segna(false);
    const VistaEstrazione vista = AggiornaEstrazioni(Stato(), vscroll1_->value());
    for (int c = 0; c <= 8; ++c) grid5_->ImpostaTesto(1, c, vista.letta ? Q(vista.celle[c]) : QString());
    grid5_->ImpostaCellaCorrente(1, 8);
}

void PaginaEstrazioni::Aggiorna() {
    const VistaEstrazione vista = AggiornaEstrazioni(Stato(), vscroll1_->value());
    if (!vista.letta) return;
    textbox2_->setText(Q(vista.data));
    if (daSalvare_) {
        // The bar picks the date to save the typed numbers under; they stay in the row.
        Stato().EstrazioneCorrente.ImpostaNumeri(*daSalvare_);
        return;
    }
    Segna(false);
    for (int c = 0; c <= 8; ++c) grid5_->ImpostaTesto(1, c, Q(vista.celle[c]));
    grid5_->ImpostaCellaCorrente(1, 8);
}

void PaginaEstrazioni::NuovaEstrazione() {
    Ctx().suoni.Click();
    salva_->MostraRiposo();
    // The row holds the entry from its first number: no date stands beside it.
    Segna(true);
    for (int c = 0; c <= 8; ++c) grid5_->ImpostaTesto(1, c, c == 0 ? QStringLiteral("NUOVA") : QString());
    FonteForm18 fonte(this, grid5_);
    const EsitoInserimento esito = InserisciEstrazione(Stato().EstrazioneCorrente, fonte);
    if (esito.completa) daSalvare_ = Stato().EstrazioneCorrente.Numeri();
    // A cancelled entry leaves everything as it was, the numbers typed before included.
    MostraRiga();
}

void PaginaEstrazioni::Salva() {
    // No tick while a question is open: the button rests until the draw is written.
    Animazioni().FermaTutti();
    salva_->MostraRiposo();
    DialoghiFuoriGriglia dialoghi(Ctx().dialoghi, grid5_);
    const bool digitati = daSalvare_.has_value();
    const NumeriEstrazione numeri = digitati ? *daSalvare_ : Stato().EstrazioneCorrente.Numeri();
    const std::string data = S(textbox2_->text());
    // Before any question the row shows exactly the numbers about to be written.
    MostraNumeriDaSalvare(numeri);
    const std::string motivo = MotivoNonSalvabile(data, numeri);
    if (!motivo.empty()) {
        dialoghi.Messaggio(motivo, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        MostraRiga();
        return;
    }
    if (!digitati &&
        !dialoghi.ChiediSiNo("I NUMERI DA SALVARE NON SONO STATI INSERITI CON NUOVA ESTRAZIONE !!!\n"
                             "Sono quelli dell'ultima estrazione letta dal programma:\n\n" +
                                 TestoNumeri(numeri) + "\n\nLI SALVO CON LA DATA " + *DataDaSalvare(data) + " ?",
                             "ATTENZIONE !", IconaMessaggio::Domanda)) {
        MostraRiga();
        return;
    }
    Stato().EstrazioneCorrente.ImpostaNumeri(numeri);
    const EsitoSalvataggio esito = SalvaEstrazione(Stato(), data, dialoghi);
    if (!esito.Riuscito()) {
        MostraRiga();
        return;
    }
    daSalvare_.reset();
    // This page last, so that the current draw and the date box end on the draw just saved.
    if (sestine_) sestine_->MostraRecord(esito.totale, esito.record);
    MostraRecord(esito.totale, esito.record);
    salva_->MostraCella(kCellaSpunta);
    QTimer::singleShot(1500, salva_, [this] {
        if (!Animazioni().Stati().Stato(PulsanteAnimazione::Salva).attivo) salva_->MostraRiposo();
    });
    emit archivioCambiato(esito.totale);
}

void PaginaEstrazioni::Converti() {
    DialoghiFuoriGriglia dialoghi(Ctx().dialoghi, grid5_);
    const EsitoImportazione esito = ImportaArchivioTesto(Stato().cartellaProgramma, dialoghi);
    if (const auto data = AdattaData(S(textbox2_->text()))) Stato().EstrazioneCorrente.data = *data;
    if (esito.fileMancante) {
        dialoghi.Messaggio("MANCA IL FILE archivio.txt NELLA CARTELLA DEL PROGRAMMA !!!\n"
                                 "Nessuna estrazione e' stata importata.",
                                 "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    if (esito.rinuncia) return;
    if (esito.esito != EsitoArchivio::Ok)
        dialoghi.Messaggio(MessaggioImportazione(esito), "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    else if (esito.valoriIgnorati > 0)
        dialoghi.Messaggio("IMPORTATE " + std::to_string(esito.recordScritti) + " ESTRAZIONI.\n" +
                                     std::to_string(esito.valoriIgnorati) +
                                     " righe oltre la prima estrazione dell'archivio non sono state importate.",
                                 "ATTENZIONE !!!", IconaMessaggio::Informazione);
    // The import may have written records anywhere up to 1428: both browsers read the file again.
    ArchivioEstrazioni archivio(Stato().cartellaProgramma);
    if (archivio.Apri() != EsitoArchivio::Ok) return;
    const long n = archivio.Totale();
    archivio.Chiudi();
    Stato().TotaleEstrazioni = n;
    if (sestine_) sestine_->MostraRecord(n, sestine_->VScroll3()->value());
    MostraRecord(n, vscroll1_->value());
    emit archivioCambiato(n);
}

}  // namespace numerello
