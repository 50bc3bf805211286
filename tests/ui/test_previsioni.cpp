// The PREVISIONI page driven by objectName: forecast on the real archive, printout, library list,
// the system check in forecast mode and the hand-over to the systems window.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <fstream>

#include "common/testo_numeri.h"
#include "common/ui/twips_qt.h"
#include "forecast/previsione.h"
#include "forecast/ui/pagina_previsioni.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;
using prova::Figlio;

namespace {

// Notes what the hand-over slots hold at the moment each window is opened.
class NavigatoreCurioso : public NavigatoreRegistrato {
public:
    explicit NavigatoreCurioso(StatoProgramma& stato) : stato_(stato) {}
    void ApriSistemi(QWidget* w) override {
        NavigatoreRegistrato::ApriSistemi(w);
        visto = stato_.ConsegnaSistemi.quantita + "|" + stato_.ConsegnaSistemi.etichetta;
    }
    void ApriPresenti(QWidget* w, bool modo) override {
        NavigatoreRegistrato::ApriPresenti(w, modo);
        visto = stato_.MatriceScelta + (stato_.ModoPrevisione ? " previsione" : "");
    }
    std::string visto;

private:
    StatoProgramma& stato_;
};

}  // namespace

class TestPrevisioni : public QObject {
    Q_OBJECT
private slots:
    void previsioneSullArchivioReale();
    void elencoSistemiEConsegne();
};

