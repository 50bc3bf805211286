#pragma once
// Maintenance import of an older text archive (archivio.txt in the program folder), listed newest
// first, one record per value: its first value becomes record 1428, the next 1427, and so on down to
// record 1; values beyond the 1428th are not written.
#include <filesystem>
#include <string>
#include <vector>

#include "archive/archivio_estrazioni.h"
#include "common/dialoghi.h"

namespace numerello {

constexpr long kPrimoRecordImportato = 1428;

struct EsitoImportazione {
    EsitoArchivio esito = EsitoArchivio::Ok;
    bool fileMancante = false;   // archivio.txt is not there
    long recordScritti = 0;
    long valoriIgnorati = 0;     // values past record 1
    bool rinuncia = false;       // the user kept a tail the archive ends with: nothing more to say
    std::string dettaglio;       // a damaged archive: the message that says where the damage is
};

// Splits a text as a sequential reader of values does: values end at a comma or a line end (CR LF,
// LF or CR alone), leading blanks are skipped, and a value in double quotes is taken without them
// (commas inside included).
std::vector<std::string> ValoriTesto(const std::string& testo);

// The import is all or nothing: a damaged archive is refused as the save refuses it, and the new
// archive is written to a temporary file that replaces the old one only once it is whole, so a
// failed write (a full disk) leaves the archive exactly as it was.
EsitoImportazione ImportaArchivioTesto(const std::filesystem::path& cartellaProgramma);

// The command: as above, after offering to cut a tail the archive ends with, as the save does.
EsitoImportazione ImportaArchivioTesto(const std::filesystem::path& cartellaProgramma, Dialoghi& dialoghi);

// The Italian message for a failed import.
std::string MessaggioImportazione(const EsitoImportazione& esito);

}  // namespace numerello
