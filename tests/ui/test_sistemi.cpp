#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QInputDialog>
#include <QScrollBar>
#include <QTableWidget>
#include <QProgressDialog>
#include <QtTest>
#include <fstream>

#include "archive/archivio_estrazioni.h"
#include "common/twips.h"
#include "common/ui/dialoghi_qt.h"
#include "common/ui/twips_qt.h"
#include "supporto/ambiente_prova.h"
#include "supporto/banco_sistemi.h"
#include "odds/prezzo_colonna.h"
#include "odds/probabilita.h"
#include "systems/garanzia_libreria.h"
#include "systems/ui/sistemi.h"

using namespace numerello;

namespace {

using Banco = prova::BancoSistemi;

// Calls fai with the widget of that name each time it is shown.
class AllaComparsa : public QObject {
public:
    AllaComparsa(QString nome, std::function<void(QWidget*)> fai) : nome_(std::move(nome)), fai_(std::move(fai)) {
        qApp->installEventFilter(this);
    }
    ~AllaComparsa() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && o->objectName() == nome_) fai_(static_cast<QWidget*>(o));
        return false;
    }

private:
    QString nome_;
    std::function<void(QWidget*)> fai_;
};
using prova::LeggiFile;

// Scripted answers that first let the test look at the window, as the player sees it while a box asks.
struct DialoghiCheGuardano : DialoghiScriptati {
    std::function<void()> guarda;
    std::optional<std::string> InputBox(const std::string& domanda, const std::string& titolo,
                                        const std::string& predefinito, std::optional<PosizioneTwips> posizione) override {
        if (guarda) guarda();
        return DialoghiScriptati::InputBox(domanda, titolo, predefinito, posizione);
    }
};

QRect Twips(int x, int y, int l, int a) {
    return QRect(TwipsInPixel(x), TwipsInPixel(y), TwipsInPixel(l), TwipsInPixel(a));
}

}  // namespace

class TestSistemi : public QObject {
    Q_OBJECT
private slots:
    void AperturaControlliAlLoroPosto();
    void NumeriEntranoInNumeriSistema();
    void NumeriMostratiMentreSiScrivono();
    void LaDomandaStaNelRiquadro();
    void PaginaGruppiLeggibile();
    void ConsegnaDellaPrevisione();
    void SceltaDellaGaranziaEDellaRiduzione();
    void SviluppoRiempieGrigliaEStore();
    void SviluppoConStampaECondizioni();
    void LimitiDelloSviluppo();
    void ControlloSchedineCopiaVerifica();
    void TabellaDeiGruppi();
    void SalvaInLibreria();
    void SalvaECarica();
    void AnnullaUnoSviluppoLungo();
    void QuoteECostoDellaPaginaVerifica();
};

