// The win check window and the back test window, driven as a player would.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>

#include "app/ui/navigatore_programma.h"
#include "common/testo_numeri.h"
#include "check/storico_sistema.h"
#include "check/ui/controllo.h"
#include "check/ui/storico.h"
#include "common/ui/twips_qt.h"
#include "supporto/ambiente_prova.h"
#include "systems/garanzia_libreria.h"

using namespace numerello;
using prova::Figlio;
using prova::AmbienteProva;
using prova::E;

namespace {

void Premi(QWidget& w, const char* nome) {
    QTest::mouseClick(Figlio<QPushButton>(w, QString::fromLatin1(nome)), Qt::LeftButton);
}

QStringList Conteggi(const Controllo& c) {
    QStringList v;
    for (int i = 0; i < 5; ++i) v << c.Conteggio(i)->text();
    return v;
}

QStringList Righe(const QListWidget* l) {
    QStringList v;
    for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
    return v;
}

void Sistema(StatoProgramma& s, int k, const std::vector<int>& numeri) {
    s.SistemaCorrente.dimensione = k;
    s.SistemaCorrente.numeri = numeri;
    s.SistemaCorrente.colonne = static_cast<long>(numeri.size()) / k;
}

}  // namespace

class TestControllo : public QObject {
    Q_OBJECT
private slots:
    void controlloContaElencaAzzeraEStampa();
    void controlloSenzaSistema();
    void controlloImpaginato();
    void storicoSuTuttoLArchivio();
    void storicoSenzaSistemaOArchivio();
    void ilNavigatoreApreLeFinestreModali();
};

void TestControllo::controlloContaElencaAzzeraEStampa() {
    AmbienteProva a;
    a.stato.EstrazioneCorrente.ImpostaNumeri({0, 10, 20, 30, 40, 50, 77, 60, 8});
    a.stato.EstrazioneCorrente.data = "03DIC1997";
    // Column 3 is a five with the Jolly, column 4 a five with the Jolly before its fifth match.
    Sistema(a.stato, 6,
            {1, 2, 3, 4, 5, 6, 10, 20, 30, 1, 2, 3, 10, 20, 30, 40, 50, 60, 60, 10, 20, 30, 40, 50, 77, 10, 2, 3, 4, 5});
    Controllo c(a.contesto, a.navigatore);
    QCOMPARE(c.windowTitle(), QStringLiteral("Numerello"));
    QCOMPARE(Conteggi(c), (QStringList{"0", "0", "0", "0", "0"}));
    // The draw being checked is named with its numbers; the outcome line waits for a check.
    QCOMPARE(c.EstrazioneControllata()->text(), QStringLiteral("ESTRAZIONE DEL 03DIC1997:  10 20 30 40 50 77  J60"));
    const QString primaDelControllo = c.Esito()->text();
    QVERIFY(primaDelControllo.startsWith(QStringLiteral("PREMI CONTROLLO")));

    // Printing before a check prints zeros with the draw and the system's sizes.
    Premi(c, "CommandButton1");
    QCOMPARE(a.stampante.documenti.size(), size_t{1});
    QCOMPARE(a.stampante.documenti[0].Righe(), StampaControllo("03DIC1997", a.stato.EstrazioneCorrente.Numeri(), 6, 5, {"0", "0", "0", "0", "0"}).Righe());

    Premi(c, "CommandButton2");
    QCOMPARE(Conteggi(c), (QStringList{"1", "0", "0", "2", "0"}));
    QCOMPARE(c.Esito()->text(), QStringLiteral("CONTROLLATE 5 COLONNE: 3 VINCENTI"));
    const QStringList righe = {"000002    10 20 30 ", "000003    10 20 30 40 50 60 Jolly ",
                               "000004    10 20 30 40 50 60 Jolly "};
    QCOMPARE(Righe(c.Lista()), righe);
    // Checking again adds the lines below the old ones; the counts are those of the last check.
    Premi(c, "CommandButton2");
    QCOMPARE(Righe(c.Lista()), righe + righe);
    QCOMPARE(Conteggi(c), (QStringList{"1", "0", "0", "2", "0"}));

    Premi(c, "CommandButton1");
    QCOMPARE(a.stampante.documenti.back().Righe(),
             StampaControllo("03DIC1997", a.stato.EstrazioneCorrente.Numeri(), 6, 5, {"1", "0", "0", "2", "0"}).Righe());

    Premi(c, "CommandButton3");
    QCOMPARE(Conteggi(c), (QStringList{"0", "0", "0", "0", "0"}));
    QCOMPARE(c.Lista()->count(), 0);
    QCOMPARE(c.Esito()->text(), primaDelControllo);
    // None of these buttons clicks.
    QVERIFY(a.click.eventi.empty());

    c.show();
    Premi(c, "CommandButton4");
    QVERIFY(!c.isVisible());
}

