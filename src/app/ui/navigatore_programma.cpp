#include "app/ui/navigatore_programma.h"

#include <QWidget>

#include "app/ui/setup.h"
#include "check/ui/controllo.h"
#include "check/ui/storico.h"
#include "check/ui/presenti.h"
#include "library/ui/archivio.h"
#include "slips/ui/schedine.h"
#include "systems/ui/sistemi.h"
#include "systems/ui/verifica.h"

namespace numerello {

// Each window is built when asked for and lives while it is shown.

void NavigatoreProgramma::ApriSistemi(QWidget* genitore) {
    Sistemi finestra(contesto_, *this, genitore);
    CentraSulloSchermo(&finestra);
    finestra.exec();
}

void NavigatoreProgramma::ApriArchivio(QWidget* genitore) {
    Archivio finestra(contesto_, *this, genitore);
    CentraSulloSchermo(&finestra);
    finestra.exec();
}

void NavigatoreProgramma::ApriPresenti(QWidget* genitore, bool modoPrevisione) {
    // Forecast mode lasts as long as the window.
    contesto_.stato.ModoPrevisione = modoPrevisione;
    Presenti finestra(contesto_, *this, genitore);
    CentraSulloSchermo(&finestra);
    finestra.exec();
    contesto_.stato.ModoPrevisione = false;
}

void NavigatoreProgramma::ApriControllo(QWidget* genitore) {
    Controllo finestra(contesto_, *this, genitore);
    CentraSulloSchermo(&finestra);
    finestra.exec();
}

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

void NavigatoreProgramma::ApriStorico(QWidget* genitore) {
    Storico finestra(contesto_, *this, genitore);
    CentraSulloSchermo(&finestra);
    finestra.exec();
}

}  // namespace numerello
