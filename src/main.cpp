// Numerello: starts the program from its own folder and shows the main window.
#include <QApplication>
#include <csignal>
#include <QDir>

#include "common/suoni.h"
#include "common/ui/lettore_qt.h"
#include "app/ui/italiano.h"
#include "app/ui/sestine.h"
#include "common/contesto.h"
#include "common/ui/dialoghi_qt.h"
#include "common/ui/stampante_qt.h"

int main(int argc, char** argv) {
    // Under a file-size limit a write fails with an error the program tells, instead of killing it
    // (the sound system's shared memory would otherwise end it before any window).
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numerello"));
    numerello::ImpostaItaliano(app);

    using namespace numerello;
    StatoProgramma stato(QCoreApplication::applicationDirPath().toStdString());
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    DialoghiQt dialoghi;
    StampanteQt stampante(dialoghi);
    LettoreQt click, voce, musica;
    Suoni suoni(stato, click, voce, musica);
    QObject::connect(&musica, &LettoreQt::fine, [&suoni] { suoni.FineMusica(); });
    Contesto contesto{stato, dialoghi, stampante, suoni};

    Sestine finestra(contesto);
    dialoghi.ImpostaFinestra(&finestra);
    finestra.Carica();
    finestra.Avvia();
    return app.exec();
}
