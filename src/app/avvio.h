#pragma once
// What the start reads from the archive before the main window shows.
#include "archive/archivio_estrazioni.h"
#include "common/stato_programma.h"

namespace numerello {

struct EsitoAvvio {
    EsitoArchivio esito = EsitoArchivio::Ok;
    bool danneggiato = false;  // the file length is not a multiple of 25
    EsameArchivio esame;       // where the damage is, when the length is wrong
};

// The warning of the start about a damaged archive: a tail that the next save offers to cut, or
// records out of line and how to repair them.
std::string MessaggioDanno(const EsitoAvvio& avvio);

// Counts the draws into TotaleEstrazioni and passes the newest four (N down to N-3, none below
// record 1) through the current draw, which is left holding the fourth-newest, date included.
EsitoAvvio LeggiArchivioIniziale(StatoProgramma& stato);

}  // namespace numerello
