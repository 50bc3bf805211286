#include "archive/importa_archivio.h"

#include <fstream>
#include <sstream>

namespace numerello {

std::vector<std::string> ValoriTesto(const std::string& testo) {
    std::vector<std::string> valori;
    size_t i = 0;
    const size_t n = testo.size();
    while (i < n) {
        while (i < n && (testo[i] == ' ' || testo[i] == '\t')) ++i;
        std::string valore;
        if (i < n && testo[i] == '"') {
            ++i;
            while (i < n && testo[i] != '"') valore += testo[i++];
            if (i < n) ++i;  // closing quote
            while (i < n && testo[i] != ',' && testo[i] != '\n') ++i;
        } else {
            while (i < n && testo[i] != ',' && testo[i] != '\n') valore += testo[i++];
            if (!valore.empty() && valore.back() == '\r') valore.pop_back();
        }
        const bool fineRiga = i >= n || testo[i] == '\n';
        if (i < n) ++i;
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

    ArchivioEstrazioni archivio(cartellaProgramma);
    risultato.esito = archivio.Apri(ArchivioEstrazioni::Modo::Scrittura);
    if (risultato.esito != EsitoArchivio::Ok) return risultato;

    long bersaglio = kPrimoRecordImportato;
    for (std::string& valore : ValoriTesto(ss.str())) {
        if (bersaglio < 1) {
            ++risultato.valoriIgnorati;
            continue;
        }
        valore.resize(kLunghezzaRecord, ' ');
        // Records are written from the top down; a record far past the end cannot be written
        // until the ones below it exist, so the archive is padded with blank records first.
        while (archivio.Totale() + 1 < bersaglio) {
            risultato.esito = archivio.ScriviEstrazione(archivio.Totale() + 1, std::string(kLunghezzaRecord, ' '));
            if (risultato.esito != EsitoArchivio::Ok) return risultato;
        }
        risultato.esito = archivio.ScriviEstrazione(bersaglio, valore);
        if (risultato.esito != EsitoArchivio::Ok) return risultato;
        ++risultato.recordScritti;
        --bersaglio;
    }
    return risultato;
}

}  // namespace numerello
