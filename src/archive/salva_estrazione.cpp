#include "archive/salva_estrazione.h"

#include <algorithm>
#include <system_error>

namespace numerello {

namespace {
EsitoSalvataggio Rifiuta(EsitoArchivio esito, Dialoghi& dialoghi) {
    std::string testo = MessaggioArchivio(esito);
    if (esito == EsitoArchivio::Danneggiato) testo += "\nL'estrazione non e' stata salvata.";
    dialoghi.Messaggio(testo, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    EsitoSalvataggio r;
    r.esito = esito;
    return r;
}

std::string DomandaCoda(size_t eccesso) {
    return "L'ARCHIVIO DELLE ESTRAZIONI TERMINA CON " + std::to_string(eccesso) +
           (eccesso == 1 ? " CARATTERE" : " CARATTERI") +
           " IN PIU' !!!\n"
           "Sono un resto che non forma un'estrazione (un a capo lasciato da un editor o un salvataggio "
           "interrotto): finche' resta, nessuna estrazione puo' essere salvata.\n\n"
           "LO TOLGO ?  Le estrazioni dell'archivio restano come sono.";
}
}  // namespace

ArchivioPronto PreparaArchivio(const std::filesystem::path& cartellaProgramma, Dialoghi& dialoghi) {
    ArchivioPronto pronto;
    {
        ArchivioEstrazioni archivio(cartellaProgramma);
        pronto.esito = archivio.Apri();
        if (pronto.esito != EsitoArchivio::Ok) return pronto;
        pronto.contenuto = archivio.Contenuto();
    }
    switch (DiagnosiArchivio(pronto.contenuto)) {
        case DannoArchivio::Nessuno: return pronto;
        case DannoArchivio::Disallineato: pronto.esito = EsitoArchivio::Danneggiato; return pronto;
        case DannoArchivio::Coda: break;
    }
    const size_t interi = pronto.contenuto.size() - pronto.contenuto.size() % kLunghezzaRecord;
    if (!dialoghi.ChiediSiNo(DomandaCoda(pronto.contenuto.size() - interi), "ATTENZIONE !",
                             IconaMessaggio::Domanda)) {
        pronto.esito = EsitoArchivio::Danneggiato;
        pronto.rinuncia = true;
        return pronto;
    }
    {
        // Cut only the file the question was about.
        ArchivioEstrazioni archivio(cartellaProgramma);
        pronto.esito = archivio.Apri(ArchivioEstrazioni::Modo::Scrittura);
        if (pronto.esito != EsitoArchivio::Ok) return pronto;
        if (archivio.Contenuto() != pronto.contenuto) {
            pronto.esito = EsitoArchivio::Modificato;
            return pronto;
        }
    }
    std::error_code ec;
    std::filesystem::resize_file(ArchivioEstrazioni::Percorso(cartellaProgramma), interi, ec);
    if (ec) {
        pronto.esito = EsitoArchivio::NonScrivibile;
        return pronto;
    }
    pronto.contenuto.resize(interi);
    return pronto;
}

EsitoSalvataggio SalvaEstrazione(StatoProgramma& stato, const std::string& dataUtf8, Dialoghi& dialoghi) {
    const std::optional<std::string> data = AdattaData(dataUtf8);
    if (!data) return Rifiuta(EsitoArchivio::DataNonValida, dialoghi);
    stato.EstrazioneCorrente.data = *data;

    const ArchivioPronto pronto = PreparaArchivio(stato.cartellaProgramma, dialoghi);
    if (pronto.rinuncia) {
        EsitoSalvataggio r;
        r.esito = pronto.esito;
        return r;
    }
    if (pronto.esito != EsitoArchivio::Ok) return Rifiuta(pronto.esito, dialoghi);
    const std::string& letto = pronto.contenuto;
    const long n = static_cast<long>(letto.size() / kLunghezzaRecord);
    stato.TotaleEstrazioni = n;

    // Newest first, and every match asks: the answer for the oldest match decides.
    long bersaglio = 0;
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
    if (archivio.Contenuto() != letto) return Rifiuta(EsitoArchivio::Modificato, dialoghi);

    const std::string record = ComponiRecord(*data, stato.EstrazioneCorrente.Numeri());
    const long destinazione = bersaglio > 0 ? bersaglio : archivio.Totale() + 1;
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
