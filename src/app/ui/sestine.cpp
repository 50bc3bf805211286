/*
 * Builds and runs the main window: a fixed-size frame with a header of a logo, an exit picture and
 * three animated buttons (settings F2, help F1, exit Ctrl+Q), and below it a tab set of seven
 * pages that all share one AmbienteFinestra made from the context, the animation controller and a
 * navigator. The constructor builds the pages that Carica then fills with the draw count read from
 * the archive. Avvia shows the window and builds the settings window once. Page changes,
 * activation and close requests are passed on to the pages, the animations and Esci, which ends
 * the application.
 */
#include "app/ui/sestine.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "app/avvio.h"
#include "app/ui/help.h"
#include "app/ui/navigatore_programma.h"
#include "app/ui/pagina_combinazioni.h"
#include "app/ui/pagina_sistemi.h"
#include "app/ui/schede.h"
#include "app/ui/setup.h"
#include "archive/ui/pagina_estrazioni.h"
#include "archive/ui/pagina_sestine.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"
#include "forecast/ui/pagina_previsioni.h"
#include "search/stampe.h"
#include "search/ui/pagina_ricerche.h"
#include "stats/ui/barra_finestra.h"
#include "stats/ui/pagina_statistiche.h"

namespace numerello {

namespace {
// Captions in tab order: index i names pagine[i] and picks linguetta<i>.png, so this table, the
// page array and the loop bound of 7 must stay the same length and order.
const char* const kDidascalie[7] = {"SESTINE",    "RICERCHE", "STATISTICHE", "COMBINAZIONI",
                                     "SISTEMI", "PREVISIONI", "ESTRAZIONI"};

}  // namespace

// Members are built in the header's declaration order. animazioni_ and navigatore_ come before
// ambiente_, so the references ambiente_ takes are already built. Moving those fields below it
// would hand ambiente_ unbuilt objects.
Sestine::Sestine(Contesto& contesto, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      contesto_(contesto),
      navigatore_(std::make_unique<NavigatoreProgramma>(contesto)),
      ambiente_{contesto, animazioni_, *navigatore_},
      sfondo_(QStringLiteral(":/immagini/sfondo.png")) {
    setObjectName(QStringLiteral("Sestine"));
    setWindowTitle(QStringLiteral("Numerello v.3.00 2009"));
    // The size is fixed because the header and the pages are placed at absolute twips positions
    // inside it.
    setFixedSize(DimensioneTwips(9495, 6735));
    animazioni_.RegistraSfondo(this);

    CostruisciIntestazione();

    schede_ = new Schede(this);
    // The tab area starts at 1080 twips, just under the logo, which ends at 45 + 960 = 1005. It
    // reaches 1080 + 5625 = 6705, inside the 6735 height.
    PosizionaTwips(schede_, 0, 1080, 9480, 5625);
    auto* paginaSestine = new PaginaSestine(ambiente_);
    auto* paginaEstrazioni = new PaginaEstrazioni(ambiente_);
    // A save on the ESTRAZIONI page moves the SESTINE browser too.
    paginaEstrazioni->ImpostaPaginaSestine(paginaSestine);
    // After a save or an import every range bar of every page reaches the new last draw.
    connect(paginaEstrazioni, &PaginaEstrazioni::archivioCambiato, this, [this](long n) {
        // findChildren searches the whole widget tree when the signal arrives, so it reaches the
        // bars of every page, not only the ESTRAZIONI page.
        for (BarraFinestra* barra : findChildren<BarraFinestra*>()) barra->ImpostaMassimo(n);
    });
    // Prints the archive between the two scroll-bar positions of the SESTINE page, in the order it
    // shows. A failed preparation shows its message and nothing is printed.
    connect(paginaSestine->PulsanteStampa(), &PulsanteAnimato::rilasciato, this, [this, paginaSestine] {
        contesto_.suoni.Click();
        const StampaPreparata stampa = PreparaStampaArchivio(
            contesto_.stato.cartellaProgramma, LeggiFinestra(paginaSestine->HScroll7(), paginaSestine->HScroll6()),
            paginaSestine->Crescente(), contesto_.stato);
        if (stampa.esito != EsitoArchivio::Ok)
            contesto_.dialoghi.Messaggio(MessaggioArchivio(stampa.esito), "ATTENZIONE !!!", IconaMessaggio::Errore);
        else
            contesto_.stampante.Stampa(stampa.documento);
    });
    // This order fixes each page's tab index: SESTINE is 0, which ImpostaPagina(0) opens, and
    // ESTRAZIONI is 6. CambioPagina and VocePagina use the same index.
    Pagina* pagine[7] = {paginaSestine,
                         new PaginaRicerche(ambiente_),
                         new PaginaStatistiche(ambiente_),
                         new PaginaCombinazioni(ambiente_),
                         new PaginaSistemi(ambiente_),
                         new PaginaPrevisioni(ambiente_),
                         paginaEstrazioni};
    for (int i = 0; i < 7; ++i)
        schede_->AggiungiPagina(pagine[i], QPixmap(QStringLiteral(":/immagini/linguetta%1.png").arg(i)),
                                QString::fromLatin1(kDidascalie[i]));
    // Connected only at the end of the constructor, so a signal sent by this first selection does
    // not reach CambioPagina.
    schede_->ImpostaPagina(0);
    ScorciatoieLinguette(this, schede_->Barra());
    // The window opens with the focus on the page tabs; Tab goes on through the page's commands,
    // then SETUP, "?" and ESCI.
    PreparaTastiera(this, schede_->Barra());
    animazioni_.RegistraSchede(schede_->Barra());
    // The controller asks for the current page through this lambda each time, so it always sees
    // the selected tab. The lambda holds this, so it is valid only while the window exists.
    animazioni_.ImpostaPaginaCorrente([this] { return schede_->PaginaCorrente(); });
    connect(schede_, &Schede::paginaCambiata, this, &Sestine::CambioPagina);
}

// Defined here, where NavigatoreProgramma is a complete type, because unique_ptr needs that to
// delete the forward-declared navigator.
Sestine::~Sestine() = default;

void Sestine::CostruisciIntestazione() {
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    PosizionaTwips(logo, 60, 45, 4005, 960);
    logo->setPixmap(QPixmap(QStringLiteral(":/immagini/logo.png")));
    logo->setScaledContents(true);

    auto* uscita = new QLabel(this);
    uscita->setObjectName(QStringLiteral("Uscita"));
    PosizionaTwips(uscita, 8280, 240, 795, 750);
    uscita->setPixmap(QPixmap(QStringLiteral(":/immagini/uscita.png")));
    uscita->setScaledContents(true);

    auto* setup = animazioni_.Crea(PulsanteAnimazione::Setup, this);
    setup->setObjectName(QStringLiteral("Animazione_Setup"));
    setup->move(TwipsInPixel(5250), TwipsInPixel(180));
    connect(setup, &PulsanteAnimato::rilasciato, this, &Sestine::ApriSetup);
    Scorciatoia(setup, QKeySequence(Qt::Key_F2));

    auto* info = animazioni_.Crea(PulsanteAnimazione::Info, this);
    info->setObjectName(QStringLiteral("Animazione_Info"));
    info->move(TwipsInPixel(6885), TwipsInPixel(300));
    connect(info, &PulsanteAnimato::rilasciato, this, [this] {
        contesto_.suoni.Click();
        ApriHelp();
    });
    Scorciatoia(info, QKeySequence(Qt::Key_F1));

    auto* esci = animazioni_.Crea(PulsanteAnimazione::Uscita, this);
    esci->setObjectName(QStringLiteral("Animazione_Uscita"));
    esci->move(TwipsInPixel(8520), TwipsInPixel(420));
    // Raised over the Uscita picture and the other header widgets made so far, so the animation is
    // drawn on top of the exit image.
    esci->raise();
    connect(esci, &PulsanteAnimato::rilasciato, this, &Sestine::Esci);
    Scorciatoia(esci, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// Centred before it is shown. The archive is then read, and a hard failure or a damaged file only
// shows a message. Loading goes on with whatever draw count the state then holds.
void Sestine::Carica() {
    CentraSulloSchermo(this);
    StatoProgramma& stato = contesto_.stato;
    stato.RiempiNomiRuote();

    const EsitoAvvio avvio = LeggiArchivioIniziale(stato);
    if (avvio.esito != EsitoArchivio::Ok)
        contesto_.dialoghi.Messaggio(MessaggioArchivio(avvio.esito), "ATTENZIONE !!!", IconaMessaggio::Errore);
    else if (avvio.danneggiato)
        contesto_.dialoghi.Messaggio(MessaggioDanno(avvio), "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    // Read after LeggiArchivioIniziale, so every page gets the count of the archive just read,
    // even after an error message.
    const long n = stato.TotaleEstrazioni;

    for (int i = 0; i < schede_->NumeroPagine(); ++i) schede_->PaginaN(i)->Carica(n);
    // The current draw is set after the pages have loaded.
    stato.EstrazioneCorrente.record = stato.InizioPrevisione;

    // All three switches are turned on at every load, whatever they held before. This has to
    // happen before Avvia builds Setup, which ticks its boxes from them; MusicaAttiva = 1 is what
    // makes the music start.
    stato.SuoniAttivi = 1;
    stato.ParlatoAttivo = 1;
    stato.MusicaAttiva = 1;
}

void Sestine::Avvia() {
    show();
    // repaint draws the window at once, before building the settings window keeps the program
    // busy.
    repaint();
    // Loading the settings window ticks its music box, which starts the music.
    setup_ = new Setup(contesto_, this);
    setup_->show();
    // Shown and hidden at once. setup_ is a QPointer: Setup deletes itself on close, and the
    // pointer then turns null.
    setup_->hide();
    contesto_.suoni.Benvenuto();
}

// Returns null after the settings window has been closed, until ApriSetup builds it again.
Setup* Sestine::FinestraSetup() const { return setup_.data(); }

void Sestine::ApriSetup() {
    // A null pointer means the last window was deleted on close. The new one ticks its boxes from
    // the switches again. exec runs it modal.
    if (!setup_) setup_ = new Setup(contesto_, this);
    setup_->exec();
}

void Sestine::ApriHelp() {
    // Built on the stack and destroyed as soon as the modal exec returns.
    Help help(contesto_, this);
    help.exec();
}

void Sestine::Esci() {
    contesto_.suoni.Click();
    contesto_.suoni.ChiudiTutto();
    // The signal goes out before exit, so its receivers run while the event loop is still running.
    // exit(0) then ends QApplication::exec with code 0.
    emit uscita();
    QApplication::exit(0);
}

void Sestine::closeEvent(QCloseEvent* evento) {
    // The close box and Alt+F4 leave the program the way ESCI does.
    evento->ignore();
    Esci();
}

void Sestine::CambioPagina(int indice) {
    schede_->PaginaN(indice)->Mostrata();
    contesto_.suoni.VocePagina(indice);
}

void Sestine::changeEvent(QEvent* evento) {
    // ActivationChange arrives both when the window gains and when it loses focus; isActiveWindow
    // keeps only the gain. Every page is told, and the animations start again.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
        for (int i = 0; i < schede_->NumeroPagine(); ++i) schede_->PaginaN(i)->Attivata();
        animazioni_.Avvia();
    }
    // The base handler still runs, for every event type.
    QWidget::changeEvent(evento);
}

void Sestine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Without the background picture the window is filled with a plain dark blue.
    if (!sfondo_.isNull())
        p.drawPixmap(rect(), sfondo_);
    else
        p.fillRect(rect(), QColor(0x1d, 0x3b, 0x6e));
}

}  // namespace numerello
