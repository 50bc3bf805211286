// Page STATISTICHE driven by objectName on the real archive.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "common/ui/griglia.h"
#include "common/ui/twips_qt.h"
#include "stats/ui/pagina_statistiche.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;

namespace {

// Opens its own archive over the folder and returns the date text of record r. When Apri does not
// report Ok it returns an empty string, so the label comparison fails rather than reading a closed
// archive.
std::string DataRecord(const std::filesystem::path& cartella, long r) {
    ArchivioEstrazioni a(cartella);
    if (a.Apri() != EsitoArchivio::Ok) return {};
    return TestoData(a.LeggiEstrazione(r));
}

// Flattens the grid row by row, headings included, into one list so that two snapshots can be
// compared in a single QCOMPARE.
QStringList Celle(const Griglia* g) {
    QStringList celle;
    for (int r = 0; r < g->Righe(); ++r)
        for (int c = 0; c < g->Colonne(); ++c) celle << g->Testo(r, c);
    return celle;
}

// Looks the label up by objectName. A missing label yields a "<manca name>" marker instead of a
// null dereference, so the failing comparison shows which name was not found.
QString Etichetta(const QWidget& pagina, const char* nome) {
    const auto* l = pagina.findChild<QLabel*>(QString::fromLatin1(nome));
    return l ? l->text() : QStringLiteral("<manca %1>").arg(QString::fromLatin1(nome));
}

}  // namespace

class TestStatistiche : public QObject {
    Q_OBJECT
  private slots:
    void statisticheSullArchivioReale();
    void spostareLAlCambiaLeEtichetteMaNonLaGriglia();
};

// Loads 4257 draws and checks the page's defaults. AL reads record 4157, and the week count is the
// span between them: 4257 - 4157 = 100.
void TestStatistiche::statisticheSullArchivioReale() {
    prova::AmbienteProva env;
    env.CopiaArchivioReale();
    PaginaStatistiche pagina(env.ambiente);
    pagina.Carica(4257);

    auto* grid2 = pagina.findChild<Griglia*>(QStringLiteral("Grid2"));
    QVERIFY(grid2);
    QCOMPARE(grid2->Colonne(), 6);
    QCOMPARE(grid2->Righe(), 91);
    QCOMPARE(grid2->Testo(0, 1), QStringLiteral("RITARDO"));
    // Column 2's heading is checked only after Mostrata has run.
    pagina.Mostrata();
    QCOMPARE(grid2->Testo(0, 2), QStringLiteral("RIT."));

    QCOMPARE(Etichetta(pagina, "Label23"), QStringLiteral("DAL: 28AGO2026"));
    QCOMPARE(Etichetta(pagina, "Label30"), Q("AL: " + DataRecord(env.Cartella(), 4157)));
    QCOMPARE(Etichetta(pagina, "Label31"), QStringLiteral("SETT. :  100"));
    // Boxes 1 to 8 must exist, with only 1 to 6 ticked. Box 0 exists but stays hidden.
    for (int k = 1; k <= 8; ++k) {
        auto* casella = pagina.findChild<QCheckBox*>(QStringLiteral("Check3d3_%1").arg(k));
        QVERIFY(casella);
        QCOMPARE(casella->isChecked(), k <= 6);
    }
    QVERIFY(pagina.findChild<QCheckBox*>(QStringLiteral("Check3d3_0"))->isHidden());

    struct Caso {
        const char* pulsante;
        Statistica statistica;
        const char* titolo;
    };
    // Each button is paired with the Statistica it must compute and the title it must show.
    const Caso casi[] = {
        {"CommandButton12", Statistica::Numeri, "Ritardi e frequenze dei 90 numeri"},
        {"CommandButton2", Statistica::PariDispari, "Pari e Dispari"},
        {"CommandButton3", Statistica::Somma, "Somma totale dei sei numeri"},
        {"CommandButton4", Statistica::Interruzioni, "Interruzioni"},
    };
    // The JOLLY box ticked for the second round: the grid follows the boxes.
    for (const bool jolly : {false, true}) {
        // The box is ticked in the page and mirrored in posizioni[7], so the expected table uses
        // the same positions the page reads.
        pagina.findChild<QCheckBox*>(QStringLiteral("Check3d3_7"))->setChecked(jolly);
        PosizioniAttive posizioni = PosizioniPredefinite();
        posizioni[7] = jolly;
        for (const Caso& k : casi) {
            // The click log and draw count are reset before each click. The checks below then
            // prove that this click played the sound and reloaded all 4257 draws.
            env.click.eventi.clear();
            env.stato.TotaleEstrazioni = 0;
            auto* pulsante = pagina.findChild<QPushButton*>(QString::fromLatin1(k.pulsante));
            QVERIFY(pulsante);
            QTest::mouseClick(pulsante, Qt::LeftButton);
            QCOMPARE(env.click.eventi, std::vector<std::string>{"suona POP.WAV"});
            QCOMPARE(Etichetta(pagina, "Titolo"), QString::fromLatin1(k.titolo));
            QCOMPARE(env.stato.TotaleEstrazioni, 4257L);

            // A separate StatoProgramma over the same folder computes the expected table for the
            // range {4257, 4157}. The grid must match it in size and in every cell, and both
            // states must end on the same current draw.
            StatoProgramma stato(env.Cartella());
            const EsitoStatistica atteso = CalcolaStatistica(k.statistica, stato, {4257, 4157}, posizioni);
            QCOMPARE(grid2->Righe(), atteso.tabella.righe);
            QCOMPARE(grid2->Colonne(), atteso.tabella.colonne);
            for (int r = 0; r < atteso.tabella.righe; ++r)
                for (int c = 0; c < atteso.tabella.colonne; ++c)
                    QCOMPARE(grid2->Testo(r, c), Q(atteso.tabella.Cella(r, c)));
            QCOMPARE(env.stato.EstrazioneCorrente.Numeri(), stato.EstrazioneCorrente.Numeri());
        }
    }
    // The draw left behind is the AL draw with its six in order and the Jolly that was counted.
    ArchivioEstrazioni a(env.Cartella());
    QCOMPARE(a.Apri(), EsitoArchivio::Ok);
    NumeriEstrazione al = OrdinaSestina(a.LeggiEstrazione(4157).numeri);
    al[8] = 0;
    QCOMPARE(env.stato.EstrazioneCorrente.Numeri(), al);
    // None of the eight clicks, four buttons over two rounds, raised a question dialog.
    QVERIFY(env.dialoghi.domande.empty());
}

