// The program speaks Italian on a machine set to another language: Qt's own dialogs and the
// grouping of numbers. The test runs as on a machine with no language set at all (LANG=C, LC_ALL=C,
// set before the application starts), and takes the program's own start: nothing here chooses
// the locale for the windows.
#include <QDoubleSpinBox>
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include "app/ui/italiano.h"
#include "app/ui/pagina_combinazioni.h"
#include "systems/garanzia.h"
#include "common/ui/griglia.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;

class TestItaliano : public QObject {
    Q_OBJECT

private slots:
    // The machine's language is C: no grouping, a decimal point.
    void laMacchinaParlaC() {
        QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        QCOMPARE(QLocale().name(), QStringLiteral("C"));
    }

    // Under the C locale (no grouping) the table still groups by thousands with a dot.
    void combinazioniSottoLaLinguaC() {
        prova::AmbienteProva a;
        PaginaCombinazioni pagina(a.ambiente);
        QCOMPARE(pagina.Grid1()->Testo(90, 4), QStringLiteral("622.614.630"));
        QCOMPARE(pagina.Grid1()->Testo(90, 1), QStringLiteral("117.480"));
        QCOMPARE(pagina.Grid1()->Testo(14, 5), QStringLiteral("501"));
    }

    // After the start's setting, Qt's own buttons and the default locale are Italian, and so are
    // the numbers Qt's own boxes and the program's figures show.
    void dialoghiDiQtInItaliano() {
        QVERIFY2(ImpostaItaliano(*QCoreApplication::instance()), "mancano le traduzioni italiane di Qt (qt6-translations-l10n)");
        QCOMPARE(QLocale().language(), QLocale::Italian);
        QCOMPARE(QLocale().toString(622614630LL), QStringLiteral("622.614.630"));
        QDoubleSpinBox decimali;
        decimali.setDecimals(1);
        decimali.setValue(10.5);
        QCOMPARE(decimali.text(), QStringLiteral("10,5"));
        QCOMPARE(TestoQuota(21, 1000), std::string("2,1%"));
        QMessageBox domanda(QMessageBox::Question, QStringLiteral("DOMANDA"), QStringLiteral("SALVO ?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(domanda.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sì"));
        QCOMPARE(domanda.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
        QDialogButtonBox scatola(QDialogButtonBox::Open | QDialogButtonBox::Save | QDialogButtonBox::Close);
        QCOMPARE(scatola.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("Apri"));
        QCOMPARE(scatola.button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')), QStringLiteral("Chiudi"));

        // The print preview's own commands.
        QPrinter stampante;
        QPrintPreviewDialog anteprima(&stampante);
        QStringList comandi;
        for (QAction* azione : anteprima.findChildren<QAction*>()) comandi << azione->text().remove(QLatin1Char('&'));
        QVERIFY(comandi.contains(QStringLiteral("Stampa")));
        for (const char* inglese : {"Print", "Page setup", "Next page", "Previous page", "Zoom in", "Landscape"})
            QVERIFY2(!comandi.contains(QLatin1String(inglese)), inglese);
    }
};

int main(int argc, char** argv) {
    // A machine with no language set: before the application reads its environment.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestItaliano prova;
    return QTest::qExec(&prova, argc, argv);
}
#include "test_italiano.moc"
