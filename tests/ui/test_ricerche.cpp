/*
 * Tests the searches page through objectName: the number board, a search with its month, Jolly and
 * option filters, copying to the clipboard, printing, and what happens when the data folder
 * disappears between searches. Each test writes a small archive with AmbienteProva, opens
 * PaginaRicerche on it, and reads back the page's widgets, the shared StatoProgramma, and the
 * recorded dialogs, printer documents and clicks. The commands are run by a mouse release over the
 * widgets named Animazione_…, not by a button click.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include "odds/probabilita_sorte.h"
#include "search/ui/pagina_ricerche.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;
using prova::AmbienteProva;
using prova::E;
using prova::Figlio;

// Rosso counts any text colour other than black as the mark of a chosen number, so it does not
// depend on which colour the page uses.
class TestRicerche : public QObject {
    Q_OBJECT

    static bool Rosso(QLabel* l) { return l->palette().color(QPalette::WindowText) != QColor(Qt::black); }

private slots:
    void tabellone();
    void cercaCopiaEStampa();
    void senzaArchivioUnMessaggioENullaCambia();
};

// The board has ten labels a row in 20-pixel cells from (13,33). Label 89, which shows 90, sits at
// column 9 and row 8, so x = 13+180 and y = 33+160. NumeriScelti is indexed by the number, so
// label 0 sets index 1.
void TestRicerche::tabellone() {
    AmbienteProva a;
    a.ScriviArchivio({E("01GEN2000", {1, 2, 3, 4, 5, 6, 7, 8})});
    PaginaRicerche pagina(a.ambiente);
    auto* n0 = Figlio<QLabel>(pagina, QStringLiteral("Numero_0"));
    auto* n89 = Figlio<QLabel>(pagina, QStringLiteral("Numero_89"));
    QCOMPARE(n89->text(), QStringLiteral("90"));
    QCOMPARE(n89->geometry(), QRect(13 + 9 * 20, 33 + 8 * 20, 20, 20));

    // Each click toggles the number. The first click sets it to 1, sunken and coloured; the second
    // sets it back to 0, raised and black.
    QTest::mouseClick(n0, Qt::LeftButton);
    QVERIFY(Rosso(n0));
    QCOMPARE(n0->frameShadow(), QFrame::Sunken);
    QCOMPARE(a.stato.NumeriScelti[1], 1);
    QTest::mouseClick(n0, Qt::LeftButton);
    QVERIFY(!Rosso(n0));
    QCOMPARE(n0->frameShadow(), QFrame::Raised);
    QCOMPARE(a.stato.NumeriScelti[1], 0);

    // A release outside the label does not toggle it.
    QTest::mouseRelease(n0, Qt::LeftButton, {}, QPoint(40, 5));
    // The point (40,5) lies outside the 20-pixel label, so the release changes nothing and the
    // number stays 0.
    QCOMPARE(a.stato.NumeriScelti[1], 0);

    // Back from a modal window: the captions come back, the colour follows the choice.
    QTest::mouseClick(n89, Qt::LeftButton);
    // Attivata redraws the board from NumeriScelti. The blanked caption of label 0 gets its text
    // back, and 90, chosen just before, shows sunken and coloured.
    n0->setText(QString());
    pagina.Attivata();
    QVERIFY(Rosso(n89));
    QVERIFY(!Rosso(n0));
    QCOMPARE(n89->frameShadow(), QFrame::Sunken);
    QCOMPARE(n0->text(), QStringLiteral("1"));
    QCOMPARE(a.stato.NumeriScelti[90], 1);
    QTest::mouseClick(n89, Qt::LeftButton);
    QCOMPARE(a.stato.NumeriScelti[90], 0);
    QVERIFY(!Rosso(n89));
}

// A first search finds 7 once. Then the data folder is removed, and a second search with 1 also
// chosen must give exactly one error message. The list, the Label22 count and UltimaRicerca keep
// what the first search left, {7}.
void TestRicerche::senzaArchivioUnMessaggioENullaCambia() {
    AmbienteProva a;
    a.ScriviArchivio({E("01GEN2000", {7, 1, 2, 3, 4, 5, 60, 8})});
    PaginaRicerche pagina(a.ambiente);
    pagina.Carica(1);
    QTest::mouseClick(Figlio<QLabel>(pagina, QStringLiteral("Numero_6")), Qt::LeftButton);  // 7
    auto* cerca = Figlio<QWidget>(pagina, QStringLiteral("Animazione_Cerca"));
    QTest::mouseRelease(cerca, Qt::LeftButton);
    auto* lista = Figlio<QListWidget>(pagina, QStringLiteral("List1_1"));
    QCOMPARE(lista->count(), 1);

    // The expected message is the one for CartellaMancante, so removing dati is what makes the
    // archive fail to open.
    std::filesystem::remove_all(a.Cartella() / "dati");
    QTest::mouseRelease(Figlio<QLabel>(pagina, QStringLiteral("Numero_0")), Qt::LeftButton);  // 1 too
    QTest::mouseRelease(cerca, Qt::LeftButton);
    QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{1});
    QCOMPARE(a.dialoghi.domande.back().testo, MessaggioArchivio(EsitoArchivio::CartellaMancante));
    QCOMPARE(a.dialoghi.domande.back().icona, IconaMessaggio::Errore);
    QCOMPARE(lista->count(), 1);
    QCOMPARE(Figlio<QLabel>(pagina, QStringLiteral("Label22"))->text(), QStringLiteral(" 1"));
    QCOMPARE(a.stato.UltimaRicerca.numeriScelti, std::vector<int>{7});

    // STAMPA says the same and prints nothing.
    QTest::mouseRelease(Figlio<QWidget>(pagina, QStringLiteral("Animazione_Stampante_1")), Qt::LeftButton);
    // The print command checks the archive the same way: a second message of the same text and
    // icon, and no document.
    QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{2});
    QCOMPARE(a.dialoghi.domande.back().testo, MessaggioArchivio(EsitoArchivio::CartellaMancante));
    QCOMPARE(a.dialoghi.domande.back().icona, IconaMessaggio::Errore);
    QCOMPARE(a.stampante.documenti.size(), size_t{0});
}

// Carica(3) shows the range from the newest draw, 15GEN2000, to 01GEN2000, two weeks apart. The
// February draw falls outside that range.
void TestRicerche::cercaCopiaEStampa() {
    AmbienteProva a;
    a.ScriviArchivio({E("01GEN2000", {7, 1, 2, 3, 4, 5, 60, 8}), E("08FEB2000", {10, 11, 12, 13, 14, 15, 16, 17}),
                      E("15GEN2000", {20, 7, 21, 22, 23, 24, 25, 26})});
    PaginaRicerche pagina(a.ambiente);
    pagina.Carica(3);
    QCOMPARE(Figlio<QLabel>(pagina, QStringLiteral("Label32"))->text(), QStringLiteral("DAL: 15GEN2000"));
    QCOMPARE(Figlio<QLabel>(pagina, QStringLiteral("Label33"))->text(), QStringLiteral("AL: 01GEN2000"));
    QCOMPARE(Figlio<QLabel>(pagina, QStringLiteral("Label38"))->text(), QStringLiteral("SETT. :  2"));
    QVERIFY(Figlio<QCheckBox>(pagina, QStringLiteral("Check2_6"))->isChecked());
    QVERIFY(!Figlio<QCheckBox>(pagina, QStringLiteral("Check2_7"))->isChecked());
    QVERIFY(Figlio<QRadioButton>(pagina, QStringLiteral("Option1_0"))->isChecked());

    QTest::mouseClick(Figlio<QLabel>(pagina, QStringLiteral("Numero_6")), Qt::LeftButton);  // 7
    QTest::mouseRelease(Figlio<QWidget>(pagina, QStringLiteral("Animazione_Cerca")), Qt::LeftButton);
    // 7 is in two draws, and the list puts the newest first. The bracket reads 0 for 15GEN2000 and
    // 2 for 01GEN2000.
    QCOMPARE(Figlio<QLabel>(pagina, QStringLiteral("Label22"))->text(), QStringLiteral(" 2"));
    QCOMPARE(Figlio<QLabel>(pagina, QStringLiteral("Label20"))->text(), QStringLiteral(" 0"));
    QCOMPARE(Figlio<QLabel>(pagina, QStringLiteral("Label21"))->text(), QStringLiteral(" 2"));
    auto* lista = Figlio<QListWidget>(pagina, QStringLiteral("List1_1"));
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->item(0)->text(), QStringLiteral(" 1 15GEN2000  7  ( 0) "));
    QCOMPARE(lista->item(1)->text(), QStringLiteral(" 2 01GEN2000  7  ( 2) "));
    // Chance alone: one number of the six is 1 in 15 a draw, 0,2 over three draws.
    auto* quote = Figlio<QLabel>(pagina, QStringLiteral("LabelQuoteRicerca"));
    QCOMPARE(quote->text(), QStringLiteral("Frequenza attesa per caso: 0,2\nNessun ritardo"));
    // The single search gives one recorded click. EstrazioneCorrente ends on the last listed draw.
    QCOMPARE(a.click.eventi.size(), size_t{1});
    QCOMPARE(a.stato.EstrazioneCorrente.data, std::string("01GEN2000"));

    // Only GEN: the February draw is skipped; with the Jolly ticked, 60 is found too.
    for (int k = 1; k < 12; ++k) Figlio<QCheckBox>(pagina, QStringLiteral("Check3_%1").arg(k))->setChecked(false);
    Figlio<QCheckBox>(pagina, QStringLiteral("Check2_7"))->setChecked(true);
    QTest::mouseClick(Figlio<QLabel>(pagina, QStringLiteral("Numero_59")), Qt::LeftButton);  // 60
    Figlio<QRadioButton>(pagina, QStringLiteral("Option1_1"))->setChecked(true);
    QTest::mouseRelease(Figlio<QWidget>(pagina, QStringLiteral("Animazione_Cerca")), Qt::LeftButton);
    QCOMPARE(lista->count(), 1);
    QCOMPARE(lista->item(0)->text(), QStringLiteral(" 1 01GEN2000  7  60  ( 2) "));
    // Two draws examined, the January one before the win without it; the Jolly counts now.
    PosizioniSorte conJolly{false, true, true, true, true, true, true, true, false};
    const Frazione ambo = CalcolaQuoteRicerca(Gioco{}, {7, 60}, 2, conJolly).vincita;
    QCOMPARE(quote->text().section(QLatin1Char('\n'), 1),
             QStringLiteral("Un ritardo cosi', per caso: %1").arg(QString::fromStdString(TestoRitardoUnoSu(ambo, 1))));
    QVERIFY(quote->text().startsWith(QStringLiteral("Frequenza attesa per caso: 0,0\n")));
    QCOMPARE(quote->toolTip().left(29), QStringLiteral("Su 2 estrazioni esaminate. Le"));
    QCOMPARE(Figlio<QLabel>(pagina, QStringLiteral("Label22"))->text(), QStringLiteral(" 1"));

    // Copy: nothing selected gives one carriage return, a selected line its three fields.
    QTest::mouseRelease(Figlio<QWidget>(pagina, QStringLiteral("Animazione_Copia_1")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\r"));
    lista->item(0)->setSelected(true);
    QTest::mouseRelease(Figlio<QWidget>(pagina, QStringLiteral("Animazione_Copia_1")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" 1\t01GEN2000\t 7  60  ( 2) \r\r"));

    // Print: the last search with the captions and distance of the bars as they stand now.
    Figlio<QScrollBar>(pagina, QStringLiteral("HScroll1"))->setValue(2);
    QTest::mouseRelease(Figlio<QWidget>(pagina, QStringLiteral("Animazione_Stampante_1")), Qt::LeftButton);
    QCOMPARE(a.stampante.documenti.size(), size_t{1});
    const auto righe = a.stampante.documenti[0].Righe();
    QCOMPARE(righe.at(4), std::string("NUMERI:  7    60   "));
    QCOMPARE(righe.at(7), std::string("PER LA SORTE DI  AMBO"));
    QCOMPARE(righe.at(8), std::string("DAL: 15GEN2000 AL: 08FEB2000"));
    QCOMPARE(righe.at(9), std::string("PER UN TOTALE DI  1  SETTIMANE"));
    QCOMPARE(righe.back(), std::string(" 1 01GEN2000  7  60  ( 2) "));
    QCOMPARE(a.click.eventi.size(), size_t{5});
}

QTEST_MAIN(TestRicerche)
#include "test_ricerche.moc"
