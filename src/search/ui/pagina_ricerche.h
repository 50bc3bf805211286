#pragma once
#include "app/ui/pagina.h"

namespace numerello {

class PaginaRicerche : public Pagina {
    Q_OBJECT
public:
    explicit PaginaRicerche(AmbienteFinestra& ambiente, QWidget* parent = nullptr);
};

}  // namespace numerello
