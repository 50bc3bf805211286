#pragma once
// The real printer: documents go to the default printer in a fixed-pitch font, a new page starting
// when one is full and a line too long for the page going on the next line; printer control
// sequences are not drawn. With no printer the user is told so and may
// save the document as PDF instead.
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "common/dialoghi.h"
#include "common/documento_stampa.h"

class QPagedPaintDevice;
class QPrinter;

namespace numerello {

// Every page the program draws, on paper, in a PDF or in the preview, starts 15 mm in from the
// paper's top-left corner, so that what lines up on the preview lines up on paper.
constexpr double kMarginePaginaMm = 15;
void ImpostaPagina(QPagedPaintDevice& dispositivo);

// Draws a document on any paged device (printer or PDF writer); false when painting fails.
bool DisegnaDocumento(const DocumentoStampa& documento, QPagedPaintDevice& dispositivo, int risoluzione);
// Writes a document as a PDF file.
bool SalvaDocumentoPdf(const DocumentoStampa& documento, const QString& file);

class StampanteQt : public Stampante {
public:
    explicit StampanteQt(Dialoghi& dialoghi);
    ~StampanteQt() override;
    EsitoStampa Stampa(const DocumentoStampa& documento) override;
    void IniziaSerie() override;
    EsitoStampa ChiudiSerie() override;
    // The printer dialog of the system; an accepted choice takes every following document.
    void ImpostaStampante() override;
    // The print preview over the same drawing; printing stays with the program's own commands.
    void Anteprima(const DocumentoStampa& documento) override;

private:
    EsitoStampa OffriPdf(const DocumentoStampa& documento, const std::string& motivo);
    // The PDF file the user names instead of a missing printer, or nothing when refused.
    std::optional<std::filesystem::path> ChiediFilePdf(const std::string& motivo);
    EsitoStampa ScriviPdf(const DocumentoStampa& documento, const std::filesystem::path& file);
    EsitoStampa Disegna(const DocumentoStampa& documento, QPrinter& stampante);
    Dialoghi& dialoghi_;
    std::unique_ptr<QPrinter> scelta_;  // the printer chosen in the setup dialog, if any

    // The run being gathered for one file: its pages so far and where they go (a PDF file, or the
    // chosen printer's own output file when the path is empty).
    bool inSerie_ = false;
    std::optional<DocumentoStampa> raccolta_;
    std::filesystem::path pdfSerie_;
};

}  // namespace numerello
