#pragma once
// The settings window: the three sound switches, the web address of AGGIORNA, the price of one
// column and the size the windows are drawn at (all kept in the program folder's impostazioni.txt,
// saved on ESCI; a new size takes effect at the next start). Not kept between openings: "ESCI"
// closes it for good, and the next opening builds it again, which ticks the boxes from the switches
// (and so starts the music again from the beginning when it is on).
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QPixmap>

#include "common/contesto.h"

namespace numerello {

class Setup : public QDialog {
    Q_OBJECT
public:
    explicit Setup(Contesto& contesto, QWidget* parent = nullptr);

    QCheckBox* Parlato() const { return parlato_; }
    QCheckBox* Musica() const { return musica_; }
    QCheckBox* Effetti() const { return effetti_; }
    QLineEdit* Indirizzo() const { return indirizzo_; }
    QComboBox* Dimensione() const { return dimensione_; }
    QLineEdit* Prezzo() const { return prezzo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Esci();
    void SalvaDimensioneScelta();

    Contesto& contesto_;
    QCheckBox* parlato_;
    QCheckBox* musica_;
    QCheckBox* effetti_;
    QLineEdit* indirizzo_;
    QComboBox* dimensione_;
    QLineEdit* prezzo_;
    QPixmap sfondo_;
};

// The gold "ESCI" button of the settings and help windows (place and size in twips).
QPushButton* PulsanteEsci(QWidget* genitore, int x, int y, int larghezza, int altezza);
// Centres a window on the screen it will appear on.
void CentraSulloSchermo(QWidget* finestra);

}  // namespace numerello
