/*
 * Imports a text archive into the draw archive. ValoriTesto splits archivio.txt into values, and
 * each value, padded or cut to one record, overwrites a record slot counting down from
 * kPrimoRecordImportato. The current archive is read through ArchivioEstrazioni and refused when
 * it is damaged. The result is written in one piece by ScriviArchivioIntero, and only when at
 * least one value was placed. The overload with Dialoghi first runs PreparaArchivio and then the
 * plain import.
 */
#include "archive/importa_archivio.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "archive/salva_estrazione.h"

namespace numerello {

// Walks the text once with i. After each value, i stands past its comma or line end, so each turn
// of the loop reads at most one value.
std::vector<std::string> ValoriTesto(const std::string& testo) {
    std::vector<std::string> valori;
    size_t i = 0;
    const size_t n = testo.size();
    const auto fineValore = [&](size_t k) { return testo[k] == ',' || testo[k] == '\n' || testo[k] == '\r'; };
    while (i < n) {
        while (i < n && (testo[i] == ' ' || testo[i] == '\t')) ++i;
        std::string valore;
        // Inside quotes, every character up to the next quote is kept, and anything after the
        // closing quote up to the delimiter is discarded: the input "ab"x,c gives ab and c.
        if (i < n && testo[i] == '"') {
            ++i;
            while (i < n && testo[i] != '"') valore += testo[i++];
            if (i < n) ++i;  // closing quote
            while (i < n && !fineValore(i)) ++i;
        } else {
            while (i < n && !fineValore(i)) valore += testo[i++];
        }
        // fineRiga marks a value ended by a line end or by the end of the text rather than by a
        // comma. With "A\n\n" the second value is empty and ends the text, so it is dropped and
        // only A remains.
        const bool fineRiga = i >= n || testo[i] != ',';
        if (i < n) {
            // CR LF is one line end.
            if (testo[i] == '\r' && i + 1 < n && testo[i + 1] == '\n') ++i;
            ++i;
        }
        // A blank line at the very end is not a value.
        if (!(i >= n && fineRiga && valore.empty())) valori.push_back(valore);
    }
    return valori;
}

EsitoImportazione ImportaArchivioTesto(const std::filesystem::path& cartellaProgramma) {
    EsitoImportazione risultato;
    std::ifstream sorgente(cartellaProgramma / "archivio.txt", std::ios::binary);
    if (!sorgente) {
        risultato.fileMancante = true;
        return risultato;
    }
    std::stringstream ss;
    ss << sorgente.rdbuf();

    std::string byte;
    {
        ArchivioEstrazioni archivio(cartellaProgramma);
        risultato.esito = archivio.Apri();
        if (risultato.esito != EsitoArchivio::Ok) return risultato;
        // Record boundaries of a damaged file cannot be trusted.
        if (archivio.Danneggiato()) {
            risultato.esito = EsitoArchivio::Danneggiato;
            risultato.dettaglio = MessaggioGuasto(EsaminaArchivio(archivio.Contenuto()));
            return risultato;
        }
        byte = archivio.Contenuto();
    }

    // bersaglio is the 1-based record slot, covering bytes (bersaglio-1)×kLunghezzaRecord up to
    // bersaglio×kLunghezzaRecord. Records numbered above kPrimoRecordImportato in a longer archive
    // stay untouched.
    long bersaglio = kPrimoRecordImportato;
    long scritti = 0;
    for (std::string& valore : ValoriTesto(ss.str())) {
        if (bersaglio < 1) {
            ++risultato.valoriIgnorati;
            continue;
        }
        valore.resize(kLunghezzaRecord, ' ');
        // Records are written from the top down: an archive shorter than the first one written is
        // padded with blank records up to it.
        const size_t fine = static_cast<size_t>(bersaglio) * kLunghezzaRecord;
        if (byte.size() < fine) byte.resize(fine, ' ');
        byte.replace(fine - kLunghezzaRecord, kLunghezzaRecord, valore);
        ++scritti;
        --bersaglio;
    }
    // An archivio.txt with no values writes nothing and reports Ok with zero records written.
    if (scritti == 0) return risultato;
    risultato.esito = ScriviArchivioIntero(ArchivioEstrazioni::Percorso(cartellaProgramma), byte);
    if (risultato.esito == EsitoArchivio::Ok) risultato.recordScritti = scritti;
    return risultato;
}

EsitoImportazione ImportaArchivioTesto(const std::filesystem::path& cartellaProgramma, Dialoghi& dialoghi) {
    EsitoImportazione risultato;
    std::error_code ec;
    // An error while checking for the file counts as a missing file.
    if (!std::filesystem::exists(cartellaProgramma / "archivio.txt", ec)) {
        risultato.fileMancante = true;
        return risultato;
    }
    const ArchivioPronto pronto = PreparaArchivio(cartellaProgramma, dialoghi);
    if (pronto.esito != EsitoArchivio::Ok) {
        risultato.esito = pronto.esito;
        risultato.rinuncia = pronto.rinuncia;
        risultato.dettaglio = pronto.dettaglio;
        return risultato;
    }
    return ImportaArchivioTesto(cartellaProgramma);
}

std::string MessaggioImportazione(const EsitoImportazione& esito) {
    switch (esito.esito) {
        case EsitoArchivio::Ok: return {};
        case EsitoArchivio::NonScrivibile:
            return "IMPOSSIBILE SCRIVERE NELL'ARCHIVIO DELLE ESTRAZIONI !!!\n"
                   "L'importazione di archivio.txt non e' riuscita (forse il disco e' pieno): l'archivio e' "
                   "rimasto com'era e nessuna estrazione e' stata importata.";
        default:
            return (esito.dettaglio.empty() ? MessaggioArchivio(esito.esito) : esito.dettaglio) +
                   "\nNessuna estrazione e' stata importata.";
    }
}

}  // namespace numerello
