#include "app/ui/navigatore_programma.h"

#include <QWidget>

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
    (void)genitore;
    (void)colonne;
}

void NavigatoreProgramma::ApriVerifica(QWidget* genitore) { (void)genitore; }

void NavigatoreProgramma::ApriStorico(QWidget* genitore) { (void)genitore; }

}  // namespace numerello
