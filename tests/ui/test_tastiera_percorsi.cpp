// The windows walked by a player who has only the keyboard: no mouse event from start to end.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "app/ui/help.h"
#include "app/ui/schede.h"
#include "app/ui/sestine.h"
#include "app/ui/setup.h"
#include "archive/ui/finestra_piano.h"
#include "archive/ui/form18.h"
#include "check/ui/controllo.h"
#include "check/ui/presenti.h"
#include "check/ui/storico.h"
#include "common/ui/griglia.h"
#include "common/ui/pulsante_animato.h"
#include "library/ui/archivio.h"
#include "slips/ui/schedine.h"
#include "stats/ui/grafici.h"
#include "supporto/ambiente_prova.h"
#include "systems/garanzia_libreria.h"
#include "systems/ui/sistemi.h"
#include "systems/ui/verifica.h"

using namespace numerello;
using prova::AmbienteProva;

namespace {

// Counts every mouse press, release and double click anywhere in the program.
class SpiaMouse : public QObject {
public:
    SpiaMouse() { qApp->installEventFilter(this); }
    ~SpiaMouse() override { qApp->removeEventFilter(this); }
    int eventi = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                ++eventi;
                break;
            default:
                break;
        }
        return false;
    }
};

QWidget* Fuoco() { return QApplication::focusWidget(); }

void Tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    QWidget* w = Fuoco();
    QVERIFY(w);
    QTest::keyClick(w, tasto, modificatori);
}

// Tab until the focus is on a control that satisfies `cercato`, a bounded number of times.
bool TabFinche(const std::function<bool(QWidget*)>& cercato) {
    for (int i = 0; i < 300; ++i) {
        QWidget* w = Fuoco();
        if (!w) return false;
        if (cercato(w)) return true;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return false;
}

bool TabA(const QString& nome) {
    return TabFinche([&](QWidget* w) { return w->objectName() == nome; });
}

bool Attiva(QWidget& w) {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

// Types each number into the entry window and confirms with Enter, keys only.
class TastieraForm18 : public QObject {
public:
    explicit TastieraForm18(std::deque<QString> numeri) : numeri_(std::move(numeri)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* form = qobject_cast<FORM18*>(QApplication::activeModalWidget());
            if (!form || !form->isVisible() || !Fuoco() || Fuoco()->window() != form) return;
            if (numeri_.empty()) {
                QTest::keyClick(Fuoco(), Qt::Key_Escape);
                return;
            }
            QTest::keyClicks(Fuoco(), numeri_.front());
            numeri_.pop_front();
            QTest::keyClick(Fuoco(), Qt::Key_Return);
        });
        timer_.start(5);
    }

private:
    std::deque<QString> numeri_;
    QTimer timer_;
};

void Sistema(AmbienteProva& a) {
    a.stato.SistemaCorrente = SistemaDalleColonne({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 7}}, 7, {});
}

struct Secondaria {
    const char* nome;
    std::function<QDialog*(AmbienteProva&)> crea;
    const char* primo;  // the control the window opens on
};

std::vector<Secondaria> Secondarie() {
    return {
        {"Sistemi", [](AmbienteProva& a) -> QDialog* { return new Sistemi(a.contesto, a.navigatore); }, "CommandButton11"},
        {"Verifica",
         [](AmbienteProva& a) -> QDialog* {
             Sistema(a);
             return new Verifica(a.contesto, a.navigatore);
         },
         "CercaScoperti"},
        {"Presenti",
         [](AmbienteProva& a) -> QDialog* {
             Sistema(a);
             return new Presenti(a.contesto, a.navigatore);
         },
         "CommandButton1"},
        {"Storico",
         [](AmbienteProva& a) -> QDialog* {
             Sistema(a);
             return new Storico(a.contesto, a.navigatore);
         },
         "CommandButton2"},
        {"Controllo",
         [](AmbienteProva& a) -> QDialog* {
             Sistema(a);
             return new Controllo(a.contesto, a.navigatore);
         },
         "CommandButton2"},
        {"Schedine",
         [](AmbienteProva& a) -> QDialog* {
             Sistema(a);
             return new Schedine(a.contesto, a.navigatore, std::nullopt);
         },
         "CommandButton3"},
        {"Archivio", [](AmbienteProva& a) -> QDialog* { return new Archivio(a.contesto, a.navigatore); }, "List1"},
        {"Help", [](AmbienteProva& a) -> QDialog* { return new Help(a.contesto); }, nullptr},
        {"Grafici", [](AmbienteProva& a) -> QDialog* { return new Grafici(a.contesto); }, "Frequenza"},
        {"FORM18", [](AmbienteProva&) -> QDialog* { return new FORM18; }, nullptr},
        {"FinestraPiano",
         [](AmbienteProva&) -> QDialog* { return new FinestraPiano(PianoImportazione{}, QStringLiteral("r.csv")); },
         nullptr},
    };
}

}  // namespace

