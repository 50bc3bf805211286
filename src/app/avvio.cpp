#include "app/avvio.h"

#include <algorithm>

namespace numerello {

EsitoAvvio LeggiArchivioIniziale(StatoProgramma& stato) {
    EsitoAvvio risultato;
    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    risultato.esito = archivio.Apri();
    stato.TotaleEstrazioni = 0;
    if (risultato.esito != EsitoArchivio::Ok) return risultato;
    const long n = archivio.Totale();
    stato.TotaleEstrazioni = n;
    risultato.danneggiato = archivio.Danneggiato();
    risultato.danno = DiagnosiArchivio(archivio.Contenuto());
    risultato.eccesso = archivio.Lunghezza() % kLunghezzaRecord;
    for (long r = n; r >= std::max(1L, n - 3); --r) {
        const Estrazione e = archivio.LeggiEstrazione(r);
        stato.EstrazioneCorrente.ImpostaNumeri(e.numeri);
        stato.EstrazioneCorrente.data = e.data;
    }
    return risultato;
}

std::string MessaggioDanno(const EsitoAvvio& avvio) {
    if (avvio.danno != DannoArchivio::Coda) return MessaggioArchivio(EsitoArchivio::Danneggiato);
    return "L'ARCHIVIO DELLE ESTRAZIONI TERMINA CON " + std::to_string(avvio.eccesso) +
           (avvio.eccesso == 1 ? " CARATTERE" : " CARATTERI") +
           " IN PIU' !!!\n"
           "Sono un resto che non forma un'estrazione (un a capo lasciato da un editor o un salvataggio "
           "interrotto). Le estrazioni si leggono come sempre; al prossimo SALVA il programma chiedera' se "
           "toglierlo.";
}

}  // namespace numerello