void TestPrevisioni::previsioneSullArchivioReale() {
    prova::AmbienteProva a;
    a.CopiaArchivioReale();
    PaginaPrevisioni pagina(a.ambiente);
    pagina.Carica(4257);
    auto* list3 = Figlio<QListWidget>(pagina, "List3");
    auto* etichetta = Figlio<QLabel>(pagina, "Label1_0");
    auto* previsione = Figlio<QPushButton>(pagina, "CommandButton10");

    // From the newest draw: 25 numbers and nothing to check.
    previsione->click();
    QCOMPARE(a.stato.ListaPrevisione.size(), size_t{26});
    QCOMPARE(list3->count(), 0);
    QVERIFY(!etichetta->text().isEmpty());
    QCOMPARE(Figlio<QLabel>(pagina, "LabelPerCaso")->text(), QStringLiteral("NESSUNA ESTRAZIONE DOPO QUELLA SCELTA DA CONTROLLARE"));
    QCOMPARE(a.dialoghi.domande.size(), size_t{0});

    // A year back: the hits list is what the core finds from that draw.
    pagina.HScroll5()->setValue(4257 - 52);
    QCOMPARE(a.stato.InizioPrevisione, 4257L - 52);
    previsione->click();
    ArchivioEstrazioni archivio(a.Cartella());
    QCOMPARE(archivio.Apri(), EsitoArchivio::Ok);
    const Previsione attesa = CalcolaPrevisione(archivio, 4257 - 52, 25);
    QVERIFY(!attesa.uscite.empty());
    QCOMPARE(list3->count(), static_cast<int>(attesa.uscite.size()));
    QCOMPARE(list3->item(0)->text(), Q(attesa.uscite[0]));
    // Beside the list, what 25 numbers picked at random give over the 40 draws: 8,4 on average.
    const QStringList perCaso = Figlio<QLabel>(pagina, "LabelPerCaso")->text().split(QLatin1Char('\n'));
    QCOMPARE(perCaso.size(), 2);
    QCOMPARE(perCaso[0], QStringLiteral("QUI: %1 ESTRAZIONI CON 3 O PIU' USCITI SU 40").arg(attesa.uscite.size()));
    QCOMPARE(perCaso[1], QStringLiteral("PER CASO: 25 NUMERI PRESI A CASO NE DAREBBERO IN MEDIA 8,4"));
    // The forecast's numbers in rows of nine, each in a four-character field of a fixed-pitch face.
    QCOMPARE(etichetta->text(), Q(TestoPrevisioneInRighe(attesa.numeri, 9)));
    QVERIFY(QFontInfo(etichetta->font()).fixedPitch());
    const QStringList righeNumeri = etichetta->text().split(QLatin1Char('\n'));
    QCOMPARE(righeNumeri.size(), 3);
    QCOMPARE(righeNumeri[0].size(), 36);
    QCOMPARE(righeNumeri[1].size(), 36);
    // The hits list has column headings in its own face, DATA over the dates, whatever the distance.
    auto* colonne = Figlio<QLabel>(pagina, "IntestazioneUscite");
    QCOMPARE(colonne->text(), QString::fromLatin1(kIntestazioneUscite));
    QCOMPARE(QFontInfo(colonne->font()).fixedPitch(), true);
    QCOMPARE(QFontMetrics(colonne->font()).horizontalAdvance(QLatin1Char('0')),
             QFontMetrics(list3->font()).horizontalAdvance(QLatin1Char('0')));
    for (int i = 0; i < list3->count(); ++i)
        QCOMPARE(list3->item(i)->text().indexOf(QRegularExpression(QStringLiteral("\\d\\d[A-Z]{3}\\d{4}"))),
                 colonne->text().indexOf(QStringLiteral("DATA")));

    // The printout takes what the page shows.
    Figlio<QPushButton>(pagina, "CommandButton9")->click();
    QCOMPARE(a.stampante.documenti.size(), size_t{1});
    const auto righe = a.stampante.documenti[0].Righe();
    // The title names the draw's date as a sentence, without the label's "DAL:".
    const QString dal = Figlio<QLabel>(pagina, "Label55")->text();
    QVERIFY(dal.startsWith(QStringLiteral("DAL: ")));
    QCOMPARE(Q(righe[4]), QStringLiteral(" PREVISIONE DEL ") + dal.mid(5) +
                              QStringLiteral(": I NUMERI USCITI PRIMA DI QUESTA ESTRAZIONE"));
    QCOMPARE(righe[5], std::string(" TOTALE NUMERI 25"));
    QCOMPARE(righe[righe.size() - 2], attesa.uscite.back());

    // Ninety numbers fill ten rows inside the label.
    Figlio<QLineEdit>(pagina, "Textbox1")->setText(QStringLiteral("90"));
    previsione->click();
    const QStringList novanta = etichetta->text().split(QLatin1Char('\n'));
    QCOMPARE(novanta.size(), 10);
    const QFontMetrics fm(etichetta->font());
    QVERIFY(fm.horizontalAdvance(novanta[0]) <= etichetta->width());
    QVERIFY(fm.lineSpacing() * 10 <= etichetta->height());
    Figlio<QLineEdit>(pagina, "Textbox1")->setText(QStringLiteral("25"));
    previsione->click();

    // A count that is no count: refused, the forecast on screen stays.
    auto* n = Figlio<QLineEdit>(pagina, "Textbox1");
    for (const char* rifiutato : {"91", "-3", "7.5"}) {
        n->setText(QString::fromLatin1(rifiutato));
        previsione->click();
        QCOMPARE(a.dialoghi.domande.back().testo, std::string(kMessaggioNumeriPrevisione));
        QCOMPARE(list3->count(), static_cast<int>(attesa.uscite.size()));
    }
    // More numbers than the oldest draws hold: what was found, and a message that says how many.
    n->setText(QStringLiteral("90"));
    pagina.HScroll5()->setValue(3);
    previsione->click();
    QVERIFY(a.stato.ListaPrevisione.size() - 1 <= 12);
    QVERIFY(a.dialoghi.domande.back().testo.find("INVECE DI 90") != std::string::npos);
}

