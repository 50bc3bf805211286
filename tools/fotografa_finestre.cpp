// Photographs the main window's pages and the secondary windows to PNG files, to look at them:
//   fotografa_finestre <cartella del programma> <cartella delle foto>
// The program folder must hold dati/estraz09.txt (and Manuale.txt for the help window).
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/suoni.h"
#include "app/ui/help.h"
#include "app/ui/schede.h"
#include "app/ui/sestine.h"
#include "app/ui/setup.h"
#include "common/contesto.h"
#include "common/dialoghi_scriptati.h"
#include "common/documento_stampa.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        qWarning("uso: fotografa_finestre <cartella del programma> <cartella delle foto>");
        return 2;
    }
    using namespace numerello;
    StatoProgramma stato{std::filesystem::path(argv[1])};
    const QString foto = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(foto);
    DialoghiScriptati dialoghi;
    StampanteRegistrata stampante;
    LettoreRegistrato click, voce, musica;
    Suoni suoni(stato, click, voce, musica);
    Contesto contesto{stato, dialoghi, stampante, suoni};

    Sestine finestra(contesto);
    finestra.Carica();
    finestra.show();
    QApplication::processEvents();
    for (int i = 0; i < finestra.Tabella()->NumeroPagine(); ++i) {
        finestra.Tabella()->ImpostaPagina(i);
        QApplication::processEvents();
        finestra.grab().save(QStringLiteral("%1/pagina%2.png").arg(foto).arg(i));
    }
    Setup setup(contesto);
    setup.show();
    QApplication::processEvents();
    setup.grab().save(foto + QStringLiteral("/setup.png"));
    Help help(contesto);
    help.show();
    QApplication::processEvents();
    help.grab().save(foto + QStringLiteral("/help.png"));
    for (const auto& d : dialoghi.domande) qWarning("%s: %s", d.titolo.c_str(), d.testo.c_str());
    return 0;
}
