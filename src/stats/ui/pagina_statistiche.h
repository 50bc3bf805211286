#pragma once
// Page STATISTICHE: the four statistics over the range of draws chosen with the page's two bars
// and the positions chosen with its eight boxes, shown in the grid Grid2.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/ui/pagina.h"
#include "stats/statistiche.h"
#include "stats/ui/barra_finestra.h"
#include "stats/ui/grafici.h"

namespace numerello {

class Griglia;

class PaginaStatistiche : public Pagina {
    Q_OBJECT
  public:
    explicit PaginaStatistiche(AmbienteFinestra& ambiente, QWidget* parent = nullptr);

    void Carica(long totale) override;
    void Mostrata() override;

    Griglia* Grid2() const { return grid2_; }
    BarraFinestra* HScroll3() const { return hscroll3_; }
    BarraFinestra* HScroll4() const { return hscroll4_; }
    // The charts window while it is open.
    Grafici* FinestraGrafici() const { return grafici_; }

  private:
    void Esegui(Statistica statistica);
    PosizioniAttive LeggiPosizioni() const;
    void MostraTabella(const TabellaGriglia& tabella);
    void CostruisciPosizioni();
    void ApriGrafici();
    void SeguiGrafici();

    Griglia* grid2_;
    QLabel* titolo_;
    QLabel* label23_;
    QLabel* label30_;
    QLabel* label31_;
    BarraFinestra* hscroll3_;
    BarraFinestra* hscroll4_;
    std::array<QCheckBox*, 9> check3d3_{};
    Statistica mostrata_ = Statistica::Numeri;  // the statistic last run, what the charts draw
    QPointer<Grafici> grafici_;
};

}  // namespace numerello
