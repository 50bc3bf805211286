#include "search/ui/pagina_ricerche.h"

namespace numerello {

PaginaRicerche::PaginaRicerche(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(1, ambiente, parent) {}

}  // namespace numerello
