// Photographs the windows as a keyboard player sees them: each with the focus ring on one of its
// controls (a picture, a tab, a grid, a board number, a library button), to look at them:
//   fotografa_tastiera <cartella del programma> <cartella delle foto>
// The program folder must hold dati/estraz09.txt and, for the library window, sistena/.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "app/ui/schede.h"
#include "app/ui/sestine.h"
#include "check/ui/presenti.h"
#include "common/contesto.h"
#include "common/dialoghi_scriptati.h"
#include "common/documento_stampa.h"
#include "common/suoni.h"
#include "common/ui/navigatore.h"
#include "library/ui/archivio.h"
#include "systems/garanzia_libreria.h"
#include "systems/ui/sistemi.h"

namespace {

// Key presses only move focus inside the active window, so every window is shown and activated
// before Tab is sent; if the wait times out the program only warns and carries on, and the photo
// may then show no focus ring.
void Attiva(QWidget& w) {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w)) qWarning("finestra non attiva");
}

// The focus on the named control (Tab through the window until it is reached), then the photo.
void Foto(QWidget& finestra, const QString& controllo, const QString& file) {
    Attiva(finestra);
    // When no child has this object name, no key is sent and no warning is printed; the window is
    // photographed with whatever focus it already has.
    if (QWidget* c = finestra.findChild<QWidget*>(controllo)) {
        // At most 400 Tab presses, each sent to the widget that has focus now, or to the window
        // when nothing has focus; a focus chain that cycles without reaching the control stops
        // here and triggers the warning below.
        for (int i = 0; i < 400 && QApplication::focusWidget() != c; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &finestra, Qt::Key_Tab);
        if (QApplication::focusWidget() != c) qWarning("%s: Tab non arriva a %s", qPrintable(file), qPrintable(controllo));
    }
    // Lets the focus change repaint before grab() renders the window into a pixmap, whose format
    // save() picks from the .png suffix.
    QApplication::processEvents();
    finestra.grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Any other argument count prints the usage and exits with code 2.
    if (argc != 3) {
        qWarning("uso: fotografa_tastiera <cartella del programma> <cartella delle foto>");
        return 2;
    }
    using namespace numerello;
    StatoProgramma stato{std::filesystem::path(argv[1])};
    const QString foto = QString::fromLocal8Bit(argv[2]);
    // mkpath also creates any missing parent folders of the photo folder.
    QDir().mkpath(foto);
    DialoghiScriptati dialoghi;
    StampanteRegistrata stampante;
    LettoreRegistrato click, voce, musica;
    Suoni suoni(stato, click, voce, musica);
    Contesto contesto{stato, dialoghi, stampante, suoni};
    NavigatoreRegistrato navigatore;

    Sestine finestra(contesto);
    finestra.Carica();
    // The first shot moves no focus, so it shows the window and its tab strip as they are right
    // after Carica().
    Attiva(finestra);
    QApplication::processEvents();
    finestra.grab().save(foto + QStringLiteral("/principale_linguette.png"));
    struct Scatto {
        int pagina;
        const char* controllo;
        const char* file;
    };
    // Each entry holds the page index for ImpostaPagina, the object name of the control that must
    // get focus, and the file name without its .png suffix.
    const Scatto scatti[] = {{0, "Grid3", "sestine_griglia"},           {0, "HScroll7", "sestine_barra_dal"},
                             {1, "Numero_0", "ricerche_tabellone"},     {1, "Animazione_Cerca", "ricerche_cerca"},
                             {2, "CommandButton12", "statistiche_pulsante"}, {3, "Grid1", "combinazioni_griglia"},
                             {4, "CommandButton1", "sistemi_pulsante"},  {5, "CommandButton10", "previsioni_pulsante"},
                             {6, "Animazione_Salva", "estrazioni_salva"}, {6, "Animazione_Setup", "principale_setup"}};
    for (const Scatto& s : scatti) {
        finestra.Tabella()->ImpostaPagina(s.pagina);
        // Every walk starts from the tab bar of the chosen page, so the number of Tab presses
        // needed does not depend on the previous shot.
        finestra.Tabella()->Barra()->setFocus();
        Foto(finestra, QString::fromLatin1(s.controllo), foto + QLatin1Char('/') + QString::fromLatin1(s.file) +
                                                             QStringLiteral(".png"));
    }
    // A chosen number of the board: underlined and sunken besides red.
    finestra.Tabella()->ImpostaPagina(1);
    finestra.Tabella()->Barra()->setFocus();
    // The same shot as the loop's, saved again under the same name, to put focus back on the first
    // board number before the keys below.
    Foto(finestra, QStringLiteral("Numero_0"), foto + QStringLiteral("/ricerche_tabellone.png"));
    // Starting from that number, focus moves right twice and down once, then Space is pressed; one
    // more step right and a second Space follow.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), k);
    QApplication::processEvents();
    finestra.grab().save(foto + QStringLiteral("/ricerche_numeri_scelti.png"));
    // Hidden so that the windows opened next can become the active one.
    finestra.hide();

    {
        // Each extra window lives in its own block, so it is destroyed before the next one is
        // built and activated.
        Sistemi sistemi(contesto, navigatore);
        Attiva(sistemi);
        QApplication::processEvents();
        sistemi.grab().save(foto + QStringLiteral("/sistemi_apertura.png"));
        Foto(sistemi, QStringLiteral("Grid1"), foto + QStringLiteral("/sistemi_griglia.png"));
    }
    {
        Archivio archivio(contesto, navigatore);
        // Selects the tenth entry of the list (rows count from 0) before the photo is taken.
        archivio.findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(9);
        Foto(archivio, QStringLiteral("CommandButton3_0"), foto + QStringLiteral("/archivio_pulsante.png"));
    }
    {
        // The current system is stored in stato before Presenti is constructed. It is built from
        // two six-number columns that differ only in their last number.
        stato.SistemaCorrente = SistemaDalleColonne({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}, 7, {});
        Presenti presenti(contesto, navigatore);
        Foto(presenti, QStringLiteral("HScroll1"), foto + QStringLiteral("/presenti_barra.png"));
    }
    return 0;
}
