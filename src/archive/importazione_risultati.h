#pragma once
// The import of a results file into the archive: the check of the archive, the one write, and the
// undo copy kept beside the archive (dati/estraz09.prec).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "archive/archivio_estrazioni.h"
#include "archive/piano_importazione.h"

namespace numerello {

// No results file is this large: a bigger one is not read.
constexpr std::uintmax_t kMassimoFileRisultati = 10u * 1024u * 1024u;

struct FileLetto {
    std::optional<std::string> byte;
    std::string errore;  // Italian, when there are no bytes
};
FileLetto LeggiFileDaImportare(const std::filesystem::path& file);

// For the command line, which never cuts or repairs: where the damage of an archive that is not sound
// is (EsaminaArchivio), and that the program offers the repair.
std::string MessaggioDannoRigaDiComando(const EsameArchivio& esame);

std::filesystem::path PercorsoCopiaPrecedente(const std::filesystem::path& cartellaProgramma);

struct EsitoScritturaImportazione {
    EsitoArchivio esito = EsitoArchivio::Ok;
    bool scritto = false;      // false also when the plan held nothing to write
    long totale = 0;           // records in the archive afterwards
    bool annullabile = false;  // the undo copy and its mark are in place
};

// Writes the archive once, as the plan makes it from the bytes it was made on: the old archive is
// kept first as dati/estraz09.prec, then the new one replaces it through a temporary file in the
// same folder (fsync, rename). When the archive is no longer those bytes nothing is written
// (Modificato); on any failure the archive stays byte for byte as it was.
EsitoScritturaImportazione ScriviImportazione(const std::filesystem::path& cartellaProgramma,
                                              std::string_view letto, const PianoImportazione& piano);

std::string MessaggioScritturaImportazione(EsitoArchivio esito);

// Undo of the last import: the archive goes back to the copy kept before it, byte for byte, but
// only while the archive is exactly what that import wrote.
enum class EsitoAnnullamento { Ok, Nessuna, Modificato, NonScrivibile };
EsitoAnnullamento ControllaAnnullamento(const std::filesystem::path& cartellaProgramma);
struct Annullamento {
    EsitoAnnullamento esito = EsitoAnnullamento::Nessuna;
    long totale = 0;
};
Annullamento AnnullaImportazione(const std::filesystem::path& cartellaProgramma);
std::string MessaggioAnnullamento(EsitoAnnullamento esito);

}  // namespace numerello