void TestSistemi::AperturaControlliAlLoroPosto() {
    Banco b(30);
    b.amb.stato.TestoCondiviso = "10N03506.SIS";
    Sistemi finestra(b.amb.contesto, b.amb.navigatore);
    QCOMPARE(finestra.size(), QSize(TwipsInPixel(9510), TwipsInPixel(6825)));
    QCOMPARE(finestra.windowTitle(), QStringLiteral("Numerello"));
    struct Posto {
        const char* nome;
        QRect r;
    } posti[] = {{"Grid1", Twips(240, 1200, 4695, 4095)},        {"Label1", Twips(240, 5760, 4695, 975)},
                 {"SSTab1", Twips(5100, 60, 4335, 6690)},        {"CommandButton11", Twips(435, 540, 1620, 450)},
                 {"CommandButton1", Twips(2280, 540, 1620, 450)}, {"CommandButton2", Twips(885, 1080, 1170, 420)},
                 {"CommandButton3", Twips(2295, 1080, 1170, 420)}, {"TextBox1", Twips(420, 390, 1110, 390)},
                 {"HScroll1", Twips(120, 480, 1695, 255)},        {"CommandButton6", Twips(165, 1050, 1620, 420)},
                 {"CommandButton7", Twips(375, 2640, 1620, 420)}, {"CommandButton4", Twips(210, 4890, 1050, 375)},
                 {"CommandButton5", Twips(1350, 4890, 1050, 375)}, {"CheckBox1", Twips(2745, 4935, 1305, 285)},
                 {"List1", Twips(240, 5400, 3900, 1200)},         {"Grid2", Twips(120, 780, 3735, 4785)}};
    // Every frame of the window has its caption; the draw picker's says what it picks. The page
    // Verifica keeps a frame of its own for the odds and the cost.
    QCOMPARE(finestra.findChild<QGroupBox*>(QStringLiteral("FrameEstrazione"))->title(), QStringLiteral("Estrazione"));
    QCOMPARE(finestra.findChild<QGroupBox*>(QStringLiteral("FrameQuoteCosto"))->title(),
             QStringLiteral("Probabilità e costo"));
    for (const auto& p : posti) {
        auto* w = finestra.findChild<QWidget*>(QString::fromLatin1(p.nome));
        QVERIFY2(w, p.nome);
        QCOMPARE(w->geometry(), p.r);
    }
    auto* combo = finestra.findChild<QComboBox*>(QStringLiteral("Combo1"));
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->itemText(4), QStringLiteral("CINQUINA"));
    QCOMPARE(combo->currentText(), QStringLiteral("INTEGRALE"));
    QVERIFY(finestra.findChild<QRadioButton*>(QStringLiteral("OptionButton1_0"))->isChecked());
    QCOMPARE(finestra.findChild<QRadioButton*>(QStringLiteral("OptionButton1_2"))->text(), QStringLiteral("    n - 2"));
    QCOMPARE(finestra.findChild<QLineEdit*>(QStringLiteral("TextBox1"))->text(), QStringLiteral("10"));
    // The numbers label names no library file.
    QCOMPARE(finestra.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString());
    auto* linguette = finestra.findChild<QTabBar*>(QStringLiteral("Linguette"));
    QCOMPARE(linguette->count(), 4);
    QCOMPARE(linguette->tabText(2), QStringLiteral("Link AND"));
    QCOMPARE(linguette->tabText(3), QStringLiteral("Verifica"));

    // The draw picker starts on the newest draw and never names record 0.
    auto* picker = finestra.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    QCOMPARE(picker->minimum(), 1);
    QCOMPARE(picker->maximum(), 30);
    QCOMPARE(b.amb.stato.EstrazioneCorrente.record, 30L);
    ArchivioEstrazioni archivio(b.amb.Cartella());
    archivio.Apri();
    picker->setValue(1);
    const Estrazione prima = OrdinaSestina(archivio.LeggiEstrazione(1));
    QCOMPARE(finestra.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QString::fromStdString(TestoData(prima)));
    QCOMPARE(b.amb.stato.EstrazioneCorrente.Numeri(), prima.numeri);
    QVERIFY(std::is_sorted(b.amb.stato.EstrazioneCorrente.numeri.begin() + 1, b.amb.stato.EstrazioneCorrente.numeri.begin() + 7));

    auto* grid1 = finestra.findChild<Griglia*>(QStringLiteral("Grid1"));
    QCOMPARE(grid1->Righe(), 400);
    QCOMPARE(grid1->Testo(0, 0), QStringLiteral("bol."));
    QCOMPARE(grid1->Testo(0, 10), QStringLiteral("L"));
    QCOMPARE(grid1->columnWidth(10), TwipsInPixel(370));
    auto* grid2 = finestra.findChild<Griglia*>(QStringLiteral("Grid2"));
    QCOMPARE(grid2->Righe(), 35);
    QCOMPARE(grid2->Colonne(), 50);
    QCOMPARE(grid2->Testo(0, 49), QStringLiteral("49"));
    QCOMPARE(grid2->Testo(32, 0), QStringLiteral("Da"));
    QCOMPARE(grid2->Testo(33, 0), QStringLiteral("A"));
    QVERIFY(grid2->Testo(31, 0).isEmpty());
    QVERIFY(!finestra.findChild<QCheckBox*>(QStringLiteral("CheckBoxGruppi"))->isChecked());

    // Esc leaves through ESCI, its click included.
    finestra.show();
    const size_t click = b.amb.click.eventi.size();
    QTest::keyClick(&finestra, Qt::Key_Escape);
    QVERIFY(!finestra.isVisible());
    QCOMPARE(b.amb.click.eventi.size(), click + 1);
    finestra.show();
    finestra.findChild<QPushButton*>(QStringLiteral("CommandButton4"))->click();
    QVERIFY(!finestra.isVisible());

    // An empty archive: no draw is picked.
    Banco vuoto(0);
    QCOMPARE(vuoto.amb.stato.EstrazioneCorrente.record, 0L);
}

void TestSistemi::NumeriEntranoInNumeriSistema() {
    Banco b;
    // The last library file saved is no part of the numbers label.
    b.amb.stato.TestoCondiviso = "10N03506.SIS";
    b.amb.dialoghi.risposteInput = {"5", "17", "23", ""};
    b.Trova<QPushButton>(QStringLiteral("CommandButton1"))->click();
    QCOMPARE(b.Label1()->text(), QStringLiteral(" NUMERI    :   5   17   23   "));
    QCOMPARE(b.amb.stato.NumeriSistema[3], 23);
    QCOMPARE(b.amb.dialoghi.domande.front().titolo, std::string("INSERISCI IL  1' NUMERO ! "));
    QCOMPARE(b.amb.dialoghi.domande[1].testo, std::string("NUMERO 2 DI 10"));
    QCOMPARE(b.amb.click.eventi.size(), size_t{1});
    // An empty count asks nothing.
    b.Box(QStringLiteral("TextBox1"))->clear();
    b.Trova<QPushButton>(QStringLiteral("CommandButton1"))->click();
    QCOMPARE(b.amb.dialoghi.Conta("input"), size_t{4});
}

