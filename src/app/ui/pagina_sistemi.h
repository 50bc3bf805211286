#pragma once
// Page SISTEMI: the doors to the systems window and to the systems library.
#include <QPushButton>

#include "app/ui/pagina.h"

namespace numerello {

class PaginaSistemi : public Pagina {
    Q_OBJECT
public:
    explicit PaginaSistemi(AmbienteFinestra& ambiente, QWidget* parent = nullptr);

signals:
    void apriSistemi();
    void apriArchivio();
};

}  // namespace numerello
