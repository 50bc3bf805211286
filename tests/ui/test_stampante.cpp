// The printer: with no printer the user is told so and may keep the document as a PDF.
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "common/dialoghi_scriptati.h"
#include "common/ui/stampante_qt.h"

using namespace numerello;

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

private slots:
    void senzaStampanteOffreIlPdf() {
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
        QTemporaryDir cartella;
        const std::string file = (cartella.path() + QStringLiteral("/stampa.pdf")).toStdString();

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
        QFile pdf(QString::fromStdString(file));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray byte = pdf.readAll();
        QVERIFY(byte.startsWith("%PDF"));
        QVERIFY(byte.count("/Type /Page\n") + byte.count("/Type /Page ") + byte.count("/Type/Page") >= 2);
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
};

QTEST_MAIN(TestStampante)
#include "test_stampante.moc"
