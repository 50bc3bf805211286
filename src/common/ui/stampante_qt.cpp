/*
 * Draws print documents onto any paged Qt device and sends them to a printer, a PDF file or a
 * preview. DisegnaDocumento scales the painter so that one unit is a twip, then walks the pages:
 * Riga lines flow down from the top, wrapping and spilling onto new sheets, while Testo,
 * Rettangolo and Immagine are placed at fixed twip coordinates. StampanteQt::Stampa uses the
 * printer chosen in the setup dialog, or else the default one, and offers a PDF when there is none
 * or drawing fails. Between IniziaSerie and ChiudiSerie, documents bound for a file are gathered
 * in raccolta_ and written once when the run closes.
 */
#include "common/ui/stampante_qt.h"

#include <QAction>
#include <QFontMetricsF>
#include <QImage>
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
// A twip is 1/1440 inch, so device resolution divided by this is the painter's scale.
constexpr int kTwipsPerPollice = 1440;
constexpr int kAltezzaCarattere = 200;  // 10 points, in twips

// The text a line shows on paper: a printer control sequence (escape and the character that
// follows it) goes whole, other control characters go.
QString SenzaControlli(const std::string& testo) {
    QString t = Q(testo);
    QString pulito;
    pulito.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        // Escape drops itself and the one character after it, e.g. escape followed by 'E' leaves
        // nothing; an escape at the very end just ends the loop.
        if (c == 27) {
            ++i;
            continue;
        }
        // Drops codes 0–31 and DEL (127); everything from space upward, accented letters included,
        // is kept.
        if (c >= 32 && c != 127) pulito += t[i];
    }
    return pulito;
}

// A line cut into pieces that fit the width: at the last blank that fits, or anywhere in a run
// with no blank. Continuation pieces are indented like the line they come from.
QStringList PezziDellaRiga(const QString& riga, const QFontMetricsF& metrica, double larghezza) {
    QStringList pezzi;
    // An empty line also fits, so it comes back as one empty piece and still takes a row on paper.
    if (metrica.horizontalAdvance(riga) <= larghezza) return {riga};
    qsizetype rientro = 0;
    while (rientro < riga.size() && riga[rientro] == QLatin1Char(' ')) ++rientro;
    // The indent repeated on continuations is capped at 20 blanks, so a deeply indented line still
    // leaves room for text.
    const QString spazi(std::min<qsizetype>(rientro, 20), QLatin1Char(' '));
    QString resto = riga;
    bool prima = true;
    while (!resto.isEmpty()) {
        // The first piece keeps its own leading blanks, which are still in resto.
        const QString testa = prima ? QString() : spazi;
        if (metrica.horizontalAdvance(testa + resto) <= larghezza) {
            pezzi << testa + resto;
            break;
        }
        qsizetype entra = 0;
        while (entra < resto.size() && metrica.horizontalAdvance(testa + resto.left(entra + 1)) <= larghezza) ++entra;
        // At least one character is taken, so the loop always advances even when one character (or
        // the indent alone) is wider than the page.
        entra = std::max<qsizetype>(entra, 1);
        // The search runs backward from position entra, so a blank just past the part that fits
        // counts: with resto "ab cd" and entra 2, taglio is 2 and the piece is "ab".
        qsizetype taglio = resto.lastIndexOf(QLatin1Char(' '), entra);
        // With no usable blank (none, one at 0, or only blanks before it) the cut is hard at
        // entra, so no piece is blank.
        if (taglio <= 0 || resto.left(taglio).trimmed().isEmpty()) taglio = entra;
        pezzi << testa + resto.left(taglio);
        resto = resto.mid(taglio);
        while (resto.startsWith(QLatin1Char(' '))) resto.remove(0, 1);
        prima = false;
    }
    return pezzi;
}
}  // namespace

void ImpostaPagina(QPagedPaintDevice& dispositivo) {
    dispositivo.setPageMargins(QMarginsF(kMarginePaginaMm, kMarginePaginaMm, kMarginePaginaMm, kMarginePaginaMm),
                               QPageLayout::Millimeter);
}