class TestTastieraPercorsi : public QObject {
    Q_OBJECT
private slots:
    // ESTRAZIONI: a new draw typed and saved with the keyboard alone.
    void nuovaEstrazioneSalvataSenzaMouse() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(300);
        SpiaMouse spia;
        Sestine s(a.contesto);
        s.Carica();
        QVERIFY(Attiva(s));
        // The window opens on its page tabs.
        QCOMPARE(Fuoco(), static_cast<QWidget*>(s.Tabella()->Barra()));
        Tasto(Qt::Key_7, Qt::ControlModifier);
        QCOMPARE(s.Tabella()->PaginaCorrente(), 6);

        QVERIFY(TabA(QStringLiteral("Animazione_Nuova")));
        // The ring stands round the focused picture.
        auto* anello = s.findChild<QWidget*>(QStringLiteral("AnelloFuoco"));
        QVERIFY(anello && anello->isVisible());
        const QRect nuova(Fuoco()->mapTo(&s, QPoint(0, 0)), Fuoco()->size());
        QVERIFY(anello->geometry().contains(nuova));
        QVERIFY(anello->geometry() != nuova);
        {
            TastieraForm18 utente({"45", "3", "90", "12", "33", "7", "60", "7"});
            Tasto(Qt::Key_Return);
        }
        auto* data = s.findChild<QLineEdit*>(QStringLiteral("textbox2"));
        // The window manager gives the main window back its activation when the entry window
        // closes; the offscreen platform has none, so the test does it.
        QVERIFY(Attiva(s));
        QCOMPARE(Fuoco()->objectName(), QStringLiteral("Animazione_Nuova"));
        QVERIFY(TabFinche([data](QWidget* w) { return w == data; }));
        Tasto(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(data, QStringLiteral("29AGO2026"));
        QVERIFY(TabA(QStringLiteral("Animazione_Salva")));
        Tasto(Qt::Key_Space);

        QCOMPARE(a.stato.TotaleEstrazioni, 301);
        auto* grid5 = s.findChild<Griglia*>(QStringLiteral("Grid5"));
        QCOMPARE(grid5->Testo(1, 0), QStringLiteral("29AGO2026"));
        QCOMPARE(grid5->Testo(1, 1), QStringLiteral("3"));
        QCOMPARE(grid5->Testo(1, 6), QStringLiteral("90"));
        QCOMPARE(spia.eventi, 0);
    }

    // RICERCHE: a number chosen on the board, the range moved, the search run, by keys alone.
    void ricercaSenzaMouse() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(300);
        SpiaMouse spia;
        Sestine s(a.contesto);
        s.Carica();
        QVERIFY(Attiva(s));
        Tasto(Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(s.Tabella()->PaginaCorrente(), 1);

        // The board is one stop of Tab; the arrows walk it, Space chooses.
        QVERIFY(TabFinche([](QWidget* w) { return w->objectName().startsWith(QLatin1String("Numero_")); }));
        QCOMPARE(Fuoco()->objectName(), QStringLiteral("Numero_0"));
        Tasto(Qt::Key_Right);
        Tasto(Qt::Key_Right);
        Tasto(Qt::Key_Down);
        QCOMPARE(Fuoco()->objectName(), QStringLiteral("Numero_12"));
        Tasto(Qt::Key_Space);
        QCOMPARE(a.stato.NumeriScelti[13], 1);
        Tasto(Qt::Key_Space);
        QCOMPARE(a.stato.NumeriScelti[13], 0);
        Tasto(Qt::Key_Space);
        Tasto(Qt::Key_Tab);
        QVERIFY(!Fuoco()->objectName().startsWith(QLatin1String("Numero_")));
        // Back with Shift+Tab: on the number last visited.
        Tasto(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Fuoco()->objectName(), QStringLiteral("Numero_12"));

        // The DAL bar: arrows one draw, Page keys 52.
        QVERIFY(TabA(QStringLiteral("HScroll2")));
        auto* dal = static_cast<QScrollBar*>(Fuoco());
        const int prima = dal->value();
        QVERIFY(prima > 60);
        Tasto(Qt::Key_Left);
        QCOMPARE(dal->value(), prima - 1);
        Tasto(Qt::Key_PageUp);
        QCOMPARE(dal->value(), prima - 53);
        Tasto(Qt::Key_Right);
        QCOMPARE(dal->value(), prima - 52);
        Tasto(Qt::Key_PageDown);
        QCOMPARE(dal->value(), prima);
        QVERIFY(s.findChild<QLabel*>(QStringLiteral("Label32"))->text().contains(QLatin1String("DAL")));

        Tasto(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!a.stato.UltimaRicerca.righe.empty());
        QCOMPARE(s.findChild<QListWidget*>(QStringLiteral("List1_1"))->count(),
                 static_cast<int>(a.stato.UltimaRicerca.righe.size()));
        QCOMPARE(spia.eventi, 0);
    }

