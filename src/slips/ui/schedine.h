#pragma once
// The slip window: the layout of the slips (kept in sistena/valori.tab), the range of columns to
// print, and the commands that print the slips, the test sheet, or show them on screen first.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "common/contesto.h"
#include "common/ui/navigatore.h"
#include "slips/schedina.h"
#include "slips/valori_tab.h"

namespace numerello {

class Schedine : public QDialog {
    Q_OBJECT
public:
    // colonne: the opener's grid columns, or nothing to print the current system.
    Schedine(Contesto& contesto, Navigatore& navigatore, ColonneGriglia colonne, QWidget* parent = nullptr);

    QLineEdit* Casella(CampoValori campo) const { return valori_[static_cast<size_t>(campo)]; }
    QLineEdit* InizioSchedina() const { return inizio_; }
    QLineEdit* FineSchedina() const { return fine_; }

private:
    // Reads the layout file into the boxes; apertura: the window is opening (boxes still empty).
    void Carica(bool apertura);
    void Salva();
    void Test();
    void Stampa();
    void Stampante();
    void Anteprima();
    void MostraValori(const TestiValori& testi);
    TestiValori LeggiValori() const;
    ColonneSistema Colonne() const;
    IntervalloSchedine Intervallo(const ColonneSistema& colonne) const;

    Contesto& contesto_;
    ColonneGriglia colonne_;
    std::array<QLineEdit*, kRigheValori> valori_{};
    QLineEdit* inizio_ = nullptr;
    QLineEdit* fine_ = nullptr;
    QRadioButton* continua_ = nullptr;
    QRadioButton* aRichiesta_ = nullptr;
    QPushButton* stampa_ = nullptr;
};

}  // namespace numerello
