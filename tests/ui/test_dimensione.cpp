// The size the windows are drawn at: chosen in Setup, put in force at the start on a 1366x768
// screen, reduced when the windows would not fit, and said once.
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "app/dimensione.h"
#include "app/ui/scala_finestre.h"
#include "app/ui/setup.h"
#include "common/ui/twips_qt.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;

namespace {
std::filesystem::path cartellaAvvio;
ScalaAvvio scalaAvvio;

int Messaggi(const DialoghiScriptati& d) { return static_cast<int>(d.Conta("messaggio")); }
}  // namespace

class ProvaDimensione : public QObject {
    Q_OBJECT
private slots:
    void laDimensioneSceltaValeDallAvvio() {
        // The folder kept 150%: every window is drawn half as large again, its layout untouched.
        QCOMPARE(scalaAvvio.scelta, 150);
        QCOMPARE(scalaAvvio.usata, 150);
        QCOMPARE(ScalaInUso(), 150);
        prova::AmbienteProva a;
        Setup s(a.contesto);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.devicePixelRatioF(), 1.5);
        QCOMPARE(s.size(), DimensioneTwips(4365, 3555));
        // The screen is measured at 100% whatever the size in use.
        const Misura schermo = SchermoAl100();
        QVERIFY2(std::abs(schermo.larghezza - 1366) <= 1 && std::abs(schermo.altezza - 768) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(schermo.larghezza).arg(schermo.altezza)));
    }

    void unoSchermoPiccoloRiduceLaDimensione() {
        // At 150% the main window fits 1366x768; at 200% the start goes again at 160%, once.
        QCOMPARE(ScalaDaRidurre(scalaAvvio), std::nullopt);
        ScalaAvvio grande{200, 200, false, false};
        QCOMPARE(ScalaDaRidurre(grande), std::optional<int>(160));
        grande.riavviato = true;
        QCOMPARE(ScalaDaRidurre(grande), std::nullopt);
    }

    void unaFinestraTroppoGrandeSiRimpicciolisceDaSola() {
        // A window of the largest size, a layout and placed children in it: at 150% on 1366x768 it
        // would be 1500x1050; it opens whole inside the screen, everything in it in proportion.
        AdattaFinestreAlloSchermo();
        QDialog d;
        d.setFixedSize(kFinestraPiuGrande.larghezza, kFinestraPiuGrande.altezza);
        auto* piazzato = new QLabel(QStringLiteral("RISULTATO"), &d);
        piazzato->setGeometry(500, 350, 400, 300);
        piazzato->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        auto* riquadro = new QWidget(&d);
        riquadro->setGeometry(0, 0, 400, 300);
        auto* disposizione = new QVBoxLayout(riquadro);
        disposizione->setContentsMargins(20, 20, 20, 20);
        auto* tabella = new QTableWidget(3, 2, riquadro);
        tabella->horizontalHeader()->resizeSection(0, 200);
        disposizione->addWidget(tabella);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QRect area = d.screen()->availableGeometry();
        // Measured in the screen's pixels, where the desktop draws the frame.
        QVERIFY2(d.width() * 1.5 + kCornice.larghezza <= 1366 && d.height() * 1.5 + kCornice.altezza <= 768,
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(d.width()).arg(d.height()).arg(area.width()).arg(area.height())));
        const double quota = d.height() / 700.0;
        QVERIFY(quota < 0.75 && quota > 0.6);
        QCOMPARE(d.minimumSize(), d.maximumSize());
        auto vicino = [quota](int valore, int originale) { return std::abs(valore - originale * quota) <= 1.5; };
        QVERIFY(vicino(piazzato->x(), 500) && vicino(piazzato->width(), 400) && vicino(riquadro->height(), 300));
        QVERIFY(piazzato->font().pointSizeF() <= 12 * quota && piazzato->font().pointSizeF() >= 12 * quota * 0.9);
        QVERIFY2(vicino(tabella->horizontalHeader()->sectionSize(0), 200),
                 qPrintable(QString::number(tabella->horizontalHeader()->sectionSize(0)) + " " + QString::number(quota)));
        QVERIFY(vicino(disposizione->contentsMargins().left(), 20));
        // A window the player can resize gets a smaller frame, its letters as they were.
        QDialog libera;
        libera.resize(kFinestraPiuGrande.larghezza, kFinestraPiuGrande.altezza);
        auto* testo = new QLabel(QStringLiteral("TESTO"), &libera);
        testo->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        (new QVBoxLayout(&libera))->addWidget(testo);
        libera.show();
        QVERIFY(libera.width() * 1.5 + kCornice.larghezza <= 1366 && libera.height() * 1.5 + kCornice.altezza <= 768);
        QVERIFY(libera.height() > 470);
        QCOMPARE(testo->font().pointSizeF(), 12.0);
        // A window that fits is left as it is: 600x480 is 900x720 on the screen, its frame fits below.
        QDialog piccola;
        piccola.setFixedSize(600, 480);
        piccola.show();
        QCOMPARE(piccola.size(), QSize(600, 480));
    }

    void laRiduzioneSiDiceUnaVoltaSola() {
        prova::AmbienteProva a;
        ScalaAvvio ridotta{200, 160, true, false};
        AvvisaSeRidotta(ridotta, a.Cartella(), a.dialoghi);
        QCOMPARE(Messaggi(a.dialoghi), 1);
        QCOMPARE(a.dialoghi.domande[0].testo,
                 std::string("LA DIMENSIONE SCELTA (200%) NON ENTRA TUTTA IN QUESTO SCHERMO.\n"
                             "LA FINESTRA PRINCIPALE E' MOSTRATA AL 160%, LA DIMENSIONE PIU' GRANDE CHE CI STA.\n"
                             "LE FINESTRE PIU' GRANDI SI RIMPICCIOLISCONO QUANTO BASTA PER ENTRARE (FINO AL 100%)."));
        AvvisaSeRidotta(ridotta, a.Cartella(), a.dialoghi);
        QCOMPARE(Messaggi(a.dialoghi), 1);
        // Another choice is told again, though only the largest windows are smaller; 100% fits.
        AvvisaSeRidotta({125, 125, false, false}, a.Cartella(), a.dialoghi);
        QCOMPARE(Messaggi(a.dialoghi), 2);
        QVERIFY(a.dialoghi.domande[1].testo.find("PRINCIPALE") == std::string::npos);
        AvvisaSeRidotta({100, 100, false, false}, a.Cartella(), a.dialoghi);
        QCOMPARE(Messaggi(a.dialoghi), 2);
    }

    void setupSceglieLaDimensioneESalvaConEsci() {
        prova::AmbienteProva a;
        QVERIFY(SalvaDimensione(a.Cartella(), 125));
        auto* s = new Setup(a.contesto);
        QComboBox* scelta = s->Dimensione();
        QCOMPARE(scelta->count(), 4);
        QCOMPARE(scelta->currentText(), QStringLiteral("125%"));
        QVERIFY(s->rect().contains(scelta->geometry()));
        scelta->setCurrentIndex(scelta->findText(QStringLiteral("200%")));
        a.dialoghi.domande.clear();
        QTest::mouseClick(prova::Figlio<QPushButton>(*s, QStringLiteral("CommandButton4")), Qt::LeftButton);
        QCOMPARE(LeggiDimensione(a.Cartella()), 200);
        // Told in Italian: from the next start, and at what size this screen holds the windows.
        QCOMPARE(Messaggi(a.dialoghi), 1);
        const std::string& testo = a.dialoghi.domande.back().testo;
        QVERIFY2(testo.find("PROSSIMO AVVIO") != std::string::npos, testo.c_str());
        QVERIFY2(testo.find("PRINCIPALE E' MOSTRATA AL 160%") != std::string::npos, testo.c_str());
        // Leaving without a change says nothing.
        auto* ancora = new Setup(a.contesto);
        QCOMPARE(ancora->Dimensione()->currentText(), QStringLiteral("200%"));
        QTest::mouseClick(prova::Figlio<QPushButton>(*ancora, QStringLiteral("CommandButton4")), Qt::LeftButton);
        QCOMPARE(Messaggi(a.dialoghi), 1);
    }

    void unaRiduzionePassataValeUnaVolta() {
        // A start that replaced a reduced one draws at the size handed over, and only a smaller one.
        prova::AmbienteProva a;
        QVERIFY(SalvaDimensione(a.Cartella(), 200));
        qputenv("NUMERELLO_SCALA_RIDOTTA", "125");
        ScalaAvvio s = ImpostaScala(a.Cartella());
        QCOMPARE(s.usata, 125);
        QVERIFY(s.riavviato);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.25"));
        QVERIFY(!qEnvironmentVariableIsSet("NUMERELLO_SCALA_RIDOTTA"));
        qunsetenv("QT_SCALE_FACTOR");
        qputenv("NUMERELLO_SCALA_RIDOTTA", "300");
        s = ImpostaScala(a.Cartella());
        QCOMPARE(s.usata, 200);
        QVERIFY(!s.riavviato);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        // A factor the player put in the environment is left as it is, and never reduced.
        qputenv("QT_SCALE_FACTOR", "1.75");
        s = ImpostaScala(a.Cartella());
        QVERIFY(s.dallAmbiente);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.75"));
        QCOMPARE(ScalaDaRidurre(s), std::nullopt);
    }
};

int main(int argc, char** argv) {
    // A 1366x768 screen, and a program folder that keeps 150%, before the application is built.
    cartellaAvvio = std::filesystem::temp_directory_path() / ("numerello_dimensione_" + std::to_string(getpid()));
    std::filesystem::create_directories(cartellaAvvio);
    std::ofstream(cartellaAvvio / "impostazioni.txt") << "dimensione=150\n";
    const std::filesystem::path schermo = cartellaAvvio / "schermo.json";
    std::ofstream(schermo) << R"({"screens": [{"name": "S", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + schermo.string()).c_str());
    qunsetenv("QT_SCALE_FACTOR");
    scalaAvvio = ImpostaScala(cartellaAvvio);
    int esito = 0;
    {
        QApplication app(argc, argv);
        ProvaDimensione prova;
        esito = QTest::qExec(&prova, argc, argv);
    }
    std::filesystem::remove_all(cartellaAvvio);
    return esito;
}

#include "test_dimensione.moc"
