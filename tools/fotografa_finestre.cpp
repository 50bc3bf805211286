// Photographs the main window's pages and the secondary windows to PNG files, to look at them:
//   fotografa_finestre <cartella del programma> <cartella delle foto>
// The program folder must hold dati/estraz09.txt (and Manuale.txt for the help window).
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QTimer>

#include "common/suoni.h"
#include "app/ui/help.h"
#include "app/ui/schede.h"
#include "app/ui/sestine.h"
#include "app/ui/setup.h"
#include "common/contesto.h"
#include "common/dialoghi_scriptati.h"
#include "common/documento_stampa.h"
#include "common/ui/navigatore.h"
#include "common/ui/stampante_qt.h"
#include "systems/ui/sistemi.h"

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

    Setup setup(contesto);
    setup.show();
    QApplication::processEvents();
    setup.grab().save(foto + QStringLiteral("/setup.png"));
    Help help(contesto);
    help.show();
    QApplication::processEvents();
    help.grab().save(foto + QStringLiteral("/help.png"));

    // The systems window after a real development: 30 numbers, "n - 2", conditions on.
    NavigatoreRegistrato navigatore;
    Sistemi sistemi(contesto, navigatore);
    const int trenta[] = {3, 7, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45,
                          48, 51, 54, 57, 60, 63, 66, 69, 72, 75, 78, 81, 84, 87, 90};
    for (int p = 1; p <= 30; ++p) stato.NumeriSistema[static_cast<size_t>(p)] = trenta[p - 1];
    sistemi.findChild<QLineEdit*>(QStringLiteral("TextBox1"))->setText(QStringLiteral("30"));
    sistemi.findChild<QAbstractButton*>(QStringLiteral("OptionButton1_2"))->click();
    sistemi.findChild<QAbstractButton*>(QStringLiteral("CheckBox5"))->setChecked(true);
    for (const char* nome : {"checkbox2_2", "checkbox2_3", "checkbox2_4", "CheckBox4_0", "CheckBox4_1"})
        sistemi.findChild<QAbstractButton*>(QString::fromLatin1(nome))->setChecked(true);
    sistemi.findChild<QLineEdit*>(QStringLiteral("TextBox3_0"))->setText(QStringLiteral("200"));
    sistemi.findChild<QLineEdit*>(QStringLiteral("TextBox4_0"))->setText(QStringLiteral("320"));
    dialoghi.risposteInput = {"3", "7", "9", "12", "15", "18", "21", "24", "27", "30", "33", "36", "39", "42", "45",
                              "48", "51", "54", "57", "60", "63", "66", "69", "72", "75", "78", "81", "84", "87", "90"};
    sistemi.show();
    sistemi.Numeri();
    sistemi.Sviluppo();
    QApplication::processEvents();
    const char* pagine[] = {"sistemi_sistema", "sistemi_condizioni", "sistemi_gruppi", "sistemi_verifica"};
    for (int i = 0; i < 4; ++i) {
        sistemi.MostraPagina(i);
        QApplication::processEvents();
        sistemi.grab().save(QStringLiteral("%1/%2.png").arg(foto, QString::fromLatin1(pagine[i])));
    }
    for (const auto& d : dialoghi.domande) qWarning("%s: %s", d.titolo.c_str(), d.testo.c_str());
    return 0;
}
