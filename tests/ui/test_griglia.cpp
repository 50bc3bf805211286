// The grid: sizes in twips, cell texts kept across resizes, the selection as tab/CR text.
#include <QtTest>

#include "common/ui/griglia.h"

using namespace numerello;

class TestGriglia : public QObject {
    Q_OBJECT
private slots:
    void dimensioniETesti() {
        Griglia g;
        g.ImpostaColonne(9);
        g.ImpostaRighe(24);
        g.ImpostaLarghezzaColonna(0, 1400);
        g.ImpostaTesto(0, 0, QStringLiteral("DATA"));
        g.ImpostaTesto(23, 8, QStringLiteral("55"));
        QCOMPARE(g.columnWidth(0), 93);  // 1400 twips at 15 a pixel
        g.ImpostaRighe(30);               // growing keeps what is there
        QCOMPARE(g.Testo(0, 0), QStringLiteral("DATA"));
        QCOMPARE(g.Testo(23, 8), QStringLiteral("55"));
        QCOMPARE(g.columnWidth(0), 93);
        g.ImpostaRighe(2);
        QCOMPARE(g.Testo(23, 8), QString());  // out of the grid reads empty
        g.ImpostaTesto(40, 1, QStringLiteral("x"));  // and is not written
        QCOMPARE(g.Righe(), 2);
    }

    void selezioneComeTesto() {
        Griglia g;
        g.ImpostaColonne(3);
        g.ImpostaRighe(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) g.ImpostaTesto(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        g.SelezionaBlocco(1, 0, 2, 1);
        QCOMPARE(g.SelezioneComeTesto(), QStringLiteral("10\t11\n20\t21"));
        g.clearSelection();
        g.ImpostaCellaCorrente(2, 2);
        QCOMPARE(g.SelezioneComeTesto(), QStringLiteral("22"));
    }

    void riempimentoGrande() {
        Griglia g;
        std::vector<QString> celle(30000 * 7, QStringLiteral(" 1"));
        g.ImpostaTutto(30000, 7, std::move(celle));
        QCOMPARE(g.Righe(), 30000);
        QCOMPARE(g.Testo(29999, 6), QStringLiteral(" 1"));
    }
};

QTEST_MAIN(TestGriglia)
#include "test_griglia.moc"
