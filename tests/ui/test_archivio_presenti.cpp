// The library window and the system check window, driven as a player would.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "check/ui/presenti.h"
#include "libreria_prova.h"
#include "library/nuova_matrice.h"
#include "library/ui/archivio.h"
#include "supporto/ambiente_prova.h"
#include "systems/garanzia_libreria.h"

using namespace numerello;
using namespace numerello::prova;

namespace {

// Records the chosen matrix while the system check is open, and can play a library save of the
// systems window.
class NavigatoreProva : public NavigatoreRegistrato {
public:
    // Keeps a reference to the program state without owning it, so the state must outlive the
    // navigator; in every test the environment is built first and outlives it.
    explicit NavigatoreProva(StatoProgramma& stato) : stato_(stato) {}
    // The base call runs first, so the call is recorded in the base list as for any other window;
    // the chosen name is copied only afterwards, while the system check would be open, because the
    // library window leaves MatriceScelta empty once the click returns.
    void ApriPresenti(QWidget* genitore, bool modo) override {
        NavigatoreRegistrato::ApriPresenti(genitore, modo);
        // One entry per opening, in call order, so a repeated choice shows up twice.
        scelte.push_back(stato_.MatriceScelta);
    }
    // With salvaNome empty this only records the call; otherwise it plays a save made in the
    // systems window, for the COMMENTO button to find afterwards.
    void ApriSistemi(QWidget* genitore) override {
        NavigatoreRegistrato::ApriSistemi(genitore);
        if (salvaNome.empty()) return;
        // Six numbers, one column of six: the same sizes the name 06N00106.SIS spells out, so the
        // file and its name agree when the test reads it back.
        ScriviFile(CartellaLibreria(stato_.cartellaProgramma) / salvaNome, Matrice(6, 1, 6, {1, 2, 3, 4, 5, 6}));
        // Setting the last-matrix name is what lets the library window's COMMENTO button target
        // this file rather than report that nothing was entered.
        NomeUltimaMatrice(stato_) = salvaNome;
    }
    std::vector<std::string> scelte;
    std::string salvaNome;

private:
    StatoProgramma& stato_;
};

// Returns the system button at position i of the current page; on the second page position 0 shows
// the seventeenth system, so positions 0 to 15 make one page.
QPushButton* Sistema(QWidget& w, int i) { return Figlio<QPushButton>(w, QStringLiteral("CommandButton3_%1").arg(i)); }

// Copies the texts in row order, so whole lists can be compared in one QCOMPARE.
QStringList Righe(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// Queues InputBox answers, used in order; a nullptr becomes an empty optional, which plays the
// player cancelling that box.
void Risposte(DialoghiScriptati& d, std::initializer_list<const char*> testi) {
    for (const char* t : testi) d.risposteInput.push_back(t ? std::optional<std::string>(t) : std::nullopt);
}

}  // namespace

// Each slot builds its own AmbienteProva, so no files or state carry over from one slot to the
// next.
class ProvaArchivioPresenti : public QObject {
    Q_OBJECT
private slots:
    void sistemiDiUnaQuantitaEPagine() {
        AmbienteProva a;
        // One system of 12 numbers with 100 columns of six, which is what its quantity's page
        // shows below.
        std::vector<std::string> nomi = {"12N10006.SIS"};
        // Twenty names of 10-number systems with 1 to 20 columns; for 20 columns this gives
        // 10N02006.SIS, the name recorded when that button is clicked.
        for (int c = 1; c <= 20; ++c) nomi.push_back(*NomeMatrice(10, c, 6));
        // Only the index is written and no system files at all, so the button labels come from the
        // listed names alone.
        ScriviFile(CartellaLibreria(a.Cartella()) / kFileIndice, Indice(nomi));
        NavigatoreProva nav(a.stato);
        Archivio w(a.contesto, nav);
        auto* lista = Figlio<QListWidget>(w, QStringLiteral("List1"));
        // The quantity list holds 1 to 90 whatever the index holds: row r is quantity r+1, so row
        // 89 reads 90.
        QCOMPARE(lista->count(), 90);
        QCOMPARE(lista->item(89)->text(), QStringLiteral("90"));

        // Row 9 is quantity 10.
        lista->setCurrentRow(9);
        QCOMPARE(Sistema(w, 0)->text(), QStringLiteral("10 NUMERI  1 SESTINE"));
        QCOMPARE(Sistema(w, 1)->text(), QStringLiteral("10 NUMERI  2 SESTINE"));
        QCOMPARE(Sistema(w, 15)->text(), QStringLiteral("10 NUMERI  16 SESTINE"));
        // Twenty systems: the last four are one page further on.
        auto* avanti = Figlio<QPushButton>(w, QStringLiteral("Successivi"));
        // Twenty systems do not fit in one page of sixteen buttons, so the next-page button is
        // shown.
        QVERIFY(!avanti->isHidden());
        avanti->click();
        QCOMPARE(Sistema(w, 0)->text(), QStringLiteral("10 NUMERI  17 SESTINE"));
        QCOMPARE(Sistema(w, 3)->text(), QStringLiteral("10 NUMERI  20 SESTINE"));
        // A button with no system reads a single space rather than empty text.
        QCOMPARE(Sistema(w, 4)->text(), QStringLiteral(" "));
        // On the last page the button stays visible but disabled.
        QVERIFY(!avanti->isEnabled());
        Sistema(w, 3)->click();
        // 10N02006.SIS is the 20-column system, shown at position 3 of the second page.
        QCOMPARE(nav.scelte, (std::vector<std::string>{"10N02006.SIS"}));
        QVERIFY(a.stato.MatriceScelta.empty());

        // A blank button: no sound, no window.
        const size_t click = a.click.eventi.size();
        // The blank button neither plays a click sound nor opens a window: the call list still
        // holds only the earlier opening.
        Sistema(w, 4)->click();
        QCOMPARE(a.click.eventi.size(), click);
        QCOMPARE(nav.chiamate.size(), size_t{1});

        // Quantity 12 after 10 blanks what it does not fill, and needs no pages.
        lista->setCurrentRow(11);
        // Row 11 is quantity 12, whose single system fills position 0; the other positions blank
        // and paging is hidden.
        QCOMPARE(Sistema(w, 0)->text(), QStringLiteral("12 NUMERI  100 SESTINE"));
        QCOMPARE(Sistema(w, 1)->text(), QStringLiteral(" "));
        QVERIFY(avanti->isHidden());
        lista->setCurrentRow(0);
        // Row 0 is quantity 1, which has no system at all, so even the first button blanks.
        QCOMPARE(Sistema(w, 0)->text(), QStringLiteral(" "));
    }

