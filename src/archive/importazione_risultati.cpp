/*
 * Carries out a results import as one write that can be undone. ScriviImportazione keeps the old
 * archive as estraz09.prec, writes the new one, and last writes the mark estraz09.imp, which holds
 * the length and fingerprint of what it wrote. ControllaAnnullamento offers the undo only while
 * the mark and the copy exist and the archive's fingerprint still equals the mark.
 * AnnullaImportazione then writes the copy back and removes the mark. Every file is read through
 * LeggiTutto with a size cap, and each outcome has its Italian message.
 */
#include "archive/importazione_risultati.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "common/cp1252.h"
#include "common/scrittura_sicura.h"

namespace numerello {

namespace {

// The mark beside the undo copy: length and checksum of the archive the import wrote.
std::filesystem::path PercorsoSegno(const std::filesystem::path& cartella) { return cartella / "dati" / "estraz09.imp"; }

// Builds the fingerprint text "<length> <16 hex digits>\n". Each byte is xored into a 64-bit
// value, which is then multiplied by a fixed constant, wrapping at 64 bits. The text is compared
// whole with the mark file, so the length and the hash must both agree.
std::string Impronta(std::string_view byte) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : byte) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char testo[64];
    std::snprintf(testo, sizeof testo, "%zu %016llx\n", byte.size(), static_cast<unsigned long long>(h));
    return testo;
}

// Returns an empty optional when the path is not a regular file, cannot be opened, fails while
// reading or grows past massimo. Reading stops as soon as the limit is passed, so a file that grew
// after an earlier size check is still refused.
std::optional<std::string> LeggiTutto(const std::filesystem::path& file, std::uintmax_t massimo) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream f(file, std::ios::binary);
    if (!f) return std::nullopt;
    std::string byte;
    char buffer[1 << 16];
    // The loop also runs for the last short read: read fails at end of file, but gcount still
    // holds the bytes it got.
    while (f.read(buffer, sizeof buffer) || f.gcount() > 0) {
        byte.append(buffer, static_cast<size_t>(f.gcount()));
        if (byte.size() > massimo) return std::nullopt;
    }
    if (f.bad()) return std::nullopt;
    return byte;
}

}  // namespace

FileLetto LeggiFileDaImportare(const std::filesystem::path& file) {
    FileLetto r;
    std::error_code ec;
    const auto dimensione = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        r.errore = "impossibile leggere il file " + file.string();
        return r;
    }
    // The size is checked before any byte is read, so an oversized file is refused without loading
    // it.
    if (dimensione > kMassimoFileRisultati) {
        r.errore = "il file " + file.string() + " e' troppo grande per un file di risultati (piu' di 10 MB)";
        return r;
    }
    r.byte = LeggiTutto(file, kMassimoFileRisultati);
    if (!r.byte) r.errore = "impossibile leggere il file " + file.string();
    return r;
}

// For Coda, the message gives the number of whole records and the text of the record before the
// leftover (when there is one). It also gives the leftover bytes and the 1-based position of the
// first one: with 3 whole records that is 3×kLunghezzaRecord+1.
std::string MessaggioDannoRigaDiComando(const EsameArchivio& esame) {
    switch (esame.danno) {
        case DannoArchivio::Nessuno: return {};
        case DannoArchivio::Coda:
            return "l'archivio dati/estraz09.txt e' danneggiato: dopo l'estrazione " + std::to_string(esame.totale) +
                   (esame.precedente.empty() ? std::string() : " (" + Cp1252InUtf8(esame.precedente) + ")") +
                   " restano " + std::to_string(esame.coda.size()) + " caratteri che non formano un'estrazione: \"" +
                   MostraByte(esame.coda) + "\" (dal carattere " +
                   std::to_string(esame.totale * static_cast<long>(kLunghezzaRecord) + 1) +
                   ").\nLa riga di comando non ripara l'archivio: il programma Numerello "
                   "(pagina ESTRAZIONI, SALVA o IMPORTA) offre di togliere quel resto.";
        case DannoArchivio::Guasto:
            return MessaggioGuasto(esame) +
                   "\nLa riga di comando non ripara l'archivio: il programma Numerello (pagina ESTRAZIONI, SALVA "
                   "o IMPORTA) dice dove e' il guasto.";
    }
    return {};
}

std::filesystem::path PercorsoCopiaPrecedente(const std::filesystem::path& cartellaProgramma) {
    return cartellaProgramma / "dati" / "estraz09.prec";
}

