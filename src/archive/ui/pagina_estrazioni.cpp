#include "archive/ui/pagina_estrazioni.h"

namespace numerello {

PaginaEstrazioni::PaginaEstrazioni(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(6, ambiente, parent) {}

}  // namespace numerello