    void pulsantiDiconoLaGaranziaERigheNuoveIntere() {
        AmbienteProva a;
        const auto cartella = CartellaLibreria(a.Cartella());
        const std::string garanzia = "garanzia: 4 se 5, 5 se 6 nel 96%, 6 se 6 nel 21%; 2 se 2";
        // The guarantee line is stored with two leading spaces; the tooltip compared below has
        // none, so it is read from the comments and trimmed.
        ScriviFile(cartella / "10N00306.SIS",
                   Matrice(10, 3, 6, kPosizioni10N00306, {"SISTEMA DI 10 NUMERI", "  " + garanzia, "FINE"}));
        // A system whose comments carry no guarantee line still gets a tooltip, saying the
        // guarantee is not stated.
        ScriviFile(cartella / "10N00106.SIS", Matrice(10, 1, 6, {1, 2, 3, 4, 5, 6}, {"SENZA RIGA DI GARANZIA"}));
        // Button 0 shows 10N00306.SIS, the first name in the index, and button 1 the second.
        ScriviFile(cartella / kFileIndice, Indice({"10N00306.SIS", "10N00106.SIS"}));
        NavigatoreProva nav(a.stato);
        Archivio w(a.contesto, nav);
        // The window is shown and exposed because the scroll bar, viewport widths and item
        // rectangles checked below are meaningful only once it is laid out.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Figlio<QListWidget>(w, QStringLiteral("List1"))->setCurrentRow(9);
        QCOMPARE(Sistema(w, 0)->toolTip(), QString::fromStdString(garanzia));
        QCOMPARE(Sistema(w, 1)->toolTip(), QStringLiteral("garanzia non indicata nei commenti del sistema"));
        // Blank buttons carry no tooltip.
        QVERIFY(Sistema(w, 2)->toolTip().isEmpty());
        Figlio<QListWidget>(w, QStringLiteral("List1"))->setCurrentRow(11);
        QVERIFY(Sistema(w, 0)->toolTip().isEmpty());

        // A column of ten numbers and a long comment are read whole in the new-matrix list.
        w.Schede()->setCurrentIndex(1);
        // TextBox1 is the amount of numbers and TextBox2 the amount of columns: here twenty
        // numbers in one column of ten, hence ten answers.
        Figlio<QLineEdit>(w, QStringLiteral("TextBox1"))->setText(QStringLiteral("20"));
        Figlio<QLineEdit>(w, QStringLiteral("TextBox2"))->setText(QStringLiteral("1"));
        Figlio<QRadioButton>(w, QStringLiteral("OptionButton1_7"))->click();  // decine
        Risposte(a.dialoghi, {"11", "12", "13", "14", "15", "16", "17", "18", "19", "20"});
        // CommandButton24 asks for the matrix's positions one box at a time and saves it.
        Figlio<QPushButton>(w, QStringLiteral("CommandButton24"))->click();
        // Lets the list lay out its new rows before they are measured.
        QApplication::processEvents();
        auto* lista2 = Figlio<QListWidget>(w, QStringLiteral("List2"));
        // One FILE heading row plus one row per column.
        QCOMPARE(lista2->count(), 2);
        // A two-digit number takes two leading spaces and a one-digit number four; with a digit as
        // wide as two spaces, as checked just below, every field has the same width.
        const QString colonna = QStringLiteral("      11  12  13  14  15  16  17  18  19  20");
        QCOMPARE(lista2->item(1)->text(), colonna);
        const QFontMetrics fm(lista2->font());
        QVERIFY(!lista2->horizontalScrollBar()->isVisible());
        // The column on one line, its numbers under those of a column of one-digit numbers.
        QVERIFY(fm.horizontalAdvance(colonna) <= lista2->viewport()->width());
        // Less than two text lines high, so the column row is not wrapped.
        QVERIFY(lista2->visualItemRect(lista2->item(1)).height() < 2 * fm.height());
        // This equality is what keeps one-digit and two-digit columns aligned in a proportional
        // font.
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("    1")), fm.horizontalAdvance(QStringLiteral("  11")));
        // A long comment wraps.
        const QString nota = QStringLiteral("DECINE DI PROVA CON UNA NOTA LUNGA DA LEGGERE TUTTA SENZA SCORRERE");
        // The cancel after the text leaves the list holding only this one line afterwards.
        Risposte(a.dialoghi, {"DECINE DI PROVA CON UNA NOTA LUNGA DA LEGGERE TUTTA SENZA SCORRERE", nullptr});
        // CommandButton25 is COMMENTO: it replaces the list with the comment entered.
        Figlio<QPushButton>(w, QStringLiteral("CommandButton25"))->click();
        QApplication::processEvents();
        QCOMPARE(Righe(lista2), QStringList{nota});
        // The note is wider than the viewport, so it fits only if the list wraps it.
        QVERIFY(fm.horizontalAdvance(nota) > lista2->viewport()->width());
        QVERIFY(!lista2->horizontalScrollBar()->isVisible());
        const QRect r = lista2->visualItemRect(lista2->item(0));
        QVERIFY(r.width() <= lista2->viewport()->width());
        // At least two lines high: the note was wrapped rather than cut or scrolled.
        QVERIFY(r.height() >= 2 * fm.height());
    }

    void indiceMancanteLoDice() {
        AmbienteProva a;
        NavigatoreProva nav(a.stato);
        Archivio w(a.contesto, nav);
        // No index file was written, so by the time a quantity is chosen exactly one message has
        // been shown, naming SISTEMI.TXT, and the buttons stay blank.
        Figlio<QListWidget>(w, QStringLiteral("List1"))->setCurrentRow(9);
        QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{1});
        QVERIFY(a.dialoghi.domande[0].testo.find("SISTEMI.TXT") != std::string::npos);
        QCOMPARE(Sistema(w, 0)->text(), QStringLiteral(" "));
    }

    void nuovaMatriceCommentoECorrezione() {
        AmbienteProva a;
        // An empty index, so the save below has somewhere to register its name.
        ScriviFile(CartellaLibreria(a.Cartella()) / kFileIndice, Indice({}));
        NavigatoreProva nav(a.stato);
        Archivio w(a.contesto, nav);
        QStringList editati;
        bool editorPresente = false;
        // Replaces the editor launch: records the file asked for and returns whether an editor was
        // found, as editorPresente says.
        w.avviaEditor = [&](const QString& f) {
            editati << f;
            return editorPresente;
        };
        // With no matrix entered the button only gives a message and never reaches the editor.
        Figlio<QPushButton>(w, QStringLiteral("CommandButton23"))->click();  // nothing entered yet
        QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{1});
        QVERIFY(editati.isEmpty());

        Figlio<QLineEdit>(w, QStringLiteral("TextBox1"))->setText(QStringLiteral("10"));
        Figlio<QLineEdit>(w, QStringLiteral("TextBox2"))->setText(QStringLiteral("2"));
        Figlio<QRadioButton>(w, QStringLiteral("OptionButton1_0"))->click();  // terzine
        // Ten numbers in two columns of three take six answers; the matrix is saved as
        // 10N00203.SIS.
        Risposte(a.dialoghi, {"1", "2", "3", "4", "5", "10"});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton24"))->click();
        auto* lista2 = Figlio<QListWidget>(w, QStringLiteral("List2"));
        // Each row is one column, numbers aligned as in the decine case.
        QCOMPARE(Righe(lista2), (QStringList{"FILE : 10N00203.SIS", "        1    2    3", "        4    5  10"}));
        // The save also writes the new name into the library index.
        QCOMPARE(LeggiIndice(CartellaLibreria(a.Cartella())).righe, (std::vector<std::string>{"", "10N00203.SIS"}));

        Risposte(a.dialoghi, {"PRIMO", nullptr});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton25"))->click();
        QCOMPARE(Righe(lista2), QStringList{"PRIMO"});
        // The comment is stored as the matrix's comment line at index 1.
        QCOMPARE(LeggiMatrice(CartellaLibreria(a.Cartella()), "10N00203.SIS").matrice.commenti[1], "PRIMO");

        // Now that a matrix exists the button opens it in the editor, by its path in the library
        // folder.
        Figlio<QPushButton>(w, QStringLiteral("CommandButton23"))->click();
        QCOMPARE(editati.size(), 1);
        QVERIFY(editati[0].endsWith(QStringLiteral("sistena/10N00203.SIS")));
        // The editor could not start, so a second message tells where the file is.
        QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{2});  // no editor: told where the file is
        editorPresente = true;
        Figlio<QPushButton>(w, QStringLiteral("CommandButton23"))->click();
        // With an editor found, no further message.
        QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{2});
    }

    void commentoDopoIlSalvataggioDelleRiduzioni() {
        AmbienteProva a;
        ScriviFile(CartellaLibreria(a.Cartella()) / kFileIndice, Indice({}));
        NavigatoreProva nav(a.stato);
        Archivio w(a.contesto, nav);
        // CommandButton22 also opens the systems window, but salvaNome is still empty, so nothing
        // is saved and COMMENTO has no target.
        Figlio<QPushButton>(w, QStringLiteral("CommandButton22"))->click();  // nothing saved there
        Figlio<QPushButton>(w, QStringLiteral("CommandButton25"))->click();
        QCOMPARE(a.dialoghi.domande.back().testo, std::string(" PRIMA DEVI IMMETTERE TUTTI I NUMERI "));

        nav.salvaNome = "06N00106.SIS";
        Figlio<QPushButton>(w, QStringLiteral("CommandButton2"))->click();
        // Both buttons opened the systems window, hence two entries.
        QCOMPARE(nav.chiamate, (std::vector<std::string>{"Sistemi", "Sistemi"}));
        Risposte(a.dialoghi, {"DAL SISTEMA", nullptr});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton25"))->click();
        // The comment lands in the file the navigator wrote and named as the last matrix.
        QCOMPARE(LeggiMatrice(CartellaLibreria(a.Cartella()), "06N00106.SIS").matrice.commenti[1], "DAL SISTEMA");
    }

    // Re-entering a matrix over one of the same sizes and cancelling part-way leaves the old file
    // byte for byte; COMMENTO on a matrix saved with its comment lines replaces them.
    void sostituzioneAnnullataECommentoSostituito() {
        AmbienteProva a;
        const auto libreria = CartellaLibreria(a.Cartella());
        ScriviFile(libreria / kFileIndice, Indice({"10N00203.SIS"}));
        // An old matrix with the same sizes and its own comment, to be compared byte for byte.
        const std::string vecchia = Matrice(10, 2, 3, {7, 8, 9, 1, 2, 3}, {"VECCHIO"});
        ScriviFile(libreria / "10N00203.SIS", vecchia);
        NavigatoreProva nav(a.stato);
        Archivio w(a.contesto, nav);
        Figlio<QLineEdit>(w, QStringLiteral("TextBox1"))->setText(QStringLiteral("10"));
        Figlio<QLineEdit>(w, QStringLiteral("TextBox2"))->setText(QStringLiteral("2"));
        Figlio<QRadioButton>(w, QStringLiteral("OptionButton1_0"))->click();  // terzine
        // Answers yes to replacing the existing file; the cancel after two numbers then abandons
        // the entry.
        a.dialoghi.risposteSiNo = {true};
        Risposte(a.dialoghi, {"1", "2", nullptr});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton24"))->click();
        QCOMPARE(LeggiFile(libreria / "10N00203.SIS"), vecchia);
        // The index and the old matrix only: the cancelled entry leaves no other file in the
        // folder.
        QCOMPARE(std::distance(std::filesystem::directory_iterator(libreria), {}), 2L);

        nav.salvaNome = "06N00106.SIS";
        std::vector<std::string> dieci(10, "");
        dieci[0] = "SISTEMA SALVATO";
        // The click comes before the overwrite below, since the navigator's own save inside the
        // click would otherwise replace the ten-comment file.
        Figlio<QPushButton>(w, QStringLiteral("CommandButton2"))->click();
        // Ten comment lines, the first filled, the rest empty.
        ScriviFile(libreria / "06N00106.SIS", Matrice(6, 1, 6, {1, 2, 3, 4, 5, 6}, dieci));
        Risposte(a.dialoghi, {"NUOVO COMMENTO", nullptr});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton25"))->click();
        QCOMPARE(LeggiMatrice(libreria, "06N00106.SIS").matrice.commenti[1], std::string("NUOVO COMMENTO"));
        Risposte(a.dialoghi, {"ANCORA", nullptr});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton25"))->click();
        QCOMPARE(LeggiMatrice(libreria, "06N00106.SIS").matrice.commenti[1], std::string("ANCORA"));
    }

    void presentiMostraINumeriMentreSiScrivono() {
        // While each number is asked, the window already shows every number typed before it, and
        // the box says which number it asks.
        struct Guardano : DialoghiScriptati {
            // Runs just before each scripted answer, to see the window as the player sees it while
            // a box is open.
            std::function<void()> guarda;
            std::optional<std::string> InputBox(const std::string& domanda, const std::string& titolo,
                                                const std::string& predefinito,
                                                std::optional<PosizioneTwips> posizione) override {
                // The snapshot is taken before the base class hands back the queued answer.
                if (guarda) guarda();
                return DialoghiScriptati::InputBox(domanda, titolo, predefinito, posizione);
            }
        };
        AmbienteProva a;
        // A synthetic archive of twenty draws, with the total set to match.
        a.ScriviArchivioSintetico(20);
        a.stato.TotaleEstrazioni = 20;
        ScriviFile(CartellaLibreria(a.Cartella()) / "10N00306.SIS", Matrice(10, 3, 6, kPosizioni10N00306));
        a.stato.MatriceScelta = "10N00306.SIS";
        // Its own dialog object, and a Contesto built on it, so the window asks through the
        // watching dialogs instead of the environment's.
        Guardano dialoghi;
        Contesto contesto{a.stato, dialoghi, a.stampante, a.suoni};
        NavigatoreProva nav(a.stato);
        Presenti w(contesto, nav);
        auto* numeri = Figlio<QLabel>(w, QStringLiteral("Label1"));
        QStringList visti;
        dialoghi.guarda = [&] { visti << numeri->text(); };
        // Three numbers and a cancel: four boxes open, so four snapshots and a fourth question.
        Risposte(dialoghi, {"5", "9", "9", nullptr});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton1"))->click();
        QCOMPARE(visti, (QStringList{" NUMERI DEL SISTEMA\n\n", " NUMERI DEL SISTEMA\n\n5 - ",
                                     " NUMERI DEL SISTEMA\n\n5 - 9 - ", " NUMERI DEL SISTEMA\n\n5 - 9 - 9 - "}));
        QCOMPARE(dialoghi.domande[3].testo, std::string("NUMERO 4 DI 10"));
        QCOMPARE(dialoghi.domande[3].titolo, std::string("IMMETTI I NUMERI "));
    }

    void presentiRigheLungheLeggibili() {
        // The comments of a matrix (the guarantee line is the longest) are read whole: wrapped in
        // the list, no horizontal scroll bar.
        AmbienteProva a;
        a.ScriviArchivioSintetico(20);
        a.stato.TotaleEstrazioni = 20;
        // The longest comment line, longer than the list is wide.
        const std::string lunga = "garanzia: 4 se 6, 5 se 6 nel 73%, 6 se 6 nel 7,1%; 3 se 5, 2 se 4, e una coda";
        ScriviFile(CartellaLibreria(a.Cartella()) / "10N00306.SIS",
                   Matrice(10, 3, 6, kPosizioni10N00306, {"SISTEMA DI 10 NUMERI", lunga}));
        a.stato.MatriceScelta = "10N00306.SIS";
        NavigatoreProva nav(a.stato);
        Presenti w(a.contesto, nav);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Risposte(a.dialoghi, {"5", "9", "14", "22", "31", "40", "47", "53", "68", "90"});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton1"))->click();
        QApplication::processEvents();
        auto* lista = Figlio<QListWidget>(w, QStringLiteral("List1"));
        // Exactly one row equals the line as written, so it is neither split into rows nor
        // trimmed.
        const auto trovate = lista->findItems(QString::fromStdString(lunga), Qt::MatchExactly);
        QCOMPARE(trovate.size(), 1);
        const QFontMetrics fm(lista->font());
        QVERIFY(fm.horizontalAdvance(trovate[0]->text()) > lista->viewport()->width());
        QVERIFY(!lista->horizontalScrollBar()->isVisible());
        const QRect r = lista->visualItemRect(trovate[0]);
        QVERIFY(r.width() <= lista->viewport()->width());
        // At least two lines high: the row wraps instead of scrolling.
        QVERIFY(r.height() >= 2 * fm.height());
    }

    void presentiSceltaEstrazioneESistema() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(1200);
        a.stato.TotaleEstrazioni = 1200;
        ScriviFile(CartellaLibreria(a.Cartella()) / "10N00306.SIS", Matrice(10, 3, 6, kPosizioni10N00306));
        a.stato.MatriceScelta = "10N00306.SIS";
        NavigatoreProva nav(a.stato);
        Presenti w(a.contesto, nav);
        auto* data = Figlio<QLabel>(w, QStringLiteral("Label2"));
        const auto sintetiche = EstrazioniSintetiche(1200);
        // The window opens on the newest of the 1200 draws, entry 1199.
        QCOMPARE(data->text(), QString::fromStdString(sintetiche[1199].data));
        // Scroll value v shows draw v counted from 1, so 1199 is entry 1198, and the current draw
        // takes its numbers sorted.
        Figlio<QScrollBar>(w, QStringLiteral("HScroll1"))->setValue(1199);
        QCOMPARE(data->text(), QString::fromStdString(sintetiche[1198].data));
        QCOMPARE(a.stato.EstrazioneCorrente.Numeri(), OrdinaSestina(sintetiche[1198].numeri));

        // Printing ticked: the load is printed once, the box keeps its tick, printing is off.
        auto* stampa = Figlio<QCheckBox>(w, QStringLiteral("CheckBox1"));
        stampa->click();
        Risposte(a.dialoghi, {"5", "9", "14", "22", "31", "40", "47", "53", "68", "90"});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton1"))->click();
        const QStringList righe = Righe(Figlio<QListWidget>(w, QStringLiteral("List1")));
        // A blank row, then the three columns of 10N00306.SIS with the entered numbers put in
        // their places.
        QCOMPARE(righe.mid(0, 4), (QStringList{"", "        5    9   14   22   31   40", "       31   40   47   53   68   90",
                                              "        5    9   14   53   68   90"}));
        QCOMPARE(Figlio<QLabel>(w, QStringLiteral("Label22"))->text(), QStringLiteral("IMMETTI  10 NUMERI DA GIOCARE"));
        // The three columns at the price set in Setup.
        QCOMPARE(Figlio<QLabel>(w, QStringLiteral("LabelCosto"))->text(), QStringLiteral("COSTO PER ESTRAZIONE: 3,00 \u20AC"));
        QCOMPARE(a.stampante.documenti.size(), size_t{1});
        QVERIFY(stampa->isChecked());
        Risposte(a.dialoghi, {"5", "9", "14", "22", "31", "40", "47", "53", "68", "90"});
        Figlio<QPushButton>(w, QStringLiteral("CommandButton1"))->click();
        // The second entry prints nothing: still one document.
        QCOMPARE(a.stampante.documenti.size(), size_t{1});

        for (const char* nome : {"CommandButton6", "CommandButton7", "CommandButton8", "CommandButton9"})
            Figlio<QPushButton>(w, QString::fromLatin1(nome))->click();
        // Buttons 6 to 9 open these windows, in this order.
        QCOMPARE(nav.chiamate, (std::vector<std::string>{"Controllo", "Schedine sistema", "Verifica", "Storico"}));

        // OTTIMIZZA leaves a smaller current system: back here the list shows it, unprinted even
        // with printing on.
        stampa->click();
        // Runs while the opened window is open, leaving a one-column current system behind, as a
        // reduction would.
        nav.mentreAperta = [&a](const std::string&) {
            a.stato.SistemaCorrente = SistemaDalleColonne({{5, 9, 14, 22, 31, 40}}, 10, {});
        };
        // Button 8 opens Verifica; on return the list shows the reduced system.
        Figlio<QPushButton>(w, QStringLiteral("CommandButton8"))->click();
        QCOMPARE(Righe(Figlio<QListWidget>(w, QStringLiteral("List1"))).mid(0, 3),
                 (QStringList{"", "", "        5    9   14   22   31   40"}));
        // One column at 1,00 € each.
        QCOMPARE(Figlio<QLabel>(w, QStringLiteral("LabelCosto"))->text(), QStringLiteral("COSTO PER ESTRAZIONE: 1,00 \u20AC"));
        QCOMPARE(a.stampante.documenti.size(), size_t{1});
    }

    void presentiInModoPrevisione() {
        AmbienteProva a;
        ScriviFile(CartellaLibreria(a.Cartella()) / "03N00203.SIS", Matrice(3, 2, 3, {1, 2, 3, 3, 2, 1}));
        a.stato.MatriceScelta = "03N00203.SIS";
        a.stato.ModoPrevisione = true;
        // Flags indexed by number mark 3, 17 and 45 as the numbers in play.
        for (int n : {3, 17, 45}) a.stato.NumeriInGioco[static_cast<size_t>(n)] = 1;
        NavigatoreProva nav(a.stato);
        Presenti w(a.contesto, nav);
        QCOMPARE(Figlio<QLabel>(w, QStringLiteral("Label1"))->text(), QStringLiteral("\n 3 -  17 -  45 - "));
        // The matrix entries are positions among the numbers in play: the column 1 2 3 gives 3 17
        // 45 and the column 3 2 1 gives 45 17 3, with nothing asked.
        QCOMPARE(Righe(Figlio<QListWidget>(w, QStringLiteral("List1"))).mid(0, 4),
                 (QStringList{"", "", "        3   17   45", "       45   17    3"}));
        QCOMPARE(a.stato.SistemaCorrente.colonne, 2);
        // No archive was written, so the date label says the archive is empty.
        QCOMPARE(Figlio<QLabel>(w, QStringLiteral("Label2"))->text(), QStringLiteral("ARCHIVIO VUOTO"));
    }
};

// Creates the QApplication the widgets need and runs each slot of the class.
QTEST_MAIN(ProvaArchivioPresenti)
#include "test_archivio_presenti.moc"
