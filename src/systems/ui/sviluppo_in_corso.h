#pragma once
// A development runs off the window's thread. The window keeps painting; after half a second a
// dialog shows the columns created so far with "ANNULLA", which stops the development.
#include <QWidget>

#include "systems/sviluppo.h"

namespace numerello {

RisultatoSviluppo EseguiSviluppo(QWidget* finestra, const RichiestaSviluppo& richiesta);

}  // namespace numerello
