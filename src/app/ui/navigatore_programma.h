#pragma once
// The program's own navigator: the one place that knows every window of the systems half and
// opens it modally, centred, over the window that asked.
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

private:
    Contesto& contesto_;
};

}  // namespace numerello
