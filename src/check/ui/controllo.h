#pragma once
// The win check window: the current system against the current draw. The counts stay until RESET or
// until the window closes; every check adds its winning lines below those of the checks before it.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "common/contesto.h"
#include "common/ui/navigatore.h"

namespace numerello {

class Controllo : public QDialog {
    Q_OBJECT
public:
    Controllo(Contesto& contesto, Navigatore& navigatore, QWidget* parent = nullptr);

    // The count labels in the order Tre, Quattro, Cinque, Cinque + 1, Sei.
    QLabel* Conteggio(int i) const { return conteggi_[static_cast<size_t>(i)]; }
    QListWidget* Lista() const { return lista_; }
    // The checked draw (date and numbers) and the outcome of the last check.
    QLabel* EstrazioneControllata() const { return estrazione_; }
    QLabel* Esito() const { return esito_; }

private:
    void Controlla();
    void Stampa();
    void Azzera();

    Contesto& contesto_;
    std::array<QLabel*, 5> conteggi_{};
    QListWidget* lista_;
    QLabel* estrazione_ = nullptr;
    QLabel* esito_ = nullptr;
};

}  // namespace numerello
