// IMPORTA, AGGIORNA and ANNULLA IMPORTAZIONE on the ESTRAZIONI page: the plan window, the one write,
// the pages following the new count, the undo, and the download against a server on 127.0.0.1
// that the test itself runs.
#include <QApplication>
#include <QComboBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <fstream>
#include <functional>

#include "archive/importazione_risultati.h"
#include "archive/indirizzo_aggiornamento.h"
#include "archive/ui/finestra_piano.h"
#include "archive/ui/pagina_estrazioni.h"
#include "archive/ui/pagina_sestine.h"
#include "archive/ui/pannello_importazione.h"
#include "common/ui/twips_qt.h"
#include "supporto/ambiente_prova.h"

using namespace numerello;
using prova::E;

namespace {

// Acts on the plan window as soon as it is shown; counts how often it came.
class AlPiano : public QObject {
public:
    // The plan window is found through QApplication::activeModalWidget, so it is seen only while
    // shown modally. A timer is used because the click that opens it does not return until the
    // window is closed, and the 5 ms ticks still fire in the meantime.
    explicit AlPiano(std::function<void(FinestraPiano&)> azione) : azione_(std::move(azione)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* f = qobject_cast<FinestraPiano*>(QApplication::activeModalWidget());
            // A tick with no visible plan window does nothing. Each tick that finds one counts and
            // acts, so the action must close the window: if it stays open, the next tick counts it
            // and acts again.
            if (!f || !f->isVisible()) return;
            ++volte;
            azione_(*f);
        });
        // The timer lives as long as the object. Putting an AlPiano in its own block, as the tests
        // do, stops it from acting on a later import.
        timer_.start(5);
    }
    // The number of times the action ran. The tests compare it with 1 when the plan must appear
    // and with 0 when it must not.
    int volte = 0;

private:
    std::function<void(FinestraPiano&)> azione_;
    QTimer timer_;
};

