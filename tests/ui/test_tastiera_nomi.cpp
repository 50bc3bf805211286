// What a screen reader hears in every window: each control the keyboard reaches has a name of its
// own, grids give their headings, picture buttons are buttons, chosen numbers are checked.
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <map>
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
#include "common/ui/tastiera.h"
#include "library/libreria_sistemi.h"
#include "library/ui/archivio.h"
#include "libreria_prova.h"
#include "slips/ui/schedine.h"
#include "stats/ui/grafici.h"
#include "supporto/ambiente_prova.h"
#include "systems/garanzia_libreria.h"
#include "systems/ui/sistemi.h"
#include "systems/ui/verifica.h"

using namespace numerello;
using prova::AmbienteProva;
using prova::Indice;
using prova::ScriviFile;

namespace {

// The controls Tab reaches in what the window shows now: a control standing in for another (the
// text box of a spin box or of an editable list) counts as that other one.
std::vector<QWidget*> Raggiungibili(QWidget* finestra) {
    // Keeps a widget only if it is visible and Tab can focus it. A widget with a focus proxy, or
    // one that is its parent's proxy, is skipped, as is any child of a spin box or combo box, so
    // an inner editor is not counted beside its owner. The order follows findChildren, not tab
    // order.
    std::vector<QWidget*> r;
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        QWidget* padre = w->parentWidget();
        if (w->focusProxy() || (padre && padre->focusProxy() == w)) continue;
        if (padre && (qobject_cast<QAbstractSpinBox*>(padre) || qobject_cast<QComboBox*>(padre))) continue;
        r.push_back(w);
    }
    return r;
}

// Reads the accessible Name and trims it, so a name of only spaces counts as empty. An object with
// no accessible interface gives an empty string.
QString Nome(QObject* o) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name).trimmed() : QString();
}

// Every fault of naming in what the window shows now, as "where: what".
QStringList Difetti(QWidget* finestra, const QString& vista) {
    // Faults are collected as "vista: ..." strings. visti maps each name to the first control that
    // used it in this call, so a repeat can report both owners.
    QStringList difetti;
    std::map<QString, QString> visti;
    auto annota = [&](const QString& nome, const QString& chi) {
        if (nome.isEmpty()) {
            difetti << vista + QStringLiteral(": senza nome ") + chi;
            return;
        }
        // emplace keeps the first owner. nuovo is false on a repeat: two buttons both named OK
        // give one fault naming each of them.
        const auto [it, nuovo] = visti.emplace(nome, chi);
        if (!nuovo) difetti << vista + QStringLiteral(": \"") + nome + QStringLiteral("\" per ") + it->second +
                                   QStringLiteral(" e ") + chi;
    };
    for (QWidget* w : Raggiungibili(finestra)) {
        // Identifies the control by class name and objectName, for example
        // QPushButton#CommandButton1, so a fault points straight to it.
        const QString chi = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + w->objectName();
        annota(Nome(w), chi);
        // A tab bar is one Tab stop that holds several tabs. Each child of its accessible
        // interface is checked for an empty name or a name repeated within that bar. The tabs are
        // counted in linguette, separate from visti.
        if (auto* barra = qobject_cast<QTabBar*>(w)) {
            // The tabs are named each on its own.
            std::map<QString, int> linguette;
            for (int t = 0; t < barra->count(); ++t) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(barra);
                const QString nome = i && i->child(t) ? i->child(t)->text(QAccessible::Name).trimmed() : QString();
                // The pre-increment flags only the second and later tabs sharing a name, never the
                // first.
                if (nome.isEmpty() || ++linguette[nome] > 1)
                    difetti << vista + QStringLiteral(": linguetta %1 di ").arg(t) + chi;
            }
        }
    }
    return difetti;
}

// A named state of a window and the call that brings it up. An empty mostra means the window as it
// already is.
struct Vista {
    QString nome;
    std::function<void()> mostra;
};

// One window to check: its name, which is also the data row tag; a factory given the environment;
// and an optional list of its views.
struct Caso {
    const char* finestra;
    std::function<std::unique_ptr<QWidget>(AmbienteProva&)> crea;
    // The views of the window (its pages); none: the window as it opens.
    std::function<std::vector<Vista>(QWidget*)> viste;
};

// Puts a system of three six-number columns over the numbers 1 to 7 into the current state. The
// factories of the windows that use it call this before constructing them.
void Sistema(AmbienteProva& a) {
    a.stato.SistemaCorrente = SistemaDalleColonne({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 7}}, 7, {});
}

