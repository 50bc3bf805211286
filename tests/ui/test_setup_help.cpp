// The settings and help windows, driven as a player would.
#include <QPointer>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <cstdlib>
#include <fstream>

#include "common/ui/controllore_animazioni.h"
#include "app/ui/help.h"
#include "common/ui/pulsante_animato.h"
#include "app/ui/schede.h"
#include "app/ui/setup.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;
using Eventi = std::vector<std::string>;

namespace {
using prova::LeggiFile;
using prova::ScriviFile;

// The pointer moving over a widget, with no button held.
void Muovi(QWidget* w) {
    // The global point is mapped from the same local point; no button and no modifier make it a
    // plain move.
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    // sendEvent delivers at once, so its effect is visible on return without running the event
    // loop.
    QCoreApplication::sendEvent(w, &e);
}

void Esci(QDialog& finestra) {
    // CommandButton4 is the exit in both Setup and Help.
    auto* esci = finestra.findChild<QPushButton*>(QStringLiteral("CommandButton4"));
    QVERIFY(esci);
    QTest::mouseClick(esci, Qt::LeftButton);
}
}  // namespace

class ProvaSetupHelp : public QObject {
    Q_OBJECT
private slots:
    void setupParteConTutteLeCaselleSpuntate() {
        prova::AmbienteProva a;
        Setup s(a.contesto);
        // A fresh state has every switch on, so all three boxes open ticked and the music starts
        // in the constructor.
        QVERIFY(s.Parlato()->isChecked());
        QVERIFY(s.Musica()->isChecked());
        QVERIFY(s.Effetti()->isChecked());
        QCOMPARE(s.Parlato()->text(), QStringLiteral(" - Parlato"));
        QCOMPARE(s.Musica()->text(), QStringLiteral(" - Musica in sottofondo"));
        QCOMPARE(s.Effetti()->text(), QStringLiteral(" - Effetti Sonori"));
        // Ticking the music box at load starts the music.
        QCOMPARE(a.musica.eventi, (Eventi{"suona SONG.mid"}));
    }

    void unaCasellaSpentaRestaSpentaAllaRiapertura() {
        prova::AmbienteProva a;
        a.stato.SuoniAttivi = 0;
        a.stato.MusicaAttiva = 0;
        Setup s(a.contesto);
        // Effects and music are off before building; speech, left on, stays ticked and no music
        // plays.
        QVERIFY(s.Parlato()->isChecked());
        QVERIFY(!s.Musica()->isChecked());
        QVERIFY(!s.Effetti()->isChecked());
        QVERIFY(a.musica.eventi.empty());
    }

    void effettiSonoriSpentiZittisconoIlClick() {
        prova::AmbienteProva a;
        Setup s(a.contesto);
        // Unticking Effetti sets SuoniAttivi to 0 and suoni.Click records nothing; ticking it
        // again brings the click back.
        s.Effetti()->click();
        QCOMPARE(a.stato.SuoniAttivi, 0);
        a.click.eventi.clear();
        a.suoni.Click();
        QVERIFY(a.click.eventi.empty());
        s.Effetti()->click();
        QCOMPARE(a.stato.SuoniAttivi, 1);
        a.suoni.Click();
        QCOMPARE(a.click.eventi, (Eventi{"suona POP.WAV"}));
    }

    void parlatoSpentoZittisceLeVociDellePagine() {
        prova::AmbienteProva a;
        Setup s(a.contesto);
        // The same for speech: with ParlatoAttivo at 0 the page voice is silent, and back on, page
        // 1 speaks again.
        s.Parlato()->click();
        QCOMPARE(a.stato.ParlatoAttivo, 0);
        a.suoni.VocePagina(1);
        QVERIFY(a.voce.eventi.empty());
        s.Parlato()->click();
        a.suoni.VocePagina(1);
        QCOMPARE(a.voce.eventi, (Eventi{"suona PARLATO3.wav"}));
    }