void TestSistemi::NumeriMostratiMentreSiScrivono() {
    // While each number is asked, the label already shows every number typed before it.
    prova::AmbienteProva amb;
    amb.ScriviArchivioSintetico(30);
    DialoghiCheGuardano dialoghi;
    Contesto contesto{amb.stato, dialoghi, amb.stampante, amb.suoni};
    Sistemi finestra(contesto, amb.navigatore);
    auto* etichetta = finestra.findChild<QLabel*>(QStringLiteral("Label1"));
    QStringList visti;
    dialoghi.guarda = [&] { visti << etichetta->text(); };
    dialoghi.risposteInput = {"5", "5", "x", "23"};
    finestra.findChild<QLineEdit*>(QStringLiteral("TextBox1"))->setText(QStringLiteral("3"));
    finestra.Numeri();
    QCOMPARE(visti, (QStringList{" NUMERI    :   ", " NUMERI    :   5   ", " NUMERI    :   5   5   "}));
    // The repeated 5 was seen at once; the box named the number it asked for.
    QCOMPARE(dialoghi.domande[2].testo, std::string("NUMERO 3 DI 3"));
    QCOMPARE(etichetta->text(), QStringLiteral(" NUMERI    :   5   5   x   "));
}

void TestSistemi::LaDomandaStaNelRiquadro() {
    // The real input box: its question is written inside it, and a box asked with a title alone
    // shows the title there too.
    DialoghiQt dialoghi;
    QStringList testi, titoli;
    const auto rispondi = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            testi << box->labelText();
            titoli << box->windowTitle();
            box->reject();
        });
    };
    rispondi();
    QVERIFY(!dialoghi.InputBox("NUMERO 7 DI 30", "INSERISCI IL  7' NUMERO ! ", "", std::nullopt));
    rispondi();
    QVERIFY(!dialoghi.InputBox("", "IMMETTI IL NUMERO ", "", std::nullopt));
    QCOMPARE(testi, (QStringList{"NUMERO 7 DI 30", "IMMETTI IL NUMERO "}));
    QCOMPARE(titoli, (QStringList{"INSERISCI IL  7' NUMERO ! ", "IMMETTI IL NUMERO "}));
}

void TestSistemi::PaginaGruppiLeggibile() {
    Banco b;
    b.finestra->show();
    b.finestra->MostraPagina(2);
    QVERIFY(QTest::qWaitForWindowExposed(b.finestra.get()));
    // A line inside the page says how the table is used.
    auto* guida = b.Trova<QLabel>(QStringLiteral("LabelGuidaGruppi"));
    QVERIFY(guida->isVisible());
    QVERIFY(guida->text().contains(QStringLiteral("Da")) && guida->text().contains(QStringLiteral("A")));
    // Rows 1..30 and the bounds Da and A (rows 32 and 33) are all on screen together, with no
    // vertical scrolling; the first groups' columns are there too.
    Griglia* g = b.Grid2();
    const QRect vista = g->viewport()->rect();
    for (int r : {0, 1, 30, 32, 33})
        for (int c : {0, 1, 5})
            QVERIFY2(vista.contains(g->visualRect(g->model()->index(r, c))), qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
    QCOMPARE(guida->parentWidget(), g->parentWidget());
    QVERIFY(guida->geometry().bottom() < g->geometry().top());
    QVERIFY(QFontMetrics(guida->font()).boundingRect(guida->rect(), Qt::TextWordWrap, guida->text()).height() <=
            guida->height());
}

void TestSistemi::ConsegnaDellaPrevisione() {
    // The forecast fills NumeriSistema and the hand-over before it opens the window: the count box
    // and the label show them, so SVILUPPO develops every forecast number.
    prova::AmbienteProva amb;
    amb.ScriviArchivioSintetico(30);
    amb.stato.TotaleEstrazioni = 30;
    for (int p = 1; p <= 12; ++p) amb.stato.NumeriSistema[static_cast<size_t>(p)] = p * 7;
    amb.stato.ConsegnaSistemi = {" 12", " 12 NUMERI    :   07   14   "};
    Sistemi finestra(amb.contesto, amb.navigatore);
    QCOMPARE(finestra.findChild<QLineEdit*>(QStringLiteral("TextBox1"))->text(), QStringLiteral(" 12"));
    QCOMPARE(finestra.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral(" 12 NUMERI    :   07   14   "));
    finestra.findChild<QRadioButton*>(QStringLiteral("OptionButton1_0"))->click();
    finestra.Sviluppo();
    QCOMPARE(amb.stato.SistemaCorrente.colonne, 924L);
    // The notes say how many columns were made.
    auto* note = finestra.findChild<QListWidget*>(QStringLiteral("List1"));
    QCOMPARE(note->item(note->count() - 1)->text(), QStringLiteral("SVILUPPATE 924 COLONNE DA 6 NUMERI"));
}

void TestSistemi::SceltaDellaGaranziaEDellaRiduzione() {
    Banco b;
    b.NumeriDaUno(10);
    b.Garanzia(2);  // TERNO unticks every option
    for (int i = 0; i < 4; ++i)
        QVERIFY(!b.Trova<QRadioButton>(QStringLiteral("OptionButton1_%1").arg(i))->isChecked());
    QCOMPARE(b.finestra->GaranziaScelta(), 3);
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 35L);
    // An option makes it a reduction again, while the box still says TERNO.
    b.Riduzione(2);
    QCOMPARE(b.Trova<QComboBox>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("TERNO"));
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 5L);
    QCOMPARE(b.Riga(5), (QStringList{"5", "3", "5", "6", "8", "9", "10"}));
    QCOMPARE(b.amb.stato.UltimaRiduzioneScelta, 2);
}

