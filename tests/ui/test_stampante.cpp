// The printer: with no printer the user is told so and may keep the document as a PDF. Every
// printout is drawn into a real PDF and its text read back: what the player reads on paper.
#include <QApplication>
#include <QFile>
#include <QImage>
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

// The bounding boxes, in pixels, of the groups of dark pixels of page 1 of a PDF drawn at dpi.
std::vector<QRect> MacchiePdf(const QString& file, int dpi, const QString& cartella) {
    const QString radice = cartella + QStringLiteral("/macchie");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), file, radice});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    const QImage immagine = QImage(radice + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    const int w = immagine.width(), h = immagine.height();
    std::vector<char> visto(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    auto scuro = [&](int x, int y) { return qGray(immagine.pixel(x, y)) < 128; };
    std::vector<QRect> macchie;
    std::vector<QPoint> pila;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (visto[static_cast<size_t>(y) * w + x] || !scuro(x, y)) continue;
            QRect r(x, y, 1, 1);
            pila = {QPoint(x, y)};
            visto[static_cast<size_t>(y) * w + x] = 1;
            while (!pila.empty()) {
                const QPoint q = pila.back();
                pila.pop_back();
                r = r.united(QRect(q, QSize(1, 1)));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int a = q.x() + dx, b = q.y() + dy;
                        if (a < 0 || b < 0 || a >= w || b >= h || visto[static_cast<size_t>(b) * w + a] || !scuro(a, b)) continue;
                        visto[static_cast<size_t>(b) * w + a] = 1;
                        pila.emplace_back(a, b);
                    }
            }
            macchie.push_back(r);
        }
    return macchie;
}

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

    // A slip drawn with the shipped layout lands on paper where the layout's numbers say: each mark
    // at its cell, counted from the page's printable corner 15 mm in, a twip being 1/1440 inch.
    void marcheDellaSchedinaSullaCarta() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(), "pdftoppm (poppler-utils) is needed");
        // The shipped file: seven quoted numbers, in the order of the slip window's boxes.
        QFile tab(QStringLiteral(NUMERELLO_SOURCE_DIR "/assets/sistena/valori.tab"));
        QVERIFY(tab.open(QIODevice::ReadOnly));
        TestiValori testi;
        std::array<int, 7> v{};
        for (size_t i = 0; i < 7; ++i) {
            const QString riga = QString::fromLatin1(tab.readLine()).trimmed();
            QVERIFY(riga.startsWith(QLatin1Char('"')) && riga.endsWith(QLatin1Char('"')));
            testi[i] = riga.mid(1, riga.size() - 2).toStdString();
            v[i] = riga.mid(1, riga.size() - 2).toInt();
        }
        const int y0 = v[0], x0 = v[1], dx = v[3], w = v[4], dy = v[5], h = v[6];
        QVERIFY(dx > w && dy > h && w > 0 && h > 0);

        ColonneSchedina colonne;
        colonne[0] = {1, 7, 8, 45, 84, 90};
        colonne[2] = {2, 21, 22, 35, 36, 50};
        colonne[4] = {6, 13, 29, 57, 71, 77};
        const DocumentoStampa schedina = DocumentoSchedina(LeggiLayout(testi), colonne, 1);
        const QString file = File(QStringLiteral("schedina_sulla_carta.pdf"));
        QVERIFY(SalvaDocumentoPdf(schedina, file));

        // The expected boxes: rows of 14 cells, the first eight cells standing for no number, seven
        // rows a panel; the pen (10 twips) reaches 5 twips past each side.
        constexpr int kDpi = 288;
        const double pixelPerTwip = kDpi / 1440.0, margine = kMarginePaginaMm / 25.4 * kDpi;
        std::vector<QRectF> attese;
        for (int p = 0; p < 5; ++p)
            for (int n : colonne[static_cast<size_t>(p)]) {
                const int riga = (n + 7) / 14, cella = (n + 7) % 14;
                const double x = x0 + cella * dx, y = y0 + (p * 7 + riga) * dy;
                attese.emplace_back(QPointF(margine + (x - 5) * pixelPerTwip, margine + (y - 5) * pixelPerTwip),
                                    QPointF(margine + (x + w + 5) * pixelPerTwip, margine + (y + h + 5) * pixelPerTwip));
            }
        std::vector<QRect> macchie = MacchiePdf(file, kDpi, cartella_.path());
        QCOMPARE(macchie.size(), attese.size());
        // The PDF starts the printable area on a whole point (15 mm is 42.5 pt, drawn from 43 pt):
        // half a point is 2 pixels, a cell 50.
        constexpr double kScarto = 3;
        for (const QRectF& a : attese) {
            const auto vicina = std::find_if(macchie.begin(), macchie.end(), [&](const QRect& m) {
                return std::abs(m.left() - a.left()) <= kScarto && std::abs(m.top() - a.top()) <= kScarto &&
                       std::abs(m.right() + 1 - a.right()) <= kScarto && std::abs(m.bottom() + 1 - a.bottom()) <= kScarto;
            });
            QVERIFY2(vicina != macchie.end(), qPrintable(QStringLiteral("no mark at (%1, %2)-(%3, %4) px")
                                                             .arg(a.left()).arg(a.top()).arg(a.right()).arg(a.bottom())));
            macchie.erase(vicina);
        }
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
