#pragma once
// What every window needs: the program-wide state and the services it talks through.
#include "common/suoni.h"
#include "common/dialoghi.h"
#include "common/documento_stampa.h"
#include "common/stato_programma.h"

namespace numerello {

struct Contesto {
    StatoProgramma& stato;
    Dialoghi& dialoghi;
    Stampante& stampante;
    Suoni& suoni;
};

}  // namespace numerello