void TestSistemi::SviluppoRiempieGrigliaEStore() {
    Banco b;
    b.Numeri({11, 22, 33, 44, 55, 66, 77, 88, 9, 10});
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 210L);
    QCOMPARE(b.Riga(210), (QStringList{"210", "55", "66", "77", "88", "9", "10"}));
    QVERIFY(b.Grid1()->Testo(211, 0).isEmpty());
    QCOMPARE(b.amb.stato.ColonneSviluppate[210], (ColonnaPosizioni{0, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(b.Grid1()->Righe(), 400);
    // 924 columns: the grid grows by 40 rows at a time.
    b.NumeriDaUno(12);
    b.finestra->Sviluppo();
    QCOMPARE(b.Grid1()->Righe(), 959);
    QCOMPARE(b.Riga(924), (QStringList{"924", "7", "8", "9", "10", "11", "12"}));
    // Guarantees grow by 102: CINQUINA of 13 numbers makes 792 columns.
    b.NumeriDaUno(13);
    b.Garanzia(4);
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 792L);
    QCOMPARE(b.Grid1()->Righe(), 807);
    // A count with a fraction is its whole part in both families.
    b.Box(QStringLiteral("TextBox1"))->setText(QStringLiteral("10.5"));
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 126L);
    b.Garanzia(0);
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 210L);
}

void TestSistemi::SviluppoConStampaECondizioni() {
    Banco b;
    b.NumeriDaUno(12);
    b.Casella(QStringLiteral("CheckBox1"))->setChecked(true);
    b.Casella(QStringLiteral("CheckBox5"))->setChecked(true);
    b.Box(QStringLiteral("TextBox2_0"))->setText(QStringLiteral("10"));
    b.Box(QStringLiteral("TextBox2_1"))->setText(QStringLiteral("11"));
    b.Riduzione(3);
    b.finestra->Sviluppo();
    QCOMPARE(b.List1()->item(0)->text(), QStringLiteral("condizionati"));
    for (int r = 1; r <= b.amb.stato.SistemaCorrente.colonne; ++r) {
        const QStringList riga = b.Riga(r);
        QVERIFY(riga.contains(QStringLiteral("10")) && riga.contains(QStringLiteral("11")));
    }
    QCOMPARE(b.amb.stampante.documenti.size(), size_t{1});
    const auto righe = b.amb.stampante.documenti[0].Righe();
    QCOMPARE(righe[3], std::string("    SISTEMA RIDOTTO N -  3 "));

    // Conditions that reject everything: an empty grid and a count of 0.
    b.Casella(QStringLiteral("checkbox2_6"))->setChecked(true);
    b.Box(QStringLiteral("TextBox2_1"))->setText(QStringLiteral("13"));
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 0L);
    QVERIFY(b.Grid1()->Testo(1, 0).isEmpty());

    // Too few numbers: the message in Label1, an empty grid, no half printout left behind.
    b.Box(QStringLiteral("TextBox1"))->setText(QStringLiteral("5"));
    b.finestra->Sviluppo();
    QCOMPARE(b.Label1()->text(), QStringLiteral("NUMERI NON SUFFICENTI ! "));
    QCOMPARE(b.amb.stampante.documenti.size(), size_t{2});
    QCOMPARE(b.Grid1()->Righe(), 400);
}

