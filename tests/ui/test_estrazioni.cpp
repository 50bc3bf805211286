#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>
#include <deque>
#include <fstream>
#include <functional>
#include <QMessageBox>
#include <QAbstractButton>

#include "archive/ui/form18.h"
#include "archive/ui/pagina_estrazioni.h"
#include "archive/ui/pagina_sestine.h"
#include "app/ui/schede.h"
#include "app/ui/sestine.h"
#include "common/twips.h"
#include "common/ui/dialoghi_qt.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;

namespace {

// Plays the user at the entry window: each time it is shown, the next action is taken. A text is
// typed and confirmed with Enter, "CANCEL" presses the button, "X" closes the window by its box.
class UtenteForm18 : public QObject {
public:
    explicit UtenteForm18(std::deque<QString> azioni) : azioni_(std::move(azioni)) {
        connect(&timer_, &QTimer::timeout, this, &UtenteForm18::Passo);
        timer_.start(5);
    }
    int volte = 0;
    QString titolo;

private:
    void Passo() {
        auto* form = qobject_cast<FORM18*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible()) return;
        ++volte;
        titolo = form->windowTitle();
        if (azioni_.empty()) {
            form->close();
            return;
        }
        const QString azione = azioni_.front();
        azioni_.pop_front();
        if (azione == QLatin1String("X")) {
            form->close();
        } else if (azione == QLatin1String("CANCEL")) {
            form->findChild<QPushButton*>(QStringLiteral("COMMAND3D1"))->click();
        } else {
            auto* text1 = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
            text1->setText(azione);
            QTest::keyClick(text1, Qt::Key_Return);
        }
    }
    std::deque<QString> azioni_;
    QTimer timer_;
};

struct Pagine {
    explicit Pagine(prova::AmbienteProva& amb, long n) : sestine(amb.ambiente), estrazioni(amb.ambiente) {
        estrazioni.ImpostaPaginaSestine(&sestine);
        sestine.Carica(n);
        estrazioni.Carica(n);
        grid3 = sestine.findChild<Griglia*>(QStringLiteral("Grid3"));
        vscroll3 = sestine.findChild<QScrollBar*>(QStringLiteral("VScroll3"));
        grid5 = estrazioni.findChild<Griglia*>(QStringLiteral("Grid5"));
        vscroll1 = estrazioni.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        textbox2 = estrazioni.findChild<QLineEdit*>(QStringLiteral("textbox2"));
        nuova = estrazioni.findChild<PulsanteAnimato*>(QStringLiteral("Animazione_Nuova"));
        salva = estrazioni.findChild<PulsanteAnimato*>(QStringLiteral("Animazione_Salva"));
    }
    QStringList Riga5() const {
        QStringList r;
        for (int c = 0; c <= 8; ++c) r << grid5->Testo(1, c);
        return r;
    }
    PaginaSestine sestine;
    PaginaEstrazioni estrazioni;
    Griglia* grid3;
    QScrollBar* vscroll3;
    Griglia* grid5;
    QScrollBar* vscroll1;
    QLineEdit* textbox2;
    PulsanteAnimato* nuova;
    PulsanteAnimato* salva;
};

}  // namespace

class TestEstrazioni : public QObject {
    Q_OBJECT
private slots:
    void paginaEFinestraDiInserimento();
    void inserimentoESalvataggioInFondo();
    void sostituzioneDiUnaDataPresente();
    void chiusuraEAnnullamento();
    void laRigaNonMetteMaiUnaDataAccantoANumeriDiUnAltraEstrazione();
    void leDomandeStannoFuoriDallaGrigliaELaSpuntaDopoLaScrittura();
    void convertiSenzaFile();
    void convertiFallitoLoDice();
};

