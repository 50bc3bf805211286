#include "archive/inserimento_estrazione.h"

#include <cmath>

namespace numerello {

bool NumeroAccettabile(double valore) {
    return std::isfinite(valore) && valore >= 1 && valore <= 90 && valore == std::floor(valore);
}

EsitoInserimento InserisciEstrazione(EstrazioneCorrenteSlot& slot, FonteNumeri& fonte) {
    EsitoInserimento esito;
    // The numbers go into the current draw only once all eight are in: a cancel leaves it as it was.
    EstrazioneCorrenteSlot corrente = slot;
    for (int p = 1; p <= 8; ++p) {
        for (;;) {
            const std::optional<double> valore = fonte.ChiediNumero(p);
            if (!valore || *valore == 0) return esito;
            if (!NumeroAccettabile(*valore)) continue;
            const int n = static_cast<int>(*valore);
            // The repeat stays visible until a good value replaces it, so the user sees what was wrong.
            corrente.numeri[p] = n;
            fonte.MostraNumero(p, n);
            // The SuperStar comes from an urn of its own: it may equal any of the six or the Jolly.
            bool ripetuto = false;
            for (int q = 1; q < p && p <= 7; ++q) ripetuto = ripetuto || corrente.numeri[q] == n;
            if (!ripetuto) break;
        }
        esito.posizioniInserite = p;
    }
    esito.completa = true;
    slot.ImpostaNumeri(corrente.Numeri());
    return esito;
}

}  // namespace numerello
