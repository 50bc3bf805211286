#include "common/ui/stampante_qt.h"

#include <QAction>
#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
constexpr int kTwipsPerPollice = 1440;
constexpr int kAltezzaCarattere = 200;  // 10 points, in twips

QString SenzaControlli(const std::string& testo) {
    QString t = Q(testo);
    QString pulito;
    pulito.reserve(t.size());
    for (QChar c : t)
        if (c.unicode() >= 32 && c.unicode() != 127) pulito += c;
    return pulito;
}
}  // namespace

bool DisegnaDocumento(const DocumentoStampa& documento, QPagedPaintDevice& dispositivo, int risoluzione) {
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    const double scala = static_cast<double>(risoluzione) / kTwipsPerPollice;
    p.scale(scala, scala);
    QFont carattere(QStringLiteral("Liberation Mono"));
    carattere.setStyleHint(QFont::TypeWriter);
    carattere.setPixelSize(kAltezzaCarattere);
    p.setFont(carattere);
    p.setPen(QPen(Qt::black, 10));
    const int interlinea = kAltezzaCarattere * 6 / 5;
    const QRect area = dispositivo.pageLayout().paintRectPixels(risoluzione);
    const int altezzaPagina = static_cast<int>(area.height() / scala);

    bool primaPagina = true;
    for (const PaginaStampa& pagina : documento.Pagine()) {
        if (!primaPagina) dispositivo.newPage();
        primaPagina = false;
        int y = 0;
        for (const ElementoStampa& e : pagina.elementi) {
            switch (e.tipo) {
                case ElementoStampa::Tipo::Riga:
                    if (y + interlinea > altezzaPagina) {
                        dispositivo.newPage();
                        y = 0;
                    }
                    p.drawText(QPointF(0, y + kAltezzaCarattere), SenzaControlli(e.testo));
                    y += interlinea;
                    break;
                case ElementoStampa::Tipo::Testo:
                    p.drawText(QPointF(e.x, e.y + kAltezzaCarattere), SenzaControlli(e.testo));
                    break;
                case ElementoStampa::Tipo::Rettangolo:
                    p.drawRect(QRectF(QPointF(e.x, e.y), QPointF(e.x2, e.y2)).normalized());
                    break;
            }
        }
    }
    return p.end();
}

bool SalvaDocumentoPdf(const DocumentoStampa& documento, const QString& file) {
    QPdfWriter pdf(file);
    pdf.setTitle(Q(documento.Titolo()));
    pdf.setCreator(QStringLiteral("Numerello"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(600);
    return DisegnaDocumento(documento, pdf, pdf.resolution());
}

EsitoStampa StampanteQt::OffriPdf(const DocumentoStampa& documento, const std::string& motivo) {
    if (!dialoghi_.ChiediSiNo(motivo + "\n\nVuoi salvare la stampa in un file PDF ?", "ATTENZIONE !!!",
                              IconaMessaggio::Attenzione))
        return EsitoStampa::Annullato;
    auto file = dialoghi_.SalvaFile("Salva la stampa in PDF", "Documenti PDF (*.pdf)", "stampa.pdf");
    if (!file) return EsitoStampa::Annullato;
    if (!SalvaDocumentoPdf(documento, QString::fromStdString(file->string()))) {
        dialoghi_.Messaggio("IMPOSSIBILE SCRIVERE IL FILE PDF !!!", "ATTENZIONE !!!", IconaMessaggio::Errore);
        return EsitoStampa::Errore;
    }
    return EsitoStampa::SalvatoPdf;
}

StampanteQt::StampanteQt(Dialoghi& dialoghi) : dialoghi_(dialoghi) {}

StampanteQt::~StampanteQt() = default;

EsitoStampa StampanteQt::Stampa(const DocumentoStampa& documento) {
    std::unique_ptr<QPrinter> predefinita;
    QPrinter* stampante = scelta_.get();
    if (!stampante) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return OffriPdf(documento, "NESSUNA STAMPANTE DISPONIBILE !!!");
        predefinita = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        stampante = predefinita.get();
    }
    stampante->setDocName(Q(documento.Titolo()));
    if (!DisegnaDocumento(documento, *stampante, stampante->resolution()) ||
        stampante->printerState() == QPrinter::Error)
        return OffriPdf(documento, "LA STAMPANTE NON RISPONDE !!!");
    return EsitoStampa::Stampato;
}

void StampanteQt::ImpostaStampante() {
    auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (scelta_) {
        stampante->setPrinterName(scelta_->printerName());
        stampante->setOutputFormat(scelta_->outputFormat());
        stampante->setOutputFileName(scelta_->outputFileName());
        stampante->setPageLayout(scelta_->pageLayout());
    }
    QPrintDialog dialogo(stampante.get(), QApplication::activeWindow());
    dialogo.setWindowTitle(QStringLiteral("Stampante"));
    if (dialogo.exec() == QDialog::Accepted) scelta_ = std::move(stampante);
}

void StampanteQt::Anteprima(const DocumentoStampa& documento) {
    QPrinter stampante(QPrinter::HighResolution);
    if (scelta_) {
        stampante.setPrinterName(scelta_->printerName());
        stampante.setPageLayout(scelta_->pageLayout());
    }
    QPrintPreviewDialog anteprima(&stampante, QApplication::activeWindow());
    anteprima.setWindowTitle(QStringLiteral("Anteprima - ") + Q(documento.Titolo()));
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                     [&documento](QPrinter* p) { DisegnaDocumento(documento, *p, p->resolution()); });
    // The preview is for looking only: slips go out through the commands that ask for each one.
    for (QAction* azione : anteprima.findChildren<QAction*>()) {
        const QString testo = azione->text().remove(QLatin1Char('&'));
        if (testo == QStringLiteral("Print") || testo == QStringLiteral("Stampa")) azione->setVisible(false);
    }
    anteprima.resize(900, 760);
    anteprima.exec();
}

}  // namespace numerello