    void esciChiudeESetupNuovoRiavviaLaMusica() {
        prova::AmbienteProva a;
        // Built with new because exit schedules deletion; QPointer turns null once the deferred
        // delete is delivered.
        QPointer<Setup> primo = new Setup(a.contesto);
        primo->show();
        Esci(*primo);
        // Deferred deletes wait for the event loop; delivering them here makes the deletion
        // visible now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(primo.isNull());
        Setup secondo(a.contesto);
        // Each new Setup starts the music again, so the log holds two plays.
        QCOMPARE(a.musica.eventi, (Eventi{"suona SONG.mid", "suona SONG.mid"}));
        // Off and on again in the same window: closed, then from the top.
        secondo.Musica()->click();
        QCOMPARE(a.stato.MusicaAttiva, 0);
        secondo.Musica()->click();
        QCOMPARE(a.stato.MusicaAttiva, 1);
        // Off closes the player, on plays from the start.
        QCOMPARE(a.musica.eventi, (Eventi{"suona SONG.mid", "suona SONG.mid", "chiudi", "suona SONG.mid"}));
    }

    void escapeChiudeSetupComeEsci() {
        prova::AmbienteProva a;
        QPointer<Setup> s = new Setup(a.contesto);
        s->show();
        // Escape takes the same path as exit: the window is gone once deferred deletes run.
        QTest::keyClick(s.data(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.isNull());
    }

    void helpRileggeIlManualeAdOgniApertura() {
        prova::AmbienteProva a;
        const auto manuale = a.Cartella() / "Manuale.txt";
        // The manual is rewritten between openings, and each Help built afterward must show the
        // new text.
        ScriviFile(manuale, "NUMERELLO\nPrima versione del manuale.\n");
        {
            Help h(a.contesto);
            QVERIFY(h.Testo()->toPlainText().contains(QStringLiteral("Prima versione")));
            Esci(h);
            // Exit accepts the dialog.
            QCOMPARE(h.result(), int(QDialog::Accepted));
        }
        ScriviFile(manuale, "NUMERELLO\nSeconda versione: più pagine.\n");
        {
            Help h(a.contesto);
            QVERIFY(h.Testo()->toPlainText().contains(QStringLiteral("Seconda versione: più pagine.")));
        }
        // Saved by an old editor in windows-1252.
        ScriviFile(manuale, "Perch\xe9 s\xec.\n");
        {
            Help h(a.contesto);
            // The single-byte accented letters come out right, so a manual that is not UTF-8 still
            // reads.
            QCOMPARE(h.Testo()->toPlainText().trimmed(), QStringLiteral("Perché sì."));
        }
        std::filesystem::remove(manuale);
        {
            Help h(a.contesto);
            const QString testo = h.Testo()->toPlainText();
            // With no manual the text opens with a not-found line that names the full path
            // searched.
            QVERIFY(testo.startsWith(QStringLiteral("Il manuale (Manuale.txt) non si trova nella cartella del programma")));
            QVERIFY(testo.contains(QString::fromStdString(manuale.string())));
        }
    }

    void gliAppuntiDelGiocatoreVengonoDopoIlManuale() {
        prova::AmbienteProva a;
        const auto manuale = a.Cartella() / "Manuale.txt";
        const auto note = a.Cartella() / "Note.txt";
        ScriviFile(manuale, "NUMERELLO\nIl manuale.");
        // No notes, or an empty notes file: the manual alone.
        for (bool vuoto : {false, true}) {
            if (vuoto) ScriviFile(note, "\n");
            Help h(a.contesto);
            QCOMPARE(h.Testo()->toPlainText(), QStringLiteral("NUMERELLO\nIl manuale."));
        }
        ScriviFile(note, "Giocare il 7 il sabato.\nPerch\xe9 no.\n");
        {
            Help h(a.contesto);
            const QString testo = h.Testo()->toPlainText();
            QVERIFY(testo.startsWith(QStringLiteral("NUMERELLO\nIl manuale.\n")));
            // The notes follow the manual under a heading naming the file; a positive index means
            // the heading is not at the start.
            const qsizetype titolo = testo.indexOf(QStringLiteral("I VOSTRI APPUNTI (file Note.txt nella cartella del programma)"));
            QVERIFY(titolo > 0);
            // The notes close the text, their accented byte read as in the manual.
            QVERIFY(testo.endsWith(QStringLiteral("Giocare il 7 il sabato.\nPerché no.\n")));
        }
        // Without the manual the notes still show, after the line that says where it was looked for.
        std::filesystem::remove(manuale);
        {
            Help h(a.contesto);
            const QString testo = h.Testo()->toPlainText();
            QVERIFY(testo.startsWith(QStringLiteral("Il manuale (Manuale.txt) non si trova")));
            QVERIFY(testo.contains(QStringLiteral("Giocare il 7 il sabato.")));
        }
    }

    void installareDiNuovoNonToccaGliAppunti() {
        // The program folder laid out as scripts/run.sh lays it out, twice, as a rebuild does.
        QTemporaryDir cartella;
        const std::filesystem::path radice(NUMERELLO_SOURCE_DIR);
        const std::filesystem::path programma = std::filesystem::path(cartella.path().toStdString()) / "Numerello";
        const std::filesystem::path binario = std::filesystem::path(cartella.path().toStdString()) / "numerello";
        ScriviFile(binario, "#!/bin/sh\n");
        // Paths are single-quoted for the shell and output is discarded; a zero result means the
        // script exited with 0.
        const std::string comando = "bash '" + (radice / "scripts/installa.sh").string() + "' '" + binario.string() +
                                    "' '" + programma.string() + "' >/dev/null";
        QCOMPARE(std::system(comando.c_str()), 0);
        // The notes file is there from the start, empty, for the player to fill.
        QVERIFY(std::filesystem::exists(programma / "Note.txt"));
        QCOMPARE(std::filesystem::file_size(programma / "Note.txt"), std::uintmax_t{0});
        ScriviFile(programma / "Note.txt", "I miei appunti.\n");
        ScriviFile(programma / "Manuale.txt", "vecchio manuale\n");
        // The second run goes over notes and a manual that were changed.
        QCOMPARE(std::system(comando.c_str()), 0);
        QCOMPARE(LeggiFile(programma / "Note.txt"), std::string("I miei appunti.\n"));
        // The manual is the program's: refreshed, and it tells where the notes go.
        const std::string testo = LeggiFile(programma / "Manuale.txt");
        // The manual is replaced by the copy in assets, while the notes keep the player's text.
        QCOMPARE(testo, LeggiFile(radice / "assets/Manuale.txt"));
        QVERIFY(testo.find("nel file Note.txt della cartella del programma") != std::string::npos);
    }

    void helpRidimensionatoTieneFermiISuoiControlli() {
        prova::AmbienteProva a;
        Help h(a.contesto);
        QCOMPARE(h.windowTitle(), QStringLiteral("Numerello"));
        auto* esci = h.findChild<QPushButton*>(QStringLiteral("CommandButton4"));
        // Geometry is taken before the resize; fixed controls compare equal afterward.
        const QRect testo = h.Testo()->geometry(), pulsante = esci->geometry();
        h.resize(900, 700);
        QCOMPARE(h.Testo()->geometry(), testo);
        QCOMPARE(esci->geometry(), pulsante);
    }

    void pulsantiAnimatiSulloSchermo() {
        ControlloreAnimazioni animazioni;
        QWidget sfondo, linguette;
        int pagina = 1;
        // The controller reads the current page through this lambda, which returns 1 throughout.
        animazioni.ImpostaPaginaCorrente([&pagina] { return pagina; });
        animazioni.RegistraSfondo(&sfondo);
        animazioni.RegistraSchede(&linguette);
        // The last argument picks the page a repeated button belongs to, so page 0 and page 1 each
        // get a printer.
        PulsanteAnimato* stampa0 = animazioni.Crea(PulsanteAnimazione::Stampante, &sfondo, 0);
        PulsanteAnimato* stampa1 = animazioni.Crea(PulsanteAnimazione::Stampante, &sfondo, 1);
        PulsanteAnimato* cerca = animazioni.Crea(PulsanteAnimazione::Cerca, &sfondo);
        PulsanteAnimato* info = animazioni.Crea(PulsanteAnimazione::Info, &sfondo);
        QCOMPARE(stampa0->size(), QSize(60, 50));
        // Info starts on cell 5 with a 27 by 43 picture, and a print button is 60 by 50.
        QCOMPARE(info->Cella(), 5);
        QVERIFY(!info->pixmap().isNull());
        QCOMPARE(info->pixmap().size(), QSize(27, 43));
        sfondo.show();
        // The pointer on the print and search buttons of page 1: only that page's printer moves.
        Muovi(stampa1);
        Muovi(cerca);
        for (int t = 0; t < 4; ++t) animazioni.Tick();
        QCOMPARE(stampa1->Cella(), 2);
        QCOMPARE(stampa0->Cella(), 0);
        QCOMPARE(cerca->Cella(), 2);
        // Over the tab strip the search keeps running; over a background everything rests.
        Muovi(&linguette);
        // The printer rests at once, without a tick, while two more ticks take search to cell 3.
        QCOMPARE(stampa1->Cella(), 0);
        animazioni.Tick();
        animazioni.Tick();
        QCOMPARE(cerca->Cella(), 3);
        Muovi(&sfondo);
        // Over the background search rests too, and its state's attivo flag is 0.
        QCOMPARE(cerca->Cella(), 0);
        QCOMPARE(animazioni.Stati().Stato(PulsanteAnimazione::Cerca).attivo, 0);
        // A button given another size shows its picture at that size.
        stampa1->setFixedSize(94, 59);
        QCOMPARE(stampa1->pixmap().size(), QSize(94, 59));
    }

    void leImmaginiDelProgrammaCiSono() {
        // Images are registered first; every listed path must load to a non-null pixmap, and the
        // path is the failure message.
        RegistraImmagini();
        const PulsanteAnimazione tipi[] = {PulsanteAnimazione::Uscita, PulsanteAnimazione::Info,
                                           PulsanteAnimazione::Setup,  PulsanteAnimazione::Cerca,
                                           PulsanteAnimazione::Nuova,  PulsanteAnimazione::Salva};
        QStringList nomi = {QStringLiteral(":/immagini/logo.png"), QStringLiteral(":/immagini/sfondo.png"),
                            QStringLiteral(":/immagini/uscita.png"), QStringLiteral(":/immagini/sfondo_setup.png")};
        // Seven pages, 0 to 6, each with a background and a tab caption image.
        for (int i = 0; i < 7; ++i) {
            nomi << QStringLiteral(":/immagini/sfondo_tab%1.png").arg(i);
            nomi << QStringLiteral(":/immagini/linguetta%1.png").arg(i);
        }
        // Page 0 strips for the six single buttons, then strips 0 and 1 for printer and copy.
        for (auto t : tipi) nomi << PulsanteAnimato::FileStriscia(t, 0);
        for (int i = 0; i < 2; ++i) {
            nomi << PulsanteAnimato::FileStriscia(PulsanteAnimazione::Stampante, i);
            nomi << PulsanteAnimato::FileStriscia(PulsanteAnimazione::Copia, i);
        }
        for (const QString& n : nomi) QVERIFY2(!QPixmap(n).isNull(), qPrintable(n));
    }

    void leDidascalieDellePagineSiLeggono() {
        // Drawn at the size the tab strip shows them, so never scaled, with capitals of at least
        // eight rows of dark pixels.
        Schede schede;
        // The expected size is the tab bar's icon size, so an image of any other size would be
        // scaled.
        const QSize mostrata = schede.Barra()->iconSize();
        for (int i = 0; i < 7; ++i) {
            const QImage img(QStringLiteral(":/immagini/linguetta%1.png").arg(i));
            QCOMPARE(img.size(), mostrata);
            int righe = 0;
            for (int y = 0; y < img.height(); ++y) {
                bool scura = false;
                for (int x = 0; x < img.width() && !scura; ++x) {
                    const QColor c = img.pixelColor(x, y);
                    // A dark pixel is mostly opaque, alpha over 160, with lightness under 90; the
                    // row scan stops at the first one.
                    scura = c.alpha() > 160 && c.lightness() < 90;
                }
                // A row counts once however many dark pixels it holds.
                righe += scura;
            }
            QVERIFY2(righe >= 8, qPrintable(QStringLiteral("linguetta%1: %2 righe").arg(i).arg(righe)));
        }
    }

    void laCasellaConIlFuocoNonCambiaColore() {
        prova::AmbienteProva a;
        Setup s(a.contesto);
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        // The crop trims 26 pixels on the left and 3 on each other side.
        auto testo = [](QCheckBox* c) {
            // The words, away from the frame of the box and from the tick picture.
            return c->grab().toImage().copy(c->rect().adjusted(26, 3, -3, -3));
        };
        s.Musica()->setFocus();
        // Focus arrives through events, so QTRY_VERIFY waits for it.
        QTRY_VERIFY(s.Musica()->hasFocus());
        // Parlato's words are grabbed with focus on Musica, then with focus on Parlato; the two
        // images must be equal.
        const QImage senza = testo(s.Parlato());
        s.Parlato()->setFocus();
        QTRY_VERIFY(s.Parlato()->hasFocus());
        QCOMPARE(testo(s.Parlato()), senza);
    }

    void ilManualeNonChiedeDiScorrereInOrizzontale() {
        prova::AmbienteProva a;
        // The shipped manual is used, so a line too wide in assets fails here.
        std::filesystem::copy_file(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/Manuale.txt",
                                   a.Cartella() / "Manuale.txt");
        Help h(a.contesto);
        h.show();
        // Processing events after show lets layout and scroll bars settle before measuring.
        QApplication::processEvents();
        QCOMPARE(h.Testo()->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!h.Testo()->horizontalScrollBar()->isVisible());
        // Every line of the manual stays whole on its row: nothing wraps.
        QCOMPARE(h.Testo()->document()->documentLayout()->documentSize().width() <= h.Testo()->viewport()->width(),
                 true);
        int righeTesto = 0;
        for (QTextBlock b = h.Testo()->document()->begin(); b.isValid(); b = b.next())
            righeTesto += b.layout()->lineCount() > 1;
        QCOMPARE(righeTesto, 0);
        // The fit must hold with a font of at least 7 points.
        QVERIFY(h.Testo()->font().pointSizeF() >= 7);
    }

    void ctrlPiuEMenoIngrandisconoIlTestoDellAiuto() {
        prova::AmbienteProva a;
        std::filesystem::copy_file(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/Manuale.txt",
                                   a.Cartella() / "Manuale.txt");
        // On the heap so it can be deleted before the second window, which must find the size
        // kept.
        auto* h = new Help(a.contesto);
        h->show();
        QApplication::processEvents();
        QTextBrowser* testo = h->Testo();
        const double base = testo->font().pointSizeF();
        const int altezzaBase = QFontMetrics(testo->font()).height();
        struct Passo {
            QWidget* dove;
            Qt::Key tasto;
            Qt::KeyboardModifiers modi;
            double atteso;
        };
        QWidget* esci = h->findChild<QPushButton*>(QStringLiteral("CommandButton4"));
        // Ctrl+Shift+Plus, Ctrl+= and Ctrl with keypad Plus each add a point, the last with focus
        // on the exit button; Ctrl+Minus takes one away and plain Plus does nothing, ending at
        // base + 2.
        const Passo passi[] = {
            {testo, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, base + 1},
            {testo, Qt::Key_Equal, Qt::ControlModifier, base + 2},
            {esci, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, base + 3},
            {testo, Qt::Key_Minus, Qt::ControlModifier, base + 2},
            {testo, Qt::Key_Plus, Qt::NoModifier, base + 2},
        };
        for (const Passo& p : passi) {
            QTest::keyClick(p.dove, p.tasto, p.modi);
            QCOMPARE(testo->font().pointSizeF(), p.atteso);
        }
        QVERIFY(QFontMetrics(testo->font()).height() > altezzaBase);
        // The next opening keeps the enlargement; larger text wraps rather than scroll sideways.
        h->close();
        delete h;
        Help ancora(a.contesto);
        ancora.show();
        QApplication::processEvents();
        // The new window opens at base + 2, the size left by the first.
        QCOMPARE(ancora.Testo()->font().pointSizeF(), base + 2);
        // Thirty presses pass either limit, so the size stops at base plus kIngrandimentoMassimo,
        // and even there the text does not scroll sideways.
        for (int i = 0; i < 30; ++i) QTest::keyClick(ancora.Testo(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ancora.Testo()->font().pointSizeF(), base + Help::kIngrandimentoMassimo);
        QApplication::processEvents();
        QCOMPARE(ancora.Testo()->horizontalScrollBar()->maximum(), 0);
        for (int i = 0; i < 30; ++i) QTest::keyClick(ancora.Testo(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(ancora.Testo()->font().pointSizeF(), base + Help::kIngrandimentoMinimo);
        // Ctrl+0 returns to the base size.
        QTest::keyClick(ancora.Testo(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(ancora.Testo()->font().pointSizeF(), base);
    }
};

QTEST_MAIN(ProvaSetupHelp)
#include "test_setup_help.moc"
