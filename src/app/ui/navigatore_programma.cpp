#include "app/ui/navigatore_programma.h"

#include <QWidget>

#include "app/ui/setup.h"
#include "slips/ui/schedine.h"
#include "systems/ui/verifica.h"

namespace numerello {

// Each window is built when asked for and lives while it is shown.

void NavigatoreProgramma::ApriSistemi(QWidget* genitore) { (void)genitore; }

void NavigatoreProgramma::ApriArchivio(QWidget* genitore) { (void)genitore; }

void NavigatoreProgramma::ApriPresenti(QWidget* genitore, bool modoPrevisione) {
    (void)genitore;
    (void)modoPrevisione;
}

void NavigatoreProgramma::ApriControllo(QWidget* genitore) { (void)genitore; }

void NavigatoreProgramma::ApriSchedine(QWidget* genitore, ColonneGriglia colonne) {
    Schedine finestra(contesto_, *this, std::move(colonne), genitore);
    CentraSulloSchermo(&finestra);
    finestra.exec();
}

void NavigatoreProgramma::ApriVerifica(QWidget* genitore) {
    Verifica finestra(contesto_, *this, genitore);
    CentraSulloSchermo(&finestra);
    finestra.exec();
}

void NavigatoreProgramma::ApriStorico(QWidget* genitore) { (void)genitore; }

}  // namespace numerello