void TestSistemi::LimitiDelloSviluppo() {
    Banco b;
    b.NumeriDaUno(10);
    b.finestra->Sviluppo();
    // The 30001st column: the message, the first 30000 in the grid and the store, and the current
    // system is what the grid shows.
    b.NumeriDaUno(20);
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.dialoghi.domande.back().testo,
             std::string("ATTENZIONE LE COMBINAZIONI CREATE SONO ECCESSIVE \nNELLA GRIGLIA RESTANO LE 30000 COLONNE "
                         "CREATE FIN QUI: I COMANDI USANO QUESTE."));
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 30000L);
    QCOMPARE(b.Grid1()->Testo(30000, 0), QStringLiteral("30000"));
    QVERIFY(b.Grid1()->Testo(30001, 0).isEmpty());
    QCOMPARE(b.amb.stato.ColonneSviluppate[30000][1], 4);
}

void TestSistemi::ControlloSchedineCopiaVerifica() {
    Banco b;
    b.Numeri({5, 17, 23, 30, 41, 60, 70});
    b.finestra->Sviluppo();
    b.amb.stato.SistemaCorrente.numeri = {1, 2, 3};
    b.Trova<QPushButton>(QStringLiteral("CommandButton6"))->click();
    QCOMPARE(b.amb.navigatore.chiamate.back(), std::string("Controllo"));
    QCOMPARE(b.amb.stato.SistemaCorrente.dimensione, 6);
    QCOMPARE(b.amb.stato.SistemaCorrente.numeri.size(), size_t{42});
    QCOMPARE(b.amb.stato.SistemaCorrente.Numero(7, 6), 70);
    b.amb.stato.SistemaCorrente.numeri.clear();
    b.Trova<QPushButton>(QStringLiteral("CommandButtonVerifica"))->click();
    QCOMPARE(b.amb.navigatore.chiamate.back(), std::string("Verifica"));
    QCOMPARE(b.amb.stato.SistemaCorrente.numeri.size(), size_t{42});
    b.Trova<QPushButton>(QStringLiteral("CommandButtonStorico"))->click();
    QCOMPARE(b.amb.navigatore.chiamate.back(), std::string("Storico"));

    b.Trova<QPushButton>(QStringLiteral("CommandButton7"))->click();
    QCOMPARE(b.amb.navigatore.chiamate.back(), std::string("Schedine griglia"));
    QCOMPARE(b.amb.navigatore.ultimeColonne->size(), size_t{7});
    QCOMPARE(b.amb.navigatore.ultimeColonne->front(), (std::vector<int>{5, 17, 23, 30, 41, 60}));

    b.Grid1()->SelezionaBlocco(2, 3, 2, 3);
    b.Trova<QPushButton>(QStringLiteral("CommandButton5"))->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("23"));
    b.Grid1()->SelezionaBlocco(1, 1, 2, 2);
    b.finestra->Copia();
    // One row a line, as an editor or a spreadsheet pastes it.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5\t17\n5\t17"));

    // OTTIMIZZA in the verification window leaves a smaller system as the current one: back here
    // the grid, the list and the numbers show it, so that what follows works on it.
    b.amb.navigatore.mentreAperta = [&b](const std::string&) {
        b.amb.stato.SistemaCorrente =
            SistemaDalleColonne({{5, 17, 23, 30, 41, 60}, {17, 23, 30, 41, 60, 70}}, 7,
                                {"", "OTTIMIZZATO", "garanzia: 4 se 6, 5 se 6 nel 23%, 6 se 6 nel 1,5%; 3 se 5, 2 se 4"});
    };
    b.finestra->show();
    b.finestra->MostraPagina(0);
    b.Trova<QPushButton>(QStringLiteral("CommandButtonVerifica"))->click();
    b.amb.navigatore.mentreAperta = nullptr;
    // The guarantee box names the new system's guarantee, and its long guarantee line is read
    // whole, wrapped inside the list with no horizontal scroll bar.
    QCOMPARE(b.Trova<QComboBox>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("4 SE 6"));
    QApplication::processEvents();
    QListWidgetItem* lunga = b.List1()->item(2);
    QVERIFY(lunga->text().startsWith(QStringLiteral("garanzia: ")));
    const QRect rettangolo = b.List1()->visualItemRect(lunga);
    QVERIFY(!b.List1()->horizontalScrollBar()->isVisible());
    QVERIFY(rettangolo.width() <= b.List1()->viewport()->width());
    QVERIFY(QFontMetrics(b.List1()->font()).horizontalAdvance(lunga->text()) > b.List1()->viewport()->width());
    QVERIFY(rettangolo.height() >= 2 * QFontMetrics(b.List1()->font()).height());
    QCOMPARE(b.Riga(2).replaceInStrings(QStringLiteral(" "), QString()),
             (QStringList{"2", "17", "23", "30", "41", "60", "70"}));
    QVERIFY(b.Grid1()->Testo(3, 0).isEmpty());
    QCOMPARE(b.List1()->item(1)->text(), QStringLiteral("OTTIMIZZATO"));
    QCOMPARE(b.Box(QStringLiteral("TextBox1"))->text(), QStringLiteral("7"));
    b.Trova<QPushButton>(QStringLiteral("CommandButtonVerifica"))->click();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 2L);
    QCOMPARE(b.amb.stato.SistemaCorrente.numeri.size(), size_t{12});
    b.Trova<QPushButton>(QStringLiteral("CommandButton7"))->click();
    QCOMPARE(b.amb.navigatore.ultimeColonne->size(), size_t{2});
}

