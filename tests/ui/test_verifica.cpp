// The window Verifica, driven as a player would: the table of a known system, its uncovered
// cases, OTTIMIZZA making a smaller current system, and the save into the library.
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <map>

#include "library/libreria_sistemi.h"
#include "systems/file_sistema_sviluppato.h"
#include "supporto/ambiente_prova.h"
#include "systems/garanzia_libreria.h"
#include "systems/ui/verifica.h"

using namespace numerello;
using prova::Figlio;

namespace {

void Sistema(prova::AmbienteProva& a, const ColonneSistema& colonne, long quantita) {
    a.stato.SistemaCorrente = SistemaDalleColonne(colonne, quantita, {});
}

QString Cella(Verifica& v, int vincenti, int colonna) {
    return Figlio<QTableWidget>(v, "TabellaGaranzia")->item(6 - vincenti, colonna)->text();
}

// Every six of the numbers 11..20.
ColonneSistema Integrale10() {
    ColonneSistema s;
    for (int a = 11; a <= 20; ++a)
        for (int b = a + 1; b <= 20; ++b)
            for (int c = b + 1; c <= 20; ++c)
                for (int d = c + 1; d <= 20; ++d)
                    for (int e = d + 1; e <= 20; ++e)
                        for (int f = e + 1; f <= 20; ++f) s.push_back({a, b, c, d, e, f});
    return s;
}

// Where the widgets a player aims at stand in the window.
std::map<QString, QRect> Posti(Verifica& v) {
    std::map<QString, QRect> posti;
    for (const char* nome : {"Intestazione", "Enunciato", "TabellaGaranzia", "ListaColonne", "ListaScoperti",
                             "CercaScoperti", "Ottimizza", "Secondi", "EsitoOttimizza", "Salva", "Libreria",
                             "CommandButton4"}) {
        auto* w = Figlio<QWidget>(v, nome);
        posti[QString::fromLatin1(nome)] = QRect(w->mapTo(&v, QPoint(0, 0)), w->size());
    }
    return posti;
}

}  // namespace

