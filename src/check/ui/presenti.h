#pragma once
// The system check window: a library matrix played with the player's numbers (or the forecast's),
// or a developed system from its file, shown and made the current system; from here the system
// goes to the win check, the slips, the guarantee check and the test over past draws.
#include <QDialog>

#include "common/ui/finestra_solo_esci.h"

#include "check/presenti.h"
#include "common/contesto.h"
#include "common/ui/navigatore.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QScrollBar;

namespace numerello {

class Presenti : public FinestraSoloEsci {
    Q_OBJECT
public:
    // In forecast mode (StatoProgramma::ModoPrevisione) the chosen matrix is loaded at once with
    // the forecast's numbers in play.
    Presenti(Contesto& contesto, Navigatore& navigatore, QWidget* parent = nullptr);

private:
    void Mostra();
    void CambiaEstrazione(int record);
    void Sistema();
    void Carica();
    void Salva();

    Contesto& contesto_;
    Navigatore& navigatore_;
    StatoPresenti presenti_;

    QLabel* intestazione_;
    QListWidget* lista_;
    QLabel* numeri_;
    QCheckBox* stampa_;
    QScrollBar* barra_;
    QLabel* data_;
    QLabel* costo_ = nullptr;  // the cost per draw of the current system
};

}  // namespace numerello
