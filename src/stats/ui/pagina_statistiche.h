#pragma once
#include "app/ui/pagina.h"

namespace numerello {

class PaginaStatistiche : public Pagina {
    Q_OBJECT
public:
    explicit PaginaStatistiche(AmbienteFinestra& ambiente, QWidget* parent = nullptr);
};

}  // namespace numerello