void TestControllo::controlloSenzaSistema() {
    AmbienteProva a;
    a.stato.EstrazioneCorrente.ImpostaNumeri({0, 10, 20, 30, 40, 50, 77, 60, 8});
    Controllo c(a.contesto, a.navigatore);
    c.Conteggio(0)->setText(QStringLiteral("7"));
    Premi(c, "CommandButton2");
    QCOMPARE(Conteggi(c), (QStringList{"0", "0", "0", "0", "0"}));
    QCOMPARE(c.Lista()->count(), 0);
    // No draw read yet: the window says so instead of showing zeros as numbers.
    AmbienteProva b;
    Controllo vuota(b.contesto, b.navigatore);
    QCOMPARE(vuota.EstrazioneControllata()->text(), QStringLiteral("ESTRAZIONE:  NUMERI MANCANTI"));

    // A checked system without a win: the zeros are the answer, and the line says so.
    Sistema(a.stato, 6, {1, 2, 3, 4, 5, 6, 10, 20, 1, 2, 3, 4});
    Premi(c, "CommandButton2");
    QCOMPARE(c.Esito()->text(), QStringLiteral("CONTROLLATE 2 COLONNE: NESSUNA VINCENTE"));
}

void TestControllo::controlloImpaginato() {
    AmbienteProva a;
    Controllo c(a.contesto, a.navigatore);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    // The client area is the window's size in twips, as its sibling windows are made.
    QCOMPARE(c.size(), DimensioneTwips(5265, 5580));
    // Every button's word fits inside it with room on both sides; every button stays inside the window.
    for (auto* b : c.findChildren<QPushButton*>()) {
        QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 16 <= b->width(), qPrintable(b->text()));
        QVERIFY(c.rect().contains(b->geometry()));
    }
    // The two headings stand apart, TROVATI over the first matched number of the lines.
    auto* schedina = Figlio<QLabel>(c, QStringLiteral("Intestazione_SCHEDINA"));
    auto* trovati = Figlio<QLabel>(c, QStringLiteral("Intestazione_TROVATI"));
    const QFontMetrics fm(schedina->font());
    QVERIFY(schedina->x() + fm.horizontalAdvance(schedina->text()) + fm.horizontalAdvance(QLatin1Char(' ')) <=
            trovati->x());
    a.stato.EstrazioneCorrente.ImpostaNumeri({0, 10, 20, 30, 40, 50, 77, 60, 8});
    Sistema(a.stato, 6, {10, 20, 30, 1, 2, 3});
    Premi(c, "CommandButton2");
    // The longest draw line is read whole.
    QLabel* estrazione = c.EstrazioneControllata();
    estrazione->setText(QStringLiteral("ESTRAZIONE DEL 28AGO2026:  04 08 27 62 70 79  J60"));
    QVERIFY(QFontMetrics(estrazione->font()).horizontalAdvance(estrazione->text()) <= estrazione->width());
    QListWidget* lista = c.Lista();
    const QRect riga = lista->visualItemRect(lista->item(0));
    const int inizioNumeri = lista->viewport()->mapTo(&c, riga.topLeft()).x() +
                             QFontMetrics(lista->font()).horizontalAdvance(QStringLiteral("000001    "));
    QVERIFY2(std::abs(trovati->x() - inizioNumeri) <= 4,
             qPrintable(QStringLiteral("%1 %2").arg(trovati->x()).arg(inizioNumeri)));
    QVERIFY(trovati->y() + trovati->height() <= lista->y());
}