void TestEstrazioni::paginaEFinestraDiInserimento() {
    prova::AmbienteProva amb;
    amb.ScriviArchivio({prova::E("03DIC1997", {45, 3, 90, 12, 33, 7, 60, 8}), prova::E("06DIC1997", {1, 2, 3, 4, 5, 6, 7, 8})});
    Pagine p(amb, 2);
    QCOMPARE(p.grid5->Colonne(), 9);
    QCOMPARE(p.grid5->Righe(), 2);
    QCOMPARE(p.grid5->columnWidth(0), TwipsInPixel(1200));
    QCOMPARE(p.grid5->columnWidth(5), TwipsInPixel(450));
    QCOMPARE(p.grid5->rowHeight(1), TwipsInPixel(400));
    QCOMPARE(p.grid5->Testo(0, 7), QStringLiteral("Jolly"));
    QCOMPARE(p.vscroll1->maximum(), 2);
    QCOMPARE(p.vscroll1->value(), 2);
    QCOMPARE(p.textbox2->text(), QStringLiteral("06DIC1997"));

    p.vscroll1->setValue(1);
    const QStringList attesa = {"03DIC1997", "3", "7", "12", "33", "45", "90", "60", "8"};
    QCOMPARE(p.Riga5(), attesa);
    QCOMPARE(p.textbox2->text(), QStringLiteral("03DIC1997"));
    QCOMPARE(amb.stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 3, 7, 12, 33, 45, 90, 60, 8}));
    // The page change leaves the number under "VI" as read.
    p.estrazioni.Mostrata();
    QCOMPARE(p.Riga5(), attesa);
    QCOMPARE(p.salva->Cella(), Definizione(PulsanteAnimazione::Salva).riposo);

    // Every mouse move over SALVA clicks.
    amb.click.eventi.clear();
    for (int i = 0; i < 3; ++i) {
        QMouseEvent mossa(QEvent::MouseMove, QPointF(5 + i, 5), QPointF(5 + i, 5), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(p.salva, &mossa);
    }
    QCOMPARE(amb.click.eventi.size(), 3u);

    auto* command1 = p.estrazioni.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(command1);
    QCOMPARE(command1->text(), QStringLiteral("converti"));
    p.estrazioni.show();
    QVERIFY(!command1->isVisible());

    FORM18 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("NUOVA ESTRAZIONE"));
    QCOMPARE(form.size(), QSize(TwipsInPixel(7365), TwipsInPixel(885)));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(form.findChild<QLineEdit*>(QStringLiteral("Text1")));
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("COMMAND3D1"))->text(), QStringLiteral("CANCEL"));
}

void TestEstrazioni::inserimentoESalvataggioInFondo() {
    prova::AmbienteProva amb;
    amb.ScriviArchivioSintetico(300);
    const std::string prima = amb.LeggiByteArchivio();
    Pagine p(amb, 300);

    // 91 and a repeat are asked again; the repeat shows until replaced; the SuperStar may be one of the six.
    UtenteForm18 utente({"91", "45", "3", "3 ", "90", "12", "33", "7", "60", "7"});
    amb.click.eventi.clear();
    QTest::mouseRelease(p.nuova, Qt::LeftButton);
    QCOMPARE(utente.volte, 10);
    QCOMPARE(utente.titolo, QStringLiteral("NUOVA ESTRAZIONE"));
    QCOMPARE(amb.click.eventi.front(), std::string("suona POP.WAV"));
    QCOMPARE(amb.stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 45, 3, 90, 12, 33, 7, 60, 7}));
    const QStringList numeri = {"45", "3", "90", "12", "33", "7", "60", "7"};
    for (int c = 1; c <= 8; ++c) QCOMPARE(p.grid5->Testo(1, c), numeri[c - 1]);

    p.textbox2->setText(QStringLiteral("29AGO2026"));
    QTest::mouseRelease(p.salva, Qt::LeftButton);
    QCOMPARE(amb.dialoghi.domande.size(), 0u);
    QCOMPARE(amb.LeggiByteArchivio(), prima + ComponiRecord("29AGO2026", {0, 45, 3, 90, 12, 33, 7, 60, 7}));
    QCOMPARE(amb.stato.TotaleEstrazioni, 301);
    // Both browsers follow the new last draw.
    QCOMPARE(p.vscroll3->maximum(), 301);
    QCOMPARE(p.vscroll3->value(), 301);
    QCOMPARE(p.vscroll1->maximum(), 301);
    QCOMPARE(p.vscroll1->value(), 301);
    QCOMPARE(p.grid3->Testo(1, 0), QStringLiteral("29AGO2026"));
    QCOMPARE(p.grid3->Testo(1, 1), QStringLiteral("3"));
    QCOMPARE(p.grid3->Testo(1, 6), QStringLiteral("90"));
    QCOMPARE(p.Riga5(), (QStringList{"29AGO2026", "3", "7", "12", "33", "45", "90", "60", "7"}));
    QCOMPARE(p.textbox2->text(), QStringLiteral("29AGO2026"));
}

