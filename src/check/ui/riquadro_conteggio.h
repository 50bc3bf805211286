#pragma once
// A count of the win check: a frame with its caption ("Tre", "Cinque + 1"...) around a bordered label
// showing a whole number in bold, centred, in the system's window colours.
#include <QGroupBox>
#include <QLabel>

namespace numerello {

// The frame at x, y with the given size (twips); the returned label shows "0".
QLabel* RiquadroConteggio(QWidget* genitore, const QString& titolo, const QString& nomeEtichetta, int x, int y,
                          int larghezza, int altezza);

// The five captions of the counts, in the order of ConteggiVincite.
inline const char* const kTitoliConteggi[5] = {"Tre", "Quattro", "Cinque", "Cinque + 1", "Sei"};

}  // namespace numerello
