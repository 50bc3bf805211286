#pragma once
// The plan of an import: what a results file would change in the archive, worked out before
// anything is written, so that the player sees it first.
#include <string>
#include <string_view>
#include <vector>

#include "archive/file_risultati.h"

namespace numerello {

// A date of the file already in the archive with other numbers. Never replaced silently: the
// archive's draw is kept unless the player chooses the file's.
struct Conflitto {
    long record = 0;  // the archive's record (the newest of that date)
    Estrazione archivio;
    RigaRisultati file;
    bool prendiFile = false;
};

struct PianoImportazione {
    long totaleArchivio = 0;
    std::string ultimaDataArchivio;     // the newest date of the archive as stored, empty when none reads as a date
    std::vector<RigaRisultati> nuove;   // dates not in the archive, oldest first
    long nuoveNelMezzo = 0;             // of those, older than the archive's newest draw: they go into their place
    long giaPresenti = 0;               // dates already there with the same numbers: skipped
    std::vector<Conflitto> conflitti;
    std::vector<RigaRifiutata> rifiutate;
    long rifiutateTotali = 0;
    long ripetuteNelFile = 0;

    long Sostituite() const;
    // Nothing new and no conflict taken from the file: nothing is written.
    bool NienteDaScrivere() const { return nuove.empty() && Sostituite() == 0; }
};

// Compares the rows read with the archive's bytes (whole 25-byte records).
PianoImportazione PianificaImportazione(std::string_view archivio, const LetturaRisultati& lettura);

// The archive after the plan: every record as it was, the conflicts the player chose replaced in
// place, and the new draws put into their place by date (after the newest, or between two draws
// when they fill a gap).
std::string ApplicaPiano(std::string_view archivio, const PianoImportazione& piano);

// The 25-byte record of a row of the file: "12DIC2026", the six in the file's order, Jolly, SuperStar.
std::string RecordDaRiga(const RigaRisultati& riga);

// One draw on a line: "12DIC2026   3 14 27 45 66 81  J 12  S 40" (S -- when there is no SuperStar).
std::string TestoEstrazione(std::string_view data, const NumeriEstrazione& numeri);

// The plan as text lines: the counts, then the new draws, the conflicts side by side and the rows refused.
std::vector<std::string> RighePiano(const PianoImportazione& piano);

}  // namespace numerello
