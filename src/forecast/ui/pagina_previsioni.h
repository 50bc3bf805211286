#pragma once
// Page PREVISIONI: the draw the forecast starts from, the count of numbers, the hits list.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <vector>

#include "common/ui/pagina.h"
#include "stats/ui/barra_finestra.h"

namespace numerello {

class PaginaPrevisioni : public Pagina {
    Q_OBJECT
public:
    explicit PaginaPrevisioni(AmbienteFinestra& ambiente, QWidget* parent = nullptr);
    void Carica(long totale) override;
    BarraFinestra* HScroll5() const { return hscroll5_; }

private:
    void Previsione();
    void Stampa();
    void Ridotti();
    void Sistemi();
    void Esci();
    void ApriSistema(int riga);
    void MostraElenco(bool sistemi);

    BarraFinestra* hscroll5_;
    QLabel* label55_;
    QLabel* titoloElenco_;
    QLabel* colonneUscite_;
    QListWidget* list3_;
    QListWidget* list6_;
    QLabel* previsione_;
    QLabel* perCaso_ = nullptr;  // the hits found beside what chance alone gives
    QLineEdit* numeri_;
    QPushButton* esci_;
    QPushButton* ridotti_;
    // The index line of each line of the library list.
    std::vector<std::string> nomiSistemi_;
};

}  // namespace numerello