// Builds the list fresh on each call. The data function and the test each call it and pick by
// index, so the order must not depend on anything that changes between calls.
std::vector<Caso> Casi() {
    return {
        {"Sestine",
         [](AmbienteProva& a) {
             auto s = std::make_unique<Sestine>(a.contesto);
             s->Carica();
             return std::unique_ptr<QWidget>(std::move(s));
         },
         [](QWidget* w) {
             std::vector<Vista> v;
             auto* s = static_cast<Sestine*>(w);
             // One view per page of the Sestine tabs, with the count read after Carica.
             for (int i = 0; i < s->Tabella()->NumeroPagine(); ++i)
                 v.push_back({QStringLiteral("pagina %1").arg(i), [s, i] { s->Tabella()->ImpostaPagina(i); }});
             return v;
         }},
        {"Setup", [](AmbienteProva& a) { return std::unique_ptr<QWidget>(std::make_unique<Setup>(a.contesto)); }, {}},
        {"Help", [](AmbienteProva& a) { return std::unique_ptr<QWidget>(std::make_unique<Help>(a.contesto)); }, {}},
        {"Grafici", [](AmbienteProva& a) { return std::unique_ptr<QWidget>(std::make_unique<Grafici>(a.contesto)); },
         {}},
        {"FORM18", [](AmbienteProva&) { return std::unique_ptr<QWidget>(std::make_unique<FORM18>()); }, {}},
        {"FinestraPiano",
         [](AmbienteProva&) {
             PianoImportazione piano;
             return std::unique_ptr<QWidget>(std::make_unique<FinestraPiano>(piano, QStringLiteral("risultati.csv")));
         },
         {}},
        {"Sistemi",
         [](AmbienteProva& a) {
             return std::unique_ptr<QWidget>(std::make_unique<Sistemi>(a.contesto, a.navigatore));
         },
         [](QWidget* w) {
             std::vector<Vista> v;
             auto* s = static_cast<Sistemi*>(w);
             // Sistemi is walked over its pages 0 to 3 through MostraPagina.
             for (int i = 0; i < 4; ++i) v.push_back({QStringLiteral("pagina %1").arg(i), [s, i] { s->MostraPagina(i); }});
             return v;
         }},
        {"Verifica",
         [](AmbienteProva& a) {
             Sistema(a);
             return std::unique_ptr<QWidget>(std::make_unique<Verifica>(a.contesto, a.navigatore));
         },
         {}},
        {"Presenti",
         [](AmbienteProva& a) {
             Sistema(a);
             return std::unique_ptr<QWidget>(std::make_unique<Presenti>(a.contesto, a.navigatore));
         },
         {}},
        {"Storico",
         [](AmbienteProva& a) {
             Sistema(a);
             return std::unique_ptr<QWidget>(std::make_unique<Storico>(a.contesto, a.navigatore));
         },
         {}},
        {"Controllo",
         [](AmbienteProva& a) {
             Sistema(a);
             return std::unique_ptr<QWidget>(std::make_unique<Controllo>(a.contesto, a.navigatore));
         },
         {}},
        {"Schedine",
         [](AmbienteProva& a) {
             Sistema(a);
             return std::unique_ptr<QWidget>(std::make_unique<Schedine>(a.contesto, a.navigatore, std::nullopt));
         },
         {}},
        {"Archivio",
         [](AmbienteProva& a) {
             // Ten systems of ten numbers, so that the system buttons are full.
             std::vector<std::string> nomi;
             // Writes an index of ten names, from NomeMatrice(10, c, 6) for c = 1 to 10, into the
             // library folder before Archivio is built. Row 9 is the last of those ten.
             for (int c = 1; c <= 10; ++c) nomi.push_back(*NomeMatrice(10, c, 6));
             ScriviFile(CartellaLibreria(a.Cartella()) / kFileIndice, Indice(nomi));
             auto w = std::make_unique<Archivio>(a.contesto, a.navigatore);
             w->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(9);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         [](QWidget* w) {
             // The two views are tab indices 0 and 1 of the window's first QTabWidget.
             auto* schede = w->findChild<QTabWidget*>();
             return std::vector<Vista>{{QStringLiteral("Sistemi Presenti"), [schede] { schede->setCurrentIndex(0); }},
                                       {QStringLiteral("Nuovo Sistema"), [schede] { schede->setCurrentIndex(1); }}};
         }},
    };
}

}  // namespace

class TestTastieraNomi : public QObject {
    Q_OBJECT
private slots:
    // One data row per window, tagged with its name and carrying its index into Casi().
    void ogniControlloHaUnNomeSuo_data() {
        QTest::addColumn<int>("caso");
        const auto casi = Casi();
        for (size_t i = 0; i < casi.size(); ++i) QTest::newRow(casi[i].finestra) << static_cast<int>(i);
    }

    // Every control Tab reaches, in every page of every window, has a non-empty name no other
    // control of that page shares.
    void ogniControlloHaUnNomeSuo() {
        QFETCH(int, caso);
        // The case is copied out of the temporary vector that Casi() returns.
        const Caso c = Casi()[static_cast<size_t>(caso)];
        AmbienteProva a;
        // Each window gets a fresh environment with a 60-draw synthetic archive.
        a.ScriviArchivioSintetico(60);
        std::unique_ptr<QWidget> w = c.crea(a);
        // The window is shown before the views are read. Raggiungibili skips hidden widgets, so an
        // unshown window would report no controls and no faults.
        w->show();
        // A case without viste is checked once, as "finestra", with no action.
        std::vector<Vista> viste = c.viste ? c.viste(w.get()) : std::vector<Vista>{{QStringLiteral("finestra"), {}}};
        QStringList difetti;
        int controlli = 0;
        for (const Vista& v : viste) {
            if (v.mostra) v.mostra();
            difetti << Difetti(w.get(), QString::fromLatin1(c.finestra) + QLatin1Char(' ') + v.nome);
            // Reachable controls are summed over all views. Requiring the total to be above zero
            // stops a window with nothing reachable from passing with no faults.
            controlli += static_cast<int>(Raggiungibili(w.get()).size());
        }
        // All faults from every view are joined one per line into the failure message, so a single
        // run lists them all.
        QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
        QVERIFY(controlli > 0);
        w->hide();
    }