void TestPrevisioni::elencoSistemiEConsegne() {
    prova::AmbienteProva a;
    a.CopiaArchivioReale();
    NavigatoreCurioso nav(a.stato);
    AmbienteFinestra ambiente{a.contesto, a.animazioni, nav};
    PaginaPrevisioni pagina(ambiente);
    pagina.Carica(4257);
    std::ofstream(a.Cartella() / "sistena" / "SISTEMI.TXT", std::ios::binary)
        << "\"\"\r\n\"25N01506.SIS\"\r\n\"10N03006.SIS\"\r\n\"25N03006.SIS\"\r\n\"STOP\"\r\n";
    auto* list3 = Figlio<QListWidget>(pagina, "List3");
    auto* list6 = Figlio<QListWidget>(pagina, "List6");
    auto* esci = Figlio<QPushButton>(pagina, "CommandButton7");
    auto* ridotti = Figlio<QPushButton>(pagina, "CommandButton8");
    pagina.show();
    QVERIFY(!esci->isEnabled() && !ridotti->isEnabled() && list3->isVisible() && !list6->isVisible());

    a.stato.SistemaCorrente.numeri = {1, 2, 3};
    Figlio<QPushButton>(pagina, "CommandButton11")->click();
    QVERIFY(esci->isEnabled() && ridotti->isEnabled() && !list3->isVisible() && list6->isVisible());
    QCOMPARE(list6->count(), 2);
    QCOMPARE(list6->item(0)->text(), QStringLiteral("25 NUMERI  15 SESTINE"));
    // The heading follows the list on show.
    QCOMPARE(Figlio<QLabel>(pagina, "Label35")->text(), QStringLiteral("SISTEMI DI 25 NUMERI"));
    QVERIFY(!Figlio<QLabel>(pagina, "IntestazioneUscite")->isVisible());
    QVERIFY(a.stato.SistemaCorrente.numeri.empty());

    // A line opens the system check in forecast mode on that matrix; both are undone afterwards.
    QTest::mouseClick(list6->viewport(), Qt::LeftButton, {}, list6->visualItemRect(list6->item(1)).center());
    QCOMPARE(nav.chiamate.back(), std::string("Presenti previsione"));
    QCOMPARE(nav.visto, std::string("25N03006.SIS previsione"));
    QVERIFY(a.stato.MatriceScelta.empty() && !a.stato.ModoPrevisione);

    // RIDOTTI before any forecast has nothing to hand over.
    ridotti->click();
    QCOMPARE(nav.chiamate.size(), size_t{1});
    QVERIFY(a.dialoghi.domande.back().testo.find("NESSUNA PREVISIONE") != std::string::npos);

    // After a forecast of 6 it hands over exactly those six, whatever the box says by then.
    Figlio<QLineEdit>(pagina, "Textbox1")->setText(QStringLiteral("6"));
    Figlio<QPushButton>(pagina, "CommandButton10")->click();
    QVERIFY(list3->isVisible() && !esci->isEnabled());
    QCOMPARE(Figlio<QLabel>(pagina, "Label35")->text(), QStringLiteral("USCITE"));
    Figlio<QPushButton>(pagina, "CommandButton11")->click();
    // No system of 6 numbers in the library: the list says so, and its line opens nothing.
    QCOMPARE(list6->count(), 1);
    QCOMPARE(list6->item(0)->text(), QStringLiteral("NESSUN SISTEMA DI 6 NUMERI IN LIBRERIA"));
    const size_t chiamate = nav.chiamate.size();
    QTest::mouseClick(list6->viewport(), Qt::LeftButton, {}, list6->visualItemRect(list6->item(0)).center());
    QCOMPARE(nav.chiamate.size(), chiamate);
    Figlio<QLineEdit>(pagina, "Textbox1")->setText(QStringLiteral("25"));
    ridotti->click();
    QCOMPARE(nav.chiamate.back(), std::string("Sistemi"));
    std::string etichetta = " 6 NUMERI    :   ";
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(a.stato.NumeriSistema[i], a.stato.ListaPrevisione[i]);
        etichetta += DueCifre(a.stato.ListaPrevisione[i]) + "   ";
    }
    QCOMPARE(nav.visto, " 6|" + etichetta);
    QVERIFY(a.stato.ConsegnaSistemi.Vuota());

    esci->click();
    QVERIFY(list3->isVisible() && !list6->isVisible() && !ridotti->isEnabled());
}

QTEST_MAIN(TestPrevisioni)
#include "test_previsioni.moc"
