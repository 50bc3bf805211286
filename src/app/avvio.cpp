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
    for (long r = n; r >= std::max(1L, n - 3); --r) {
        const Estrazione e = archivio.LeggiEstrazione(r);
        stato.EstrazioneCorrente.ImpostaNumeri(e.numeri);
        stato.EstrazioneCorrente.data = e.data;
    }
    return risultato;
}

}  // namespace numerello
