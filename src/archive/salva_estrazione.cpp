/*
 * Saves the draw being entered into the archive file. It checks the typed date and the numbers,
 * readies the archive (offering to cut a leftover past the last whole record), and looks among the
 * newest records for the same date. It then writes one record, either over the match the user
 * agreed to replace or after the last record. Every question is asked while no ArchivioEstrazioni
 * object is alive. The file is then reopened and compared byte for byte with what was read before,
 * so a change made in the meantime stops the write. Rifiuta turns each failure into a message and
 * a refused result.
 */
#include "archive/salva_estrazione.h"

#include <algorithm>
#include <system_error>

namespace numerello {

namespace {
// A given detail replaces the generic text for the outcome; only Danneggiato gets the extra line
// saying nothing was saved. The result keeps tipo at its default Rifiutato, so Riuscito() is
// false.
EsitoSalvataggio Rifiuta(EsitoArchivio esito, Dialoghi& dialoghi, const std::string& dettaglio = {}) {
    std::string testo = dettaglio.empty() ? MessaggioArchivio(esito) : dettaglio;
    if (esito == EsitoArchivio::Danneggiato) testo += "\nL'estrazione non e' stata salvata.";
    dialoghi.Messaggio(testo, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    EsitoSalvataggio r;
    r.esito = esito;
    return r;
}

// For a 3-byte tail after 40 whole records the text reads "TERMINA CON 3 CARATTERI", then names
// record 40 and the date of esame.precedente. With totale 0 it says the file holds only those
// bytes.
std::string DomandaCoda(const EsameArchivio& esame) {
    const size_t eccesso = esame.coda.size();
    std::string testo = "L'ARCHIVIO DELLE ESTRAZIONI TERMINA CON " + std::to_string(eccesso) +
                        (eccesso == 1 ? " CARATTERE" : " CARATTERI") + " IN PIU' !!!\n";
    testo += esame.totale > 0 ? "Dopo l'ultima estrazione intera, la n. " + std::to_string(esame.totale) + " del " +
                                    TestoData(Estrazione{esame.precedente, {}}) + ", restano"
                              : std::string("Il file contiene solo");
    testo += " questi caratteri, che non fanno parte di nessuna estrazione: " + MostraByte(esame.coda, true) +
             "\nSono un resto (un a capo lasciato da un editor o simili): finche' resta, nessuna estrazione puo' "
             "essere salvata.\n\n"
             "LO TOLGO ?  Si tolgono solo i caratteri mostrati; le estrazioni dell'archivio restano come sono.";
    return testo;
}
}  // namespace

// The inner scope closes the read-only archive before EsaminaArchivio runs and before any question
// is shown.
ArchivioPronto PreparaArchivio(const std::filesystem::path& cartellaProgramma, Dialoghi& dialoghi) {
    ArchivioPronto pronto;
    {
        ArchivioEstrazioni archivio(cartellaProgramma);
        pronto.esito = archivio.Apri();
        if (pronto.esito != EsitoArchivio::Ok) return pronto;
        pronto.contenuto = archivio.Contenuto();
    }
    // A file of whole records takes a new one in line with the others, whatever they hold.
    if (pronto.contenuto.size() % kLunghezzaRecord == 0) return pronto;
    // Any damage other than a tail is refused, and dettaglio carries the message saying where the
    // damage is.
    const EsameArchivio esame = EsaminaArchivio(pronto.contenuto);
    if (esame.danno != DannoArchivio::Coda) {
        pronto.esito = EsitoArchivio::Danneggiato;
        pronto.dettaglio = MessaggioGuasto(esame);
        return pronto;
    }
    // For a 1003-byte file with a 3-byte tail, interi is 1000, and the file is cut to that length.
    const size_t interi = pronto.contenuto.size() - esame.coda.size();
    // Answering no sets rinuncia, so SalvaEstrazione returns without a second message.
    if (!dialoghi.ChiediSiNo(DomandaCoda(esame), "ATTENZIONE !", IconaMessaggio::Domanda)) {
        pronto.esito = EsitoArchivio::Danneggiato;
        pronto.rinuncia = true;
        return pronto;
    }
    {
        // Cut only the file the question was about.
        ArchivioEstrazioni archivio(cartellaProgramma);
        // The archive is reopened for writing after the question. Any byte changed since the first
        // read gives Modificato instead of a cut. The scope closes it again before the resize.
        pronto.esito = archivio.Apri(ArchivioEstrazioni::Modo::Scrittura);
        if (pronto.esito != EsitoArchivio::Ok) return pronto;
        if (archivio.Contenuto() != pronto.contenuto) {
            pronto.esito = EsitoArchivio::Modificato;
            return pronto;
        }
    }
    // The error_code overload turns a failed resize into NonScrivibile instead of throwing.
    std::error_code ec;
    std::filesystem::resize_file(ArchivioEstrazioni::Percorso(cartellaProgramma), interi, ec);
    if (ec) {
        pronto.esito = EsitoArchivio::NonScrivibile;
        return pronto;
    }
    // The kept bytes now match the file on disk, which later comparisons need.
    pronto.contenuto.resize(interi);
    return pronto;
}

// Tabs and spaces are dropped at both ends, and only ASCII a-z is raised, so " 12dic2026\t"
// becomes "12DIC2026". A box with only blanks gives nullopt.
std::optional<std::string> DataDaSalvare(const std::string& dataUtf8) {
    const size_t inizio = dataUtf8.find_first_not_of(" \t");
    if (inizio == std::string::npos) return std::nullopt;
    // The length runs from the first to the last non-blank byte: for "  12DIC2026 " that is 10 + 1
    // - 2 = 9.
    std::string data = dataUtf8.substr(inizio, dataUtf8.find_last_not_of(" \t") + 1 - inizio);
    for (char& c : data)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!DataInFormaArchivio(data)) return std::nullopt;
    return data;
}

// Date and numbers are checked independently, so one message can name both faults. An empty string
// means the draw can be saved.
std::string MotivoNonSalvabile(const std::string& dataUtf8, const NumeriEstrazione& numeri) {
    std::string motivo;
    if (!DataDaSalvare(dataUtf8)) {
        // An empty or blank box and a malformed date get different wording.
        motivo += dataUtf8.find_first_not_of(" \t") == std::string::npos
                      ? std::string("Manca la data")
                      : "La data \"" + dataUtf8 + "\" non e' una data vera nella forma dell'archivio";
        motivo += ": scriverla come 12DIC2026 (il giorno in due cifre, le prime tre lettere del mese, l'anno in "
                  "quattro cifre).\n";
    }
    const EsameNumeri esame = EsaminaNumeri(numeri);
    if (esame.difetto != DifettoEstrazione::Nessuno) {
        std::string difetto = DescriviDifetto(esame);
        difetto[0] = static_cast<char>(difetto[0] - 'a' + 'A');
        motivo += "I numeri non formano un'estrazione: " + difetto +
                  ". Inserirli di nuovo con NUOVA ESTRAZIONE: sei numeri diversi e il Jolly, diverso da loro, "
                  "tutti da 1 a 90, poi il SuperStar.\n";
    }
    if (motivo.empty()) return motivo;
    return MessaggioArchivio(EsitoArchivio::NonUnEstrazione) + "\n" + motivo + "Nulla e' stato scritto nell'archivio.";
}

// The date goes into the current draw before the archive is even opened. It stays there when the
// save then fails.
EsitoSalvataggio SalvaEstrazione(StatoProgramma& stato, const std::string& dataUtf8, Dialoghi& dialoghi) {
    const std::string motivo = MotivoNonSalvabile(dataUtf8, stato.EstrazioneCorrente.Numeri());
    if (!motivo.empty()) return Rifiuta(EsitoArchivio::NonUnEstrazione, dialoghi, motivo);
    // MotivoNonSalvabile was empty, so DataDaSalvare returns a value here.
    const std::optional<std::string> data = DataDaSalvare(dataUtf8);
    stato.EstrazioneCorrente.data = *data;

    const ArchivioPronto pronto = PreparaArchivio(stato.cartellaProgramma, dialoghi);
    // The user kept the tail: the result stays Rifiutato and no further message is shown.
    if (pronto.rinuncia) {
        EsitoSalvataggio r;
        r.esito = pronto.esito;
        return r;
    }
    if (pronto.esito != EsitoArchivio::Ok) return Rifiuta(pronto.esito, dialoghi, pronto.dettaglio);
    const std::string& letto = pronto.contenuto;
    // The total is updated from the prepared bytes even if the write later fails.
    const long n = static_cast<long>(letto.size() / kLunghezzaRecord);
    stato.TotaleEstrazioni = n;

    // Newest first, and every match asks: the answer for the oldest match decides.
    long bersaglio = 0;
    // With n = 300 the loop checks records 300 down to 196, which is 105 records. With n = 50 it
    // checks 50..1. With an empty archive it runs zero times. Each answer overwrites bersaglio, so
    // a no on the oldest match means append.
    for (long r = n; r >= std::max(1L, n - kRecordControllati + 1); --r) {
        const std::string_view record = std::string_view(letto).substr((r - 1) * kLunghezzaRecord, kLunghezzaRecord);
        if (DecodificaRecord(record).data != *data) continue;
        const bool sostituisci = dialoghi.ChiediSiNo("LA DATA E' GIA' PRESENTE !!!!  SOSTITUISCO ?", "ATTENZIONE !",
                                                     IconaMessaggio::Domanda);
        bersaglio = sostituisci ? r : 0;
    }

    // Only now the file is opened for writing, and its length is read again.
    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    const EsitoArchivio apertura = archivio.Apri(ArchivioEstrazioni::Modo::Scrittura);
    if (apertura != EsitoArchivio::Ok) return Rifiuta(apertura, dialoghi);
    // This compares against the bytes the questions were based on, so the archive can't change
    // between asking and writing.
    if (archivio.Contenuto() != letto) return Rifiuta(EsitoArchivio::Modificato, dialoghi);

    const std::string record = ComponiRecord(*data, stato.EstrazioneCorrente.Numeri());
    // Without an agreed match, the record goes after the last one: Totale() + 1.
    const long destinazione = bersaglio > 0 ? bersaglio : archivio.Totale() + 1;
    const EsitoArchivio scrittura = archivio.ScriviEstrazione(destinazione, record);
    if (scrittura != EsitoArchivio::Ok) return Rifiuta(scrittura, dialoghi);

    EsitoSalvataggio esito;
    esito.tipo = bersaglio > 0 ? EsitoSalvataggio::Tipo::Sovrascrittura : EsitoSalvataggio::Tipo::Aggiunta;
    esito.record = destinazione;
    // The total is read after the write, so an append counts the new record.
    esito.totale = archivio.Totale();
    stato.TotaleEstrazioni = esito.totale;
    return esito;
}

}  // namespace numerello