void TestControllo::storicoSuTuttoLArchivio() {
    AmbienteProva a;
    a.CopiaArchivioReale();
    // The newest draw of the archive (28AGO2026: 4 8 27 62 70 79, Jolly 60) with a five plus the Jolly.
    Sistema(a.stato, 6, {4, 8, 27, 62, 70, 60, 1, 2, 3, 4, 8, 27, 5, 15, 25, 35, 45, 55});
    Storico s(a.contesto, a.navigatore);
    const long n = TotaleArchivio(a.Cartella());
    QCOMPARE(n, 4257L);
    QCOMPARE(s.Dal()->value(), static_cast<int>(n));
    QCOMPARE(s.Al()->value(), 1);
    QCOMPARE(Figlio<QLabel>(s, QStringLiteral("Label1"))->text(), QStringLiteral("3 COLONNE DA 6 NUMERI"));

    // It opens with the whole archive already checked, as the core checks it.
    const RisultatoStorico atteso = StoricoArchivio(a.Cartella(), a.stato.SistemaCorrente, {n, 1}).risultato;
    const auto totali = atteso.totali.Valori();
    for (int i = 0; i < 5; ++i) QCOMPARE(s.Totale(i)->text(), QString::number(totali[static_cast<size_t>(i)]));
    QCOMPARE(s.Vincenti()->text(), QString::number(atteso.EstrazioniVincenti()));
    QCOMPARE(s.Tabella()->Righe(), static_cast<int>(n) + 1);
    QCOMPARE(s.Tabella()->Testo(1, 0), QStringLiteral("4257"));
    QCOMPARE(s.Tabella()->Testo(1, 1), QStringLiteral("28AGO2026"));
    QCOMPARE(s.Tabella()->Testo(1, 6), QStringLiteral("1"));
    // The 2s of the 3 columns over the draws from July 2009, and the money: 3 columns at 1,00 euro
    // for each of the 4257 draws.
    QVERIFY(atteso.due > 0);
    QVERIFY(atteso.estrazioniConDue > 0 && atteso.estrazioniConDue < n);
    QVERIFY2(s.DueESpesa()->text().startsWith(QStringLiteral("DUE PUNTI: %1 (nelle %2 estrazioni dal luglio 2009")
                                                  .arg(QString::fromStdString(NumeroRaggruppato(atteso.due)),
                                                       QString::fromStdString(NumeroRaggruppato(atteso.estrazioniConDue)))),
             qPrintable(s.DueESpesa()->text()));
    QVERIFY2(s.DueESpesa()->text().contains(QStringLiteral("COSTO PER ESTRAZIONE: 3 x 1,00 \u20AC = 3,00 \u20AC     "
                                                           "SPESA NEL PERIODO: 12.771,00 \u20AC")),
             qPrintable(s.DueESpesa()->text()));
    QVERIFY(s.DueESpesa()->text().contains(QStringLiteral("il programma non li conosce")));
    QVERIFY(s.Maggiori()->count() >= 1);
    QCOMPARE(s.Maggiori()->item(0)->text(),
             QStringLiteral("28AGO2026  04 08 27 62 70 79 J60   000001    04 08 27 62 70 60 Jolly "));

    Premi(s, "CommandButton1");
    QCOMPARE(a.stampante.documenti.size(), size_t{1});
    QCOMPARE(a.stampante.documenti[0].Righe(), StampaStorico(atteso).Righe());
    Premi(s, "CommandButton3");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(TestoCopiaStorico(atteso)));

    // A shorter range, checked again: only the newest ten draws.
    s.Al()->setValue(static_cast<int>(n) - 9);
    Premi(s, "CommandButton2");
    QCOMPARE(s.Tabella()->Righe(), 11);
    const RisultatoStorico dieci = StoricoArchivio(a.Cartella(), a.stato.SistemaCorrente, {n, n - 9}).risultato;
    QCOMPARE(s.Totale(0)->text(), QString::number(dieci.totali.tre));
    QCOMPARE(s.Totale(3)->text(), QStringLiteral("1"));
    QVERIFY(a.dialoghi.domande.empty());
}

void TestControllo::storicoSenzaSistemaOArchivio() {
    AmbienteProva a;
    a.ScriviArchivio({E("01GEN2000", {1, 2, 3, 4, 5, 6, 7, 8})});
    Storico s(a.contesto, a.navigatore);
    QCOMPARE(s.Totale(0)->text(), QStringLiteral("0"));
    Premi(s, "CommandButton2");
    QCOMPARE(a.dialoghi.domande.size(), size_t{1});
    QCOMPARE(a.dialoghi.domande[0].testo, std::string("NESSUN SISTEMA DA CONTROLLARE !!!"));

    // The archive gone between opening and checking: the archive's own message.
    Sistema(a.stato, 6, {1, 2, 3, 4, 5, 6});
    std::filesystem::remove_all(a.Cartella() / "dati");
    Premi(s, "CommandButton2");
    QCOMPARE(a.dialoghi.domande.size(), size_t{2});
    QCOMPARE(a.dialoghi.domande[1].testo, MessaggioArchivio(EsitoArchivio::CartellaMancante));
}

void TestControllo::ilNavigatoreApreLeFinestreModali() {
    AmbienteProva a;
    a.ScriviArchivio({E("01GEN2000", {1, 2, 3, 4, 5, 6, 7, 8})});
    NavigatoreProgramma navigatore(a.contesto);
    QStringList aperte;
    // A window may work (with its own progress window) before it is shown: ESCI is pressed once
    // the window itself is the shown modal one.
    std::function<void()> chiudi = [&aperte, &chiudi] {
        QWidget* w = QApplication::activeModalWidget();
        auto* esci = w && w->isVisible() ? w->findChild<QPushButton*>(QStringLiteral("CommandButton4")) : nullptr;
        if (!esci) {
            QTimer::singleShot(10, chiudi);
            return;
        }
        aperte << w->objectName();
        QTest::mouseClick(esci, Qt::LeftButton);
    };
    QTimer::singleShot(0, chiudi);
    navigatore.ApriControllo(nullptr);
    QTimer::singleShot(0, chiudi);
    navigatore.ApriStorico(nullptr);
    a.stato.SistemaCorrente = SistemaDalleColonne({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}, 7, {});
    QTimer::singleShot(0, chiudi);
    navigatore.ApriVerifica(nullptr);
    QCOMPARE(aperte, (QStringList{"Controllo", "Storico", "Verifica"}));
}

QTEST_MAIN(TestControllo)
#include "test_controllo.moc"
