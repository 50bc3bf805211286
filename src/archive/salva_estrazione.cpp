#include "archive/salva_estrazione.h"

#include <algorithm>

namespace numerello {

namespace {
EsitoSalvataggio Rifiuta(EsitoArchivio esito, Dialoghi& dialoghi) {
    dialoghi.Messaggio(MessaggioArchivio(esito), "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    EsitoSalvataggio r;
    r.esito = esito;
    return r;
}
}  // namespace

EsitoSalvataggio SalvaEstrazione(StatoProgramma& stato, const std::string& dataUtf8, Dialoghi& dialoghi) {
    const std::optional<std::string> data = AdattaData(dataUtf8);
    if (!data) return Rifiuta(EsitoArchivio::DataNonValida, dialoghi);
    stato.EstrazioneCorrente.data = *data;

    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    const EsitoArchivio apertura = archivio.Apri(ArchivioEstrazioni::Modo::Scrittura);
    if (apertura != EsitoArchivio::Ok) return Rifiuta(apertura, dialoghi);
    // Record boundaries of a damaged file cannot be trusted: neither an append nor an overwrite
    // is safe, so nothing is asked and nothing is written until the file is put right.
    if (archivio.Danneggiato()) return Rifiuta(EsitoArchivio::Danneggiato, dialoghi);

    const long n = archivio.Totale();
    stato.TotaleEstrazioni = n;

    // Newest first, and every match asks: the answer for the oldest match decides.
    long bersaglio = 0;
    for (long r = n; r >= std::max(1L, n - kRecordControllati + 1); --r) {
        if (archivio.LeggiEstrazione(r).data != *data) continue;
        const bool sostituisci = dialoghi.ChiediSiNo("LA DATA E' GIA' PRESENTE !!!!  SOSTITUISCO ?", "ATTENZIONE !",
                                                     IconaMessaggio::Domanda);
        bersaglio = sostituisci ? r : 0;
    }

    const std::string record = ComponiRecord(*data, stato.EstrazioneCorrente.Numeri());
    const long destinazione = bersaglio > 0 ? bersaglio : n + 1;
    const EsitoArchivio scrittura = archivio.ScriviEstrazione(destinazione, record);
    if (scrittura != EsitoArchivio::Ok) return Rifiuta(scrittura, dialoghi);

    EsitoSalvataggio esito;
    esito.tipo = bersaglio > 0 ? EsitoSalvataggio::Tipo::Sovrascrittura : EsitoSalvataggio::Tipo::Aggiunta;
    esito.record = destinazione;
    esito.totale = archivio.Totale();
    stato.TotaleEstrazioni = esito.totale;
    return esito;
}

}  // namespace numerello
