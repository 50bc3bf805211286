// Files given to the program: a developed system opens in Sistemi loaded, a library matrix opens
// the library on its quantity, a bad file gives its message; a second start hands its file to
// the program already running on the folder.
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>
#include <fstream>

#include "app/ui/istanza_unica.h"
#include "app/ui/navigatore_programma.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;

class TestApriFile : public QObject {
    Q_OBJECT

    struct Aperta {
        QString classe;
        // Stays -2 when the window that opened is not the library.
        int rigaQuantita = -2;  // the library's List1 row, when the library opened
    };

    // Opens the file and records which modal window came up, then closes it.
    static std::optional<Aperta> Apri(prova::AmbienteProva& a, const std::filesystem::path& file) {
        // Timeouts are handled by whichever event loop is running, so a modal dialog shown during
        // ApriFileDato is found within about 10 ms, recorded and rejected, which lets its loop
        // end; if no modal dialog ever appears, aperta stays empty.
        std::optional<Aperta> aperta;
        QTimer guardia;
        guardia.setInterval(10);
        QObject::connect(&guardia, &QTimer::timeout, [&aperta, &guardia] {
            auto* finestra = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!finestra) return;
            // Stopped at once so that a later modal window in the same test is neither recorded
            // nor closed.
            guardia.stop();
            aperta = Aperta{QString::fromLatin1(finestra->metaObject()->className()), -2};
            // Only a class name ending in Archivio, the library, has its List1 current row read.
            if (aperta->classe.endsWith(QStringLiteral("Archivio")))
                aperta->rigaQuantita = finestra->findChild<QListWidget*>(QStringLiteral("List1"))->currentRow();
            finestra->reject();
        });
        guardia.start();
        NavigatoreProgramma navigatore(a.contesto);
        navigatore.ApriFileDato(nullptr, file);
        return aperta;
    }

private slots:
    void sistemaSviluppatoCaricato() {
        prova::AmbienteProva a;
        const auto file = a.Cartella() / "SEI.SSI";
        std::ofstream scrivi(file, std::ios::binary);
        scrivi << "6\r\n1\r\n6\r\n5\r\n17\r\n23\r\n30\r\n41\r\n60\r\n";
        for (int r = 1; r <= 10; ++r) scrivi << "\" RIGA " << r << "\"\r\n";
        scrivi.close();
        const auto aperta = Apri(a, file);
        // On failure, shows the text of the last recorded dialog, if there is one.
        QVERIFY2(aperta, a.dialoghi.domande.empty() ? "" : a.dialoghi.domande.back().testo.c_str());
        QCOMPARE(aperta->classe, QStringLiteral("numerello::Sistemi"));
        // A single column is expected, and its sixth number is 60, the last of the numbers written
        // in the file's header lines.
        QCOMPARE(a.stato.SistemaCorrente.colonne, 1L);
        QCOMPARE(a.stato.SistemaCorrente.Numero(1, 6), 60);
        QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{0});
        QCOMPARE(a.dialoghi.Conta("apri"), size_t{0});  // no file dialog: the file was given
    }

    void matriceApreLaLibreria() {
        prova::AmbienteProva a;
        const auto origine = std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets" / "sistena";
        for (const char* f : {"SISTEMI.TXT", "12N02806.SIS"}) std::filesystem::copy_file(origine / f, a.Cartella() / "sistena" / f);
        const auto aperta = Apri(a, a.Cartella() / "sistena" / "12N02806.SIS");
        QVERIFY(aperta);
        QCOMPARE(aperta->classe, QStringLiteral("numerello::Archivio"));
        QCOMPARE(aperta->rigaQuantita, 11);  // 12 numbers
        QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{0});
    }

    void fileCheNonSiLegge_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("parola");
        QTest::newRow("sistema rotto") << "ROTTO.SSI" << QByteArray("6\r\n2\r\n6\r\n1\r\n2\r\n") << "NON SI PUO' CARICARE";
        // An empty word is found in any text, so for the broken matrix only the file name is
        // checked.
        QTest::newRow("matrice rotta") << "99N00106.SIS" << QByteArray("abc") << "";
        QTest::newRow("altro tipo") << "NOTE.TXT" << QByteArray("x") << "NON E' UN SISTEMA";
        // Its content is empty, so no file is written and the program is given a path that does
        // not exist.
        QTest::newRow("mancante") << "NESSUNO.SSI" << QByteArray() << "NON SI PUO' CARICARE";
    }
    void fileCheNonSiLegge() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, parola);
        prova::AmbienteProva a;
        const auto file = a.Cartella() / nome.toStdString();
        if (!contenuto.isEmpty()) std::ofstream(file, std::ios::binary) << contenuto.toStdString();
        // Each refusal opens no modal window and shows exactly one message, which must contain the
        // row's word and the file name.
        QVERIFY(!Apri(a, file));  // no window opened
        QCOMPARE(a.dialoghi.Conta("messaggio"), size_t{1});
        QVERIFY2(a.dialoghi.domande.back().testo.find(parola.toStdString()) != std::string::npos, a.dialoghi.domande.back().testo.c_str());
        QVERIFY(a.dialoghi.domande.back().testo.find(nome.toStdString()) != std::string::npos);
    }

    void secondoAvvioConsegnaIlFile() {
        QTemporaryDir cartella;
        // Held in a unique_ptr so the first program can be destroyed partway through the test.
        auto prima = std::make_unique<IstanzaUnica>(cartella.path());
        QVERIFY(prima->Prima());
        QSignalSpy ricevuti(prima.get(), &IstanzaUnica::fileRicevuto);
        IstanzaUnica seconda(cartella.path());
        QVERIFY(!seconda.Prima());
        // The path carries a non-ASCII character to show the text arrives unchanged; QTRY_COMPARE
        // keeps processing events until the count matches or it times out.
        QVERIFY(seconda.Consegna(QString::fromUtf8("/tmp/prova \xC3\xA8/SEI.SSI")));
        QTRY_COMPARE(ricevuti.size(), 1);
        QCOMPARE(ricevuti.at(0).at(0).toString(), QStringLiteral("/tmp/prova \u00e8/SEI.SSI"));
        // An empty path is delivered too, and arrives as an empty string.
        QVERIFY(seconda.Consegna(QString()));
        QTRY_COMPARE(ricevuti.size(), 2);
        QCOMPARE(ricevuti.at(1).at(0).toString(), QString());
        // Another folder is another program.
        QTemporaryDir altra;
        IstanzaUnica terza(altra.path());
        QVERIFY(terza.Prima());
        // Once the first program is gone the folder is free again.
        prima.reset();
        IstanzaUnica quarta(cartella.path());
        QVERIFY(quarta.Prima());
    }
};

// QTEST_MAIN supplies main with a QApplication and runs each private slot; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestApriFile)
#include "test_apri_file.moc"
