// The printer: with no printer the user is told so and may keep the document as a PDF. Every
// printout is drawn into a real PDF and its text read back: what the player reads on paper.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>

#include "check/controllo_vincite.h"
#include "check/presenti.h"
#include "check/storico_sistema.h"
#include "common/dialoghi_scriptati.h"
#include "common/ui/stampante_qt.h"
#include "forecast/previsione.h"
#include "slips/schedina.h"
#include "systems/comando_sviluppo.h"
#include "systems/stampa_sviluppo.h"

using namespace numerello;

namespace {

// The output of a poppler tool on a file, or an empty text when it cannot run.
QString Poppler(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TestoPdf(const QString& file) { return Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}); }

int PaginePdf(const QString& file) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {file});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Each word of the PDF with its box, in points from the page's top-left corner.
struct Parola {
    QString testo;
    double x1, y1, x2, y2;
    double larghezzaPagina;
};
std::vector<Parola> ParolePdf(const QString& file) {
    const QString html = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    std::vector<Parola> parole;
    double larghezza = 0;
    static const QRegularExpression pagina(QStringLiteral("<page width=\"([0-9.]+)\""));
    static const QRegularExpression parola(
        QStringLiteral("<(page width=\"([0-9.]+)\"|word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>)"));
    for (auto it = parola.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(2).isEmpty()) {
            larghezza = m.captured(2).toDouble();
            continue;
        }
        parole.push_back({m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                          m.captured(6).toDouble(), larghezza});
    }
    return parole;
}

// The words a document's lines should show on paper: control sequences gone.
QStringList ParoleAttese(const DocumentoStampa& d) {
    QStringList parole;
    for (const std::string& riga : d.Righe()) {
        std::string pulita;
        for (size_t i = 0; i < riga.size(); ++i) {
            if (riga[i] == '\x1b') {
                ++i;
                continue;
            }
            if (static_cast<unsigned char>(riga[i]) >= 32) pulita += riga[i];
        }
        parole << QString::fromStdString(pulita).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return parole;
}

constexpr double kPuntiPerMm = 72.0 / 25.4;

}  // namespace

class TestStampante : public QObject {
    Q_OBJECT

    static DocumentoStampa Documento() {
        DocumentoStampa d("Prova");
        d.Riga();
        d.Riga("\x1bM|   03DIC1997 |   76 |");
        for (int i = 0; i < 150; ++i) d.Riga("riga " + std::to_string(i));  // more than one page
        d.Rettangolo(100, 100, 500, 400);
        return d;
    }

