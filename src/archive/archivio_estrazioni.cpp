/*
 * Reads, checks and writes the draw archive dati/estraz09.txt: a flat file of fixed-length records
 * with no line breaks, each a date field followed by eight two-character numbers. Free functions
 * build and decode a record, check its shape, scan the whole file for the first broken record or a
 * leftover tail, and turn the results into messages. After Apri, ArchivioEstrazioni keeps the file
 * open and its whole content in contenuto_. Reads come from that copy. A replacement rewrites the
 * whole file through a temporary file and a rename. An append writes in place at the end, and the
 * file is cut back if the write fails. contenuto_ is changed only after a write has succeeded.
 */
#include "archive/archivio_estrazioni.h"

#include <csignal>
#include <system_error>

#include "common/cp1252.h"
#include "common/estrazione.h"
#include "common/testo_numeri.h"

namespace numerello {

std::string MessaggioArchivio(EsitoArchivio esito) {
    switch (esito) {
        // Ok gives an empty string. The return after the switch covers values outside the enum.
        case EsitoArchivio::Ok: return {};
        case EsitoArchivio::CartellaMancante:
            return "MANCA LA CARTELLA DELL'ARCHIVIO 'dati' NELLA CARTELLA DEL PROGRAMMA !!!";
        case EsitoArchivio::NonApribile: return "IMPOSSIBILE APRIRE L'ARCHIVIO DELLE ESTRAZIONI !!!";
        case EsitoArchivio::NonScrivibile:
            return "IMPOSSIBILE SCRIVERE NELL'ARCHIVIO DELLE ESTRAZIONI !!!\nL'estrazione non e' stata salvata.";
        case EsitoArchivio::Danneggiato:
            return "L'ARCHIVIO DELLE ESTRAZIONI E' DANNEGGIATO !!!\n"
                   "Ogni estrazione del file dati/estraz09.txt occupa 25 caratteri, senza a capo, ma la "
                   "lunghezza del file non e' un multiplo di 25 e alcune estrazioni sono fuori posto: qualche "
                   "carattere e' stato aggiunto o tolto in mezzo al file.\n"
                   "Per ripararlo rimettere una copia di riserva del file, oppure aprirlo con un editor di testo "
                   "e togliere o rimettere i caratteri fuori posto, senza lasciare un a capo in fondo.";
        case EsitoArchivio::RecordNonValido: return "NUMERO DI ESTRAZIONE NON VALIDO !!!";
        case EsitoArchivio::DataNonValida:
            return "LA DATA CONTIENE CARATTERI NON AMMESSI !!!\nUsare solo lettere, cifre e segni comuni.";
        case EsitoArchivio::Modificato:
            return "L'ARCHIVIO DELLE ESTRAZIONI E' CAMBIATO MENTRE IL PROGRAMMA ATTENDEVA LA RISPOSTA !!!\n"
                   "Forse un'altra copia del programma lo ha modificato. L'estrazione non e' stata salvata: "
                   "premere di nuovo SALVA.";
        case EsitoArchivio::NonUnEstrazione: return "L'ESTRAZIONE NON PUO' ESSERE SALVATA !!!";
    }
    return {};
}

// The date is expected already padded to kLunghezzaData bytes, as AdattaData makes it. Numbers 1
// to 8 follow, two characters each; index 0 is not written. resize then pads with blanks, or cuts,
// to exactly kLunghezzaRecord.
std::string ComponiRecord(std::string_view data, const NumeriEstrazione& numeri) {
    std::string r(data);
    for (int k = 1; k <= 8; ++k) r += DueCaratteri(numeri[k]);
    r.resize(kLunghezzaRecord, ' ');
    return r;
}

// A record shorter than kLunghezzaRecord gives a default Estrazione. Field k starts at
// kLunghezzaData + 2(k−1): k = 1 at kLunghezzaData, k = 8 at kLunghezzaData + 14.
Estrazione DecodificaRecord(std::string_view record) {
    Estrazione e;
    if (record.size() < static_cast<size_t>(kLunghezzaRecord)) return e;
    e.data = std::string(record.substr(0, kLunghezzaData));
    for (int k = 1; k <= 8; ++k) {
        e.numeri[k] = static_cast<int>(LeggiNumero(record.substr(kLunghezzaData + 2 * (k - 1), 2)));
    }
    return e;
}

// nullopt when the text has a character CP1252 cannot hold. Otherwise the bytes are padded with
// blanks or cut to kLunghezzaData.
std::optional<std::string> AdattaData(std::string_view dataUtf8) {
    auto byte = Utf8InCp1252(dataUtf8);
    if (!byte) return std::nullopt;
    byte->resize(kLunghezzaData, ' ');
    return byte;
}

namespace {
bool Cifra(char c) { return c >= '0' && c <= '9'; }

// A number field as the program writes it, holding a value from minimo to 90; a SuperStar of 0 may
// also be two blanks.
bool CampoInForma(std::string_view campo, int minimo) {
    // Reads two characters without checking. Callers pass a two-character substr of a record of
    // full length.
    const char a = campo[0], b = campo[1];
    if (minimo == 0 && a == ' ' && b == ' ') return true;
    if (!((a == ' ' || Cifra(a)) && Cifra(b))) return false;
    // Examples: " 7" and "07" give 7 and pass; "90" passes; "91" fails; " 0" fails with minimo 1.
    // With minimo 0, "00", " 0" and "  " all pass.
    const int v = (a == ' ' ? 0 : (a - '0') * 10) + (b - '0');
    return v >= minimo && v <= 90;
}

// Blanks and control characters: what an editor or a copy leaves past the last record.
bool ByteDiResto(unsigned char c) { return c == ' ' || c < 0x20 || c == 0x7F; }
}  // namespace

bool RecordDiEstrazione(std::string_view record) {
    // The length must match exactly. A record of all blanks is accepted as an empty slot. Numbers
    // 1 to 7 need 1 to 90; the eighth may be 0.
    if (record.size() != static_cast<size_t>(kLunghezzaRecord)) return false;
    if (record.find_first_not_of(' ') == std::string_view::npos) return true;
    if (!DataInFormaArchivio(record.substr(0, kLunghezzaData))) return false;
    for (int k = 1; k <= 8; ++k)
        if (!CampoInForma(record.substr(kLunghezzaData + 2 * (k - 1), 2), k == 8 ? 0 : 1)) return false;
    return true;
}

// totale counts only whole records, and coda keeps the leftover bytes. With 25-byte records, 53
// bytes give totale 2 and a coda of 3 bytes.
EsameArchivio EsaminaArchivio(std::string_view contenuto) {
    EsameArchivio esame;
    esame.totale = static_cast<long>(contenuto.size() / kLunghezzaRecord);
    const size_t interi = static_cast<size_t>(esame.totale) * kLunghezzaRecord;
    esame.coda = std::string(contenuto.substr(interi));
    // Records the first bad record (numbered from 1), its bytes, and the date of the record before
    // it, read at (r−2)×length. It returns a copy of esame.
    const auto guasto = [&](long r, std::string_view byte) {
        esame.danno = DannoArchivio::Guasto;
        esame.record = r;
        esame.byteRecord = std::string(byte);
        if (r > 1) esame.precedente = std::string(contenuto.substr((r - 2) * kLunghezzaRecord, kLunghezzaData));
        return esame;
    };
    // Stops at the first bad record; later ones are not checked.
    for (long r = 1; r <= esame.totale; ++r) {
        const std::string_view record = contenuto.substr((r - 1) * kLunghezzaRecord, kLunghezzaRecord);
        if (!RecordDiEstrazione(record)) return guasto(r, record);
    }
    // No tail and no bad record leave danno at its default.
    if (esame.coda.empty()) return esame;
    for (char c : esame.coda)
        if (!ByteDiResto(static_cast<unsigned char>(c))) return guasto(esame.totale + 1, esame.coda);
    // A tail of only blanks or control bytes is marked Coda, and precedente holds the date of the
    // last whole record.
    esame.danno = DannoArchivio::Coda;
    if (esame.totale > 0) esame.precedente = std::string(contenuto.substr(interi - kLunghezzaRecord, kLunghezzaData));
    return esame;
}

// Printable ASCII is shown as it is. A blank becomes "[spazio]" when spazi is set, and a plain
// blank otherwise. Any other byte, such as 0xE9, becomes "[0xE9]"; the six characters and the
// terminator fit in nome[8].
std::string MostraByte(std::string_view byte, bool spazi) {
    std::string testo;
    for (char c : byte) {
        const auto u = static_cast<unsigned char>(c);
        if (u == ' ')
            testo += spazi ? "[spazio]" : " ";
        else if (u == '\r')
            testo += "[CR]";
        else if (u == '\n')
            testo += "[LF]";
        else if (u == '\t')
            testo += "[TAB]";
        else if (u > 0x20 && u < 0x7F)
            testo += c;
        else {
            char nome[8];
            std::snprintf(nome, sizeof nome, "[0x%02X]", u);
            testo += nome;
        }
    }
    return testo;
}

std::string MessaggioGuasto(const EsameArchivio& esame) {
    // Empty for any result other than Guasto. The two cases below differ by whether record lies
    // past the last whole record.
    if (esame.danno != DannoArchivio::Guasto) return {};
    std::string testo = "L'ARCHIVIO DELLE ESTRAZIONI E' DANNEGGIATO !!!\n"
                        "Ogni estrazione del file dati/estraz09.txt occupa 25 caratteri, senza a capo: la data "
                        "(come 12DIC2026) e otto numeri di due caratteri.\n";
    const std::string precedente =
        esame.record > 1 ? "la n. " + std::to_string(esame.record - 1) + " del " + Cp1252InUtf8(esame.precedente)
                         : std::string();
    if (esame.record > esame.totale) {
        testo += "Il file termina con " + std::to_string(esame.byteRecord.size()) +
                 " caratteri che non formano un'estrazione intera ma ne contengono una parte: \"" +
                 MostraByte(esame.byteRecord) + "\"";
        testo += esame.totale > 0 ? ", dopo l'ultima estrazione intera, " + precedente + ".\n" : ".\n";
        testo += "Forse all'ultima estrazione manca qualche carattere: il programma non la toglie da solo.\n";
    } else {
        // Character position of the record in the file: record 3 of 25-byte records starts at
        // (3−1)×25+1 = 51.
        testo += "L'estrazione n. " + std::to_string(esame.record) + " (dal carattere " +
                 std::to_string((esame.record - 1) * kLunghezzaRecord + 1) + " del file) non e' un'estrazione: \"" +
                 MostraByte(esame.byteRecord) + "\".\n";
        testo += esame.record > 1 ? "Il guasto e' li' o alla fine dell'estrazione precedente, " + precedente +
                                        ": qualche carattere e' stato aggiunto, tolto o cambiato.\n"
                                  : std::string("Qualche carattere e' stato aggiunto, tolto o cambiato.\n");
    }
    testo += "Per ripararlo rimettere una copia di riserva del file, oppure aprirlo con un editor di testo e "
             "correggere quel punto, senza lasciare un a capo in fondo.";
    return testo;
}

void IgnoraLimiteDimensione() {
#ifdef SIGXFSZ
    // On POSIX, a write past the file-size limit raises SIGXFSZ, which ends the process by
    // default. Ignored, the write fails with an error instead, so the callers can report
    // NonScrivibile.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

EsitoArchivio ScriviArchivioIntero(const std::filesystem::path& percorso, const std::string& byte) {
    IgnoraLimiteDimensione();
    std::filesystem::path temporaneo = percorso;
    temporaneo += ".nuovo";
    // Writes a temporary file next to the archive. The archive itself is replaced only by the
    // rename, so any earlier failure leaves it untouched.
    std::FILE* file = std::fopen(temporaneo.c_str(), "wb");
    if (!file) return EsitoArchivio::NonScrivibile;
    bool scritto = std::fwrite(byte.data(), 1, byte.size(), file) == byte.size();
    // fflush and fclose are written before && scritto so they still run after a failed fwrite, and
    // the file is always closed.
    scritto = std::fflush(file) == 0 && scritto;
    scritto = std::fclose(file) == 0 && scritto;
    std::error_code ec;
    if (scritto) {
        // When the old file's status cannot be read, the permissions are not copied. The rename
        // resets ec, so only its own failure counts.
        const auto permessi = std::filesystem::status(percorso, ec).permissions();
        if (!ec) std::filesystem::permissions(temporaneo, permessi, ec);
        std::filesystem::rename(temporaneo, percorso, ec);
        scritto = !ec;
    }
    if (!scritto) {
        // The temporary file is removed on any failure.
        std::filesystem::remove(temporaneo, ec);
        return EsitoArchivio::NonScrivibile;
    }
    return EsitoArchivio::Ok;
}

bool CreaArchivioSeManca(const std::filesystem::path& percorso) {
    // Append mode creates a missing file and leaves an existing one as it is.
    std::FILE* file = std::fopen(percorso.c_str(), "ab");
    if (!file) return false;
    return std::fclose(file) == 0;
}

std::filesystem::path ArchivioEstrazioni::Percorso(const std::filesystem::path& cartellaProgramma) {
    return cartellaProgramma / "dati" / "estraz09.txt";
}

ArchivioEstrazioni::ArchivioEstrazioni(std::filesystem::path cartellaProgramma)
    : cartella_(std::move(cartellaProgramma)) {}

ArchivioEstrazioni::~ArchivioEstrazioni() { Chiudi(); }

// Closes any earlier state first. A missing dati folder is reported, not created. A missing file
// is created empty, then read whole into memory in 64 KiB blocks.
EsitoArchivio ArchivioEstrazioni::Apri(Modo modo) {
    Chiudi();
    std::error_code ec;
    if (!std::filesystem::is_directory(cartella_ / "dati", ec)) return EsitoArchivio::CartellaMancante;
    const auto percorso = Percorso(cartella_);
    if (modo == Modo::Scrittura) IgnoraLimiteDimensione();
    const bool esiste = std::filesystem::exists(percorso, ec);
    // When the check itself fails the file may well be there: it is not created over.
    if (ec) return EsitoArchivio::NonApribile;
    if (!esiste && !CreaArchivioSeManca(percorso)) return EsitoArchivio::NonApribile;
    // r+b needs an existing file, which is why a missing one was created just before. Neither mode
    // truncates.
    file_ = std::fopen(percorso.c_str(), modo == Modo::Scrittura ? "r+b" : "rb");
    if (!file_) return modo == Modo::Scrittura ? EsitoArchivio::NonScrivibile : EsitoArchivio::NonApribile;
    contenuto_.clear();
    char buffer[1 << 16];
    size_t letti;
    while ((letti = std::fread(buffer, 1, sizeof buffer, file_)) > 0) contenuto_.append(buffer, letti);
    if (std::ferror(file_)) {
        Chiudi();
        return EsitoArchivio::NonApribile;
    }
    aperto_ = true;
    return EsitoArchivio::Ok;
}

void ArchivioEstrazioni::Chiudi() {
    // Safe to call twice: file_ becomes null after closing. The memory copy is emptied too.
    if (file_) std::fclose(file_);
    file_ = nullptr;
    aperto_ = false;
    contenuto_.clear();
}

Estrazione ArchivioEstrazioni::LeggiEstrazione(long r) const {
    // r counts from 1. Any number out of range gives a default Estrazione.
    if (r < 1 || r > Totale()) return {};
    return DecodificaRecord(std::string_view(contenuto_).substr((r - 1) * kLunghezzaRecord, kLunghezzaRecord));
}

EsitoArchivio ArchivioEstrazioni::ScriviEstrazione(long r, std::string_view record) {
    if (!aperto_ || !file_) return EsitoArchivio::NonScrivibile;
    if (record.size() != static_cast<size_t>(kLunghezzaRecord)) return EsitoArchivio::RecordNonValido;
    const long n = Totale();
    // r may replace one of records 1 to n or append as n+1. With n = 10, 11 appends and 12 is
    // rejected.
    if (r < 1 || r > n + 1) return EsitoArchivio::RecordNonValido;
    // A damaged file would put the new record out of line with the others.
    if (r == n + 1 && Danneggiato()) return EsitoArchivio::Danneggiato;
    const long posizione = (r - 1) * kLunghezzaRecord;
    if (r <= n) {
        // A replacement written in place and cut short would leave a record half old, half new.
        std::string nuovo = contenuto_;
        nuovo.replace(posizione, kLunghezzaRecord, record);
        std::fclose(file_);
        file_ = nullptr;
        const auto percorso = Percorso(cartella_);
        if (ScriviArchivioIntero(percorso, nuovo) != EsitoArchivio::Ok) {
            // After a failed rewrite the object is left closed, with its memory copy emptied.
            Chiudi();
            return EsitoArchivio::NonScrivibile;
        }
        // The record is written; a file that cannot be opened again only stops further writes.
        file_ = std::fopen(percorso.c_str(), "r+b");
        // Taken even when reopening failed. Reads see the new record, and a null file_ turns later
        // writes into NonScrivibile.
        contenuto_ = std::move(nuovo);
        return EsitoArchivio::Ok;
    }
    // The append goes at n × length, right after the last whole record.
    if (std::fseek(file_, posizione, SEEK_SET) != 0) return EsitoArchivio::NonScrivibile;
    const bool scritto = std::fwrite(record.data(), 1, record.size(), file_) == record.size();
    if (!scritto || std::fflush(file_) != 0) {
        // The bytes still buffered would be written at closing: close first, then a cut-short
        // append (a full disk, a file-size limit) must not leave a partial record behind.
        Chiudi();
        std::error_code ec;
        // Cutting back to posizione removes whatever part of the record reached the disk. A
        // failure of this cut is not reported.
        std::filesystem::resize_file(Percorso(cartella_), static_cast<std::uintmax_t>(posizione), ec);
        return EsitoArchivio::NonScrivibile;
    }
    // The memory copy grows only after fwrite and fflush have both succeeded.
    contenuto_.append(record);
    return EsitoArchivio::Ok;
}

}  // namespace numerello