void TestSistemi::TabellaDeiGruppi() {
    Banco b;
    b.finestra->MostraPagina(2);
    b.Grid2()->ImpostaCellaCorrente(2, 3);
    b.amb.dialoghi.risposteInput = {"7", "91", "", "12.5"};
    b.finestra->ImmettiGruppo();
    QCOMPARE(b.Grid2()->Testo(2, 3), QStringLiteral("7"));
    QCOMPARE(b.amb.stato.TabellaGruppi.valori[2][3], 7);
    QCOMPARE(b.amb.stato.TabellaGruppi.UltimaRiga, 2);
    QCOMPARE(b.amb.stato.TabellaGruppi.UltimaColonna, 3);
    QCOMPARE(b.amb.dialoghi.domande.back().titolo, std::string("IMMETTI IL NUMERO "));
    b.finestra->ImmettiGruppo();  // 91: nothing changes
    QCOMPARE(b.Grid2()->Testo(2, 3), QStringLiteral("7"));
    b.finestra->ImmettiGruppo();  // nothing typed: 0
    QCOMPARE(b.Grid2()->Testo(2, 3), QStringLiteral("0"));
    b.Grid2()->ImpostaCellaCorrente(4, 3);
    b.finestra->ImmettiGruppo();
    QCOMPARE(b.Grid2()->Testo(4, 3), QStringLiteral("12.5"));
    // Row 34 lies below the table: a message, nothing written.
    b.Grid2()->ImpostaCellaCorrente(34, 5);
    b.amb.dialoghi.risposteInput = {"9"};
    b.finestra->ImmettiGruppo();
    QVERIFY(b.Grid2()->Testo(34, 5).isEmpty());
    QCOMPARE(b.amb.dialoghi.domande.back().tipo, std::string("messaggio"));
    QCOMPARE(b.amb.stato.TabellaGruppi.UltimaColonna, 3);

    // A click on a cell asks for its value.
    b.amb.dialoghi.risposteInput = {"44"};
    b.finestra->show();
    const QRect cella = b.Grid2()->visualRect(b.Grid2()->model()->index(1, 1));
    QTest::mouseClick(b.Grid2()->viewport(), Qt::LeftButton, {}, cella.center());
    QCOMPARE(b.Grid2()->Testo(1, 1), QStringLiteral("44"));

    // With the group switch on, a group with bounds 1..1 of {1, 2} filters the development.
    b.amb.dialoghi.risposteInput = {"1", "2", "1", "1"};
    for (auto [r, c] : {std::pair{1, 1}, {2, 1}, {32, 1}, {33, 1}}) {
        b.Grid2()->ImpostaCellaCorrente(r, c);
        b.finestra->ImmettiGruppo();
    }
    b.NumeriDaUno(8);
    b.Casella(QStringLiteral("CheckBox5"))->setChecked(true);
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 28L);  // every column of 8 (no group yet)
    b.Casella(QStringLiteral("CheckBoxGruppi"))->setChecked(true);
    QVERIFY(b.amb.stato.TabellaGruppi.InterruttoreGruppi);
    b.finestra->Sviluppo();
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 12L);  // exactly one of 1 and 2: 2 * C(6, 5)
}

