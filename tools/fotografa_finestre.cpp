// Photographs the main window's pages and the secondary windows to PNG files, to look at them:
//   fotografa_finestre <cartella del programma> <cartella delle foto>
// The program folder must hold dati/estraz09.txt (and Manuale.txt for the help window).
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QScrollBar>
#include <QTimer>

#include "common/suoni.h"
#include "app/ui/help.h"
#include "app/ui/schede.h"
#include "app/ui/sestine.h"
#include "app/ui/setup.h"
#include "common/contesto.h"
#include "common/dialoghi_scriptati.h"
#include "common/documento_stampa.h"
#include "common/ui/stampante_qt.h"
#include "slips/ui/schedine.h"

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
    // Two pages again with a result on them: a search and the delays of the 90 numbers.
    finestra.Tabella()->ImpostaPagina(1);
    for (const char* nome : {"Numero_6", "Numero_22"})
        if (auto* n = finestra.findChild<QWidget*>(QString::fromLatin1(nome)))
            QTest::mouseRelease(n, Qt::LeftButton, {}, QPoint(3, 3));
    if (auto* cerca = finestra.findChild<QWidget*>(QStringLiteral("Animazione_Cerca")))
        QTest::mouseRelease(cerca, Qt::LeftButton, {}, QPoint(3, 3));
    QApplication::processEvents();
    finestra.grab().save(foto + QStringLiteral("/pagina1_ricerca.png"));
    // The search report and the archive table, as PDF pages.
    for (const char* nome : {"Animazione_Stampante_1", "Animazione_Stampante_0"})
        if (auto* stampa = finestra.findChild<QWidget*>(QString::fromLatin1(nome)))
            QTest::mouseRelease(stampa, Qt::LeftButton, {}, QPoint(3, 3));
    for (size_t i = 0; i < stampante.documenti.size(); ++i)
        SalvaDocumentoPdf(stampante.documenti[i], QStringLiteral("%1/stampa%2.pdf").arg(foto).arg(i));
    finestra.Tabella()->ImpostaPagina(2);
    if (auto* numeri = finestra.findChild<QAbstractButton*>(QStringLiteral("CommandButton12"))) numeri->click();
    QApplication::processEvents();
    finestra.grab().save(foto + QStringLiteral("/pagina2_numeri.png"));

    // The forecast page after a forecast from a year back, with its hits.
    finestra.Tabella()->ImpostaPagina(5);
    if (auto* dal = finestra.findChild<QScrollBar*>(QStringLiteral("HScroll5"))) dal->setValue(dal->maximum() - 52);
    if (auto* previsione = finestra.findChild<QAbstractButton*>(QStringLiteral("CommandButton10"))) previsione->click();
    QApplication::processEvents();
    finestra.grab().save(foto + QStringLiteral("/pagina5_previsione.png"));

    // The slip window over a system of 12 columns, its slips and its test sheet as PDF pages.
    stato.SistemaCorrente.colonne = 12;
    stato.SistemaCorrente.dimensione = 6;
    stato.SistemaCorrente.numeri.clear();
    for (int c = 0; c < 12; ++c)
        for (int k = 0; k < 6; ++k) stato.SistemaCorrente.numeri.push_back((c * 7 + k * 15) % 90 + 1);
    NavigatoreRegistrato navigatore;
    Schedine schedine(contesto, navigatore, std::nullopt);
    schedine.show();
    QApplication::processEvents();
    schedine.grab().save(foto + QStringLiteral("/schedine.png"));
    const size_t primaSchedina = stampante.documenti.size();
    dialoghi.risposteSiNo = {true};
    for (const char* nome : {"CommandButton3", "CommandButton1"})
        if (auto* b = schedine.findChild<QAbstractButton*>(QString::fromLatin1(nome))) b->click();
    for (size_t i = primaSchedina; i < stampante.documenti.size(); ++i)
        SalvaDocumentoPdf(stampante.documenti[i], QStringLiteral("%1/schedina%2.pdf").arg(foto).arg(i - primaSchedina + 1));
    // The print preview of ANTEPRIMA, photographed as it opens and then closed.
    {
        StampanteQt anteprima(dialoghi);
        Contesto contestoAnteprima{stato, dialoghi, anteprima, suoni};
        Schedine conAnteprima(contestoAnteprima, navigatore, std::nullopt);
        QTimer::singleShot(300, [&foto] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                w->grab().save(foto + QStringLiteral("/anteprima.png"));
                w->close();
            }
        });
        if (auto* b = conAnteprima.findChild<QAbstractButton*>(QStringLiteral("Anteprima"))) b->click();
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