    // Tab leaves a grid; the arrows move inside it.
    void tabEsceDallaGriglia() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(60);
        Sistemi w(a.contesto, a.navigatore);
        QVERIFY(Attiva(w));
        auto* griglia = w.findChild<Griglia*>(QStringLiteral("Grid1"));
        griglia->setFocus();
        griglia->ImpostaCellaCorrente(1, 1);
        Tasto(Qt::Key_Down);
        QCOMPARE(griglia->RigaCorrente(), 2);
        QCOMPARE(Fuoco(), static_cast<QWidget*>(griglia));
        Tasto(Qt::Key_Tab);
        QVERIFY(Fuoco() != griglia);

        Sestine s(a.contesto);
        s.Carica();
        QVERIFY(Attiva(s));
        for (int pagina : {0, 3}) {
            s.Tabella()->ImpostaPagina(pagina);
            s.Tabella()->Barra()->setFocus();
            QVERIFY(TabFinche([](QWidget* w) { return qobject_cast<Griglia*>(w) != nullptr; }));
            QWidget* g = Fuoco();
            Tasto(Qt::Key_Tab);
            QVERIFY2(Fuoco() != g, qPrintable(g->objectName()));
        }
    }

    void escChiudeLeFinestreSecondarie_data() {
        QTest::addColumn<int>("caso");
        const auto casi = Secondarie();
        for (size_t i = 0; i < casi.size(); ++i) QTest::newRow(casi[i].nome) << static_cast<int>(i);
    }

    // Every secondary window opens on its first command (never in a grid) and Esc closes it.
    void escChiudeLeFinestreSecondarie() {
        QFETCH(int, caso);
        const Secondaria c = Secondarie()[static_cast<size_t>(caso)];
        AmbienteProva a;
        a.ScriviArchivioSintetico(60);
        std::unique_ptr<QDialog> w(c.crea(a));
        QVERIFY(Attiva(*w));
        QVERIFY(Fuoco());
        QVERIFY(!qobject_cast<Griglia*>(Fuoco()));
        if (c.primo) QCOMPARE(Fuoco()->objectName(), QString::fromLatin1(c.primo));
        Tasto(Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // Esc asks what ESCI asks: Setup keeps a wrong address on screen, says why, and stays open.
    void escDelSetupPassaDaESCI() {
        AmbienteProva a;
        QPointer<Setup> setup = new Setup(a.contesto);
        QVERIFY(Attiva(*setup));
        auto* indirizzo = setup->findChild<QLineEdit*>(QStringLiteral("IndirizzoAggiorna"));
        indirizzo->setText(QStringLiteral("ftp://esempio"));
        Tasto(Qt::Key_Escape);
        QVERIFY(setup);
        QVERIFY(setup->isVisible());
        QCOMPARE(a.dialoghi.domande.size(), 1u);
        QVERIFY(QString::fromStdString(a.dialoghi.domande.back().testo).contains(QLatin1String("http://")));
        indirizzo->clear();
        Tasto(Qt::Key_Escape);
        QTRY_VERIFY(!setup);  // ESCI closes and deletes it
    }

    // The main window has a close box; it, Alt+F4 and Ctrl+Q leave as ESCI does; Esc does not.
    void laFinestraPrincipaleSiChiudeComeConESCI() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(60);
        Sestine s(a.contesto);
        s.Carica();
        QVERIFY(s.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(Attiva(s));
        QSignalSpy uscita(&s, &Sestine::uscita);
        Tasto(Qt::Key_Escape);
        QCOMPARE(uscita.size(), 0);
        s.close();
        QCOMPARE(uscita.size(), 1);
        Tasto(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(uscita.size(), 2);
        // ESCI from the keyboard: Tab reaches the picture, Enter presses it.
        QVERIFY(TabA(QStringLiteral("Animazione_Uscita")));
        Tasto(Qt::Key_Return);
        QCOMPARE(uscita.size(), 3);
    }
};

QTEST_MAIN(TestTastieraPercorsi)
#include "test_tastiera_percorsi.moc"
