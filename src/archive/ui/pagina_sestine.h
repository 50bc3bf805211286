#pragma once
#include "app/ui/pagina.h"

namespace numerello {

class PaginaSestine : public Pagina {
    Q_OBJECT
public:
    explicit PaginaSestine(AmbienteFinestra& ambiente, QWidget* parent = nullptr);
};

}  // namespace numerello
