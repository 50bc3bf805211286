#pragma once
// Page SISTEMI: the doors to the systems window and to the systems library.
#include <QPushButton>

#include "common/ui/pagina.h"

namespace numerello {

class PaginaSistemi : public Pagina {
    Q_OBJECT
public:
    explicit PaginaSistemi(AmbienteFinestra& ambiente, QWidget* parent = nullptr);
};

}  // namespace numerello
