#include "archive/ui/pagina_sestine.h"

namespace numerello {

PaginaSestine::PaginaSestine(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(0, ambiente, parent) {}

}  // namespace numerello
