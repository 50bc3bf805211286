// The AGGIORNA address in Setup: kept in the program folder on ESCI, shown again at the next opening,
// and anything but http or https refused with the window left open.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "app/ui/setup.h"
#include "archive/indirizzo_aggiornamento.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;

class TestSetupIndirizzo : public QObject {
    Q_OBJECT
private slots:
    void LIndirizzoSiSalvaAllUscitaESiRivede() {
        prova::AmbienteProva amb;
        amb.stato.MusicaAttiva = 0;
        {
            QPointer<Setup> setup = new Setup(amb.contesto);
            setup->show();
            QVERIFY(setup->Indirizzo()->text().isEmpty());
            setup->Indirizzo()->setText(QStringLiteral("  https://esempio.it/risultati.csv "));
            prova::Figlio<QPushButton>(*setup, QStringLiteral("CommandButton4"))->click();
            QTRY_VERIFY(setup.isNull());
        }
        QCOMPARE(LeggiIndirizzoAggiornamento(amb.Cartella()), std::string("https://esempio.it/risultati.csv"));
        QPointer<Setup> di_nuovo = new Setup(amb.contesto);
        di_nuovo->show();
        QCOMPARE(di_nuovo->Indirizzo()->text(), QStringLiteral("https://esempio.it/risultati.csv"));

        // Another scheme: said, not saved, and the window stays for the address to be put right.
        di_nuovo->Indirizzo()->setText(QStringLiteral("file:///etc/passwd"));
        prova::Figlio<QPushButton>(*di_nuovo, QStringLiteral("CommandButton4"))->click();
        QCoreApplication::processEvents();
        QVERIFY(!di_nuovo.isNull());
        QVERIFY(di_nuovo->isVisible());
        QVERIFY(amb.dialoghi.domande.back().testo.find("http://") != std::string::npos);
        QCOMPARE(LeggiIndirizzoAggiornamento(amb.Cartella()), std::string("https://esempio.it/risultati.csv"));
        di_nuovo->Indirizzo()->clear();
        prova::Figlio<QPushButton>(*di_nuovo, QStringLiteral("CommandButton4"))->click();
        QTRY_VERIFY(di_nuovo.isNull());
        QCOMPARE(LeggiIndirizzoAggiornamento(amb.Cartella()), std::string());
    }
};

QTEST_MAIN(TestSetupIndirizzo)
#include "test_setup_indirizzo.moc"
