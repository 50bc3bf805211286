// The charts window opened from STATISTICHE on the real archive: it follows the page's range,
// positions and statistic, and prints and saves its chart.
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "common/ui/griglia.h"
#include "common/ui/twips_qt.h"
#include "stats/ui/grafici.h"
#include "stats/ui/grafici_disegno.h"
#include "stats/ui/pagina_statistiche.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;

namespace {

void Clic(QWidget& dove, const char* nome) {
    auto* b = dove.findChild<QPushButton*>(QString::fromLatin1(nome));
    if (!b) qFatal("manca %s", nome);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The grid's FREQUENZA (or FREQ) column, row by row after the headings.
std::vector<long> ColonnaFrequenze(const Griglia* g) {
    std::vector<long> f;
    for (int r = 1; r < g->Righe(); ++r) f.push_back(g->Testo(r, 1).trimmed().remove(QLatin1Char('.')).toLong());
    return f;
}

}  // namespace

class TestGrafici : public QObject {
    Q_OBJECT
  private slots:
    void segueIntervalloPosizioniEStatistica();
    void stampaESalvaPngEPdf();
};

void TestGrafici::segueIntervalloPosizioniEStatistica() {
    prova::AmbienteProva env;
    env.CopiaArchivioReale();
    PaginaStatistiche pagina(env.ambiente);
    pagina.Carica(4257);
    Clic(pagina, "CommandButton12");
    Clic(pagina, "CommandButtonGrafici");
    Grafici* grafici = pagina.FinestraGrafici();
    QVERIFY(grafici);
    QVERIFY(grafici->isVisible());
    QCOMPARE(grafici->Dati().statistica, Statistica::Numeri);
    QCOMPARE(grafici->Dati().estrazioni, 101L);
    // The bars are the page's own figures.
    const auto* grid2 = pagina.Grid2();
    for (int n = 1; n <= 90; ++n) QCOMPARE(grafici->Dati().numeri.numeri[n].freq, ColonnaFrequenze(grid2)[n - 1]);
    QCOMPARE(grafici->findChild<VistaGrafico*>()->Serie(), 3);  // band, bars, expected line
    QVERIFY(grafici->Frase().contains(QStringLiteral("fascia")));

    // A change of range redraws while the window is open, without a click on the page.
    pagina.HScroll4()->setValue(4000);
    QTRY_COMPARE(grafici->Dati().estrazioni, 258L);
    QCOMPARE(grafici->Dati().numeri.numeri[7].attesa, 258.0 * 6 / 90);

    // The Jolly counted: each number is expected 7 times in 90 draws.
    pagina.findChild<QCheckBox*>(QStringLiteral("Check3d3_7"))->setChecked(true);
    QTRY_VERIFY(std::abs(grafici->Dati().numeri.numeri[7].attesa - 258.0 * 7 / 90) < 1e-6);

    Clic(*grafici, "Ritardo");
    QCOMPARE(grafici->findChild<VistaGrafico*>()->Serie(), 1);
    QVERIFY(grafici->Frase().contains(QStringLiteral("ritardo")));
    Clic(*grafici, "Tabellone90");
    QVERIFY(grafici->findChild<MappaNumeri*>()->isVisible());

    // Another statistic on the page: the window draws its classes, observed as the grid shows them.
    struct Caso {
        const char* pulsante;
        Statistica statistica;
    };
    for (const Caso& c : {Caso{"CommandButton2", Statistica::PariDispari}, Caso{"CommandButton4", Statistica::Interruzioni},
                          Caso{"CommandButton3", Statistica::Somma}}) {
        Clic(pagina, c.pulsante);
        QTRY_COMPARE(grafici->Dati().statistica, c.statistica);
        QVERIFY(grafici->findChild<VistaGrafico*>()->isVisible());
        QCOMPARE(grafici->findChild<QPushButton*>(QStringLiteral("Ritardo"))->isVisible(), false);
        long osservate = 0;
        double attese = 0;
        for (const ClasseGrafico& k : grafici->Dati().classi.classi) {
            osservate += k.osservate;
            attese += k.attese;
        }
        QCOMPARE(osservate, 258L);
        QVERIFY(std::abs(attese - 258) < 1e-6);
        long griglia = 0;
        for (long f : ColonnaFrequenze(grid2)) griglia += f;
        QCOMPARE(griglia, 258L);
        QVERIFY(grafici->Frase().startsWith(QStringLiteral("Scarto dal caso (chi quadro): ")));
    }
    // Even and odd: the seven classes the grid lists, in its order.
    Clic(pagina, "CommandButton2");
    QTRY_COMPARE(grafici->Dati().statistica, Statistica::PariDispari);
    const auto& classi = grafici->Dati().classi.classi;
    QCOMPARE(classi.size(), size_t{7});
    const std::vector<long> righe = ColonnaFrequenze(grid2);
    for (size_t i = 0; i < 7; ++i) QCOMPARE(classi[i].osservate, righe[i]);
    QCOMPARE(Q(classi[0].etichetta), QStringLiteral("0 - 6"));
    QVERIFY(env.dialoghi.domande.empty());
}

void TestGrafici::stampaESalvaPngEPdf() {
    prova::AmbienteProva env;
    env.CopiaArchivioReale();
    PaginaStatistiche pagina(env.ambiente);
    pagina.Carica(4257);
    Clic(pagina, "CommandButtonGrafici");
    Grafici* grafici = pagina.FinestraGrafici();
    QVERIFY(grafici);
    const std::filesystem::path cartella = env.Cartella();
    env.dialoghi.risposteFile = {cartella / "grafico.png", cartella / "grafico.pdf", cartella / "senza_estensione",
                                 std::nullopt};
    for (int i = 0; i < 4; ++i) Clic(*grafici, "Salva");
    QCOMPARE(env.dialoghi.Conta("salva"), size_t{4});
    QCOMPARE(env.dialoghi.domande[0].titolo, std::string("Salva il grafico"));
    for (const char* nome : {"grafico.png", "senza_estensione.png"}) {
        QImage png(Q((cartella / nome).string()));
        QCOMPARE(png.width(), grafici->Foglio()->width() * 2);
        QCOMPARE(png.height(), grafici->Foglio()->height() * 2);
    }
    QFile pdf(Q((cartella / "grafico.pdf").string()));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() > 5000);
    QCOMPARE(env.dialoghi.Conta("messaggio"), size_t{0});

    // STAMPA: one page holding the chart as a picture, through the program's printer.
    Clic(*grafici, "Stampa");
    QCOMPARE(env.stampante.documenti.size(), size_t{1});
    const auto& pagine = env.stampante.documenti[0].Pagine();
    QCOMPARE(pagine.size(), size_t{1});
    QCOMPARE(pagine[0].elementi.size(), size_t{1});
    const ElementoStampa& e = pagine[0].elementi[0];
    QCOMPARE(e.tipo, ElementoStampa::Tipo::Immagine);
    QImage stampata;
    QVERIFY(stampata.loadFromData(reinterpret_cast<const uchar*>(e.testo.data()), static_cast<int>(e.testo.size()), "PNG"));
    QCOMPARE(stampata.width(), grafici->Foglio()->width() * 2);
    QVERIFY(e.x2 > e.x && e.y2 > e.y);

    // A failed printer is told.
    env.stampante.esito = EsitoStampa::Errore;
    Clic(*grafici, "Stampa");
    QCOMPARE(env.dialoghi.Conta("messaggio"), size_t{1});
}

QTEST_MAIN(TestGrafici)
#include "test_grafici.moc"
