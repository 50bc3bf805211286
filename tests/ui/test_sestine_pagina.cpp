/*
 * Tests the page that browses the archive on its own. PaginaSestine is built on a test environment
 * holding an archive, Carica is given its draw count, and the checks read Grid3, the VScroll3 bar,
 * the range bars and the two view buttons. VScroll3 sets which draws fill the rows, from its value
 * downward. The view buttons change the headings and the order of the six numbers. Sintetiche
 * writes the dates and DataDi rebuilds them from a record number alone, so any row's expected date
 * follows from which draw should be there.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QtTest>

#include "archive/ui/pagina_sestine.h"
#include "common/twips.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;

namespace {

// Draw r gets a nine-character date built from r, six numbers from 1 to 90 that are 13 apart
// before the modulus, and two more derived from r alone; r = 600 gives the date "R0600X600".
std::vector<Estrazione> Sintetiche(long n) {
    std::vector<Estrazione> v;
    for (long r = 1; r <= n; ++r) {
        char data[48];
        std::snprintf(data, sizeof data, "R%04ldX%03ld", r, r % 1000);
        Estrazione e = prova::E(std::string(data, 9), {});
        for (int k = 1; k <= 6; ++k) e.numeri[k] = static_cast<int>((r * 7 + (7 - k) * 13) % 90) + 1;
        e.numeri[7] = static_cast<int>(r % 90) + 1;
        e.numeri[8] = static_cast<int>((r * 5) % 90) + 1;
        v.push_back(e);
    }
    return v;
}

// Rebuilds the date format of Sintetiche with Qt, so the two must change together.
QString DataDi(long r) { return QStringLiteral("R%1X%2").arg(r, 4, 10, QLatin1Char('0')).arg(r % 1000, 3, 10, QLatin1Char('0')).left(9); }

}  // namespace

class TestSestinePagina : public QObject {
    Q_OBJECT
private slots:
    void griglieBarreEInizio();
    void righeMostrateDallaBarra();
    void cambioDiVistaInFondoAllaBarra();
    void copiaLaSelezione();
    void archivioVuoto();
};

void TestSestinePagina::griglieBarreEInizio() {
    prova::AmbienteProva amb;
    amb.ScriviArchivio(Sintetiche(600));
    PaginaSestine pagina(amb.ambiente);
    // Carica is given the draw count, which must match the archive written just above.
    pagina.Carica(600);

    auto* grid3 = pagina.findChild<Griglia*>(QStringLiteral("Grid3"));
    QVERIFY(grid3);
    QCOMPARE(grid3->Colonne(), 9);
    // 24 rows: the heading and 23 draws.
    QCOMPARE(grid3->Righe(), 24);
    // Column widths are set in twips and compared through TwipsInPixel.
    QCOMPARE(grid3->columnWidth(0), TwipsInPixel(1400));
    for (int c = 1; c <= 8; ++c) QCOMPARE(grid3->columnWidth(c), TwipsInPixel(550));
    const QStringList titoli = {"DATA", "I", "II", "III", "IV", "V", "VI", "Jolly", "Star"};
    for (int c = 0; c <= 8; ++c) QCOMPARE(grid3->Testo(0, c), titoli[c]);
    QVERIFY(grid3->Modello().data(grid3->Modello().index(1, 3), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);

    auto* vscroll3 = pagina.findChild<QScrollBar*>(QStringLiteral("VScroll3"));
    QVERIFY(vscroll3);
    QCOMPARE(vscroll3->orientation(), Qt::Vertical);
    QCOMPARE(vscroll3->minimum(), 1);
    QCOMPARE(vscroll3->maximum(), 600);
    QCOMPARE(vscroll3->value(), 600);
    // VScroll3 runs from 1 to the draw count and opens on the newest draw, so row 1 shows draw 600
    // and row 23 shows draw 578, 22 earlier.
    QCOMPARE(vscroll3->pageStep(), 52);
    QCOMPARE(grid3->Testo(1, 0), DataDi(600));
    QCOMPARE(grid3->Testo(23, 0), DataDi(578));

    QVERIFY(pagina.findChild<QRadioButton*>(QStringLiteral("SSOption1_1"))->isChecked());
    QVERIFY(pagina.Crescente());
    QCOMPARE(pagina.HScroll7()->objectName(), QStringLiteral("HScroll7"));
    // HScroll7 opens on the newest draw and HScroll6 100 draws back, at 600 and 500, and the two
    // labels show their dates.
    QCOMPARE(pagina.HScroll7()->value(), 600);
    QCOMPARE(pagina.HScroll6()->value(), 500);
    QCOMPARE(pagina.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("DAL: ") + DataDi(600));
    QCOMPARE(pagina.findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("AL: ") + DataDi(500));
    QVERIFY(pagina.PulsanteStampa());
    QCOMPARE(pagina.PulsanteStampa()->objectName(), QStringLiteral("Animazione_Stampante_0"));

    // The page change shows the two buttons at rest.
    auto* copia = pagina.findChild<PulsanteAnimato*>(QStringLiteral("Animazione_Copia_0"));
    // Cell 3 is a frame away from rest; Mostrata must put both buttons back on their rest cell.
    copia->MostraCella(3);
    pagina.Mostrata();
    QCOMPARE(copia->Cella(), Definizione(PulsanteAnimazione::Copia).riposo);
    QCOMPARE(pagina.PulsanteStampa()->Cella(), Definizione(PulsanteAnimazione::Stampante).riposo);
}

void TestSestinePagina::righeMostrateDallaBarra() {
    prova::AmbienteProva amb;
    const auto v = Sintetiche(600);
    amb.ScriviArchivio(v);
    PaginaSestine pagina(amb.ambiente);
    pagina.Carica(600);
    auto* grid3 = pagina.findChild<Griglia*>(QStringLiteral("Grid3"));
    auto* vscroll3 = pagina.findChild<QScrollBar*>(QStringLiteral("VScroll3"));

    // At 500, row r shows draw 501 - r, so row 23 holds draw 478, stored at index 477.
    vscroll3->setValue(500);
    for (int riga = 1; riga <= 23; ++riga) QCOMPARE(grid3->Testo(riga, 0), DataDi(501 - riga));
    // In the ascending view the numbers appear as OrdinaSestina orders them, and the draw on the
    // last row becomes EstrazioneCorrente.
    const Estrazione e478 = OrdinaSestina(v[477]);
    for (int c = 1; c <= 8; ++c) QCOMPARE(grid3->Testo(23, c), QString::number(e478.numeri[c]));
    QCOMPARE(amb.stato.EstrazioneCorrente.Numeri(), e478.numeri);

    vscroll3->setValue(20);
    for (int riga = 1; riga <= 20; ++riga) QCOMPARE(grid3->Testo(riga, 0), DataDi(21 - riga));
    // Rows past the 20 filled keep the draws shown before.
    QCOMPARE(grid3->Testo(21, 0), DataDi(480));
    QCOMPARE(grid3->Testo(23, 0), DataDi(478));

    // A value of 5 still puts draw 16 on row 1 and draw 1 on row 16.
    vscroll3->setValue(5);
    QCOMPARE(grid3->Testo(1, 0), DataDi(16));
    QCOMPARE(grid3->Testo(16, 0), DataDi(1));
}

void TestSestinePagina::cambioDiVistaInFondoAllaBarra() {
    prova::AmbienteProva amb;
    // Two draws with unordered numbers, so the two views differ visibly.
    amb.ScriviArchivio({prova::E("03DIC1997", {45, 3, 90, 12, 33, 7, 60, 8}), prova::E("07DIC1997", {1, 2, 3, 4, 5, 6, 7, 8})});
    PaginaSestine pagina(amb.ambiente);
    pagina.Carica(2);
    auto* grid3 = pagina.findChild<Griglia*>(QStringLiteral("Grid3"));
    auto* vscroll3 = pagina.findChild<QScrollBar*>(QStringLiteral("VScroll3"));
    // The bar is put at its bottom before the view changes, and the clicks from loading are
    // cleared so only the view button's sound is counted.
    vscroll3->setValue(1);
    amb.click.eventi.clear();

    QTest::mouseClick(pagina.findChild<QRadioButton*>(QStringLiteral("SSOption1_0")), Qt::LeftButton);
    QVERIFY(!pagina.Crescente());
    QCOMPARE(amb.click.eventi, std::vector<std::string>{"suona POP.WAV"});
    // After the change the bar stands at 2, the newest draw.
    QCOMPARE(vscroll3->value(), 2);
    const QStringList ruote = {"DATA", "BA", "FI", "MI", "NA", "PA", "RO", "Jolly", "Star"};
    // With two draws, draw 1 sits on row 16; under the wheel headings the six numbers keep their
    // stored order.
    const QStringList riga16 = {"03DIC1997", "45", "3", "90", "12", "33", "7", "60", "8"};
    for (int c = 0; c <= 8; ++c) {
        QCOMPARE(grid3->Testo(0, c), ruote[c]);
        QCOMPARE(grid3->Testo(16, c), riga16[c]);
    }
    QCOMPARE(grid3->Testo(1, 1), QString());  // record 16 does not exist: blank, not 0

    QTest::mouseClick(pagina.findChild<QRadioButton*>(QStringLiteral("SSOption1_1")), Qt::LeftButton);
    // The ascending view sorts only the six, 45 3 90 12 33 7 becoming 3 7 12 33 45 90, while 60
    // and 8 stay last.
    const QStringList crescente = {"03DIC1997", "3", "7", "12", "33", "45", "90", "60", "8"};
    for (int c = 0; c <= 8; ++c) QCOMPARE(grid3->Testo(16, c), crescente[c]);
    QCOMPARE(grid3->Testo(0, 1), QStringLiteral("I"));
}

void TestSestinePagina::copiaLaSelezione() {
    prova::AmbienteProva amb;
    amb.ScriviArchivio(Sintetiche(100));
    PaginaSestine pagina(amb.ambiente);
    pagina.Carica(100);
    auto* grid3 = pagina.findChild<Griglia*>(QStringLiteral("Grid3"));
    // The block covers rows 1 and 2, columns 0 to 2.
    grid3->SelezionaBlocco(1, 0, 2, 2);
    amb.click.eventi.clear();
    QTest::mouseRelease(pagina.findChild<PulsanteAnimato*>(QStringLiteral("Animazione_Copia_0")), Qt::LeftButton);
    // Cells are joined by tabs and rows by a newline, with no newline after the last row.
    const QString atteso = grid3->Testo(1, 0) + "\t" + grid3->Testo(1, 1) + "\t" + grid3->Testo(1, 2) + "\n" +
                           grid3->Testo(2, 0) + "\t" + grid3->Testo(2, 1) + "\t" + grid3->Testo(2, 2);
    QCOMPARE(QGuiApplication::clipboard()->text(), atteso);
    QCOMPARE(grid3->Testo(1, 0), DataDi(100));
    QCOMPARE(amb.click.eventi, std::vector<std::string>{"suona POP.WAV"});
}

void TestSestinePagina::archivioVuoto() {
    prova::AmbienteProva amb;
    amb.ScriviArchivio({});
    PaginaSestine pagina(amb.ambiente);
    // With no draws every bar sits at 1 and the first grid row is blank.
    pagina.Carica(0);
    auto* vscroll3 = pagina.findChild<QScrollBar*>(QStringLiteral("VScroll3"));
    QCOMPARE(vscroll3->value(), 1);
    QCOMPARE(pagina.HScroll7()->value(), 1);
    QCOMPARE(pagina.HScroll6()->value(), 1);
    QCOMPARE(pagina.findChild<Griglia*>(QStringLiteral("Grid3"))->Testo(1, 0), QString());
    // Changing the view on a bar that cannot move still redraws the headings.
    QTest::mouseClick(pagina.findChild<QRadioButton*>(QStringLiteral("SSOption1_0")), Qt::LeftButton);
    QCOMPARE(pagina.findChild<Griglia*>(QStringLiteral("Grid3"))->Testo(0, 1), QStringLiteral("BA"));
}

QTEST_MAIN(TestSestinePagina)
#include "test_sestine_pagina.moc"
