#include "app/ui/navigatore_programma.h"

#include <QWidget>
#include <utility>

#include "app/ui/setup.h"
#include "check/ui/controllo.h"
#include "check/ui/storico.h"
#include "check/ui/presenti.h"
#include "library/ui/archivio.h"
#include "slips/ui/schedine.h"
#include "systems/ui/sistemi.h"
#include "systems/ui/verifica.h"

namespace numerello {

namespace {

// Each window is built when asked for, shown modally and centred over the window that asked, and
// lives while it is shown.
template <typename Finestra, typename... Argomenti>
void MostraModale(Contesto& contesto, Navigatore& navigatore, QWidget* genitore, Argomenti&&... argomenti) {
    Finestra finestra(contesto, navigatore, std::forward<Argomenti>(argomenti)..., genitore);
    CentraSulloSchermo(&finestra);
    finestra.exec();
}

}  // namespace

void NavigatoreProgramma::ApriSistemi(QWidget* genitore) { MostraModale<Sistemi>(contesto_, *this, genitore); }

void NavigatoreProgramma::ApriArchivio(QWidget* genitore) { MostraModale<Archivio>(contesto_, *this, genitore); }

void NavigatoreProgramma::ApriPresenti(QWidget* genitore, bool modoPrevisione) {
    // Forecast mode lasts as long as the window.
    contesto_.stato.ModoPrevisione = modoPrevisione;
    MostraModale<Presenti>(contesto_, *this, genitore);
    contesto_.stato.ModoPrevisione = false;
}

void NavigatoreProgramma::ApriControllo(QWidget* genitore) { MostraModale<Controllo>(contesto_, *this, genitore); }

void NavigatoreProgramma::ApriSchedine(QWidget* genitore, ColonneGriglia colonne) {
    MostraModale<Schedine>(contesto_, *this, genitore, std::move(colonne));
}

void NavigatoreProgramma::ApriVerifica(QWidget* genitore) { MostraModale<Verifica>(contesto_, *this, genitore); }

void NavigatoreProgramma::ApriStorico(QWidget* genitore) { MostraModale<Storico>(contesto_, *this, genitore); }

}  // namespace numerello
