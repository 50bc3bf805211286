// The price of one column in Setup: 1,00 until the player changes it, kept in the program folder on
// ESCI and shown again at the next opening; anything but a price in euro said and not kept, with
// the window left open.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "app/ui/setup.h"
#include "common/twips.h"
#include "odds/prezzo_colonna.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;

class TestSetupPrezzo : public QObject {
    Q_OBJECT
private slots:
    void IlPrezzoSiSalvaAllUscitaESiRivede() {
        prova::AmbienteProva amb;
        amb.stato.MusicaAttiva = 0;
        {
            QPointer<Setup> setup = new Setup(amb.contesto);
            setup->show();
            QCOMPARE(setup->size(), QSize(TwipsInPixel(4365), TwipsInPixel(3555)));
            QCOMPARE(setup->Prezzo()->geometry(),
                     QRect(TwipsInPixel(2650), TwipsInPixel(2190), TwipsInPixel(1535), TwipsInPixel(330)));
            QCOMPARE(setup->Prezzo()->text(), QStringLiteral("1,00"));
            setup->Prezzo()->setText(QStringLiteral(" 2,5 "));
            prova::Figlio<QPushButton>(*setup, QStringLiteral("CommandButton4"))->click();
            QTRY_VERIFY(setup.isNull());
        }
        QCOMPARE(PrezzoColonnaSalvato(amb.Cartella()), 250LL);
        QPointer<Setup> di_nuovo = new Setup(amb.contesto);
        di_nuovo->show();
        QCOMPARE(di_nuovo->Prezzo()->text(), QStringLiteral("2,50"));

        // Not a price: said, not saved, and the window stays for it to be put right.
        for (const char* sbagliato : {"zero", "0", "1,234", "2000"}) {
            di_nuovo->Prezzo()->setText(QString::fromLatin1(sbagliato));
            prova::Figlio<QPushButton>(*di_nuovo, QStringLiteral("CommandButton4"))->click();
            QCoreApplication::processEvents();
            QVERIFY(!di_nuovo.isNull());
            QVERIFY(di_nuovo->isVisible());
            QVERIFY(amb.dialoghi.domande.back().testo.find("PREZZO DI UNA COLONNA") != std::string::npos);
            QCOMPARE(PrezzoColonnaSalvato(amb.Cartella()), 250LL);
        }
        di_nuovo->Prezzo()->setText(QStringLiteral("1"));
        prova::Figlio<QPushButton>(*di_nuovo, QStringLiteral("CommandButton4"))->click();
        QTRY_VERIFY(di_nuovo.isNull());
        QCOMPARE(PrezzoColonnaSalvato(amb.Cartella()), 100LL);
    }
};

QTEST_MAIN(TestSetupPrezzo)
#include "test_setup_prezzo.moc"
