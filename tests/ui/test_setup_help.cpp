// The settings and help windows, driven as a player would.
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <fstream>

#include "common/ui/controllore_animazioni.h"
#include "app/ui/help.h"
#include "common/ui/pulsante_animato.h"
#include "app/ui/setup.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;
using Eventi = std::vector<std::string>;

namespace {
void ScriviFile(const std::filesystem::path& file, const std::string& byte) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << byte;
}

// The pointer moving over a widget, with no button held.
void Muovi(QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void Esci(QDialog& finestra) {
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
        QVERIFY(s.Parlato()->isChecked());
        QVERIFY(!s.Musica()->isChecked());
        QVERIFY(!s.Effetti()->isChecked());
        QVERIFY(a.musica.eventi.empty());
    }

    void effettiSonoriSpentiZittisconoIlClick() {
        prova::AmbienteProva a;
        Setup s(a.contesto);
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
        QPointer<Setup> primo = new Setup(a.contesto);
        primo->show();
        Esci(*primo);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(primo.isNull());
        Setup secondo(a.contesto);
        QCOMPARE(a.musica.eventi, (Eventi{"suona SONG.mid", "suona SONG.mid"}));
        // Off and on again in the same window: closed, then from the top.
        secondo.Musica()->click();
        QCOMPARE(a.stato.MusicaAttiva, 0);
        secondo.Musica()->click();
        QCOMPARE(a.stato.MusicaAttiva, 1);
        QCOMPARE(a.musica.eventi, (Eventi{"suona SONG.mid", "suona SONG.mid", "chiudi", "suona SONG.mid"}));
    }

    void escapeChiudeSetupComeEsci() {
        prova::AmbienteProva a;
        QPointer<Setup> s = new Setup(a.contesto);
        s->show();
        QTest::keyClick(s.data(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.isNull());
    }

    void helpRileggeIlManualeAdOgniApertura() {
        prova::AmbienteProva a;
        const auto manuale = a.Cartella() / "Manuale.txt";
        ScriviFile(manuale, "NUMERELLO\nPrima versione del manuale.\n");
        {
            Help h(a.contesto);
            QVERIFY(h.Testo()->toPlainText().contains(QStringLiteral("Prima versione")));
            Esci(h);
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
            QCOMPARE(h.Testo()->toPlainText().trimmed(), QStringLiteral("Perché sì."));
        }
        std::filesystem::remove(manuale);
        {
            Help h(a.contesto);
            const QString testo = h.Testo()->toPlainText();
            QVERIFY(testo.startsWith(QStringLiteral("Il manuale (Manuale.txt) non si trova nella cartella del programma")));
            QVERIFY(testo.contains(QString::fromStdString(manuale.string())));
        }
    }

    void helpRidimensionatoTieneFermiISuoiControlli() {
        prova::AmbienteProva a;
        Help h(a.contesto);
        QCOMPARE(h.windowTitle(), QStringLiteral("Numerello"));
        auto* esci = h.findChild<QPushButton*>(QStringLiteral("CommandButton4"));
        const QRect testo = h.Testo()->geometry(), pulsante = esci->geometry();
        h.resize(900, 700);
        QCOMPARE(h.Testo()->geometry(), testo);
        QCOMPARE(esci->geometry(), pulsante);
    }

    void pulsantiAnimatiSulloSchermo() {
        ControlloreAnimazioni animazioni;
        QWidget sfondo, linguette;
        int pagina = 1;
        animazioni.ImpostaPaginaCorrente([&pagina] { return pagina; });
        animazioni.RegistraSfondo(&sfondo);
        animazioni.RegistraSchede(&linguette);
        PulsanteAnimato* stampa0 = animazioni.Crea(PulsanteAnimazione::Stampante, &sfondo, 0);
        PulsanteAnimato* stampa1 = animazioni.Crea(PulsanteAnimazione::Stampante, &sfondo, 1);
        PulsanteAnimato* cerca = animazioni.Crea(PulsanteAnimazione::Cerca, &sfondo);
        PulsanteAnimato* info = animazioni.Crea(PulsanteAnimazione::Info, &sfondo);
        QCOMPARE(stampa0->size(), QSize(60, 50));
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
        QCOMPARE(stampa1->Cella(), 0);
        animazioni.Tick();
        animazioni.Tick();
        QCOMPARE(cerca->Cella(), 3);
        Muovi(&sfondo);
        QCOMPARE(cerca->Cella(), 0);
        QCOMPARE(animazioni.Stati().Stato(PulsanteAnimazione::Cerca).attivo, 0);
        // A button given another size shows its picture at that size.
        stampa1->setFixedSize(94, 59);
        QCOMPARE(stampa1->pixmap().size(), QSize(94, 59));
    }

    void leImmaginiDelProgrammaCiSono() {
        RegistraImmagini();
        const PulsanteAnimazione tipi[] = {PulsanteAnimazione::Uscita, PulsanteAnimazione::Info,
                                           PulsanteAnimazione::Setup,  PulsanteAnimazione::Cerca,
                                           PulsanteAnimazione::Nuova,  PulsanteAnimazione::Salva};
        QStringList nomi = {QStringLiteral(":/immagini/logo.png"), QStringLiteral(":/immagini/sfondo.png"),
                            QStringLiteral(":/immagini/uscita.png"), QStringLiteral(":/immagini/sfondo_setup.png")};
        for (int i = 0; i < 7; ++i) {
            nomi << QStringLiteral(":/immagini/sfondo_tab%1.png").arg(i);
            nomi << QStringLiteral(":/immagini/linguetta%1.png").arg(i);
        }
        for (auto t : tipi) nomi << PulsanteAnimato::FileStriscia(t, 0);
        for (int i = 0; i < 2; ++i) {
            nomi << PulsanteAnimato::FileStriscia(PulsanteAnimazione::Stampante, i);
            nomi << PulsanteAnimato::FileStriscia(PulsanteAnimazione::Copia, i);
        }
        for (const QString& n : nomi) QVERIFY2(!QPixmap(n).isNull(), qPrintable(n));
        QCOMPARE(QPixmap(QStringLiteral(":/immagini/linguetta3.png")).size(), QSize(94, 21));
    }
};

QTEST_MAIN(ProvaSetupHelp)
#include "test_setup_help.moc"