class ProvaVerifica : public QObject {
    Q_OBJECT
private slots:
    // A player's machine may have no Italian locale: the window builds its figures itself.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void migliaiaColPuntoEDecimaliConLaVirgola() {
        prova::AmbienteProva a;
        // Three columns over 14 numbers: 3003 ways for six winners, 2002 for five.
        const ColonneSistema colonne = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {9, 10, 11, 12, 13, 14}};
        Sistema(a, colonne, 14);
        Verifica v(a.contesto, a.navigatore);
        QCOMPARE(Cella(v, 6, 0), QStringLiteral("3.003"));
        QCOMPARE(Cella(v, 5, 0), QStringLiteral("2.002"));
        QCOMPARE(Cella(v, 4, 0), QStringLiteral("1.001"));
        QCOMPARE(Cella(v, 3, 0), QStringLiteral("364"));
        // The sixes that miss five hits, counted here by brute force.
        long long senza = 0;
        for (int m = 0; m < (1 << 14); ++m) {
            if (__builtin_popcount(static_cast<unsigned>(m)) != 6) continue;
            int migliore = 0;
            for (const auto& c : colonne) {
                int punti = 0;
                for (int n : c) punti += (m >> (n - 1)) & 1;
                migliore = std::max(migliore, punti);
            }
            senza += migliore < 5;
        }
        QVERIFY(senza > 2000);
        Figlio<QSpinBox>(v, "PuntiScoperti")->setValue(5);
        Figlio<QSpinBox>(v, "VincentiScoperti")->setValue(6);
        QTest::mouseClick(Figlio<QPushButton>(v, "CercaScoperti"), Qt::LeftButton);
        QCOMPARE(Figlio<QListWidget>(v, "ListaScoperti")->item(0)->text(),
                 QStringLiteral("%1.%2 CASI SENZA 5 PUNTI (I PRIMI 2.000)")
                     .arg(senza / 1000)
                     .arg(senza % 1000, 3, 10, QLatin1Char('0')));
    }

    void tabellaEScopertiDiUnSistemaNoto() {
        prova::AmbienteProva a;
        // Three columns on 9 numbers in three groups of three: 4 se 6 (a published wheel).
        Sistema(a, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}}, 9);
        Verifica v(a.contesto, a.navigatore);
        QCOMPARE(Figlio<QLabel>(v, "Intestazione")->text(), QStringLiteral("SISTEMA DI 9 NUMERI IN 3 COLONNE"));
        QCOMPARE(Figlio<QLabel>(v, "Enunciato")->text(),
                 QStringLiteral("garanzia: 4 se 5, 5 se 6 nel 68%, 6 se 6 nel 3,6%; 2 se 2"));
        QCOMPARE(Cella(v, 6, 0), QStringLiteral("84"));
        QCOMPARE(Cella(v, 6, 1), QStringLiteral("4"));
        QCOMPARE(Cella(v, 6, 2), QStringLiteral("6"));
        QCOMPARE(Cella(v, 6, 6), QStringLiteral("68%"));
        QCOMPARE(Cella(v, 3, 3), QStringLiteral("100%"));
        QCOMPARE(Cella(v, 3, 6), QStringLiteral("-"));  // five hits cannot come from three winners
        QCOMPARE(Figlio<QListWidget>(v, "ListaColonne")->count(), 3);

        // The 27 even splits 2 + 2 + 2 are the cases without five hits.
        Figlio<QSpinBox>(v, "PuntiScoperti")->setValue(5);
        Figlio<QSpinBox>(v, "VincentiScoperti")->setValue(6);
        QTest::mouseClick(Figlio<QPushButton>(v, "CercaScoperti"), Qt::LeftButton);
        auto* scoperti = Figlio<QListWidget>(v, "ListaScoperti");
        QCOMPARE(scoperti->count(), 28);
        QCOMPARE(scoperti->item(0)->text(), QStringLiteral("27 CASI SENZA 5 PUNTI"));
        QCOMPARE(scoperti->item(1)->text(), QStringLiteral("  1  2  4  5  7  8"));
        Figlio<QSpinBox>(v, "PuntiScoperti")->setValue(4);
        QTest::mouseClick(Figlio<QPushButton>(v, "CercaScoperti"), Qt::LeftButton);
        QCOMPARE(scoperti->count(), 1);
        QCOMPARE(scoperti->item(0)->text(), QStringLiteral("NESSUNO: 4 SE 6 E' GARANTITO"));
    }

    void ottimizzaFaUnSistemaPiuPiccoloELoSalvaInLibreria() {
        prova::AmbienteProva a;
        {
            std::ofstream indice(a.Cartella() / "sistena" / "SISTEMI.TXT", std::ios::binary);
            indice << "\"\"\r\n\"STOP\"\r\n";
        }
        Sistema(a, Integrale10(), 10);
        Verifica v(a.contesto, a.navigatore);
        v.show();
        QCoreApplication::processEvents();
        const auto prima = Posti(v);
        QCOMPARE(Figlio<QLabel>(v, "Enunciato")->text(), QStringLiteral("garanzia: 6 se 6"));
        // What the table's headings and OTTIMIZZA's figures mean is at hand.
        auto* griglia = Figlio<QTableWidget>(v, "TabellaGaranzia");
        for (int c : {1, 2}) QVERIFY(!griglia->horizontalHeaderItem(c)->toolTip().isEmpty());
        const QString legenda = Figlio<QLabel>(v, "EsitoOttimizza")->toolTip();
        QVERIFY(legenda.contains(QStringLiteral("PARTENZA:")) && legenda.contains(QStringLiteral("LIMITE INFERIORE:")));
        // Three hits if all six winners are among the ten numbers: two columns do it.
        Figlio<QSpinBox>(v, "PuntiOttimizza")->setValue(3);
        Figlio<QSpinBox>(v, "VincentiOttimizza")->setValue(6);
        Figlio<QSpinBox>(v, "Secondi")->setValue(20);
        QTest::mouseClick(Figlio<QPushButton>(v, "Ottimizza"), Qt::LeftButton);
        const SistemaCorrenteDati& s = a.stato.SistemaCorrente;
        QCOMPARE(s.colonne, 2L);
        QCOMPARE(s.quantita, 10L);
        QCOMPARE(s.dimensione, 6);
        for (int n : s.numeri) QVERIFY(n >= 11 && n <= 20);
        QCOMPARE(s.commenti[1], std::string(" SISTEMA DI 10 NUMERI IN 2 SESTINE"));
        QCOMPARE(s.commenti[10], std::string("OTTIMIZZATO: 3 SE 6 IN 2 COLONNE"));
        QCOMPARE(Figlio<QListWidget>(v, "ListaColonne")->count(), 2);
        QVERIFY(v.Tabella() && Garantisce(*v.Tabella(), 3, 6));
        QVERIFY(Figlio<QLabel>(v, "Enunciato")->text().startsWith(QStringLiteral("garanzia: 3 se")));
        const QString esito = Figlio<QLabel>(v, "EsitoOttimizza")->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^2 COLONNE \\(ERANO 210; PARTENZA \\d+, LIMITE INFERIORE \\d+\\) "
                                                   "IN \\d+,\\d s\\. E' ORA IL SISTEMA CORRENTE\\.$"))
                     .match(esito)
                     .hasMatch(),
                 qPrintable(esito));
        // A longer statement and the result's lines move nothing the player aims at.
        QCoreApplication::processEvents();
        const auto dopo = Posti(v);
        for (const auto& [nome, posto] : prima) QVERIFY2(dopo.at(nome) == posto, qPrintable(nome));

        QTest::mouseClick(Figlio<QPushButton>(v, "Libreria"), Qt::LeftButton);
        const auto letta = LeggiMatrice(a.Cartella() / "sistena", "10N00206.SIS");
        QCOMPARE(letta.esito, EsitoLibreria::Ok);
        QCOMPARE(letta.matrice.quantita, 10L);
        QCOMPARE(letta.matrice.commenti[10], std::string("OTTIMIZZATO: 3 SE 6 IN 2 COLONNE"));
        // Positions over the numbers 11..20: position p is the number 10 + p.
        for (size_t i = 0; i < s.numeri.size(); ++i) QCOMPARE(letta.matrice.posizioni[i] + 10, s.numeri[i]);
        QCOMPARE(LeggiIndice(a.Cartella() / "sistena").righe.back(), std::string("10N00206.SIS"));
        // The same system as a developed-system file that reads back with the same columns.
        const auto ssi = a.Cartella() / "ottimo.SSI";
        a.dialoghi.risposteFile.push_back(ssi);
        QTest::mouseClick(Figlio<QPushButton>(v, "Salva"), Qt::LeftButton);
        const auto rilettura = CaricaFileSistema(ssi);
        QVERIFY(rilettura.sistema);
        QCOMPARE(rilettura.sistema->numeri, s.numeri);
        QCOMPARE(rilettura.sistema->commenti[10], std::string("OTTIMIZZATO: 3 SE 6 IN 2 COLONNE"));
        // A second save asks before replacing; No leaves it.
        QTest::mouseClick(Figlio<QPushButton>(v, "Libreria"), Qt::LeftButton);
        QCOMPARE(a.dialoghi.domande.back().testo, std::string("LA MATRICE 10N00206.SIS ESISTE GIA'. SOSTITUIRLA ?"));
    }

    // The wheel of 9 numbers in three groups of three (columns AB, AC, BC): six winners split
    // 3+3+0 (3 ways), 3+2+1 (54) or 2+2+2 (27); the table of who wins what follows by hand.
    void quoteECoperturaDiUnSistemaNoto() {
        prova::AmbienteProva a;
        Sistema(a, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}}, 9);
        Verifica v(a.contesto, a.navigatore);
        const QString quote = Figlio<QLabel>(v, "Quote")->text();
        QVERIFY2(quote.contains(QStringLiteral("6   0,0000004818% 1 su 207.538.210")), qPrintable(quote));
        QVERIFY2(quote.contains(QStringLiteral("COSTO: 3 x 1,00 \u20AC = 3,00 \u20AC")), qPrintable(quote));

        auto* tabella = Figlio<QTableWidget>(v, "TabellaCopertura");
        QCOMPARE(Figlio<QLabel>(v, "TitoloCopertura")->text(), QStringLiteral("6 VINCENTI FRA I NUMERI GIOCATI: 84 CASI"));
        const QStringList attese[4] = {{"0", "100%", "32%", "3,6%", "36%", "96%"},
                                       {"1", "", "64%", "64%", "64%", "3,6%"},
                                       {"2", "", "3,6%", "", "", ""},
                                       {"3", "", "", "32%", "", ""}};
        QCOMPARE(tabella->rowCount(), 4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 6; ++c) QCOMPARE(tabella->item(r, c)->text(), attese[r][c]);

        Figlio<QSpinBox>(v, "VincentiCopertura")->setValue(3);
        QTest::mouseClick(Figlio<QPushButton>(v, "CalcolaCopertura"), Qt::LeftButton);
        QCOMPARE(Figlio<QLabel>(v, "TitoloCopertura")->text(), QStringLiteral("3 VINCENTI FRA I NUMERI GIOCATI: 84 CASI"));
        // Three winners one in each group: every column makes 2.
        QCOMPARE(tabella->rowCount(), 4);
        QCOMPARE(tabella->item(3, 0)->text(), QStringLiteral("3"));
        QCOMPARE(tabella->item(3, 1)->text(), QStringLiteral("32%"));
        QCOMPARE(tabella->item(2, 0)->text(), QStringLiteral("2"));
        QCOMPARE(tabella->item(2, 2)->text(), QStringLiteral("3,6%"));
        QCOMPARE(tabella->item(1, 2)->text(), QStringLiteral("64%"));
    }

    void senzaSistemaLoDiceENonSalva() {
        prova::AmbienteProva a;
        Verifica v(a.contesto, a.navigatore);
        QCOMPARE(Figlio<QLabel>(v, "Enunciato")->text(), QStringLiteral("NESSUNA COLONNA DA VERIFICARE"));
        QVERIFY(!Figlio<QPushButton>(v, "Libreria")->isEnabled());
        QTest::mouseClick(Figlio<QPushButton>(v, "Ottimizza"), Qt::LeftButton);
        QCOMPARE(a.stato.SistemaCorrente.colonne, 0L);
        // A column with a number outside 1..90 is named, not checked.
        Sistema(a, {{1, 2, 3, 4, 5, 95}}, 6);
        Verifica w(a.contesto, a.navigatore);
        QCOMPARE(Figlio<QLabel>(w, "Enunciato")->text(), QStringLiteral("LA COLONNA 1 CONTIENE IL NUMERO 95, FUORI DA 1-90"));
    }
};

QTEST_MAIN(ProvaVerifica)
#include "test_verifica.moc"
