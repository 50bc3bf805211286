#pragma once
// Page COMBINAZIONI: how many terni, quaterne, cinquine and sestine 1 to 90 numbers make.
#include "common/ui/pagina.h"

namespace numerello {

class Griglia;

class PaginaCombinazioni : public Pagina {
    Q_OBJECT
public:
    explicit PaginaCombinazioni(AmbienteFinestra& ambiente, QWidget* parent = nullptr);
    void Mostrata() override;
    Griglia* Grid1() const { return griglia_; }

private:
    void RiempiJolly(int riga);
    Griglia* griglia_;
};

}  // namespace numerello
