#pragma once
// The settings window: the three sound switches.
#include <QCheckBox>
#include <QDialog>
#include <QPixmap>

#include "common/contesto.h"

namespace numerello {

class Setup : public QDialog {
    Q_OBJECT
public:
    Setup(Contesto& contesto, QWidget* parent = nullptr);

    QCheckBox* Parlato() const { return parlato_; }
    QCheckBox* Musica() const { return musica_; }
    QCheckBox* Effetti() const { return effetti_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Contesto& contesto_;
    QCheckBox* parlato_;
    QCheckBox* musica_;
    QCheckBox* effetti_;
    QPixmap sfondo_;
};

}  // namespace numerello