    QTemporaryDir cartella_;
    QString File(const QString& nome) const { return cartella_.path() + QLatin1Char('/') + nome; }

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
                     !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
                 "pdftotext (poppler-utils) is needed: scripts/dipendenze.sh installs it");
        if (qEnvironmentVariableIsSet("NUMERELLO_PDF_PROVA")) cartella_.setAutoRemove(false);
    }

    void senzaStampanteOffreIlPdf() {
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
        const std::string file = File(QStringLiteral("stampa.pdf")).toStdString();

        DialoghiScriptati rifiuta;
        StampanteQt s1(rifiuta);
        QCOMPARE(s1.Stampa(Documento()), EsitoStampa::Annullato);
        QCOMPARE(rifiuta.Conta("sino"), size_t{1});
        QVERIFY(rifiuta.domande[0].testo.find("NESSUNA STAMPANTE") != std::string::npos);

        DialoghiScriptati accetta;
        accetta.risposteSiNo = {true};
        accetta.risposteFile = {std::filesystem::path(file)};
        StampanteQt s2(accetta);
        QCOMPARE(s2.Stampa(Documento()), EsitoStampa::SalvatoPdf);
        QVERIFY(PaginePdf(QString::fromStdString(file)) >= 2);
    }

    void pdfNonScrivibileLoDice() {
        DialoghiScriptati d;
        d.risposteSiNo = {true};
        d.risposteFile = {std::filesystem::path("/cartella/che/non/esiste/stampa.pdf")};
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
        StampanteQt s(d);
        QCOMPARE(s.Stampa(Documento()), EsitoStampa::Errore);
        QCOMPARE(d.Conta("messaggio"), size_t{1});
    }

    // Every text printout of the program, drawn as the printer draws it, read back: every word
    // on paper in order, no remnant of a printer control sequence, nothing past the right margin.
    void ogniStampaSiLeggeSullaCarta() {
        std::vector<std::pair<QString, DocumentoStampa>> stampe;
        {
            // 30 numbers, 3 to 90: the numbers line is far wider than the page.
            RichiestaSviluppo r;
            r.quantita = 30;
            r.garanzia = kAmbo;
            for (int p = 1; p <= 30; ++p) r.numeri[static_cast<size_t>(p)] = 3 * p;
            const auto d = StampaDelloSviluppo(r, Sviluppa(r), {"30 NUMERI", "AMBO"});
            QVERIFY(d);
            stampe.emplace_back(QStringLiteral("sviluppo"), *d);
        }
        SistemaCorrenteDati lungo;
        lungo.quantita = 30;
        lungo.colonne = 3;
        lungo.dimensione = 30;
        for (int i = 0; i < 90; ++i) lungo.numeri.push_back(1 + i);
        stampe.emplace_back(QStringLiteral("caricamento"), StampaCaricamento(lungo));
        stampe.emplace_back(QStringLiteral("controllo"),
                            StampaControllo("28AGO2026", {0, 4, 8, 27, 62, 70, 79, 60, 1}, 6, 210, {"1", "2", "3", "0", "0"}));
        {
            std::array<int, 91> inGioco{};
            for (int n = 1; n <= 90; n += 3) inGioco[static_cast<size_t>(n)] = 1;
            stampe.emplace_back(QStringLiteral("previsione"),
                                StampaPrevisione(inGioco, "DAL: 28AGO2026", "30", {" 1  28AGO2026  7 13 90", " 2 ..."}));
        }
        {
            StatoProgramma stato{"."};
            StatoPresenti presenti;
            presenti.stampaAttiva = true;
            StampanteRegistrata registrata;
            MostraSistemaCaricato(stato, presenti, lungo, registrata);
            QCOMPARE(registrata.documenti.size(), size_t{1});
            stampe.emplace_back(QStringLiteral("presenti"), registrata.documenti[0]);
        }

        {
            SistemaCorrenteDati sei;
            sei.colonne = 2;
            sei.dimensione = 6;
            sei.numeri = {1, 2, 3, 4, 5, 6, 1, 2, 3, 7, 8, 9};
            const Estrazione e{"28AGO2026", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
            stampe.emplace_back(QStringLiteral("storico"), StampaStorico(StoricoSistema(sei, {e, e})));
        }

        for (const auto& [nome, documento] : stampe) {
            const QString file = File(nome + QStringLiteral(".pdf"));
            QVERIFY(SalvaDocumentoPdf(documento, file));
            const QStringList letto = TestoPdf(file).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            QCOMPARE(letto, ParoleAttese(documento));
            const std::vector<Parola> parole = ParolePdf(file);
            QVERIFY(!parole.empty());
            for (const Parola& p : parole) {
                QVERIFY2(p.x2 <= p.larghezzaPagina - kMarginePaginaMm * kPuntiPerMm + 0.5,
                         qPrintable(nome + QStringLiteral(": ") + p.testo + QStringLiteral(" past the margin")));
                QVERIFY2(p.x1 >= kMarginePaginaMm * kPuntiPerMm - 0.5, qPrintable(nome + QStringLiteral(": ") + p.testo));
            }
        }
    }

    // The three-column block of a development and the rules around it are one width on paper.
    void bloccoDelloSviluppoAllineato() {
        RichiestaSviluppo r;
        r.quantita = 8;
        r.garanzia = kAmbo;
        for (int p = 1; p <= 8; ++p) r.numeri[static_cast<size_t>(p)] = 10 + p;
        const auto d = StampaDelloSviluppo(r, Sviluppa(r), {"8 NUMERI", "AMBO"});
        const QString file = File(QStringLiteral("blocco.pdf"));
        QVERIFY(SalvaDocumentoPdf(*d, file));
        double regola = 0, blocco = 0;
        for (const Parola& p : ParolePdf(file)) {
            if (p.testo.startsWith(QStringLiteral("___"))) regola = std::max(regola, p.x2);
            if (p.testo == QStringLiteral("18") || p.testo == QStringLiteral("17")) blocco = std::max(blocco, p.x2);
        }
        QVERIFY(regola > 0 && blocco > 0);
        QVERIFY2(std::abs(regola - blocco) < 1.0, qPrintable(QStringLiteral("rule ends at %1, block at %2").arg(regola).arg(blocco)));
    }

    // The preview shows the page where the PDF (and paper) puts it: a text at the origin of the
    // layout lands at the same place through the preview's printer and through the PDF.
    void anteprimaEPdfConLaStessaOrigine() {
        DocumentoStampa d("Origine");
        d.Testo(0, 0, "ORIGINE");
        d.Rettangolo(1440, 1440, 1600, 1600);
        const QString pdf = File(QStringLiteral("origine.pdf"));
        QVERIFY(SalvaDocumentoPdf(d, pdf));

        const QString daAnteprima = File(QStringLiteral("origine_anteprima.pdf"));
        bool vista = false;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            vista = true;
            QPrinter* p = dialogo->printer();
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(daAnteprima);
            DisegnaDocumento(d, *p, p->resolution());
            dialogo->reject();
        });
        DialoghiScriptati nessuno;
        StampanteQt stampante(nessuno);
        stampante.Anteprima(d);
        QVERIFY(vista);

        auto origine = [](const QString& file) {
            for (const Parola& p : ParolePdf(file))
                if (p.testo == QStringLiteral("ORIGINE")) return QPointF(p.x1, p.y1);
            return QPointF(-1, -1);
        };
        const QPointF a = origine(pdf), b = origine(daAnteprima);
        QVERIFY(a.x() > 0 && b.x() > 0);
        // 0.04 mm is about 0.11 points.
        QVERIFY2(std::abs(a.x() - b.x()) < 0.12 && std::abs(a.y() - b.y()) < 0.12,
                 qPrintable(QStringLiteral("PDF (%1, %2), preview (%3, %4)").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
    }

    // A run of slips with no printer: one question, one PDF, one page a slip.
    void schedineInUnSoloPdf() {
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
        ColonneSistema colonne;
        for (int c = 1; c <= 12; ++c) colonne.push_back({c, c + 10, c + 20, c + 30, c + 40, c + 50});
        LayoutSchedina layout{300, 1200, 250, 260, 120, 90};
        struct Caso {
            AvanzamentoSchedina avanzamento;
            std::deque<bool> risposte;
        } casi[] = {{AvanzamentoSchedina::Continua, {true, true}},
                    {AvanzamentoSchedina::ARichiesta, {true, true, true, true}}};
        int n = 0;
        for (const Caso& c : casi) {
            const QString file = File(QStringLiteral("schedine%1.pdf").arg(++n));
            DialoghiScriptati d;
            d.risposteSiNo = c.risposte;
            d.risposteFile = {std::filesystem::path(file.toStdString())};
            StampanteQt stampante(d);
            const EsitoSchedine esito = StampaSchedine(colonne, layout, CalcolaIntervallo(1, 12, 12), c.avanzamento, d, stampante);
            QCOMPARE(esito.inviate, 3L);
            QVERIFY(!esito.interrotta);
            QCOMPARE(d.Conta("salva"), size_t{1});
            QCOMPARE(PaginePdf(file), 3);
        }
    }

    // Printing to a file chosen in the printer dialog: the run of slips is one file, a page a slip.
    void schedineSuFileDallaFinestraDellaStampante() {
        const QString file = File(QStringLiteral("dal_dialogo.pdf"));
        DialoghiScriptati d;
        StampanteQt stampante(d);
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            visto = true;
            // "Print to file" and the file's name, as the player types it in the dialog.
            if (auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("filename"))) nome->setText(file);
            dialogo->accept();
        });
        stampante.ImpostaStampante();
        QVERIFY(visto);
        ColonneSistema colonne;
        for (int c = 1; c <= 12; ++c) colonne.push_back({c, c + 10, c + 20, c + 30, c + 40, c + 50});
        d.risposteSiNo = {true};
        const EsitoSchedine esito = StampaSchedine(colonne, LayoutSchedina{300, 1200, 250, 260, 120, 90},
                                                   CalcolaIntervallo(1, 12, 12), AvanzamentoSchedina::Continua, d, stampante);
        QCOMPARE(esito.inviate, 3L);
        QCOMPARE(PaginePdf(file), 3);
    }
};

QTEST_MAIN(TestStampante)
#include "test_stampante.moc"