    // The picture buttons and the board's numbers are what a screen reader must hear: buttons
    // that press, boxes that tell whether they are chosen; SESTINE's two date bars are told apart.
    void pulsantiFiguraECaselleDelTabellone() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(60);
        Sestine s(a.contesto);
        s.Carica();
        s.show();
        // The picture button and the numbered labels are looked up with page 1 showing.
        s.Tabella()->ImpostaPagina(1);
        auto* cerca = s.findChild<PulsanteAnimato*>(QStringLiteral("Animazione_Cerca"));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(cerca);
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("CERCA"));
        QVERIFY(i->state().focusable);
        QCOMPARE(cerca->toolTip(), QStringLiteral("CERCA (Ctrl+F)"));
        // Keys as an Italian keyboard names them.
        QCOMPARE(s.findChild<QWidget*>(QStringLiteral("Animazione_Copia_1"))->toolTip(),
                 QStringLiteral("COPIA (Ctrl+Maiusc+C)"));
        QCOMPARE(TestoConTasti(QStringLiteral(">>"), QKeySequence(Qt::ALT | Qt::Key_Right)),
                 QStringLiteral(">> (Alt+Destra)"));
        // Pressing through the accessible action interface must emit rilasciato exactly once.
        QSignalSpy premuto(cerca, &PulsanteAnimato::rilasciato);
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(premuto.size(), 1);

        // Numero_12 is named NUMERO 13 and sets NumeriScelti[13], so the label suffix starts from
        // 0.
        auto* tredici = s.findChild<QLabel*>(QStringLiteral("Numero_12"));
        QAccessibleInterface* n = QAccessible::queryAccessibleInterface(tredici);
        QCOMPARE(n->role(), QAccessible::CheckBox);
        QCOMPARE(n->text(QAccessible::Name), QStringLiteral("NUMERO 13"));
        QVERIFY(!n->state().checked);
        QVERIFY(!tredici->font().underline());
        // The toggle sets NumeriScelti[13] to 1 and turns on both the checked state and the
        // underline.
        n->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(a.stato.NumeriScelti[13], 1);
        QVERIFY(n->state().checked);
        // Not by colour alone: the chosen number is underlined too.
        QVERIFY(tredici->font().underline());

        // Page 0 holds the two date bars, which are told apart only by their accessible names.
        s.Tabella()->ImpostaPagina(0);
        QCOMPARE(Nome(s.findChild<QWidget*>(QStringLiteral("HScroll7"))), QStringLiteral("STAMPA DAL"));
        QCOMPARE(Nome(s.findChild<QWidget*>(QStringLiteral("HScroll6"))), QStringLiteral("STAMPA AL"));
        // The tabs are named by their captions, which are pictures.
        QAccessibleInterface* linguette = QAccessible::queryAccessibleInterface(s.Tabella()->Barra());
        // Tab index 6 is the seventh tab, which matches Ctrl+7 in its tool tip.
        QCOMPARE(linguette->child(6)->text(QAccessible::Name), QStringLiteral("ESTRAZIONI"));
        QCOMPARE(s.Tabella()->Barra()->tabToolTip(6), QStringLiteral("ESTRAZIONI (Ctrl+7)"));
    }

    // A grid tells its headings: the fixed row names the columns, the fixed column the rows.
    void laGrigliaDiceLeIntestazioni() {
        // On a 3x3 grid, row 0 and column 0 serve as headings: cell (0,1) becomes column 1's
        // description and cell (2,0) becomes row 2's.
        Griglia g;
        g.ImpostaColonne(3);
        g.ImpostaRighe(3);
        g.ImpostaTesto(0, 1, QStringLiteral("TERNI"));
        g.ImpostaTesto(2, 0, QStringLiteral("12"));
        g.show();
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&g);
        QAccessibleTableInterface* t = i->tableInterface();
        QVERIFY(t);
        QCOMPARE(t->columnDescription(1), QStringLiteral("TERNI"));
        QCOMPARE(t->rowDescription(2), QStringLiteral("12"));
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("TERNI"));
        // A heading written later is told as it now reads.
        QSignalSpy cambiate(g.model(), &QAbstractItemModel::headerDataChanged);
        g.ImpostaTesto(0, 2, QStringLiteral("QUATERNE"));
        QCOMPARE(cambiate.size(), 1);
        QCOMPARE(t->columnDescription(2), QStringLiteral("QUATERNE"));
    }
};

QTEST_MAIN(TestTastieraNomi)
#include "test_tastiera_nomi.moc"