// A web server on 127.0.0.1 answering by path.
class Server : public QTcpServer {
public:
    // Port 0 lets the system choose a free port, which Indirizzo reads back through serverPort.
    // Each socket passes its data to Rispondi and deletes itself once disconnected.
    Server() {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                // The socket is the context object, so this connection goes away when the socket
                // is deleted.
                connect(s, &QTcpSocket::readyRead, s, [this, s] { Rispondi(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Indirizzo(const QString& percorso) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(percorso);
    }
    // The body served at /tabella. Its first 40 bytes are also the cut body that /tronco sends.
    QByteArray tabella;
    // The path of every request in arrival order, redirects included. Tests count it to see how
    // many hops the client followed.
    QList<QByteArray> richieste;
    // Called with the path of each request once it is answered (as far as it ever is).
    std::function<void(const QByteArray&)> risposto;

private:
    // A lunghezza below zero means the body's own size. A larger value announces bytes that never
    // come, as /tronco does. Each line in altre must end in CRLF, because it is inserted before
    // the Connection header.
    static QByteArray Risposta(const QByteArray& stato, const QByteArray& tipo, const QByteArray& corpo,
                               qint64 lunghezza = -1, const QByteArray& altre = {}) {
        return "HTTP/1.1 " + stato + "\r\nContent-Type: " + tipo + "\r\nContent-Length: " +
               QByteArray::number(lunghezza < 0 ? corpo.size() : lunghezza) + "\r\n" + altre +
               "Connection: close\r\n\r\n" + corpo;
    }
    // A request can arrive in several reads, so bytes pile up per socket until the blank line
    // ending the headers appears. The path is the second space-separated field of the request
    // line, e.g. "GET /rinvio/4 HTTP/1.1" gives "/rinvio/4".
    void Rispondi(QTcpSocket* s) {
        QByteArray& letto = buffer_[s];
        letto += s->readAll();
        if (!letto.contains("\r\n\r\n")) return;
        const QByteArray percorso = letto.split(' ').value(1);
        richieste << percorso;
        if (percorso == "/tabella") {
            s->write(Risposta("200 OK", "text/csv", tabella));
        } else if (percorso == "/pagina") {
            s->write(Risposta("200 OK", "text/html", "<!DOCTYPE html>\n<html><body><p>Risultati</p></body></html>\n"));
        } else if (percorso == "/fermo") {
            // This answer announces 5000 bytes, sends only seven and never disconnects, so the
            // client sees a silent connection. risposto is called here so a test can act at
            // exactly this point.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: 5000\r\n\r\ndata,n1");
            if (risposto) risposto(percorso);
            return;  // nothing more, ever
        } else if (percorso == "/tronco") {
            // The announced Content-Length is the whole table, but only 40 bytes follow before the
            // close, so the download ends short.
            s->write(Risposta("200 OK", "text/csv", tabella.left(40), tabella.size()));
        } else if (percorso == "/grande") {
            // 20000 bytes: over the 10000-byte limit that one test sets. They are sent with a
            // length here and without one on the next path.
            s->write(Risposta("200 OK", "text/csv", QByteArray(20000, '1')));
        } else if (percorso == "/grande_senza_lunghezza") {
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nConnection: close\r\n\r\n" + QByteArray(20000, '1'));
        } else if (percorso.startsWith("/rinvio/")) {
            // Each /rinvio/n points to /rinvio/n-1, and /rinvio/0 points to /tabella. So /rinvio/4
            // leads to /rinvio/3, 2, 1, 0 and then /tabella: six requests in all.
            const int n = percorso.mid(8).toInt();
            const QByteArray verso = n == 0 ? "/tabella" : "/rinvio/" + QByteArray::number(n - 1);
            s->write(Risposta("302 Found", "text/plain", "", 0, "Location: " + verso + "\r\n"));
        } else if (percorso == "/altrove") {
            // A redirect to a file: address, which the client must refuse by scheme.
            s->write(Risposta("302 Found", "text/plain", "", 0, "Location: file:///etc/passwd\r\n"));
        } else {
            s->write(Risposta("404 Not Found", "text/plain", "non trovato"));
        }
        // Every path except /fermo is closed right after its answer, matching the Connection:
        // close header.
        s->disconnectFromHost();
    }
    QHash<QTcpSocket*, QByteArray> buffer_;
};

// The starting archive of three draws. The gap between 05DIC and 10DIC is what the file's 08/12
// row fills.
const std::vector<Estrazione> kArchivio = {
    E("01DIC2026", {10, 20, 30, 40, 50, 60, 70, 80}),
    E("05DIC2026", {45, 3, 90, 12, 33, 7, 60, 8}),
    E("10DIC2026", {1, 2, 3, 4, 5, 6, 7, 0}),
};
// Present, a conflict, a gap filled, a new last draw, a bad row.
const char* const kFile =
    "data;n1;n2;n3;n4;n5;n6;jolly;superstar\n"
    "05/12/2026;3;7;12;33;45;90;60;8\n"
    "10/12/2026;1;2;3;4;5;9;7;\n"
    "08/12/2026;8;18;28;38;48;58;68;78\n"
    "15/12/2026;15;25;35;45;55;65;75;85\n"
    "17/12/2026;1;2;3;4;5;6;6;8\n";

// sestine is declared before estrazioni, so it is built first and destroyed last, and it outlives
// the pointer handed to estrazioni. segnalati records the count carried by each archivioCambiato.
// pannello is looked up by object name and may be null, which the first test checks.
struct Pagine {
    explicit Pagine(prova::AmbienteProva& amb) : sestine(amb.ambiente), estrazioni(amb.ambiente) {
        estrazioni.ImpostaPaginaSestine(&sestine);
        sestine.Carica(3);
        estrazioni.Carica(3);
        pannello = estrazioni.findChild<PannelloImportazione*>(QStringLiteral("PannelloImportazione"));
        QObject::connect(&estrazioni, &PaginaEstrazioni::archivioCambiato, [this](long n) { segnalati << n; });
    }
    PaginaSestine sestine;
    PaginaEstrazioni estrazioni;
    PannelloImportazione* pannello;
    QList<long> segnalati;
};

// Each call overwrites the same risultati.csv in the test folder. The path is returned to be
// queued as the answer to the next file dialog.
std::string FileDiProva(prova::AmbienteProva& amb, const std::string& byte) {
    const auto p = amb.Cartella() / "risultati.csv";
    std::ofstream(p, std::ios::binary) << byte;
    return p.string();
}

// Returns an empty string when no dialog has been shown yet, so the find checks simply fail
// instead of reading past the end.
std::string UltimoMessaggio(const prova::AmbienteProva& amb) {
    return amb.dialoghi.domande.empty() ? std::string() : amb.dialoghi.domande.back().testo;
}

}  // namespace

class TestImportazione : public QObject {
    Q_OBJECT
private slots:
    // Traced on kFile: 05/12 matches the archive exactly. 10/12 differs and becomes the conflict.
    // 08/12 falls between existing dates. 15/12 comes after the last draw. 17/12 is the refused
    // row.
    void ImportaMostraIlPianoScriveUnaVoltaELePagineSeguono() {
        prova::AmbienteProva amb;
        amb.ScriviArchivio(kArchivio);
        const std::string prima = amb.LeggiByteArchivio();
        Pagine p(amb);
        QVERIFY(p.pannello);
        amb.dialoghi.risposteFile.push_back(FileDiProva(amb, kFile));
        QString conteggi;
        int righe = 0;
        AlPiano piano([&](FinestraPiano& f) {
            conteggi = f.findChild<QLabel*>(QStringLiteral("Conteggi"))->text();
            righe = f.Tabella()->rowCount();
            f.SceltaConflitto(0)->setCurrentIndex(1);  // take the file's numbers for 10DIC2026
            f.Conferma()->click();
        });
        p.pannello->PulsanteImporta()->click();
        QCOMPARE(piano.volte, 1);
        QVERIFY2(conteggi.contains(QStringLiteral("NUOVE: 2 (1 al loro posto per data)")), qPrintable(conteggi));
        QVERIFY(conteggi.contains(QStringLiteral("GIA' PRESENTI: 1")));
        QVERIFY(conteggi.contains(QStringLiteral("RIGHE RIFIUTATE: 1")));
        QCOMPARE(righe, 3 + 1 + 2 + 1);  // three section rows, a conflict, two new, one refused

        // Records are 25 bytes each, so rec(i) is the i-th record of the original file. The
        // expected archive keeps 01DIC and 05DIC, then has 08DIC, the 10DIC taken from the file
        // and 15DIC, giving five records in date order.
        const auto rec = [&](int i) { return prima.substr(static_cast<size_t>(i) * 25, 25); };
        const std::string atteso = rec(0) + rec(1) + ComponiRecord("08DIC2026", {0, 8, 18, 28, 38, 48, 58, 68, 78}) +
                                   ComponiRecord("10DIC2026", {0, 1, 2, 3, 4, 5, 9, 7, 0}) +
                                   ComponiRecord("15DIC2026", {0, 15, 25, 35, 45, 55, 65, 75, 85});
        QCOMPARE(amb.LeggiByteArchivio(), atteso);
        // Every page follows the new count, both browsers on the newest draw, as after a save.
        QCOMPARE(p.segnalati, QList<long>{5});
        QCOMPARE(amb.stato.TotaleEstrazioni, 5L);
        QCOMPARE(p.estrazioni.VScroll1()->maximum(), 5);
        QCOMPARE(p.estrazioni.VScroll1()->value(), 5);
        QCOMPARE(p.sestine.VScroll3()->maximum(), 5);
        QCOMPARE(p.estrazioni.Textbox2()->text(), QStringLiteral("15DIC2026"));
        QVERIFY(UltimoMessaggio(amb).find("IMPORTATE 2 ESTRAZIONI NUOVE E SOSTITUITE 1") != std::string::npos);

        // ANNULLA IMPORTAZIONE asks, then puts the archive back byte for byte; the pages follow.
        amb.dialoghi.risposteSiNo.push_back(true);
        // The yes queued just above answers the question that ANNULLA asks before restoring.
        p.pannello->PulsanteAnnulla()->click();
        QCOMPARE(amb.LeggiByteArchivio(), prima);
        // The undo sends a second signal with the restored count, 3.
        QCOMPARE(p.segnalati, (QList<long>{5, 3}));
        QCOMPARE(p.estrazioni.VScroll1()->maximum(), 3);
        QCOMPARE(p.estrazioni.Textbox2()->text(), QStringLiteral("10DIC2026"));
        // Nothing left to undo.
        p.pannello->PulsanteAnnulla()->click();
        // A second undo has no saved copy to restore and reports the Nessuna case.
        QCOMPARE(UltimoMessaggio(amb), MessaggioAnnullamento(EsitoAnnullamento::Nessuna));
    }

    // Cancelling in the plan leaves the archive untouched, sends no signal and leaves no previous
    // copy behind for ANNULLA to use.
    void AnnullaNelPianoNonScriveEUnArchivioCambiatoNonSiAnnulla() {
        prova::AmbienteProva amb;
        amb.ScriviArchivio(kArchivio);
        const std::string prima = amb.LeggiByteArchivio();
        Pagine p(amb);
        amb.dialoghi.risposteFile.push_back(FileDiProva(amb, kFile));
        {
            AlPiano piano([](FinestraPiano& f) { f.Annulla()->click(); });
            p.pannello->PulsanteImporta()->click();
            QCOMPARE(piano.volte, 1);
        }
        QCOMPARE(amb.LeggiByteArchivio(), prima);
        QVERIFY(p.segnalati.isEmpty());
        QVERIFY(!std::filesystem::exists(PercorsoCopiaPrecedente(amb.Cartella())));

        // Imported, then a draw saved: the undo says so, asks nothing and changes nothing.
        amb.dialoghi.risposteFile.push_back(FileDiProva(amb, kFile));
        {
            AlPiano piano([](FinestraPiano& f) { f.Conferma()->click(); });
            p.pannello->PulsanteImporta()->click();
        }
        // A 19DIC record is appended straight to the file, outside the pages, so the archive no
        // longer matches what the import wrote.
        const std::string dopo = amb.LeggiByteArchivio() + ComponiRecord("19DIC2026", {0, 1, 2, 3, 4, 5, 6, 7, 8});
        std::ofstream(ArchivioEstrazioni::Percorso(amb.Cartella()), std::ios::binary) << dopo;
        // The number of yes/no questions before the undo. An equal count afterwards proves the
        // undo asked nothing.
        const size_t domande = amb.dialoghi.Conta("sino");
        p.pannello->PulsanteAnnulla()->click();
        QCOMPARE(amb.dialoghi.Conta("sino"), domande);
        QCOMPARE(UltimoMessaggio(amb), MessaggioAnnullamento(EsitoAnnullamento::Modificato));
        QCOMPARE(amb.LeggiByteArchivio(), dopo);
    }

    void UnFileSenzaNovitaOSenzaTabellaLoDiceSenzaFinestra() {
        prova::AmbienteProva amb;
        amb.ScriviArchivio(kArchivio);
        const std::string prima = amb.LeggiByteArchivio();
        Pagine p(amb);
        AlPiano piano([](FinestraPiano& f) { f.Conferma()->click(); });
        // ImportaByte takes the bytes directly, with no file dialog. A single row already in the
        // archive gives GIA' AGGIORNATO and no plan.
        p.pannello->ImportaByte("05/12/2026;3;7;12;33;45;90;60;8\n", QStringLiteral("prova"));
        QVERIFY(UltimoMessaggio(amb).find("GIA' AGGIORNATO") != std::string::npos);
        p.pannello->ImportaByte("<html><body>niente</body></html>", QStringLiteral("prova"));
        QVERIFY(UltimoMessaggio(amb).find("NON E' UNA TABELLA DI RISULTATI") != std::string::npos);
        QCOMPARE(piano.volte, 0);
        QCOMPARE(amb.LeggiByteArchivio(), prima);
        // A tail left by an editor is offered to be cut before the plan; kept, nothing happens.
        std::ofstream(ArchivioEstrazioni::Percorso(amb.Cartella()), std::ios::binary) << prima << "\r\n";
        amb.dialoghi.risposteSiNo.push_back(false);
        p.pannello->ImportaByte(kFile, QStringLiteral("prova"));
        QCOMPARE(piano.volte, 0);
        QCOMPARE(amb.LeggiByteArchivio(), prima + "\r\n");
    }

    void AggiornaScaricaDalServerLocaleEImporta() {
        prova::AmbienteProva amb;
        amb.ScriviArchivio(kArchivio);
        Pagine p(amb);
        Server server;
        server.tabella = kFile;
        // No address yet: the message says where to set it, and nothing is fetched.
        p.pannello->PulsanteAggiorna()->click();
        QVERIFY(UltimoMessaggio(amb).find("Setup") != std::string::npos);
        QVERIFY(server.richieste.isEmpty());

        QVERIFY(SalvaIndirizzoAggiornamento(amb.Cartella(), S(server.Indirizzo(QStringLiteral("/rinvio/4")))));
        AlPiano piano([](FinestraPiano& f) { f.Conferma()->click(); });
        p.pannello->PulsanteAggiorna()->click();
        QCOMPARE(piano.volte, 1);
        QCOMPARE(server.richieste.size(), 6);  // four redirects followed, then the table
        // Five records of 25 bytes: the import wrote the same result as from a file.
        QCOMPARE(amb.LeggiByteArchivio().size(), size_t{5 * 25});
        QCOMPARE(p.segnalati, QList<long>{5});
    }

    void AggiornaOgniFallimentoHaIlSuoMessaggioENonScriveNulla() {
        prova::AmbienteProva amb;
        amb.ScriviArchivio(kArchivio);
        const std::string prima = amb.LeggiByteArchivio();
        Pagine p(amb);
        Server server;
        server.tabella = kFile;
        // A 300 ms silence limit makes /fermo fail quickly. The 10000-byte cap makes both
        // 20000-byte answers too large.
        LimitiScaricamento limiti;
        limiti.silenzioMassimoMs = 300;
        limiti.byteMassimi = 10000;
        p.pannello->ImpostaLimitiScaricamento(limiti);
        AlPiano piano([](FinestraPiano& f) { f.Conferma()->click(); });
        const std::vector<std::pair<QString, std::string>> casi = {
            {QStringLiteral("/manca"), "ERRORE 404"},
            {QStringLiteral("/fermo"), "NON RISPONDE"},
            {QStringLiteral("/tronco"), "SI E' INTERROTTO"},
            {QStringLiteral("/grande"), "TROPPO GRANDE"},
            {QStringLiteral("/grande_senza_lunghezza"), "TROPPO GRANDE"},
            {QStringLiteral("/pagina"), "NON E' UNA TABELLA DI RISULTATI"},
            {QStringLiteral("/rinvio/6"), "PIU' DI 5 VOLTE"},
            {QStringLiteral("/altrove"), "NON E' http:// O https://"},
        };
        // Each case saves a new address before clicking. No case reaches the plan window, which is
        // checked once all cases have run.
        for (const auto& [percorso, atteso] : casi) {
            QVERIFY(SalvaIndirizzoAggiornamento(amb.Cartella(), S(server.Indirizzo(percorso))));
            p.pannello->PulsanteAggiorna()->click();
            QVERIFY2(UltimoMessaggio(amb).find(atteso) != std::string::npos,
                     qPrintable(percorso + QStringLiteral(": ") + Q(UltimoMessaggio(amb))));
        }
        // Nothing listens on this port: no connection.
        {
            // Binding to a free port and then closing it leaves a port where a connection is
            // refused.
            QTcpServer chiuso;
            chiuso.listen(QHostAddress::LocalHost, 0);
            const quint16 porta = chiuso.serverPort();
            chiuso.close();
            QVERIFY(SalvaIndirizzoAggiornamento(amb.Cartella(), "http://127.0.0.1:" + std::to_string(porta) + "/x"));
            p.pannello->PulsanteAggiorna()->click();
            QVERIFY2(UltimoMessaggio(amb).find("IMPOSSIBILE SCARICARE") != std::string::npos, UltimoMessaggio(amb).c_str());
        }
        QCOMPARE(piano.volte, 0);
        QCOMPARE(amb.LeggiByteArchivio(), prima);
        QVERIFY(p.segnalati.isEmpty());
    }

    void AnnullaDuranteLoScaricamentoFermaTutto() {
        prova::AmbienteProva amb;
        amb.ScriviArchivio(kArchivio);
        const std::string prima = amb.LeggiByteArchivio();
        Pagine p(amb);
        Server server;
        QVERIFY(SalvaIndirizzoAggiornamento(amb.Cartella(), S(server.Indirizzo(QStringLiteral("/fermo")))));
        // ANNULLA is pressed at a fixed point, once the server has sent the start of its answer and
        // gone silent: the silence limit (20 s) would end the wait otherwise, with another message.
        int premuto = 0;
        // The progress dialog is found by object name. The click is queued so it runs after this
        // server handler returns, inside the wait of the download. premuto equal to 1 shows the
        // dialog was open when the server went silent.
        server.risposto = [&](const QByteArray&) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("ProgressoScaricamento"))
                    for (auto* b : w->findChildren<QPushButton*>())
                        if (b->text() == QStringLiteral("ANNULLA")) {
                            ++premuto;
                            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                        }
        };
        p.pannello->PulsanteAggiorna()->click();
        QCOMPARE(premuto, 1);
        QVERIFY(UltimoMessaggio(amb).find("ANNULLATO") != std::string::npos);
        QCOMPARE(amb.LeggiByteArchivio(), prima);
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestImportazione)
#include "test_importazione.moc"
