// The systems window's commands over what its grid shows: a development stopped part-way, a
// loaded file of any column size, missing numbers, the printout's heading, the group table.
#include <QtTest>
#include <fstream>
#include <functional>

#include "supporto/ambiente_prova.h"
#include "supporto/banco_sistemi.h"
#include "systems/file_sistema_sviluppato.h"
#include "systems/ui/sistemi.h"

using namespace numerello;

namespace {

using Banco = prova::BancoSistemi;
using prova::LeggiFile;

}  // namespace

class TestSistemiGriglia : public QObject {
    Q_OBJECT
private slots:
    void IComandiUsanoCioCheMostraLaGriglia();
    void ColonneCaricateComeSono();
    void NumeriMancantiNonSiSviluppano();
    void IntestazioneDiCioCheESviluppato();
    void GruppiDopoLaRiapertura();
};

void TestSistemiGriglia::IComandiUsanoCioCheMostraLaGriglia() {
    // A complete development, then one of 20 numbers stopped at the column limit: the grid shows
    // its 30000 columns, and numbers typed afterwards are not developed yet.
    Banco b;
    b.NumeriDaUno(10);
    b.finestra->Sviluppo();
    std::vector<int> venti;
    for (int p = 1; p <= 20; ++p) venti.push_back(30 + p);
    int p = 0;
    for (int v : venti) b.amb.stato.NumeriSistema[static_cast<size_t>(++p)] = v;
    b.Box(QStringLiteral("TextBox1"))->setText(QStringLiteral("20"));
    b.finestra->Sviluppo();
    const QStringList riga = b.Riga(30000);
    QCOMPARE(riga[0], QStringLiteral("30000"));
    std::vector<int> ultima;
    for (int c = 1; c <= 6; ++c) ultima.push_back(riga[c].toInt());
    QVERIFY(ultima.front() > 30);
    b.Numeri({1, 2, 3, 4, 5, 6, 7});

    struct Comando {
        const char* pulsante;
        const char* finestra;
    } comandi[] = {{"CommandButton6", "Controllo"}, {"CommandButtonVerifica", "Verifica"},
                   {"CommandButtonStorico", "Storico"}, {"CommandButton7", "Schedine griglia"}};
    for (const Comando& c : comandi) {
        b.amb.stato.SistemaCorrente = SistemaCorrenteDati{};
        b.Trova<QPushButton>(QString::fromLatin1(c.pulsante))->click();
        QCOMPARE(b.amb.navigatore.chiamate.back(), std::string(c.finestra));
        const SistemaCorrenteDati& s = b.amb.stato.SistemaCorrente;
        QCOMPARE(s.colonne, 30000L);
        QCOMPARE(s.dimensione, 6);
        QCOMPARE(std::vector<int>(s.numeri.end() - 6, s.numeri.end()), ultima);
    }
    QCOMPARE(b.amb.navigatore.ultimeColonne->size(), size_t{30000});
    QCOMPARE(b.amb.navigatore.ultimeColonne->back(), ultima);

    // SALVA writes the grid's 30000 columns on its 20 numbers, named so in its first comment.
    const auto file = b.amb.Cartella() / "VENTI.SSI";
    b.amb.dialoghi.risposteFile = {file};
    b.finestra->Salva();
    const auto letto = CaricaFileSistema(file);
    QVERIFY(letto.sistema);
    QCOMPARE(letto.sistema->quantita, 20L);
    QCOMPARE(letto.sistema->colonne, 30000L);
    QCOMPARE(std::vector<int>(letto.sistema->numeri.end() - 6, letto.sistema->numeri.end()), ultima);
    QCOMPARE(letto.sistema->commenti[1], std::string(" SISTEMA DI 20 NUMERI IN  30000 SESTINE"));

    // An empty grid (too few numbers): every command says so and opens nothing.
    b.Box(QStringLiteral("TextBox1"))->setText(QStringLiteral("5"));
    b.finestra->Sviluppo();
    const size_t aperte = b.amb.navigatore.chiamate.size();
    for (const Comando& c : comandi) {
        b.Trova<QPushButton>(QString::fromLatin1(c.pulsante))->click();
        QVERIFY(b.amb.dialoghi.domande.back().testo.rfind("NELLA GRIGLIA NON C'E' NESSUNA COLONNA", 0) == 0);
    }
    b.amb.dialoghi.risposteFile = {b.amb.Cartella() / "VUOTO.SSI"};
    b.finestra->Salva();
    QCOMPARE(b.amb.navigatore.chiamate.size(), aperte);
    QVERIFY(!std::filesystem::exists(b.amb.Cartella() / "VUOTO.SSI"));
}