// Moving HScroll4 must change the AL and week labels but leave the grid as it was. Short and empty
// archives set their own bounds.
void TestStatistiche::spostareLAlCambiaLeEtichetteMaNonLaGriglia() {
    prova::AmbienteProva env;
    env.CopiaArchivioReale();
    PaginaStatistiche pagina(env.ambiente);
    pagina.Carica(4257);
    QTest::mouseClick(pagina.findChild<QPushButton*>(QStringLiteral("CommandButton12")), Qt::LeftButton);
    auto* grid2 = pagina.findChild<Griglia*>(QStringLiteral("Grid2"));
    // Snapshot of every cell after CommandButton12, used to prove that the scroll does not
    // recompute the grid.
    const QStringList prima = Celle(grid2);
    QCOMPARE(grid2->Testo(0, 3), QStringLiteral("RIT MAX"));

    auto* hscroll4 = pagina.findChild<QScrollBar*>(QStringLiteral("HScroll4"));
    QVERIFY(hscroll4);
    // The maximum equals the draw count loaded by Carica.
    QCOMPARE(hscroll4->maximum(), 4257);
    QCOMPARE(hscroll4->pageStep(), 52);
    // At 4000, AL reads record 4000 and the week count becomes 4257 - 4000 = 257, while DAL and
    // every cell stay unchanged.
    hscroll4->setValue(4000);
    QCOMPARE(Etichetta(pagina, "Label30"), Q("AL: " + DataRecord(env.Cartella(), 4000)));
    QCOMPARE(Etichetta(pagina, "Label31"), QStringLiteral("SETT. :  257"));
    QCOMPARE(Etichetta(pagina, "Label23"), QStringLiteral("DAL: 28AGO2026"));
    QCOMPARE(Celle(grid2), prima);

    // A short archive starts AL at the oldest draw.
    prova::AmbienteProva corto;
    corto.ScriviArchivioSintetico(40);
    PaginaStatistiche piccola(corto.ambiente);
    piccola.Carica(40);
    // With 40 draws, AL sits at 1, giving 40 - 1 = 39 weeks.
    QCOMPARE(piccola.findChild<QScrollBar*>(QStringLiteral("HScroll4"))->value(), 1);
    QCOMPARE(Etichetta(piccola, "Label31"), QStringLiteral("SETT. :  39"));

    // No draws at all: the grid keeps only its headings and the player is told why.
    prova::AmbienteProva vuoto;
    PaginaStatistiche senza(vuoto.ambiente);
    // No archive is copied here, so Carica(0) has nothing to load. CommandButton3 then leaves only
    // the heading row and records exactly one "messaggio".
    senza.Carica(0);
    QTest::mouseClick(senza.findChild<QPushButton*>(QStringLiteral("CommandButton3")), Qt::LeftButton);
    QCOMPARE(senza.findChild<Griglia*>(QStringLiteral("Grid2"))->Righe(), 1);
    QCOMPARE(vuoto.dialoghi.Conta("messaggio"), size_t{1});
    QCOMPARE(vuoto.dialoghi.domande[0].testo, std::string("L'ARCHIVIO NON CONTIENE ESTRAZIONI !!!"));
}

QTEST_MAIN(TestStatistiche)
#include "test_statistiche.moc"
