#pragma once
// The entry of a new draw, one number at a time: six numbers, the Jolly, the SuperStar.
#include <optional>

#include "common/stato_programma.h"

namespace numerello {

// Where the entry loop gets its numbers and shows them. The window asks the user; tests script it.
class FonteNumeri {
public:
    virtual ~FonteNumeri() = default;
    // Asks for the number of position p (1..8). The value typed, or nothing for "CANCEL" and for
    // the close box of the entry window.
    virtual std::optional<double> ChiediNumero(int posizione) = 0;
    // A value has been stored at position p of the current draw: the window shows it.
    virtual void MostraNumero(int posizione, int valore) = 0;
};

struct EsitoInserimento {
    int posizioniInserite = 0;  // positions 1..k were entered
    bool completa = false;      // all eight were entered, and only then stored
};

// True when a typed value can stand in a record: a whole number from 1 to 90.
bool NumeroAccettabile(double valore);

// Asks positions 1..8 in turn. A value that is not a whole number from 1 to 90 is asked again; among
// the six and the Jolly, a value equal to an earlier position is shown, then asked again until
// replaced (the SuperStar may repeat any of them). 0 (or nothing) ends the entry at once and leaves
// the current draw as it was; when all eight are in, they become its numbers.
EsitoInserimento InserisciEstrazione(EstrazioneCorrenteSlot& corrente, FonteNumeri& fonte);

}  // namespace numerello
