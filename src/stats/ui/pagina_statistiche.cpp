#include "stats/ui/pagina_statistiche.h"

namespace numerello {

PaginaStatistiche::PaginaStatistiche(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(2, ambiente, parent) {}

}  // namespace numerello
