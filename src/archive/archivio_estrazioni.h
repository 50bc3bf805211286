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
    NonUnEstrazione,    // the date or the numbers to save do not make a draw
};

// What is wrong with the bytes of an archive.
enum class DannoArchivio {
    Nessuno,  // whole records only, each a draw record or a blank one
    Coda,     // sound records, then a leftover shorter than a record that holds no part of a draw
    Guasto,   // some record is not a draw record, or the file ends with part of one
};

// Where the damage of an archive is.
struct EsameArchivio {
    DannoArchivio danno = DannoArchivio::Nessuno;
    long totale = 0;          // whole records
    long record = 0;          // Guasto: the first record (from 1) that is not a draw; totale + 1 when
                              // the whole records are sound and the file ends with part of a draw
    std::string byteRecord;   // Guasto: the bytes of that record as they stand (fewer than 25 at the end)
    std::string precedente;   // the date of the record before that one (Guasto) or of the last whole
                              // record (Coda); empty when there is none
    std::string coda;         // the bytes past the last whole record
    bool Sano() const { return danno == DannoArchivio::Nessuno; }
};

// True for 25 bytes that the program itself would write as a record: a real date in the
// archive's form, six numbers and the Jolly from 1 to 90 and a SuperStar from 0 to 90 (0 or blank
// before it was drawn), each as a two-character field (" 5", "12"); or 25 blanks, the padding of the
// import.
bool RecordDiEstrazione(std::string_view record);

// Is this archive sound, and if not, where is the damage. Every whole record must be a draw record
// (a byte added or taken away shifts every record after it out of its form, so the first one that
// fails is at the damage or just after it). The bytes past the last whole record are a leftover that
// may be cut (Coda) only when the records are sound and the excess is made of blanks and control
// characters alone, such as the line end an editor adds; a digit or a letter there is part of a draw
// (the last one missing a character, say), and cutting it would lose it.
EsameArchivio EsaminaArchivio(std::string_view contenuto);

// The Italian message for a damaged archive (Guasto): which record, from which character of the
// file, what it holds, the last sound draw before it, and how to repair the file.
std::string MessaggioGuasto(const EsameArchivio& esame);

// Bytes as the user is shown them: letters, digits and signs as they are, every other byte by name
// in brackets ([CR], [LF], [TAB], [0x1A]), a blank as [spazio] when spazi is true.
std::string MostraByte(std::string_view byte, bool spazi = false);

// A write past the process's file-size limit must come back as a failed write, which every writer
// of the archive undoes, instead of killing the program between two bytes of a record: the
// signal sent for it is ignored before every write.
void IgnoraLimiteDimensione();

// Writes a whole archive beside the file, then puts it in the file's place (keeping its permissions):
// a failed write (a full disk, a file-size limit) leaves the file exactly as it was and nothing beside it.
EsitoArchivio ScriviArchivioIntero(const std::filesystem::path& percorso, const std::string& byte);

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

    // Writes the 25 bytes of a record as record r: N+1 appends, 1..N replaces that record.
    // Exactly 25 bytes change; nothing else in the file does. An append is written and flushed in
    // place, and cut back to the old length when it fails; a replacement writes the whole file
    // aside first (ScriviArchivioIntero), so that a failed one leaves the old record whole. A failed
    // write closes the archive.
    EsitoArchivio ScriviEstrazione(long r, std::string_view record);

private:
    std::filesystem::path cartella_;
    std::FILE* file_ = nullptr;
    bool aperto_ = false;
    std::string contenuto_;
};

}  // namespace numerello