void TestSistemiGriglia::ColonneCaricateComeSono() {
    // Files whose columns are not six numbers: CONTROLLO, SCHEDINE and SALVA work on the loaded
    // columns as they are, never on six forced places or on the development before.
    for (int k : {3, 7, 12}) {
        Banco b;
        b.NumeriDaUno(7);
        b.finestra->Sviluppo();
        FileSistemaSviluppato f;
        f.quantita = 20;
        f.colonne = 2;
        f.dimensione = k;
        for (int i = 0; i < 2 * k; ++i) f.numeri.push_back(20 - i % 20);
        f.commenti[1] = "CARICATO";
        const auto origine = b.amb.Cartella() / "K.SSI";
        QVERIFY(ScriviFileIntero(origine, ComponiFileSistema(f)));
        b.amb.dialoghi.risposteFile = {origine};
        b.finestra->Carica();
        QCOMPARE(b.Label1()->text(), QStringLiteral("SISTEMA CARICATO: 2 COLONNE DA %1 NUMERI").arg(k));

        b.Trova<QPushButton>(QStringLiteral("CommandButton6"))->click();
        QCOMPARE(b.amb.stato.SistemaCorrente.dimensione, k);
        QCOMPARE(b.amb.stato.SistemaCorrente.numeri, f.numeri);
        b.Trova<QPushButton>(QStringLiteral("CommandButton7"))->click();
        QCOMPARE(b.amb.navigatore.ultimeColonne->size(), size_t{2});
        QCOMPARE(b.amb.navigatore.ultimeColonne->back().size(), static_cast<size_t>(k));
        const auto copia = b.amb.Cartella() / "COPIA.SSI";
        b.amb.dialoghi.risposteFile = {copia};
        b.finestra->Salva();
        QCOMPARE(LeggiFile(copia), LeggiFile(origine));
    }
}

void TestSistemiGriglia::NumeriMancantiNonSiSviluppano() {
    // NUMERI answered only in part, or never: the positions without a number are named and
    // nothing is developed (no columns of zeros).
    struct Caso {
        std::vector<int> numeri;
        const char* messaggio;
    } casi[] = {{{}, "MANCANO I NUMERI 1'-10' DEI 10 DEL SISTEMA !"},
                {{5, 17, 23, 0, 30, 41, 0, 60, 0, 0}, "MANCANO I NUMERI 4', 7', 9'-10' DEI 10 DEL SISTEMA !"},
                {{5, 17, 23, 30, 41, 60, 70, 80, 90, 0}, "MANCA IL NUMERO 10' DEI 10 DEL SISTEMA !"}};
    for (const Caso& c : casi) {
        Banco b;
        for (size_t p = 0; p < c.numeri.size(); ++p) b.amb.stato.NumeriSistema[p + 1] = c.numeri[p];
        b.Box(QStringLiteral("TextBox1"))->setText(QStringLiteral("10"));
        b.Casella(QStringLiteral("CheckBox1"))->setChecked(true);
        b.finestra->Sviluppo();
        QVERIFY(!b.amb.dialoghi.domande.empty());
        QVERIFY2(b.amb.dialoghi.domande.back().testo.rfind(c.messaggio, 0) == 0, b.amb.dialoghi.domande.back().testo.c_str());
        QVERIFY(b.Grid1()->Testo(1, 0).isEmpty());
        QVERIFY(b.amb.stampante.documenti.empty());
    }
}

void TestSistemiGriglia::IntestazioneDiCioCheESviluppato() {
    // The heading names what was developed, whatever option was clicked before.
    struct Caso {
        std::function<void(Banco&)> scelta;
        const char* intestazione;
    } casi[] = {
        {[](Banco& b) { b.Riduzione(2); b.Garanzia(2); }, "    SISTEMA  DI 10 NUMERI A GARANZIA DI TERNO"},
        {[](Banco& b) { b.Riduzione(2); b.Garanzia(2); b.Garanzia(0); }, "    SISTEMA INTEGRALE DI 10 NUMERI"},
        {[](Banco& b) { b.Riduzione(3); b.Riduzione(0); }, "    SISTEMA INTEGRALE DI 10 NUMERI"},
        {[](Banco& b) { b.Riduzione(1); }, "    SISTEMA RIDOTTO N -  1 "},
    };
    for (const Caso& c : casi) {
        Banco b;
        b.NumeriDaUno(10);
        b.Casella(QStringLiteral("CheckBox1"))->setChecked(true);
        c.scelta(b);
        b.finestra->Sviluppo();
        QCOMPARE(b.amb.stampante.documenti.size(), size_t{1});
        QCOMPARE(b.amb.stampante.documenti[0].Righe()[3], std::string(c.intestazione));
    }
}

void TestSistemiGriglia::GruppiDopoLaRiapertura() {
    // A group typed in one opening filters in the next, as the table shown there says.
    Banco b;
    b.amb.dialoghi.risposteInput = {"1", "2", "1", "1"};
    for (auto [r, c] : {std::pair{1, 1}, {2, 1}, {32, 1}, {33, 1}}) {
        b.Grid2()->ImpostaCellaCorrente(r, c);
        b.finestra->ImmettiGruppo();
    }
    b.finestra = std::make_unique<Sistemi>(b.amb.contesto, b.amb.navigatore);
    QCOMPARE(b.Grid2()->Testo(2, 1), QStringLiteral("2"));
    QVERIFY(!b.Casella(QStringLiteral("CheckBoxGruppi"))->isChecked());
    b.NumeriDaUno(8);
    b.Casella(QStringLiteral("CheckBox5"))->setChecked(true);
    b.Casella(QStringLiteral("CheckBoxGruppi"))->setChecked(true);
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 12L);
}

QTEST_MAIN(TestSistemiGriglia)
#include "test_sistemi_griglia.moc"
