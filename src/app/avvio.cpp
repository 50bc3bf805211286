/*
 * Opens the draws archive at the start, puts its count into the program state and passes the
 * newest draws through the current draw. When the archive's length is wrong, it also examines the
 * archive so that MessaggioDanno can tell the player about either a stray tail or records that are
 * out of line.
 */
#include "app/avvio.h"

#include <algorithm>

namespace numerello {

EsitoAvvio LeggiArchivioIniziale(StatoProgramma& stato) {
    EsitoAvvio risultato;
    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    risultato.esito = archivio.Apri();
    // The total is zeroed before the open is checked, so an archive that fails to open leaves no
    // count from earlier.
    stato.TotaleEstrazioni = 0;
    if (risultato.esito != EsitoArchivio::Ok) return risultato;
    const long n = archivio.Totale();
    stato.TotaleEstrazioni = n;
    risultato.danneggiato = archivio.Danneggiato();
    if (risultato.danneggiato) risultato.esame = EsaminaArchivio(archivio.Contenuto());
    // For example, with n = 10 it reads records 10, 9, 8 and 7, ending on 7. With n = 2 it reads 2
    // and 1. With n = 0 the bound is 1, so nothing is read.
    for (long r = n; r >= std::max(1L, n - 3); --r) {
        const Estrazione e = archivio.LeggiEstrazione(r);
        stato.EstrazioneCorrente.ImpostaNumeri(e.numeri);
        stato.EstrazioneCorrente.data = e.data;
    }
    return risultato;
}

std::string MessaggioDanno(const EsitoAvvio& avvio) {
    if (avvio.esame.danno == DannoArchivio::Guasto) return MessaggioGuasto(avvio.esame);
    // Any damage other than Guasto is a tail, and its length is the number of extra characters,
    // given in the singular when it is one.
    const size_t eccesso = avvio.esame.coda.size();
    return "L'ARCHIVIO DELLE ESTRAZIONI TERMINA CON " + std::to_string(eccesso) + (eccesso == 1 ? " CARATTERE" : " CARATTERI") +
           " IN PIU' !!!\n"
           "Sono un resto che non fa parte di nessuna estrazione (un a capo lasciato da un editor o simili). Le estrazioni si leggono come sempre; al prossimo SALVA il programma chiedera' se "
           "toglierlo.";
}

}  // namespace numerello
