#pragma once
// How the current system would have done over a range of the archive: the five counts of every draw,
// their totals and the draws that paid five or better, printable and copyable.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "check/storico_sistema.h"
#include "common/contesto.h"
#include "common/ui/griglia.h"
#include "common/ui/navigatore.h"
#include "stats/ui/barra_finestra.h"

namespace numerello {

class Storico : public QDialog {
    Q_OBJECT
public:
    // Opens on the whole archive and checks the system at once when there is one.
    Storico(Contesto& contesto, Navigatore& navigatore, QWidget* parent = nullptr);

    BarraFinestra* Dal() const { return dal_; }
    BarraFinestra* Al() const { return al_; }
    QLabel* Totale(int i) const { return totali_[static_cast<size_t>(i)]; }
    QLabel* Vincenti() const { return vincenti_; }
    // The 2s, the cost per draw and the money spent over the range, under the big wins.
    QLabel* DueESpesa() const { return dueESpesa_; }
    Griglia* Tabella() const { return tabella_; }
    QListWidget* Maggiori() const { return maggiori_; }

private:
    void Calcola();
    void Mostra();
    void Stampa();
    void Copia();

    Contesto& contesto_;
    QLabel* sistema_;
    BarraFinestra* dal_;
    BarraFinestra* al_;
    std::array<QLabel*, 5> totali_{};
    QLabel* vincenti_;
    QLabel* dueESpesa_ = nullptr;
    Griglia* tabella_;
    QListWidget* maggiori_;
    RisultatoStorico risultato_;
};

}  // namespace numerello