void TestSistemi::SalvaInLibreria() {
    Banco b;
    b.Indice();
    b.NumeriDaUno(10);
    b.Garanzia(2);
    b.finestra->Sviluppo();
    b.amb.dialoghi.risposteSiNo = {true};
    b.finestra->Salva();
    QCOMPARE(b.amb.dialoghi.domande.back().testo, std::string("PUOI SALVARLO COME MATRICE PREDEFINITA !!"));
    QCOMPARE(b.amb.dialoghi.domande.back().titolo, std::string("ATTENZIONE!!"));
    const std::string matrice = LeggiFile(b.amb.Cartella() / "sistena" / "10N03506.SIS");
    QVERIFY(matrice.rfind(" 10 \r\n 35 \r\n 6 \r\n 1 \r\n 2 \r\n 3 \r\n", 0) == 0);
    QVERIFY(matrice.find("\" SISTEMA DI 10 NUMERI IN  35 \"\r\n") != std::string::npos);
    QVERIFY(matrice.find("\"GARANZIA DEL TERNO\"\r\n") != std::string::npos);
    QCOMPARE(LeggiFile(b.amb.Cartella() / "sistena" / "SISTEMI.TXT"), std::string("\"\"\r\n\"10N03506.SIS\"\r\n\"STOP\"\r\n"));
    QCOMPARE(b.Label1()->text(), QStringLiteral("SALVATO NELLA LIBRERIA DEI SISTEMI"));
    // The same sizes again: replaced only when the user agrees; No leaves the matrix as it was.
    std::ofstream(b.amb.Cartella() / "sistena" / "10N03506.SIS", std::ios::binary | std::ios::app) << "\"MIA NOTA\"\r\n";
    const std::string conNota = LeggiFile(b.amb.Cartella() / "sistena" / "10N03506.SIS");
    b.amb.dialoghi.risposteSiNo = {true, false};
    b.finestra->Salva();
    QVERIFY(b.amb.dialoghi.domande.back().testo.find("LO SOSTITUISCO") != std::string::npos);
    QCOMPARE(LeggiFile(b.amb.Cartella() / "sistena" / "10N03506.SIS"), conNota);
    b.amb.dialoghi.risposteSiNo = {true, true};
    b.finestra->Salva();
    QCOMPARE(LeggiFile(b.amb.Cartella() / "sistena" / "10N03506.SIS"), matrice);
    QCOMPARE(LeggiFile(b.amb.Cartella() / "sistena" / "SISTEMI.TXT"), std::string("\"\"\r\n\"10N03506.SIS\"\r\n\"STOP\"\r\n"));
    // A run that does not start at 1 cannot be a matrix: the file save, without asking.
    b.Numeri({3, 4, 5, 6, 7, 8});
    b.finestra->Sviluppo();
    b.finestra->Salva();
    QCOMPARE(b.amb.dialoghi.domande.back().tipo, std::string("salva"));
}

void TestSistemi::SalvaECarica() {
    Banco b;
    b.Numeri({5, 17, 23, 30, 41, 60});
    b.finestra->Sviluppo();
    const auto file = b.amb.Cartella() / "SEI.SSI";
    b.amb.dialoghi.risposteFile = {file};
    b.finestra->Salva();
    QCOMPARE(b.amb.dialoghi.Conta("sino"), size_t{0});
    QVERIFY(LeggiFile(file).rfind("6\r\n1\r\n6\r\n5\r\n17\r\n23\r\n30\r\n41\r\n60\r\n\" SISTEMA DI 6 NUMERI IN  1 SESTINE\"", 0) == 0);

    // A bigger system saved, the window reset by another development, then loaded back.
    b.NumeriDaUno(9);
    b.Garanzia(1);
    b.finestra->Sviluppo();
    const auto ambo = b.amb.Cartella() / "AMBO9.SSI";
    b.amb.dialoghi.risposteFile = {ambo};
    b.finestra->Salva();
    const QStringList quarta = b.Riga(4);
    b.NumeriDaUno(7);
    b.Garanzia(0);
    b.finestra->Sviluppo();
    b.Casella(QStringLiteral("CheckBox1"))->setChecked(true);
    b.amb.dialoghi.risposteFile = {ambo};
    b.finestra->Carica();
    QCOMPARE(b.Grid1()->Testo(4, 1), QStringLiteral(" ") + quarta[1]);
    QCOMPARE(b.Grid1()->Testo(4, 0), QStringLiteral("4"));
    QCOMPARE(b.List1()->item(0)->text(), QString());
    QCOMPARE(b.List1()->item(3)->text(), QStringLiteral("GARANZIA DEL AMBO"));
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 10L);
    QCOMPARE(b.amb.stampante.documenti.back().Righe().size(), size_t{11});
    // SALVA after CARICA writes the loaded system again.
    const auto copia = b.amb.Cartella() / "COPIA.SSI";
    b.amb.dialoghi.risposteFile = {copia};
    b.amb.dialoghi.risposteSiNo = {false};
    b.finestra->Salva();
    const std::string a = LeggiFile(ambo), c = LeggiFile(copia);
    QCOMPARE(c.substr(0, c.find('"')), a.substr(0, a.find('"')));

    // A damaged file loads nothing and says where.
    std::ofstream(b.amb.Cartella() / "ROTTO.SSI", std::ios::binary) << "6\r\n2\r\n6\r\n1\r\n2\r\n";
    b.amb.dialoghi.risposteFile = {b.amb.Cartella() / "ROTTO.SSI"};
    b.finestra->Carica();
    QVERIFY(b.amb.dialoghi.domande.back().testo.find("RIGA 6") != std::string::npos);
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, 10L);
    QCOMPARE(b.Grid1()->Testo(4, 1), QStringLiteral(" ") + quarta[1]);
}

