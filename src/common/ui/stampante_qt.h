#pragma once
// The real printer: documents go to the default printer in a fixed-pitch font, a new page starting
// when one is full; control characters are not drawn. With no printer the user is told so and may
// save the document as PDF instead.
#include <QString>
#include <filesystem>
#include <memory>

#include "common/dialoghi.h"
#include "common/documento_stampa.h"

class QPagedPaintDevice;
class QPrinter;

namespace numerello {

// Draws a document on any paged device (printer or PDF writer); false when painting fails.
bool DisegnaDocumento(const DocumentoStampa& documento, QPagedPaintDevice& dispositivo, int risoluzione);
// Writes a document as a PDF file.
bool SalvaDocumentoPdf(const DocumentoStampa& documento, const QString& file);

class StampanteQt : public Stampante {
public:
    explicit StampanteQt(Dialoghi& dialoghi);
    ~StampanteQt() override;
    EsitoStampa Stampa(const DocumentoStampa& documento) override;
    // The printer dialog of the system; an accepted choice takes every following document.
    void ImpostaStampante() override;
    // The print preview over the same drawing; printing stays with the program's own commands.
    void Anteprima(const DocumentoStampa& documento) override;

private:
    EsitoStampa OffriPdf(const DocumentoStampa& documento, const std::string& motivo);
    Dialoghi& dialoghi_;
    std::unique_ptr<QPrinter> scelta_;  // the printer chosen in the setup dialog, if any
};

}  // namespace numerello
