#pragma once
// The window Verifica: what the current system really guarantees (the exact table over every way
// the winners can fall among its numbers, and the plain statement), the cases it leaves
// uncovered for a guarantee, the exact odds per draw and the coverage table, and OTTIMIZZA, which
// looks for a smaller system with a chosen guarantee and makes it the current system.
#include <QDialog>
#include <optional>

#include "common/contesto.h"
#include "common/ui/navigatore.h"
#include "systems/garanzia.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace numerello {

class Verifica : public QDialog {
    Q_OBJECT
public:
    Verifica(Contesto& contesto, Navigatore& navigatore, QWidget* parent = nullptr);

    // The table of the current system again (after it changed); false when stopped.
    bool Calcola();
    // The uncovered sets for the guarantee chosen in the SCOPERTI boxes.
    void CercaScoperti();
    // OTTIMIZZA with the guarantee and time chosen in its boxes.
    void Ottimizza();
    // The current system into the library as a matrix over its numbers.
    void SalvaInLibreria();
    // The current system into a developed-system file the player picks.
    void SalvaFile();

    const std::optional<TabellaGaranzia>& Tabella() const { return tabella_; }

private:
    void MostraSistema();
    void MostraTabella();
    // The column of the odds per draw (from the table, which counts the Jolly) and of the coverage
    // table for the chosen count of winners.
    QWidget* CreaColonnaQuote();
    void MostraQuote();
    void MostraCopertura();

public:
    // The coverage table for the winners chosen in its box; false when stopped.
    bool CalcolaCopertura();

private:

    Contesto& contesto_;
    Navigatore& navigatore_;
    std::optional<TabellaGaranzia> tabella_;
    QString origine_;
    QLabel* intestazione_;
    QLabel* enunciato_;
    QTableWidget* griglia_;
    QListWidget* colonne_;
    QSpinBox* puntiScoperti_;
    QSpinBox* vincentiScoperti_;
    QListWidget* scoperti_;
    QSpinBox* puntiOttimizza_;
    QSpinBox* vincentiOttimizza_;
    QSpinBox* secondi_;
    QLabel* esitoOttimizza_;
    QPushButton* libreria_;
    QPushButton* salva_;
    QLabel* quote_ = nullptr;
    QSpinBox* vincentiCopertura_ = nullptr;
    QLabel* titoloCopertura_ = nullptr;
    QTableWidget* copertura_ = nullptr;
};

}  // namespace numerello
