#pragma once
// The save of the draw being entered: as a new last record, or over the record of the same date
// when the user agrees.
#include <string>

#include "archive/archivio_estrazioni.h"
#include "common/dialoghi.h"
#include "common/stato_programma.h"

namespace numerello {

// How far back the save looks for the same date.
constexpr long kRecordControllati = 105;

struct EsitoSalvataggio {
    enum class Tipo { Aggiunta, Sovrascrittura, Rifiutato };
    Tipo tipo = Tipo::Rifiutato;
    long record = 0;  // the record written: the browsers move there
    long totale = 0;  // records in the archive after the save
    EsitoArchivio esito = EsitoArchivio::Ok;
    bool Riuscito() const { return tipo != Tipo::Rifiutato; }
};

// Before a write into the archive. A file of whole records is ready as it is. When the length is
// not a multiple of 25 and the excess is only a tail shorter than a record, the user is asked
// whether to cut it (the records stay as they are); any other damage is refused. The archive is
// closed while the question waits.
struct ArchivioPronto {
    EsitoArchivio esito = EsitoArchivio::Ok;
    bool rinuncia = false;  // the user kept the tail: the write is off, nothing more to say
    std::string contenuto;  // the bytes of the file once ready
};
ArchivioPronto PreparaArchivio(const std::filesystem::path& cartellaProgramma, Dialoghi& dialoghi);

// Saves positions 1..8 of the current draw under the date typed in the date box (UTF-8).
// The date is fitted to nine bytes and becomes the current draw's date. A date already among the
// newest 105 records asks whether to replace it, once for each match; the last answer decides.
// Every question is asked with the archive closed; the file is then opened again, and written only
// when it still holds the bytes the questions were about. Exactly one 25-byte record is written;
// on any failure the user is told why, nothing is written and the current draw keeps the numbers
// so that the save can be tried again.
EsitoSalvataggio SalvaEstrazione(StatoProgramma& stato, const std::string& dataUtf8, Dialoghi& dialoghi);

}  // namespace numerello
