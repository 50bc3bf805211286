#pragma once
// The start built on parts of the numbers: the plan of least columns (PianoParti), each part's
// system taken from the known ones or searched for a share of the time.
#include <functional>

#include "systems/ottimizza.h"

namespace numerello::ottimizza_interno {

// A "t se m" system on positions 1..v built on parts, or nothing when no split helps or time ran
// out first. `continua` is asked now and then; false stops the work.
ColonneSistema CostruisciSuParti(const RichiestaOttimizza& richiesta, double secondi,
                                 const std::function<bool()>& continua);

}  // namespace numerello::ottimizza_interno
