// The slip window driven by objectName: the boxes at opening, the layout file, and each command.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <fstream>

#include "slips/ui/schedine.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;
using prova::Figlio;

namespace {

QStringList Caselle(Schedine& s) {
    QStringList t;
    for (const char* nome : {"Text2", "Text1", "Text14", "Text5", "Text6", "Text8", "Text7"})
        t << Figlio<QLineEdit>(s, nome)->text();
    return t;
}

int Rettangoli(const DocumentoStampa& d) {
    int n = 0;
    for (const auto& p : d.Pagine())
        for (const auto& e : p.elementi) n += e.tipo == ElementoStampa::Tipo::Rettangolo;
    return n;
}

}  // namespace

class TestSchedine : public QObject {
    Q_OBJECT
private slots:
    void aperturaSenzaFileDiImpostazioni();
    void salvaECaricaLeCaselle();
    void stampaDallaGrigliaODalSistema();
    void testAnteprimaEStampante();
};

void TestSchedine::aperturaSenzaFileDiImpostazioni() {
    prova::AmbienteProva a;
    a.stato.SistemaCorrente.colonne = 23;
    Schedine s(a.contesto, a.navigatore, std::nullopt);
    QCOMPARE(s.windowTitle(), QStringLiteral("Numerello"));
    QCOMPARE(Figlio<QLineEdit>(s, "Text4")->text(), QStringLiteral("23"));
    QCOMPARE(Figlio<QLineEdit>(s, "Text3")->text(), QStringLiteral("1"));
    QCOMPARE(Caselle(s), (QStringList{"1200", "300", "", "250", "120", "260", "90"}));
    QVERIFY(Figlio<QRadioButton>(s, "Option3d1")->isChecked());
    QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{1});
    QVERIFY(a.dialoghi.domande[0].testo.find("valori.tab NON C'E'") != std::string::npos);
    QVERIFY(!std::filesystem::exists(PercorsoValoriTab(a.Cartella())));
}

void TestSchedine::salvaECaricaLeCaselle() {
    prova::AmbienteProva a;
    Schedine s(a.contesto, a.navigatore, std::nullopt);
    const QStringList spaziati = {" 1400", "310 ", "", "  252", "118", "261", " 88 "};
    const char* nomi[] = {"Text2", "Text1", "Text14", "Text5", "Text6", "Text8", "Text7"};
    for (int i = 0; i < 7; ++i) Figlio<QLineEdit>(s, nomi[i])->setText(spaziati[i]);
    Figlio<QPushButton>(s, "CommandButton2")->click();
    for (int i = 0; i < 7; ++i) Figlio<QLineEdit>(s, nomi[i])->setText(QStringLiteral("x"));
    Figlio<QPushButton>(s, "CommandButton5")->click();
    QCOMPARE(Caselle(s), spaziati);
    QCOMPARE(a.click.eventi.size(), size_t{2});

    // A damaged file: the boxes typed stay, a message says where the file is damaged, and the file
    // is left as it was; a window that opens over it starts from the default layout.
    std::ofstream(PercorsoValoriTab(a.Cartella()), std::ios::binary) << "\"1\"\r\n\"2\"\r\n";
    Figlio<QLineEdit>(s, "Text2")->setText(QStringLiteral("1350"));
    Figlio<QPushButton>(s, "CommandButton5")->click();
    QCOMPARE(Caselle(s), QStringList(spaziati).replaceInStrings(QStringLiteral(" 1400"), QStringLiteral("1350")));
    QVERIFY(a.dialoghi.domande.back().testo.find("RIGA 3") != std::string::npos);
    QVERIFY(a.dialoghi.domande.back().testo.find("LE CASELLE RESTANO COME ERANO") != std::string::npos);
    Schedine riaperta(a.contesto, a.navigatore, std::nullopt);
    QCOMPARE(Caselle(riaperta)[1], QStringLiteral("300"));
    QCOMPARE(prova::LeggiFile(PercorsoValoriTab(a.Cartella())), std::string("\"1\"\r\n\"2\"\r\n"));

    // A text the file cannot hold is refused with a message.
    Figlio<QLineEdit>(s, "Text6")->setText(QStringLiteral("12\"0"));
    const size_t prima = a.dialoghi.domande.size();
    Figlio<QPushButton>(s, "CommandButton2")->click();
    QCOMPARE(a.dialoghi.domande.size(), prima + 1);
    QVERIFY(a.dialoghi.domande.back().testo.find("Dimens. X") != std::string::npos);
}

