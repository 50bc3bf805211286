#pragma once
// The save of the draw being entered: as a new last record, or over the record of the same date
// when the user agrees.
#include <optional>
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
// not a multiple of 25, the file is examined (EsaminaArchivio): only a leftover past sound records
// is offered for cutting, with its bytes shown; any other damage is refused, saying where it is.
// The archive is closed while the question waits.
struct ArchivioPronto {
    EsitoArchivio esito = EsitoArchivio::Ok;
    bool rinuncia = false;  // the user kept the tail: the write is off, nothing more to say
    std::string contenuto;  // the bytes of the file once ready
    std::string dettaglio;  // for a damaged file: the message that says where the damage is
};
ArchivioPronto PreparaArchivio(const std::filesystem::path& cartellaProgramma, Dialoghi& dialoghi);

// The date typed in the date box (UTF-8) as the nine bytes a record holds: blanks around it are
// dropped and letters put in capitals; nothing unless it is a real date in the archive's form
// (12DIC2026).
std::optional<std::string> DataDaSalvare(const std::string& dataUtf8);

// Why these cannot be saved as a draw, in Italian, naming each fault (the date that is not a date,
// the number that repeats or is missing); empty when they can.
std::string MotivoNonSalvabile(const std::string& dataUtf8, const NumeriEstrazione& numeri);

// Saves positions 1..8 of the current draw under the date typed in the date box (UTF-8).
// Nothing is saved unless the date is a real date in the archive's form and the numbers are a draw
// (MotivoNonSalvabile, told to the user). The date becomes the current draw's date. A date already among the
// newest 105 records asks whether to replace it, once for each match; the last answer decides.
// Every question is asked with the archive closed; the file is then opened again, and written only
// when it still holds the bytes the questions were about. Exactly one 25-byte record is written;
// on any failure the user is told why, nothing is written and the current draw keeps the numbers
// so that the save can be tried again.
EsitoSalvataggio SalvaEstrazione(StatoProgramma& stato, const std::string& dataUtf8, Dialoghi& dialoghi);

}  // namespace numerello
