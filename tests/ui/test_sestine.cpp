// The main window: load order, start values of the bars, short archives, page change, exit.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <fstream>
#include <map>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include "app/ui/pagina_combinazioni.h"
#include "app/ui/schede.h"
#include "app/ui/sestine.h"
#include "app/ui/setup.h"
#include "common/ui/griglia.h"
#include "stats/ui/barra_finestra.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;
using prova::AmbienteProva;

// Each test builds its own AmbienteProva, whose stato, dialoghi, stampante, voce, musica and click
// members keep the state and what the window asked, printed or played, so no archive or queued
// answer carries over between tests.
class TestSestine : public QObject {
    Q_OBJECT

    static int Valore(QWidget& w, const char* nome) {
        // Returns -1 when no scroll bar has that name, so a renamed bar fails the comparison
        // instead of dereferencing null.
        auto* barra = w.findChild<QScrollBar*>(QString::fromLatin1(nome));
        return barra ? barra->value() : -1;
    }

private slots:
    // The Italian locale is set once for the run; the grouped figures such as 117.480 in
    // tabellaDelleCombinazioni use its thousands separator.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void caricaLArchivioReale() {
        AmbienteProva a;
        a.CopiaArchivioReale();
        Sestine s(a.contesto);
        s.Carica();
        QCOMPARE(a.stato.TotaleEstrazioni, 4257L);
        QCOMPARE(s.windowTitle(), QStringLiteral("Numerello v.3.00 2009"));
        // Six bars open on the newest draw, 4257; the three below open 100 draws back, at 4157.
        // The bar name is the failure message.
        for (const char* nome : {"HScroll7", "HScroll2", "HScroll3", "HScroll5", "VScroll3", "VScroll1"})
            QVERIFY2(Valore(s, nome) == 4257, nome);
        for (const char* nome : {"HScroll6", "HScroll1", "HScroll4"}) QVERIFY2(Valore(s, nome) == 4157, nome);
        QCOMPARE(a.stato.InizioPrevisione, 4257L);
        QCOMPARE(a.stato.EstrazioneCorrente.record, 4257L);
        // The newest four draws went through the slot: its date is that of record N-3.
        QCOMPARE(a.stato.EstrazioneCorrente.data, std::string("22AGO2026"));
        // Index 11 holds a wheel name padded with blanks, compared with the padding included.
        QCOMPARE(a.stato.NomiRuote[11], std::string("NAZIONALE  "));
        auto* dal = s.findChild<QLabel*>(QStringLiteral("Label55"));
        QVERIFY(dal);
        QCOMPARE(dal->text(), QStringLiteral("DAL: 28AGO2026"));
        // A clean load asks the player nothing.
        QCOMPARE(a.dialoghi.domande.size(), size_t{0});
    }

    // Each row gives the draws written, then the expected start and end bar values; 1000 draws
    // give 1000 and 900, 50 give 50 and 1, 0 give 1 and 1, so "al" sits 100 back when there is
    // room and neither goes below 1.
    void archiviCortiPartonoComunque_data() {
        QTest::addColumn<int>("estrazioni");
        QTest::addColumn<int>("dal");
        QTest::addColumn<int>("al");
        QTest::newRow("vuoto") << 0 << 1 << 1;
        QTest::newRow("uno") << 1 << 1 << 1;
        QTest::newRow("cinquanta") << 50 << 50 << 1;
        QTest::newRow("mille") << 1000 << 1000 << 900;
    }
    void archiviCortiPartonoComunque() {
        QFETCH(int, estrazioni);
        QFETCH(int, dal);
        QFETCH(int, al);
        AmbienteProva a;
        a.ScriviArchivioSintetico(estrazioni);
        Sestine s(a.contesto);
        s.Carica();
        // TotaleEstrazioni is a long, so the int column is widened; QCOMPARE needs matching types.
        QCOMPARE(a.stato.TotaleEstrazioni, long{estrazioni});
        QCOMPARE(Valore(s, "HScroll7"), dal);
        QCOMPARE(Valore(s, "HScroll5"), dal);
        QCOMPARE(Valore(s, "HScroll6"), al);
        QCOMPARE(Valore(s, "HScroll1"), al);
        QCOMPARE(Valore(s, "HScroll4"), al);
    }

    // Three broken archives in turn, each of which must end in exactly one message while the
    // window still loads.
    void archivioMancanteODanneggiato() {
        AmbienteProva senzaCartella;
        std::filesystem::remove_all(senzaCartella.Cartella() / "dati");
        Sestine s1(senzaCartella.contesto);
        s1.Carica();
        QCOMPARE(senzaCartella.dialoghi.Conta("messaggio"), size_t{1});
        QCOMPARE(senzaCartella.stato.TotaleEstrazioni, 0L);

        AmbienteProva danneggiato;
        danneggiato.ScriviArchivioSintetico(3);
        {
            // The stream closes at the end of the block, before the window reads the file, so the
            // appended bytes are on disk.
            std::ofstream f(ArchivioEstrazioni::Percorso(danneggiato.Cartella()), std::ios::binary | std::ios::app);
            // Five bytes after the last whole record, the count the message quotes.
            f << "\r\n\r\n\x1a";
        }
        Sestine s2(danneggiato.contesto);
        s2.Carica();
        QCOMPARE(danneggiato.dialoghi.Conta("messaggio"), size_t{1});
        // A tail past the last record is named for what it is.
        QVERIFY(danneggiato.dialoghi.domande[0].testo.find("5 CARATTERI IN PIU'") != std::string::npos);
        // The three whole records before the extra bytes are still counted.
        QCOMPARE(danneggiato.stato.TotaleEstrazioni, 3L);

        AmbienteProva fuoriRiga;
        fuoriRiga.ScriviArchivioSintetico(3);
        std::string byte = fuoriRiga.LeggiByteArchivio();
        // Erasing one byte at offset 30 shifts every later byte back by one, so the second record
        // no longer starts at its fixed offset.
        byte.erase(30, 1);
        // The temporary stream truncates the file, writes the shortened bytes and closes at the
        // end of the statement.
        std::ofstream(ArchivioEstrazioni::Percorso(fuoriRiga.Cartella()), std::ios::binary | std::ios::trunc) << byte;
        Sestine s3(fuoriRiga.contesto);
        s3.Carica();
        QCOMPARE(fuoriRiga.dialoghi.Conta("messaggio"), size_t{1});
        // Records out of line: the message says where.
        QVERIFY(fuoriRiga.dialoghi.domande[0].testo.find("L'estrazione n. 2 ") != std::string::npos);
    }

    void salvaScriveCioCheLaGrigliaMostraELeBarreSeguono() {
        AmbienteProva a;
        a.CopiaArchivioReale();
        Sestine s(a.contesto);
        s.Carica();
        // Row 1, columns 1 to 8 of Grid5 hold the six numbers and the two after them for the draw
        // that page shows.
        auto* grid5 = s.findChild<Griglia*>(QStringLiteral("Grid5"));
        auto riga5 = [grid5] {
            QStringList r;
            for (int c = 1; c <= 8; ++c) r << grid5->Testo(1, c);
            return r;
        };
        s.Tabella()->ImpostaPagina(6);
        QCOMPARE(riga5().mid(0, 6), (QStringList{"4", "8", "27", "62", "70", "79"}));
        // A statistic passes its draws through the current draw; back on ESTRAZIONI the row shows
        // the browsed draw, never its date beside the statistic's numbers.
        s.Tabella()->ImpostaPagina(2);
        // A statistic on page 2 moves EstrazioneCorrente through its own draws; the full
        // eight-cell row checked next must still be the browsed draw.
        s.findChild<QAbstractButton*>(QStringLiteral("CommandButton12"))->click();
        s.Tabella()->ImpostaPagina(6);
        const QStringList attesa{"4", "8", "27", "62", "70", "79", "60", "55"};
        QCOMPARE(riga5(), attesa);

        // SALVA over the date shown asks with the numbers shown (they were not typed), then writes them.
        a.dialoghi.risposteSiNo = {true, true};
        QTest::mouseRelease(s.findChild<QWidget*>(QStringLiteral("Animazione_Salva")), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(a.dialoghi.Conta("sino"), size_t{2});
        // The tail after 4256 records of 25 bytes must be exactly one record: the 4257th,
        // rewritten in place from the numbers shown, with no record added.
        QCOMPARE(a.LeggiByteArchivio().substr(4256 * 25), ComponiRecord("28AGO2026", {0, 4, 8, 27, 62, 70, 79, 60, 55}));

        // An append: every range bar of every page reaches the new draw, its value stays.
        std::map<QString, int> valori;
        // Seven BarraFinestra bars exist across the pages; their values are saved by name before
        // the append.
        const auto barre = s.findChildren<BarraFinestra*>();
        QCOMPARE(barre.size(), 7);
        for (BarraFinestra* b : barre) valori[b->objectName()] = b->value();
        // A date not in the archive makes SALVA append, which asks one question.
        s.findChild<QLineEdit*>(QStringLiteral("textbox2"))->setText(QStringLiteral("01SET2026"));
        a.dialoghi.risposteSiNo = {true};
        QTest::mouseRelease(s.findChild<QWidget*>(QStringLiteral("Animazione_Salva")), Qt::LeftButton, {}, QPoint(5, 5));
        // The count goes from 4257 to 4258 and every bar's maximum follows while its value stays
        // where it was.
        QCOMPARE(a.stato.TotaleEstrazioni, 4258L);
        for (BarraFinestra* b : barre) {
            QVERIFY2(b->maximum() == 4258, qPrintable(b->objectName()));
            QVERIFY2(b->value() == valori[b->objectName()], qPrintable(b->objectName()));
        }
        // So the new draw can be reached by the statistics.
        s.findChild<QScrollBar*>(QStringLiteral("HScroll3"))->setValue(4258);
        // Label23 follows HScroll3, so the appended record is read back with its date.
        QCOMPARE(s.findChild<QLabel*>(QStringLiteral("Label23"))->text(), QStringLiteral("DAL: 01SET2026"));
    }

    void attivazioneLasciaIlColoreDeiNumeriScelti() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(200);
        Sestine s(a.contesto);
        s.Carica();
        s.show();
        // The window must be shown and active, since the check is on what runs when it becomes
        // active again.
        QVERIFY(QTest::qWaitForWindowActive(&s));
        s.Tabella()->ImpostaPagina(1);
        auto* sette = s.findChild<QLabel*>(QStringLiteral("Numero_6"));
        auto* otto = s.findChild<QLabel*>(QStringLiteral("Numero_7"));
        QTest::mouseClick(sette, Qt::LeftButton);
        // Clicking the label Numero_6 sets NumeriScelti[7]; the colour read right after is the
        // chosen colour.
        QCOMPARE(a.stato.NumeriScelti[7], 1);
        const QColor scelto = sette->palette().color(QPalette::WindowText);
        otto->setText(QString());  // the activation puts the caption back: proof that it ran

        // Another window takes the focus, then the main window is active again.
        QWidget altra;
        // A second top-level widget takes activation; each wait lets the window system finish
        // before the next step.
        altra.show();
        altra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&altra));
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        // The caption back on Numero_7 shows the activation ran, and the chosen colour on Numero_6
        // outlived it.
        QCOMPARE(otto->text(), QStringLiteral("8"));
        QCOMPARE(sette->palette().color(QPalette::WindowText), scelto);
        QVERIFY(scelto != QColor(Qt::black));
        // The next click takes the number out.
        QTest::mouseClick(sette, Qt::LeftButton);
        QCOMPARE(a.stato.NumeriScelti[7], 0);
        QCOMPARE(sette->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void stampaDellArchivioSenzaArchivio() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(200);
        Sestine s(a.contesto);
        s.Carica();
        // The archive exists at load and is removed only before printing, so the print itself
        // finds the folder gone: no document, and one message with the text MessaggioArchivio
        // gives for a missing folder.
        std::filesystem::remove_all(a.Cartella() / "dati");
        QTest::mouseRelease(s.findChild<QWidget*>(QStringLiteral("Animazione_Stampante_0")), Qt::LeftButton, {},
                            QPoint(5, 5));
        QCOMPARE(a.stampante.documenti.size(), size_t{0});
        QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{1});
        QCOMPARE(a.dialoghi.domande.back().testo, MessaggioArchivio(EsitoArchivio::CartellaMancante));
    }

    void avvioSuonaIlBenvenutoEAvviaLaMusica() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(200);
        Sestine s(a.contesto);
        s.Carica();
        s.Avvia();
        // Each player log is compared whole, so a second play or a stray close fails.
        QCOMPARE(a.voce.eventi, std::vector<std::string>{"suona PARLATO1.wav"});
        QCOMPARE(a.musica.eventi, std::vector<std::string>{"suona SONG.mid"});
        QVERIFY(s.FinestraSetup());
        QVERIFY(!s.FinestraSetup()->isVisible());
        QCOMPARE(a.stato.MusicaAttiva, 1);
    }

    void cambioPaginaDiceIlNomeSeIlParlatoEAttivo() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(200);
        Sestine s(a.contesto);
        s.Carica();
        s.Tabella()->ImpostaPagina(1);
        // Page 1 says its name; with ParlatoAttivo at 0 the change to page 5 still happens but
        // adds no voice event.
        QCOMPARE(a.voce.eventi, std::vector<std::string>{"suona PARLATO3.wav"});
        a.stato.ParlatoAttivo = 0;
        s.Tabella()->ImpostaPagina(5);
        QCOMPARE(a.voce.eventi.size(), size_t{1});
        QCOMPARE(s.Tabella()->PaginaCorrente(), 5);
    }

    void tabellaDelleCombinazioni() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(200);
        Sestine s(a.contesto);
        s.Carica();
        auto* g = s.findChild<Griglia*>(QStringLiteral("Grid1"));
        QVERIFY(g);
        // A heading row plus one row per count of numbers from 1 to 90, and 7 columns.
        QCOMPARE(g->Righe(), 91);
        QCOMPARE(g->Colonne(), 7);
        // In row 90, columns 1 to 4 are the binomial counts C(90,3) to C(90,6) and column 5 is
        // C(90,6) / 6, grouped by the Italian separator.
        const QStringList r90 = {"90", "117.480", "2.555.190", "43.949.268", "622.614.630", "103.769.105"};
        const QStringList r6 = {"6", "20", "15", "6", "1", ""};
        // A zero count shows blank: all of row 1, and row 6's last column, where 1 / 6 leaves
        // nothing.
        const QStringList r1 = {"1", "", "", "", "", ""};
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(g->Testo(90, c), r90[c]);
            QCOMPARE(g->Testo(6, c), r6[c]);
            QCOMPARE(g->Testo(1, c), r1[c]);
        }
        // Row 14's last column has an inexact quotient: C(14,6) / 6 = 3003 / 6 = 500.5, shown as
        // 501.
        QCOMPARE(g->Testo(14, 5), QStringLiteral("501"));
        QCOMPARE(g->Testo(0, 5), QStringLiteral("+JOLLY"));
    }

    void stampaDellaPaginaSestine() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(200);
        Sestine s(a.contesto);
        s.Carica();
        // With HScroll6 at 198 the print covers draws 200 down to 198.
        s.findChild<QScrollBar*>(QStringLiteral("HScroll6"))->setValue(198);
        auto* stampa = s.findChild<QWidget*>(QStringLiteral("Animazione_Stampante_0"));
        QVERIFY(stampa);
        QTest::mouseRelease(stampa, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(a.stampante.documenti.size(), size_t{1});
        const auto righe = a.stampante.documenti[0].Righe();
        QCOMPARE(righe.size(), size_t{6 + 3 + 1});  // heading, draws 200..198, closing line
        // The line after the six of the heading is the first draw, starting with its border.
        QVERIFY(righe[6].rfind("|   ", 0) == 0);
        QCOMPARE(a.click.eventi, std::vector<std::string>{"suona POP.WAV"});
    }

    void senzaEffettiSonoriNessunClickMaIComandiLavorano() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(300);
        Sestine s(a.contesto);
        s.Carica();
        // Effects go off after loading, so any click below would come from the commands.
        a.stato.SuoniAttivi = 0;
        // rilascia drives animated buttons by a mouse release inside them, premi clicks ordinary
        // buttons; both fail with the name when the widget is missing.
        auto rilascia = [&s](const char* nome) {
            auto* w = s.findChild<QWidget*>(QString::fromLatin1(nome));
            QVERIFY2(w, nome);
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(3, 3));
        };
        auto premi = [&s](const char* nome) {
            auto* w = s.findChild<QAbstractButton*>(QString::fromLatin1(nome));
            QVERIFY2(w, nome);
            w->click();
        };
        // SESTINE: view change, print, copy.
        premi("SSOption1_0");
        rilascia("Animazione_Stampante_0");
        rilascia("Animazione_Copia_0");
        // RICERCHE: choose 7, search, print, copy.
        s.Tabella()->ImpostaPagina(1);
        rilascia("Numero_6");
        rilascia("Animazione_Cerca");
        rilascia("Animazione_Stampante_1");
        rilascia("Animazione_Copia_1");
        // STATISTICHE: the four statistics.
        s.Tabella()->ImpostaPagina(2);
        for (const char* b : {"CommandButton12", "CommandButton2", "CommandButton3", "CommandButton4"}) premi(b);
        // SISTEMI, whose buttons open their windows (closed again at once), and the mouse over SALVA.
        s.Tabella()->ImpostaPagina(4);
        {
            // Every 10 ms, while each dialog runs its own event loop, the timer ends whatever
            // modal window is active so premi returns; the timer stops when the block ends.
            QTimer chiudi;
            QObject::connect(&chiudi, &QTimer::timeout, [] {
                // done(), not reject(): these windows do not close on Escape.
                if (auto* finestra = qobject_cast<QDialog*>(QApplication::activeModalWidget())) finestra->done(QDialog::Rejected);
            });
            chiudi.start(10);
            premi("CommandButton1");
            premi("CommandButton6");
        }
        s.Tabella()->ImpostaPagina(6);
        // Calling the slot "mosso" plays the pointer moving over SALVA; invokeMethod returns false
        // if there is no such slot.
        QVERIFY(QMetaObject::invokeMethod(s.findChild<QWidget*>(QStringLiteral("Animazione_Salva")), "mosso"));

        QVERIFY(a.click.eventi.empty());
        // One document from each print, on SESTINE and on RICERCHE.
        QCOMPARE(a.stampante.documenti.size(), size_t{2});
        QCOMPARE(a.stato.UltimaRicerca.numeriScelti, std::vector<int>{7});
        // Titolo holds the text left by the statistic commands, so they ran with sound off.
        QCOMPARE(s.findChild<QLabel*>(QStringLiteral("Titolo"))->text(), QStringLiteral("Interruzioni"));

        // The same commands with the switch on do click: the test above is not vacuous.
        a.stato.SuoniAttivi = 1;
        rilascia("Animazione_Cerca");
        QVERIFY(QMetaObject::invokeMethod(s.findChild<QWidget*>(QStringLiteral("Animazione_Salva")), "mosso"));
        // Two clicks: the search and the pointer over SALVA.
        QCOMPARE(a.click.eventi.size(), size_t{2});
    }

    void uscitaChiudeITreLettori() {
        AmbienteProva a;
        a.ScriviArchivioSintetico(200);
        Sestine s(a.contesto);
        s.Carica();
        // The spy counts uscita; the exit plays its click first, then closes the click, voice and
        // music players once each.
        QSignalSpy uscita(&s, &Sestine::uscita);
        auto* esci = s.findChild<QWidget*>(QStringLiteral("Animazione_Uscita"));
        QVERIFY(esci);
        QTest::mouseRelease(esci, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(uscita.count(), 1);
        QCOMPARE(a.click.eventi, (std::vector<std::string>{"suona POP.WAV", "chiudi"}));
        QCOMPARE(a.voce.eventi, std::vector<std::string>{"chiudi"});
        QCOMPARE(a.musica.eventi, std::vector<std::string>{"chiudi"});
    }
};

QTEST_MAIN(TestSestine)
#include "test_sestine.moc"