void TestSchedine::stampaDallaGrigliaODalSistema() {
    prova::AmbienteProva a;
    a.stato.SistemaCorrente.colonne = 2;
    a.stato.SistemaCorrente.dimensione = 6;
    a.stato.SistemaCorrente.numeri = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

    // From the system: Fine Schedina is its column count; one slip with two panels of six marks.
    {
        Schedine s(a.contesto, a.navigatore, std::nullopt);
        a.dialoghi.risposteSiNo = {true};
        Figlio<QPushButton>(s, "CommandButton3")->click();
        QCOMPARE(a.stampante.documenti.size(), size_t{1});
        QCOMPARE(Rettangoli(a.stampante.documenti[0]), 12);
    }
    // From a grid of seven columns, range 1..7 typed in, asking before each slip after the first.
    a.stampante.documenti.clear();
    a.dialoghi.domande.clear();
    std::vector<std::vector<int>> griglia;
    for (int c = 1; c <= 7; ++c) griglia.push_back({c, c + 10, c + 20, 0, 0, 0});
    Schedine s(a.contesto, a.navigatore, griglia);
    // The range ends at the last of the columns handed over, not at the current system's count.
    QCOMPARE(Figlio<QLineEdit>(s, "Text4")->text(), QStringLiteral("7"));
    QTest::mouseClick(Figlio<QRadioButton>(s, "Option3d2"), Qt::LeftButton);
    a.dialoghi.risposteSiNo = {true, true};
    Figlio<QPushButton>(s, "CommandButton3")->click();
    QCOMPARE(a.stampante.documenti.size(), size_t{2});
    QCOMPARE(Rettangoli(a.stampante.documenti[0]), 15);
    QCOMPARE(Rettangoli(a.stampante.documenti[1]), 6);
    QCOMPARE(a.dialoghi.Conta("sino"), size_t{2});
    QCOMPARE(a.dialoghi.domande.back().testo, std::string("   INSERISCI LA PROSSIMA SCHEDINA"));
}

void TestSchedine::testAnteprimaEStampante() {
    prova::AmbienteProva a;
    a.stato.SistemaCorrente.colonne = 1;
    a.stato.SistemaCorrente.dimensione = 6;
    a.stato.SistemaCorrente.numeri = {1, 2, 3, 4, 5, 6};
    Schedine s(a.contesto, a.navigatore, std::nullopt);
    Figlio<QLineEdit>(s, "Text1")->setText(QStringLiteral("1000"));
    Figlio<QLineEdit>(s, "Text2")->setText(QStringLiteral("2000"));
    const size_t domande = a.dialoghi.domande.size();

    Figlio<QPushButton>(s, "CommandButton1")->click();  // TEST asks nothing
    QCOMPARE(a.dialoghi.domande.size(), domande);
    QCOMPARE(a.stampante.documenti.size(), size_t{1});
    QCOMPARE(Rettangoli(a.stampante.documenti[0]), 450);
    QCOMPARE(a.stampante.documenti[0].Pagine()[0].elementi[0].x, 1000 + 8 * 250);

    Figlio<QPushButton>(s, "Anteprima")->click();  // the slips and the test sheet, printed nowhere
    QCOMPARE(a.stampante.documenti.size(), size_t{1});
    QCOMPARE(a.stampante.anteprime.size(), size_t{1});
    QCOMPARE(a.stampante.anteprime[0].Pagine().size(), size_t{2});
    QCOMPARE(Rettangoli(a.stampante.anteprime[0]), 6 + 450);

    Figlio<QPushButton>(s, "CommandButton6")->click();
    QCOMPARE(a.stampante.impostazioni, 1);
    QCOMPARE(a.click.eventi.size(), size_t{3});
    Figlio<QPushButton>(s, "CommandButton4")->click();
    QCOMPARE(s.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestSchedine)
#include "test_schedine.moc"
