// Numerello: starts the program on its folder and shows the main window, or hands its file to the
// program already running on that folder.
#include <QApplication>
#include <csignal>
#include <cstdlib>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "app/cartella_utente.h"
#include "app/ui/istanza_unica.h"
#include "app/ui/italiano.h"
#include "app/ui/navigatore_programma.h"
#include "app/ui/scala_finestre.h"
#include "app/ui/sestine.h"
#include "common/suoni.h"
#include "common/ui/lettore_qt.h"
#include "common/contesto.h"
#include "common/ui/dialoghi_qt.h"
#include "common/ui/stampante_qt.h"

int main(int argc, char** argv) {
    // Under a file-size limit a write fails with an error the program tells, instead of killing it
    // (the sound system's shared memory would otherwise end it before any window).
    std::signal(SIGXFSZ, SIG_IGN);
    // The size the windows are drawn at is read from the program folder before the application is
    // built; once the screen is known, a size too large for it starts the program again smaller.
    const char* casaAmbiente = std::getenv("HOME");
    const numerello::ScalaAvvio scala = numerello::ImpostaScala(
        numerello::ScegliCartellaProgramma(numerello::CartellaEseguibile(argv[0]), casaAmbiente ? casaAmbiente : "")
            .cartella);
    QApplication app(argc, argv);
    if (const auto ridotta = numerello::ScalaDaRidurre(scala)) numerello::RiavviaAllaScala(argv, *ridotta);
    numerello::AdattaFinestreAlloSchermo();
    QApplication::setApplicationName(QStringLiteral("Numerello"));
    numerello::ImpostaItaliano(app);

    using namespace numerello;
    // Laid out by run.sh the program keeps its files in its own folder; installed, in ~/Numerello,
    // laid out from the shared files on the first start.
    const SceltaCartella scelta =
        ScegliCartellaProgramma(QCoreApplication::applicationDirPath().toStdString(), QDir::homePath().toStdString());
    const std::string erroreCartella =
        scelta.condivisa.empty() ? std::string() : PreparaCartellaProgramma(scelta.condivisa, scelta.cartella);

    // The file to open: a developed system (.SSI) or a library matrix (.SIS).
    const QStringList argomenti = QCoreApplication::arguments();
    const QString fileDato = argomenti.size() > 1 ? QFileInfo(argomenti.at(1)).absoluteFilePath() : QString();

    DialoghiQt dialoghi;
    IstanzaUnica istanza(QString::fromStdString(scelta.cartella.string()));
    if (!istanza.Prima()) {
        if (istanza.Consegna(fileDato)) return 0;
        dialoghi.Messaggio("NUMERELLO E' GIA' APERTO SU QUESTA CARTELLA MA NON RISPONDE.\n"
                           "CHIUDILO E AVVIALO DI NUOVO.",
                           "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return 1;
    }

    StatoProgramma stato(scelta.cartella);
    QDir::setCurrent(QString::fromStdString(scelta.cartella.string()));

    StampanteQt stampante(dialoghi);
    LettoreQt click, voce, musica;
    Suoni suoni(stato, click, voce, musica);
    QObject::connect(&musica, &LettoreQt::fine, [&suoni] { suoni.FineMusica(); });
    Contesto contesto{stato, dialoghi, stampante, suoni};
    NavigatoreProgramma navigatore(contesto);

    Sestine finestra(contesto);
    dialoghi.ImpostaFinestra(&finestra);
    if (!erroreCartella.empty()) dialoghi.Messaggio(erroreCartella, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    finestra.Carica();
    finestra.Avvia();
    AvvisaSeRidotta(scala, scelta.cartella, dialoghi);

    auto apri = [&](const QString& file) {
        if (file.isEmpty()) return;
        if (QApplication::activeModalWidget()) {
            dialoghi.Messaggio("PER APRIRE " + QFileInfo(file).fileName().toStdString() +
                                   " CHIUDI PRIMA LA FINESTRA APERTA, POI APRI DI NUOVO IL FILE.",
                               "ATTENZIONE !!!", IconaMessaggio::Attenzione);
            return;
        }
        navigatore.ApriFileDato(&finestra, file.toStdString());
    };
    // A later start hands its file over: the window comes forward and the file opens.
    QObject::connect(&istanza, &IstanzaUnica::fileRicevuto, &finestra, [&](const QString& file) {
        finestra.showNormal();
        finestra.raise();
        finestra.activateWindow();
        apri(file);
    });
    if (!fileDato.isEmpty()) QTimer::singleShot(0, &finestra, [&] { apri(fileDato); });
    return app.exec();
}
