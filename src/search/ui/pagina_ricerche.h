#pragma once
// Page 1 of the main window: the number board, the search options, the result list and figures,
// the range bars, and the search, print and copy image buttons.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <array>

#include "common/ui/pagina.h"
#include "common/ui/pulsante_animato.h"
#include "search/ricerca.h"
#include "stats/ui/barra_finestra.h"

namespace numerello {

class PaginaRicerche : public Pagina {
    Q_OBJECT
public:
    explicit PaginaRicerche(AmbienteFinestra& ambiente, QWidget* parent = nullptr);

    void Carica(long totale) override;
    void Mostrata() override;
    void Attivata() override;

    // The commands of the three image buttons.
    void Cerca();
    void StampaRicercaCorrente();
    void Copia();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CostruisciTabellone();
    void CostruisciOpzioni();
    void CostruisciRisultati();
    void CostruisciPulsanti();
    void Alterna(int i);
    static void MostraNumero(QLabel* numero, bool scelto);
    CriteriRicerca LeggiCriteri();

    std::array<QLabel*, 90> numeri_{};
    std::array<QCheckBox*, 9> posizioni_{};  // Check2(1..8)
    std::array<QCheckBox*, 12> mesi_{};      // Check3(0..11)
    std::array<QRadioButton*, 6> sorti_{};   // Option1(0..5)
    QListWidget* lista_ = nullptr;           // List1(1)
    QLabel* ritardo_ = nullptr;              // Label20
    QLabel* ritardoMax_ = nullptr;           // Label21
    QLabel* frequenza_ = nullptr;            // Label22
    QLabel* etichettaDal_ = nullptr;         // Label32
    QLabel* etichettaAl_ = nullptr;          // Label33
    QLabel* settimane_ = nullptr;            // Label38
    QLabel* quote_ = nullptr;  // what chance alone gives, under the range
    BarraFinestra* hscroll2_ = nullptr;      // DAL
    BarraFinestra* hscroll1_ = nullptr;      // AL
    PulsanteAnimato* cerca_ = nullptr;
    PulsanteAnimato* stampante_ = nullptr;
    PulsanteAnimato* copia_ = nullptr;
};

}  // namespace numerello
