#pragma once
#include "app/ui/pagina.h"

namespace numerello {

class PaginaEstrazioni : public Pagina {
    Q_OBJECT
public:
    explicit PaginaEstrazioni(AmbienteFinestra& ambiente, QWidget* parent = nullptr);
};

}  // namespace numerello
