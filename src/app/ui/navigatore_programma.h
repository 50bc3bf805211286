#pragma once
// The program's own navigator: the one place that knows every window of the systems half and
// opens it modally, centred, over the window that asked.
#include <filesystem>

#include "common/contesto.h"
#include "common/ui/navigatore.h"

namespace numerello {

class NavigatoreProgramma : public Navigatore {
public:
    explicit NavigatoreProgramma(Contesto& contesto) : contesto_(contesto) {}

    void ApriSistemi(QWidget* genitore) override;
    void ApriArchivio(QWidget* genitore) override;
    void ApriPresenti(QWidget* genitore, bool modoPrevisione) override;
    void ApriControllo(QWidget* genitore) override;
    void ApriSchedine(QWidget* genitore, ColonneGriglia colonne) override;
    void ApriVerifica(QWidget* genitore) override;
    void ApriStorico(QWidget* genitore) override;

    // A file given on the command line or handed over by a second start: a developed system opens
    // in Sistemi loaded as CARICA loads it, a library matrix opens the library on its quantity; a
    // file that does not read gives its message and nothing opens.
    void ApriFileDato(QWidget* genitore, const std::filesystem::path& file);

private:
    Contesto& contesto_;
};

}  // namespace numerello
