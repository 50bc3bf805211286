#pragma once
// The draw archive dati/estraz09.txt: fixed 25-byte records, no header, no line ends, oldest first.
// Record r (from 1) holds the date in bytes 1-9 and the eight numbers as two-character fields.
//
// An ArchivioEstrazioni is opened for one command and closed at its end; nothing is kept between
// commands. While open, the records are read from one snapshot of the file taken at opening, and
// every write goes straight to disk (and into the snapshot).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/estrazione.h"

namespace numerello {

constexpr int kLunghezzaRecord = 25;
constexpr int kLunghezzaData = 9;

enum class EsitoArchivio {
    Ok,
    CartellaMancante,   // the dati folder does not exist
    NonApribile,        // the file cannot be opened or created
    NonScrivibile,      // a write failed or was short
    Danneggiato,        // the file length is not a multiple of 25: no append
    RecordNonValido,    // a record number outside 1..N+1
    DataNonValida,      // the date has characters outside windows-1252
    Modificato,         // the file changed between the questions and the write
};

// What is wrong with a file whose length is not a multiple of 25.
enum class DannoArchivio {
    Nessuno,      // whole records only
    Coda,         // whole records in line, then a tail shorter than a record (a final line end, a cut-short append)
    Disallineato, // some record is out of line: bytes were added or taken away inside the file
};

// Looks at the bytes of an archive whose length is not a multiple of 25: every whole record's eight number fields must read as blanks or
// digits, so that a shifted record shows itself; the excess is then only a tail.
DannoArchivio DiagnosiArchivio(std::string_view contenuto);

// A write past the process's file-size limit must come back as a failed write, which every writer
// of the archive undoes, instead of killing the program between two bytes of a record: the
// signal sent for it is ignored before every write.
void IgnoraLimiteDimensione();

// Creates the archive file empty when it is missing; an existing file is never emptied or changed.
bool CreaArchivioSeManca(const std::filesystem::path& percorso);

// The Italian message for a failed archive operation.
std::string MessaggioArchivio(EsitoArchivio esito);

// Builds a record: the date then the eight numbers as two-character fields, fitted to 25 bytes
// (padded with blanks or cut on the right). The date must already be nine bytes (see AdattaData).
std::string ComponiRecord(std::string_view data, const NumeriEstrazione& numeri);

// Decodes one 25-byte record; a short or empty record reads as blanks.
Estrazione DecodificaRecord(std::string_view record);

// Fits a typed date (UTF-8) to exactly nine windows-1252 bytes, padding with blanks or cutting;
// nothing when it holds a character windows-1252 cannot store.
std::optional<std::string> AdattaData(std::string_view dataUtf8);

class ArchivioEstrazioni {
public:
    enum class Modo { Lettura, Scrittura };

    static std::filesystem::path Percorso(const std::filesystem::path& cartellaProgramma);

    explicit ArchivioEstrazioni(std::filesystem::path cartellaProgramma);
    ~ArchivioEstrazioni();
    ArchivioEstrazioni(const ArchivioEstrazioni&) = delete;
    ArchivioEstrazioni& operator=(const ArchivioEstrazioni&) = delete;

    // Opens the file, creating it empty when it is missing (the dati folder must exist). A file
    // whose presence cannot be checked is reported as not openable, never created over.
    EsitoArchivio Apri(Modo modo = Modo::Lettura);
    void Chiudi();
    bool Aperto() const { return aperto_; }

    // N = file length / 25 (whole records).
    long Totale() const { return static_cast<long>(contenuto_.size() / kLunghezzaRecord); }
    // True when the file length is not a multiple of 25.
    bool Danneggiato() const { return contenuto_.size() % kLunghezzaRecord != 0; }
    std::uintmax_t Lunghezza() const { return contenuto_.size(); }
    // The bytes of the file as read at opening (and written since).
    const std::string& Contenuto() const { return contenuto_; }

    // Record r (r >= 1); a record past the end (or r below 1) reads as blanks and is no error.
    Estrazione LeggiEstrazione(long r) const;

    // Writes the 25 bytes of a record as record r: N+1 appends, 1..N overwrites in place.
    // Exactly 25 bytes are written and flushed; nothing else in the file changes. A failed write
    // closes the archive (and a failed append is cut back to the old length).
    EsitoArchivio ScriviEstrazione(long r, std::string_view record);

private:
    std::filesystem::path cartella_;
    std::FILE* file_ = nullptr;
    bool aperto_ = false;
    std::string contenuto_;
};

}  // namespace numerello