void TestEstrazioni::sostituzioneDiUnaDataPresente() {
    prova::AmbienteProva amb;
    amb.ScriviArchivioSintetico(300);
    Pagine p(amb, 300);
    // Moving the browser puts that draw's date in the box; saving it finds the date and asks.
    p.vscroll3->setValue(100);
    p.vscroll1->setValue(250);
    const QString data250 = p.textbox2->text();
    {
        UtenteForm18 utente({"1", "2", "3", "4", "5", "6", "7", "8"});
        QTest::mouseRelease(p.nuova, Qt::LeftButton);
    }
    const std::string prima = amb.LeggiByteArchivio();
    amb.dialoghi.risposteSiNo = {true};
    QTest::mouseRelease(p.salva, Qt::LeftButton);
    QCOMPARE(amb.dialoghi.Conta("sino"), 1u);
    std::string atteso = prima;
    atteso.replace(249 * 25, 25, ComponiRecord(data250.toStdString(), {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(amb.LeggiByteArchivio(), atteso);
    QCOMPARE(p.vscroll3->maximum(), 300);
    QCOMPARE(p.vscroll3->value(), 250);
    QCOMPARE(p.vscroll1->value(), 250);
    QCOMPARE(p.grid3->Testo(1, 0), data250);
    QCOMPARE(p.Riga5(), (QStringList{data250, "1", "2", "3", "4", "5", "6", "7", "8"}));

    // Saving again onto the draw already shown (same bar value) still shows the new numbers.
    UtenteForm18 utente2({"11", "12", "13", "14", "15", "16", "17", "18"});
    QTest::mouseRelease(p.nuova, Qt::LeftButton);
    amb.dialoghi.risposteSiNo = {true};
    QTest::mouseRelease(p.salva, Qt::LeftButton);
    QCOMPARE(p.grid3->Testo(1, 1), QStringLiteral("11"));
    QCOMPARE(p.Riga5().at(8), QStringLiteral("18"));
}

void TestEstrazioni::chiusuraEAnnullamento() {
    prova::AmbienteProva amb;
    amb.ScriviArchivioSintetico(30);
    const std::string prima = amb.LeggiByteArchivio();
    Pagine p(amb, 30);
    const NumeriEstrazione letti = amb.stato.EstrazioneCorrente.Numeri();
    const QStringList riga = p.Riga5();
    // However the entry ends before its eighth number, the current draw and the row stay as they were.
    struct Caso {
        const char* nome;
        std::deque<QString> azioni;
        int volte;
    };
    const Caso casi[] = {
        {"chiusura", {"40", "X"}, 2},
        {"CANCEL", {"41", "42", "CANCEL"}, 3},
        {"5, 5 e invio su una casella vuota", {"5", "5", ""}, 3},
        {"invio su una casella vuota", {"", "5"}, 1},
    };
    for (const Caso& c : casi) {
        UtenteForm18 utente(c.azioni);
        QTest::mouseRelease(p.nuova, Qt::LeftButton);
        QCOMPARE(utente.volte, c.volte);
        QVERIFY2(amb.stato.EstrazioneCorrente.Numeri() == letti, c.nome);
        QVERIFY2(p.Riga5() == riga, c.nome);
        QVERIFY2(!p.estrazioni.DaSalvare(), c.nome);
    }
    QCOMPARE(amb.LeggiByteArchivio(), prima);

    // Typed in full, the numbers wait to be saved. A tail past the last record: the user keeps it,
    // so nothing is saved and nothing more is said; the typed numbers stay for another try.
    {
        UtenteForm18 utente({"1", "2", "3", "4", "5", "6", "7", "8"});
        QTest::mouseRelease(p.nuova, Qt::LeftButton);
    }
    std::ofstream(ArchivioEstrazioni::Percorso(amb.Cartella()), std::ios::binary | std::ios::app) << "\r\n";
    p.textbox2->setText(QStringLiteral("29AGO2026"));
    QTest::mouseRelease(p.salva, Qt::LeftButton);
    QCOMPARE(amb.dialoghi.Conta("sino"), 1u);
    QCOMPARE(amb.dialoghi.Conta("messaggio"), 0u);
    QCOMPARE(amb.LeggiByteArchivio(), prima + "\r\n");
    QCOMPARE(p.Riga5(), (QStringList{PaginaEstrazioni::SegnoDaSalvare(), "1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(p.vscroll1->maximum(), 30);

    // A date that is not one in the archive's form is refused before anything else, saying why.
    p.textbox2->setText(QStringLiteral("29/08/2026"));
    QTest::mouseRelease(p.salva, Qt::LeftButton);
    QCOMPARE(amb.dialoghi.Conta("sino"), 1u);
    QCOMPARE(amb.dialoghi.Conta("messaggio"), 1u);
    QVERIFY(amb.dialoghi.domande.back().testo.find("\"29/08/2026\" non e' una data vera") != std::string::npos);
    QCOMPARE(amb.LeggiByteArchivio(), prima + "\r\n");
    QVERIFY(p.estrazioni.DaSalvare());
}

namespace {
// Scripted answers that first note what the row of the grid shows while the question is open.
class DialoghiCheGuardano : public DialoghiScriptati {
public:
    std::function<QStringList()> riga;
    std::vector<QStringList> righe;
    bool ChiediSiNo(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override {
        righe.push_back(riga());
        return DialoghiScriptati::ChiediSiNo(testo, titolo, icona);
    }
};
}  // namespace

void TestEstrazioni::laRigaNonMetteMaiUnaDataAccantoANumeriDiUnAltraEstrazione() {
    prova::AmbienteProva amb;
    amb.ScriviArchivioSintetico(30);
    DialoghiCheGuardano d;
    Contesto contesto{amb.stato, d, amb.stampante, amb.suoni};
    AmbienteFinestra ambiente{contesto, amb.animazioni, amb.navigatore};
    PaginaEstrazioni pagina(ambiente);
    pagina.Carica(30);
    auto* grid5 = pagina.Grid5();
    d.riga = [grid5] {
        QStringList r;
        for (int c = 0; c <= 8; ++c) r << grid5->Testo(1, c);
        return r;
    };
    const QStringList letta = d.riga();
    const QString data30 = pagina.Textbox2()->text();
    auto* nuova = pagina.findChild<PulsanteAnimato*>(QStringLiteral("Animazione_Nuova"));

    // Another page passes its draw through the current draw while this page is away: back here, the
    // row shows the browsed draw again, and the current draw is that draw.
    const NumeriEstrazione altri{0, 4, 17, 22, 37, 50, 88, 9, 10};
    amb.stato.EstrazioneCorrente.ImpostaNumeri(altri);
    pagina.Mostrata();
    QCOMPARE(d.riga(), letta);
    QCOMPARE(amb.stato.EstrazioneCorrente.Numeri()[1], letta[1].toInt());

    // SALVA of numbers not typed here (changed again without the page being shown): a question shows
    // them, with the row marked as the draw about to be saved; No writes nothing.
    const QStringList marcata{PaginaEstrazioni::SegnoDaSalvare(), "4", "17", "22", "37", "50", "88", "9", "10"};
    const std::string prima = amb.LeggiByteArchivio();
    amb.stato.EstrazioneCorrente.ImpostaNumeri(altri);
    d.risposteSiNo = {false};
    pagina.Salva();
    QCOMPARE(d.Conta("sino"), 1u);
    const std::string domanda = d.domande[0].testo;
    QVERIFY2(domanda.find("NON SONO STATI INSERITI CON NUOVA ESTRAZIONE") != std::string::npos, domanda.c_str());
    QVERIFY2(domanda.find("4  17  22  37  50  88    Jolly 9    SuperStar 10") != std::string::npos, domanda.c_str());
    QVERIFY2(domanda.find("CON LA DATA " + data30.toStdString()) != std::string::npos, domanda.c_str());
    QCOMPARE(d.righe[0], marcata);
    QCOMPARE(amb.LeggiByteArchivio(), prima);
    QCOMPARE(d.riga(), letta);

    // Typed numbers are never lost: not by another page, not by the bar, which only picks the date.
    {
        UtenteForm18 utente({"11", "12", "13", "14", "15", "16", "17", "18"});
        QTest::mouseRelease(nuova, Qt::LeftButton);
    }
    const QStringList digitata{PaginaEstrazioni::SegnoDaSalvare(), "11", "12", "13", "14", "15", "16", "17", "18"};
    QCOMPARE(d.riga(), digitata);
    amb.stato.EstrazioneCorrente.ImpostaNumeri(altri);
    pagina.Mostrata();
    QCOMPARE(d.riga(), digitata);
    QCOMPARE(amb.stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 11, 12, 13, 14, 15, 16, 17, 18}));
    pagina.VScroll1()->setValue(20);
    const QString data20 = pagina.Textbox2()->text();
    QCOMPARE(data20, QString::fromStdString(prova::EstrazioniSintetiche(30)[19].data));
    QCOMPARE(d.riga(), digitata);

    // SALVA of typed numbers asks nothing about them: only whether to replace record 20.
    d.domande.clear();
    d.righe.clear();
    d.risposteSiNo = {true};
    pagina.Salva();
    QCOMPARE(d.Conta("sino"), 1u);
    QCOMPARE(d.domande[0].testo, std::string("LA DATA E' GIA' PRESENTE !!!!  SOSTITUISCO ?"));
    QCOMPARE(d.righe[0], digitata);
    QCOMPARE(amb.LeggiByteArchivio().substr(19 * 25, 25),
             ComponiRecord(data20.toStdString(), {0, 11, 12, 13, 14, 15, 16, 17, 18}));
    QVERIFY(!pagina.DaSalvare());
    QCOMPARE(d.riga(), (QStringList{data20, "11", "12", "13", "14", "15", "16", "17", "18"}));

    // Typed numbers refused by a damaged archive stay marked, ready for another try.
    {
        UtenteForm18 utente({"21", "22", "23", "24", "25", "26", "27", "28"});
        QTest::mouseRelease(nuova, Qt::LeftButton);
    }
    std::string danneggiato = amb.LeggiByteArchivio();
    danneggiato.erase(3, 1);
    std::ofstream(ArchivioEstrazioni::Percorso(amb.Cartella()), std::ios::binary | std::ios::trunc) << danneggiato;
    pagina.Salva();
    QCOMPARE(amb.LeggiByteArchivio(), danneggiato);
    QVERIFY2(d.domande.back().testo.find("L'estrazione n. 1 ") != std::string::npos, d.domande.back().testo.c_str());
    QCOMPARE(d.riga(), (QStringList{PaginaEstrazioni::SegnoDaSalvare(), "21", "22", "23", "24", "25", "26", "27", "28"}));
}

void TestEstrazioni::leDomandeStannoFuoriDallaGrigliaELaSpuntaDopoLaScrittura() {
    // The main window as the program opens it, with its real question boxes.
    prova::AmbienteProva amb;
    amb.CopiaArchivioReale();
    DialoghiQt dialoghi;
    Contesto contesto{amb.stato, dialoghi, amb.stampante, amb.suoni};
    Sestine finestra(contesto);
    dialoghi.ImpostaFinestra(&finestra);
    finestra.Carica();
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    finestra.Tabella()->ImpostaPagina(6);
    auto* grid5 = finestra.findChild<Griglia*>(QStringLiteral("Grid5"));
    auto* salva = finestra.findChild<PulsanteAnimato*>(QStringLiteral("Animazione_Salva"));
    const int spunta = 6;
    // The pointer over SALVA starts its animation, which would run on through the questions.
    emit salva->mosso();
    QVERIFY(finestra.findChild<PulsanteAnimato*>(QStringLiteral("Animazione_Salva")) == salva);

    // SALVA of the draw shown over its own date: a question about numbers not typed here, then one
    // about the date already there. Both must leave the row about to be written in sight.
    std::vector<QRect> domande;
    QRect griglia;
    std::vector<int> celle;
    QTimer utente;
    QObject::connect(&utente, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        domande.push_back(box->frameGeometry());
        griglia = QRect(grid5->mapToGlobal(QPoint(0, 0)), grid5->size());
        // Time passes while the user reads: the animation steps on, if it runs.
        for (int i = 0; i < 16; ++i) {
            amb.animazioni.Tick();
            celle.push_back(salva->Cella());
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Sì")) b->click();
    });
    utente.start(5);
    QTest::mouseRelease(salva, Qt::LeftButton, {}, QPoint(5, 5));
    utente.stop();
    QCOMPARE(domande.size(), 2u);
    for (const QRect& domanda : domande)
        QVERIFY2(!domanda.intersects(griglia),
                 qPrintable(QStringLiteral("domanda %1,%2 %3x%4, griglia %5,%6 %7x%8")
                                .arg(domanda.x())
                                .arg(domanda.y())
                                .arg(domanda.width())
                                .arg(domanda.height())
                                .arg(griglia.x())
                                .arg(griglia.y())
                                .arg(griglia.width())
                                .arg(griglia.height())));
    for (int c : celle) QVERIFY2(c != spunta && c != spunta + 1, qPrintable(QString::number(c)));
    // Written: the tick shows now.
    QCOMPARE(amb.LeggiByteArchivio().substr(4256 * 25), std::string("28AGO2026 4 8276270796055"));
    QCOMPARE(salva->Cella(), spunta);
}

void TestEstrazioni::convertiSenzaFile() {
    prova::AmbienteProva amb;
    amb.ScriviArchivioSintetico(1500);
    Pagine p(amb, 1500);
    auto* command1 = p.estrazioni.findChild<QPushButton*>(QStringLiteral("Command1"));
    command1->click();
    QCOMPARE(amb.dialoghi.Conta("messaggio"), 1u);
    QVERIFY(amb.dialoghi.domande.back().testo.find("archivio.txt") != std::string::npos);

    std::ofstream(amb.Cartella() / "archivio.txt") << "\"07GEN2009 1 2 3 4 5 6 7 8\"\n";
    p.textbox2->setText(QStringLiteral("07GEN2009"));
    command1->click();
    QCOMPARE(amb.dialoghi.Conta("messaggio"), 1u);
    QCOMPARE(amb.stato.EstrazioneCorrente.data, std::string("07GEN2009"));
    QCOMPARE(amb.LeggiByteArchivio().substr(1427 * 25, 25), std::string("07GEN2009 1 2 3 4 5 6 7 8"));
    QCOMPARE(amb.stato.TotaleEstrazioni, 1500);
    p.vscroll1->setValue(1428);
    QCOMPARE(p.Riga5().at(0), QStringLiteral("07GEN2009"));
}

void TestEstrazioni::convertiFallitoLoDice() {
    prova::AmbienteProva amb;
    amb.ScriviArchivioSintetico(40);
    const std::string sano = amb.LeggiByteArchivio();
    const auto file = ArchivioEstrazioni::Percorso(amb.Cartella());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << sano + "\r\n";
    std::ofstream(amb.Cartella() / "archivio.txt") << "07GEN2009 1 2 3 4 5 6 7 8\n";
    Pagine p(amb, 40);
    auto* command1 = p.estrazioni.findChild<QPushButton*>(QStringLiteral("Command1"));

    // A tail is offered for cutting, as SALVA does: kept, nothing is imported and nothing more said.
    command1->click();
    QCOMPARE(amb.dialoghi.Conta("sino"), 1u);
    QCOMPARE(amb.dialoghi.Conta("messaggio"), 0u);
    QCOMPARE(amb.LeggiByteArchivio(), sano + "\r\n");

    // Records out of line: refused with a message about the import.
    std::string fuoriRiga = sano;
    fuoriRiga.erase(3, 1);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << fuoriRiga;
    command1->click();
    QCOMPARE(amb.dialoghi.Conta("messaggio"), 1u);
    const std::string& testo = amb.dialoghi.domande.back().testo;
    QVERIFY2(testo.find("importata") != std::string::npos, testo.c_str());
    QVERIFY(testo.find("L'estrazione non e' stata salvata") == std::string::npos);
    QCOMPARE(amb.LeggiByteArchivio(), fuoriRiga);

    // The tail cut, the import goes on.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << sano + "\r\n";
    amb.dialoghi.risposteSiNo = {true};
    command1->click();
    QCOMPARE(amb.LeggiByteArchivio().size(), 1428u * 25);
    QCOMPARE(amb.LeggiByteArchivio().substr(0, sano.size()), sano);
    QCOMPARE(amb.LeggiByteArchivio().substr(1427 * 25), std::string("07GEN2009 1 2 3 4 5 6 7 8"));
}

QTEST_MAIN(TestEstrazioni)
#include "test_estrazioni.moc"