void TestSistemi::AnnullaUnoSviluppoLungo() {
    Banco b;
    b.NumeriDaUno(10);
    b.finestra->Sviluppo();
    // Every combination of 90 numbers, almost all rejected by the conditions: a long walk.
    b.NumeriDaUno(90);
    b.Casella(QStringLiteral("CheckBox5"))->setChecked(true);
    b.Box(QStringLiteral("TextBox2_0"))->setText(QStringLiteral("90"));
    b.Box(QStringLiteral("TextBox2_1"))->setText(QStringLiteral("89"));
    b.Box(QStringLiteral("TextBox2_2"))->setText(QStringLiteral("88"));
    b.finestra->show();
    // ANNULLA is pressed at a fixed point of the work, the moment its progress dialog shows, never
    // after a time: a walk over every six of 90 numbers (622 million candidates) outlasts the
    // dialog's half-second wait on any machine.
    bool visto = false;
    AllaComparsa annulla(QStringLiteral("Avanzamento"), [&](QWidget* w) {
        auto* d = qobject_cast<QProgressDialog*>(w);
        if (!d || visto) return;
        visto = true;
        QVERIFY(d->labelText().contains(QStringLiteral("COLONNE CREATE FINORA")));
        QMetaObject::invokeMethod(d->findChild<QPushButton*>(QStringLiteral("Annulla")), "click", Qt::QueuedConnection);
    });
    b.finestra->Sviluppo();
    QVERIFY(visto);
    QVERIFY(b.amb.dialoghi.domande.back().testo.rfind("SVILUPPO INTERROTTO", 0) == 0);
    // Stopped short of the store's 30000 columns, which would have ended it otherwise.
    QVERIFY(b.amb.stato.SistemaCorrente.colonne < kRigheColonneSviluppate);
    // What the grid shows is the current system: the columns found before the cancel, not the 210
    // of the development before.
    long righe = 0;
    while (!b.Grid1()->Testo(static_cast<int>(righe) + 1, 0).isEmpty()) ++righe;
    QCOMPARE(b.amb.stato.SistemaCorrente.colonne, righe);
    QCOMPARE(b.amb.stato.SistemaCorrente.numeri.size(), static_cast<size_t>(righe) * 6);
    if (righe > 0)
        QCOMPARE(QString::number(b.amb.stato.SistemaCorrente.Numero(righe, 1)), b.Grid1()->Testo(static_cast<int>(righe), 1));
}

// The integral of seven numbers: the cost at the price set in Setup and the expected columns at
// once, the best column's odds after CALCOLA (the 6 is any six of the seven: 7 in 622,614,630),
// cleared again when the grid shows another system.
void TestSistemi::QuoteECostoDellaPaginaVerifica() {
    Banco b;
    QVERIFY(SalvaPrezzoColonna(b.amb.Cartella(), 250));
    b.NumeriDaUno(7);
    b.finestra->Sviluppo();
    b.finestra->MostraPagina(3);
    auto* costo = b.Trova<QLabel>(QStringLiteral("LabelCosto"));
    QCOMPARE(costo->text(), QStringLiteral("COSTO PER ESTRAZIONE: 7 COLONNE x 2,50 \u20AC = 17,50 \u20AC"));
    auto* quote = b.Trova<QTableWidget>(QStringLiteral("TabellaQuote"));
    QCOMPARE(quote->item(0, 0)->text(), QStringLiteral("6"));
    QCOMPARE(quote->item(5, 0)->text(), QStringLiteral("2"));
    // Seven columns of six: 7 x 6/90 columns with a 2... each column 1 in 622,614,630 for a 6.
    QCOMPARE(quote->item(0, 3)->text(), QStringLiteral("0,00000001124"));
    QVERIFY(quote->item(0, 2)->text().isEmpty());

    b.Trova<QPushButton>(QStringLiteral("CommandButtonQuote"))->click();
    QCOMPARE(quote->item(0, 2)->text(), QStringLiteral("88.944.947"));
    QCOMPARE(quote->item(0, 1)->text(), Q(TestoPercentuale(Frazione(7, 622614630))));
    // Two winners among the seven and no more: the best column makes exactly 2.
    QCOMPARE(quote->item(5, 2)->text(), Q(TestoUnoSu(ProbabilitaVincentiTra(Gioco{}, 7, 2)).substr(5)));

    b.NumeriDaUno(8);
    b.finestra->Sviluppo();
    b.finestra->MostraPagina(3);
    QCOMPARE(costo->text(), QStringLiteral("COSTO PER ESTRAZIONE: 28 COLONNE x 2,50 \u20AC = 70,00 \u20AC"));
    QVERIFY(quote->item(0, 2)->text().isEmpty());
}

QTEST_MAIN(TestSistemi)
#include "test_sistemi.moc"
