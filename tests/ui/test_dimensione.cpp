// The size the windows are drawn at: chosen in Setup, put in force at the start on a 1366x768
// screen, reduced when the windows would not fit, and said once.
#include <QComboBox>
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
        // At 150% the largest window (1000x700) does not fit 1366x768: the start goes again at 100%.
        QCOMPARE(ScalaDaRidurre(scalaAvvio), std::optional<int>(100));
        ScalaAvvio riavviato = scalaAvvio;
        riavviato.riavviato = true;
        QCOMPARE(ScalaDaRidurre(riavviato), std::nullopt);
        ScalaAvvio entra = scalaAvvio;
        entra.usata = 100;
        QCOMPARE(ScalaDaRidurre(entra), std::nullopt);
    }

    void laRiduzioneSiDiceUnaVoltaSola() {
        prova::AmbienteProva a;
        ScalaAvvio ridotta{200, 100, true, false};
        AvvisaSeRidotta(ridotta, a.Cartella(), a.dialoghi);
        QCOMPARE(Messaggi(a.dialoghi), 1);
        QVERIFY(a.dialoghi.domande[0].testo.find("200%") != std::string::npos);
        QVERIFY(a.dialoghi.domande[0].testo.find("100%") != std::string::npos);
        AvvisaSeRidotta(ridotta, a.Cartella(), a.dialoghi);
        QCOMPARE(Messaggi(a.dialoghi), 1);
        // Another choice is told again; a size that fits is never told.
        AvvisaSeRidotta({150, 100, true, false}, a.Cartella(), a.dialoghi);
        QCOMPARE(Messaggi(a.dialoghi), 2);
        AvvisaSeRidotta({125, 125, false, false}, a.Cartella(), a.dialoghi);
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
        QVERIFY2(testo.find("FINO AL 100%") != std::string::npos, testo.c_str());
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