bool DisegnaDocumento(const DocumentoStampa& documento, QPagedPaintDevice& dispositivo, int risoluzione) {
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    // E.g. the 600 dpi PDF gives 600/1440 ≈ 0.417 device pixels per twip.
    const double scala = static_cast<double>(risoluzione) / kTwipsPerPollice;
    p.scale(scala, scala);
    QFont carattere(QStringLiteral("Liberation Mono"));
    carattere.setStyleHint(QFont::TypeWriter);
    // Pixel size in the scaled painter is twips: 200 twips is 10 points.
    carattere.setPixelSize(kAltezzaCarattere);
    p.setFont(carattere);
    p.setPen(QPen(Qt::black, 10));
    // 240 twips between lines, i.e. six lines per inch.
    const int interlinea = kAltezzaCarattere * 6 / 5;
    // The printable rectangle inside the margins, turned from device pixels into twips; on the A4
    // PDF the 267 mm height is about 15137 twips, room for 63 lines.
    const QRect area = dispositivo.pageLayout().paintRectPixels(risoluzione);
    const int altezzaPagina = static_cast<int>(area.height() / scala);
    const double larghezzaPagina = area.width() / scala;
    // The font is sized in the drawing's own units (twips), and so are its metrics.
    const QFontMetricsF metrica(carattere, &dispositivo);

    bool primaPagina = true;
    for (const PaginaStampa& pagina : documento.Pagine()) {
        // The first page is open once painting begins; newPage is only needed between pages.
        if (!primaPagina) dispositivo.newPage();
        primaPagina = false;
        // y only tracks Riga lines; placed elements neither read nor move it.
        int y = 0;
        for (const ElementoStampa& e : pagina.elementi) {
            switch (e.tipo) {
                case ElementoStampa::Tipo::Riga: {
                    const QString testo = SenzaControlli(e.testo);
                    // A line that only held printer control takes no room on paper.
                    if (testo.isEmpty() && !e.testo.empty()) break;
                    for (const QString& pezzo : PezziDellaRiga(testo, metrica, larghezzaPagina)) {
                        // A page with more lines than fit continues on extra sheets, restarting at
                        // the top.
                        if (y + interlinea > altezzaPagina) {
                            dispositivo.newPage();
                            y = 0;
                        }
                        // drawText takes the baseline, so adding one character height puts the
                        // line's top near y.
                        p.drawText(QPointF(0, y + kAltezzaCarattere), pezzo);
                        y += interlinea;
                    }
                    break;
                }
                case ElementoStampa::Tipo::Testo:
                    // Placed text is neither wrapped nor checked against the page, and leaves y
                    // unchanged.
                    p.drawText(QPointF(e.x, e.y + kAltezzaCarattere), SenzaControlli(e.testo));
                    break;
                case ElementoStampa::Tipo::Rettangolo:
                    // normalized lets the two corners come in either order.
                    p.drawRect(QRectF(QPointF(e.x, e.y), QPointF(e.x2, e.y2)).normalized());
                    break;
                case ElementoStampa::Tipo::Immagine: {
                    QImage immagine;
                    // An Immagine element carries PNG bytes in testo; bytes that do not decode
                    // draw nothing.
                    if (!immagine.loadFromData(reinterpret_cast<const uchar*>(e.testo.data()),
                                               static_cast<int>(e.testo.size()), "PNG"))
                        break;
                    const QRectF riquadro = QRectF(QPointF(e.x, e.y), QPointF(e.x2, e.y2)).normalized();
                    // Fits the picture in the box keeping its proportions: a 200×100 picture in a
                    // 1000×1000 box becomes 1000×500, drawn from the top-left corner.
                    QSizeF misura = QSizeF(immagine.size()).scaled(riquadro.size(), Qt::KeepAspectRatio);
                    p.drawImage(QRectF(riquadro.topLeft(), misura), immagine);
                    break;
                }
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
    ImpostaPagina(pdf);
    pdf.setResolution(600);
    return DisegnaDocumento(documento, pdf, pdf.resolution());
}

std::optional<std::filesystem::path> StampanteQt::ChiediFilePdf(const std::string& motivo) {
    // Answering no returns nothing, which OffriPdf turns into Annullato.
    if (!dialoghi_.ChiediSiNo(motivo + "\n\nVuoi salvare la stampa in un file PDF ?", "ATTENZIONE !!!",
                              IconaMessaggio::Attenzione))
        return std::nullopt;
    return dialoghi_.SalvaFile("Salva la stampa in PDF", "Documenti PDF (*.pdf)", "stampa.pdf");
}

EsitoStampa StampanteQt::ScriviPdf(const DocumentoStampa& documento, const std::filesystem::path& file) {
    if (!SalvaDocumentoPdf(documento, QString::fromStdString(file.string()))) {
        dialoghi_.Messaggio("IMPOSSIBILE SCRIVERE IL FILE PDF !!!", "ATTENZIONE !!!", IconaMessaggio::Errore);
        return EsitoStampa::Errore;
    }
    return EsitoStampa::SalvatoPdf;
}

EsitoStampa StampanteQt::OffriPdf(const DocumentoStampa& documento, const std::string& motivo) {
    const auto file = ChiediFilePdf(motivo);
    return file ? ScriviPdf(documento, *file) : EsitoStampa::Annullato;
}

EsitoStampa StampanteQt::Disegna(const DocumentoStampa& documento, QPrinter& stampante) {
    stampante.setDocName(Q(documento.Titolo()));
    ImpostaPagina(stampante);
    // Both a failed drawing and a printer in error state fall back to asking for a PDF, so the
    // result can also be SalvatoPdf, Annullato or Errore.
    if (!DisegnaDocumento(documento, stampante, stampante.resolution()) || stampante.printerState() == QPrinter::Error)
        return OffriPdf(documento, "LA STAMPANTE NON RISPONDE !!!");
    return EsitoStampa::Stampato;
}

StampanteQt::StampanteQt(Dialoghi& dialoghi) : dialoghi_(dialoghi) {}

StampanteQt::~StampanteQt() = default;

void StampanteQt::IniziaSerie() {
    inSerie_ = true;
    // Pages and file of a run never closed are discarded here.
    raccolta_.reset();
    pdfSerie_.clear();
}

EsitoStampa StampanteQt::ChiudiSerie() {
    inSerie_ = false;
    // Nothing gathered means each document already went to the printer as it came.
    if (!raccolta_) return EsitoStampa::Stampato;
    // Moved out and reset before writing, so a later Stampa starts fresh instead of appending.
    const DocumentoStampa documento = std::move(*raccolta_);
    raccolta_.reset();
    if (!pdfSerie_.empty()) return ScriviPdf(documento, pdfSerie_);
    // A run gathered for a printer's output file goes to the printer chosen in the setup dialog;
    // without one the result is Errore.
    return scelta_ ? Disegna(documento, *scelta_) : EsitoStampa::Errore;
}

EsitoStampa StampanteQt::Stampa(const DocumentoStampa& documento) {
    // A run already gathering for a file: this document's pages join it.
    if (raccolta_) {
        raccolta_->Accoda(documento);
        return pdfSerie_.empty() ? EsitoStampa::Stampato : EsitoStampa::SalvatoPdf;
    }
    std::unique_ptr<QPrinter> predefinita;
    // The printer chosen in the setup dialog wins; the default printer is looked up only without
    // one.
    QPrinter* stampante = scelta_.get();
    if (!stampante) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            if (!inSerie_) return OffriPdf(documento, "NESSUNA STAMPANTE DISPONIBILE !!!");
            // One question and one file for the whole run.
            const auto file = ChiediFilePdf("NESSUNA STAMPANTE DISPONIBILE !!!");
            if (!file) return EsitoStampa::Annullato;
            // Later documents of the run join raccolta_ at the top of this method without asking
            // again.
            pdfSerie_ = *file;
            raccolta_.emplace(documento.Titolo());
            raccolta_->Accoda(documento);
            return EsitoStampa::SalvatoPdf;
        }
        // predefinita owns the default printer only for this call.
        predefinita = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        stampante = predefinita.get();
    }
    // Printing to a file: each document would replace the one before, so a run becomes one file.
    if (inSerie_ && !stampante->outputFileName().isEmpty()) {
        raccolta_.emplace(documento.Titolo());
        raccolta_->Accoda(documento);
        return EsitoStampa::Stampato;
    }
    return Disegna(documento, *stampante);
}

void StampanteQt::ImpostaStampante() {
    // A fresh printer seeded with the previous choice, so the dialog opens on it; the old choice
    // stays if the dialog is cancelled.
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
    // Only name and page layout are copied, not the output file, so previewing never writes one.
    QPrinter stampante(QPrinter::HighResolution);
    if (scelta_) {
        stampante.setPrinterName(scelta_->printerName());
        stampante.setPageLayout(scelta_->pageLayout());
    }
    // The page the preview shows starts where paper and PDF start.
    ImpostaPagina(stampante);
    QPrintPreviewDialog anteprima(&stampante, QApplication::activeWindow());
    anteprima.setObjectName(QStringLiteral("AnteprimaStampa"));
    anteprima.setWindowTitle(QStringLiteral("Anteprima - ") + Q(documento.Titolo()));
    // The dialog asks for the drawing each time it refreshes; documento is captured by reference,
    // which holds because exec runs inside this call.
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                     [&documento](QPrinter* p) { DisegnaDocumento(documento, *p, p->resolution()); });
    // The preview is for looking only: slips go out through the commands that ask for each one.
    for (QAction* azione : anteprima.findChildren<QAction*>()) {
        // Mnemonic ampersands are removed before comparing, and both the English and the Italian
        // label are matched.
        const QString testo = azione->text().remove(QLatin1Char('&'));
        if (testo == QStringLiteral("Print") || testo == QStringLiteral("Stampa")) azione->setVisible(false);
    }
    anteprima.resize(900, 760);
    anteprima.exec();
}

}  // namespace numerello