EsitoScritturaImportazione ScriviImportazione(const std::filesystem::path& cartella, std::string_view letto,
                                              const PianoImportazione& piano) {
    EsitoScritturaImportazione esito;
    // totale is set before the length check, so a Danneggiato result still reports how many whole
    // records there are.
    esito.totale = static_cast<long>(letto.size() / kLunghezzaRecord);
    if (letto.size() % kLunghezzaRecord != 0) {
        esito.esito = EsitoArchivio::Danneggiato;
        return esito;
    }
    const std::string nuovo = ApplicaPiano(letto, piano);
    // A plan that changes nothing returns Ok with scritto false and writes no file.
    if (nuovo == letto) return esito;
    {
        // The plan was made on these bytes: a file changed meanwhile is not written over.
        ArchivioEstrazioni archivio(cartella);
        esito.esito = archivio.Apri();
        if (esito.esito != EsitoArchivio::Ok) return esito;
        if (archivio.Contenuto() != letto) {
            esito.esito = EsitoArchivio::Modificato;
            return esito;
        }
    }
    IgnoraLimiteDimensione();
    std::error_code ec;
    // No undo is offered for the moment between the copy and the new archive.
    std::filesystem::remove(PercorsoSegno(cartella), ec);
    // The copy is written before the archive, so if the copy fails the archive is untouched.
    // Because the mark is already gone, ControllaAnnullamento then reports Nessuna instead of
    // offering an undo.
    if (!ScriviFileSicuro(PercorsoCopiaPrecedente(cartella), letto) ||
        !ScriviFileSicuro(ArchivioEstrazioni::Percorso(cartella), nuovo)) {
        esito.esito = EsitoArchivio::NonScrivibile;
        return esito;
    }
    esito.scritto = true;
    esito.totale = static_cast<long>(nuovo.size() / kLunghezzaRecord);
    // A failed mark leaves the new archive in place but not undoable, while scritto stays true.
    esito.annullabile = ScriviFileSicuro(PercorsoSegno(cartella), Impronta(nuovo));
    return esito;
}

std::string MessaggioScritturaImportazione(EsitoArchivio esito) {
    switch (esito) {
        case EsitoArchivio::NonScrivibile:
            return "IMPOSSIBILE SCRIVERE L'ARCHIVIO DELLE ESTRAZIONI !!!\n"
                   "Il disco e' pieno, il file e' troppo grande o la cartella 'dati' non e' scrivibile.\n"
                   "L'archivio e' rimasto com'era: nessuna estrazione e' stata importata.";
        case EsitoArchivio::Modificato:
            return "L'ARCHIVIO DELLE ESTRAZIONI E' CAMBIATO DOPO IL CONFRONTO CON IL FILE !!!\n"
                   "Nessuna estrazione e' stata importata: ripetere l'importazione.";
        default: {
            std::string testo = MessaggioArchivio(esito);
            if (esito == EsitoArchivio::Danneggiato) testo += "\nNessuna estrazione e' stata importata.";
            return testo;
        }
    }
}

EsitoAnnullamento ControllaAnnullamento(const std::filesystem::path& cartella) {
    // The mark is a short text, so anything over 1024 bytes is treated as no mark at all.
    const auto segno = LeggiTutto(PercorsoSegno(cartella), 1024);
    std::error_code ec;
    if (!segno || !std::filesystem::is_regular_file(PercorsoCopiaPrecedente(cartella), ec))
        return EsitoAnnullamento::Nessuna;
    // The archive is read without a cap, and an unreadable archive counts as Modificato.
    const auto attuale = LeggiTutto(ArchivioEstrazioni::Percorso(cartella), static_cast<std::uintmax_t>(-1));
    if (!attuale || Impronta(*attuale) != *segno) return EsitoAnnullamento::Modificato;
    return EsitoAnnullamento::Ok;
}

Annullamento AnnullaImportazione(const std::filesystem::path& cartella) {
    Annullamento a;
    a.esito = ControllaAnnullamento(cartella);
    if (a.esito != EsitoAnnullamento::Ok) return a;
    const auto precedente = LeggiTutto(PercorsoCopiaPrecedente(cartella), static_cast<std::uintmax_t>(-1));
    // The copy was there at the check, but if it cannot be read now there is nothing to undo.
    if (!precedente) {
        a.esito = EsitoAnnullamento::Nessuna;
        return a;
    }
    IgnoraLimiteDimensione();
    if (!ScriviFileSicuro(ArchivioEstrazioni::Percorso(cartella), *precedente)) {
        a.esito = EsitoAnnullamento::NonScrivibile;
        return a;
    }
    // Undone once: the copy stays as a spare, the mark goes.
    std::error_code ec;
    std::filesystem::remove(PercorsoSegno(cartella), ec);
    a.totale = static_cast<long>(precedente->size() / kLunghezzaRecord);
    return a;
}

std::string MessaggioAnnullamento(EsitoAnnullamento esito) {
    switch (esito) {
        case EsitoAnnullamento::Ok:
            return "L'ARCHIVIO E' TORNATO COM'ERA PRIMA DELL'ULTIMA IMPORTAZIONE.";
        case EsitoAnnullamento::Nessuna: return "NON C'E' NESSUNA IMPORTAZIONE DA ANNULLARE.";
        case EsitoAnnullamento::Modificato:
            return "L'ARCHIVIO E' CAMBIATO DOPO L'ULTIMA IMPORTAZIONE !!!\n"
                   "Annullarla farebbe perdere quei cambiamenti: l'archivio resta com'e'.";
        case EsitoAnnullamento::NonScrivibile:
            return "IMPOSSIBILE RISCRIVERE L'ARCHIVIO DELLE ESTRAZIONI !!!\n"
                   "Il disco e' pieno o la cartella 'dati' non e' scrivibile: l'archivio resta com'e'.";
    }
    return {};
}

}  // namespace numerello
