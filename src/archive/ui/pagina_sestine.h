#pragma once
// Page SESTINE: the archive browser (23 draws, stored or ascending order), the range of the archive
// printout and the copy of the selected cells.
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "common/ui/pagina.h"
#include "common/ui/pulsante_animato.h"
#include "common/ui/griglia.h"
#include "stats/ui/barra_finestra.h"

namespace numerello {

class PaginaSestine : public Pagina {
    Q_OBJECT
public:
    explicit PaginaSestine(AmbienteFinestra& ambiente, QWidget* parent = nullptr);

    void Carica(long totale) override;
    void Mostrata() override;

    // The browser follows a save: a new maximum (after an append) and the record to show.
    void MostraRecord(long massimo, long record);

    // For the archive printout.
    BarraFinestra* HScroll7() const { return hscroll7_; }
    BarraFinestra* HScroll6() const { return hscroll6_; }
    bool Crescente() const { return crescente_->isChecked(); }
    PulsanteAnimato* PulsanteStampa() const { return stampa_; }

    Griglia* Grid3() const { return grid3_; }
    QScrollBar* VScroll3() const { return vscroll3_; }

    // Copy command: the cells selected in the grid, tabs between cells, carriage returns between rows.
    void Copia();

private:
    void Aggiorna();
    void CambiaVista();

    Griglia* grid3_;
    QScrollBar* vscroll3_;
    QRadioButton* ruote_;
    QRadioButton* crescente_;
    QLabel* label4_;
    QLabel* label9_;
    BarraFinestra* hscroll7_;
    BarraFinestra* hscroll6_;
    PulsanteAnimato* stampa_;
    PulsanteAnimato* copia_;
};

}  // namespace numerello
