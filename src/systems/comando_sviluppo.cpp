/*
 * Turns the result of a development into program state, a printout and a closing message. The
 * stored columns and the current system are both capped at kRigheColonneSviluppate, while the
 * printout lists every column of the result.
 */
#include "systems/comando_sviluppo.h"

#include <algorithm>

#include "systems/stampa_sviluppo.h"

namespace numerello {

SistemaCorrenteDati SistemaSviluppato(const RichiestaSviluppo& richiesta, const RisultatoSviluppo& risultato) {
    SistemaCorrenteDati s;
    // Columns beyond the store's limit are left out of the current system as well, so the grid and
    // the store agree.
    const size_t quante = std::min(risultato.colonne.size(), static_cast<size_t>(kRigheColonneSviluppate));
    // The quantity is kept within 0..90; a request of 120, for example, is stored as 90.
    s.quantita = static_cast<long>(std::clamp<long long>(richiesta.quantita, 0, 90));
    s.colonne = static_cast<long>(quante);
    s.dimensione = 6;
    s.numeri.reserve(quante * 6);
    for (size_t k = 0; k < quante; ++k) {
        const NumeriColonna x = NumeriDellaColonna(richiesta.numeri, risultato.colonne[k]);
        // Element 0 of each NumeriColonna is skipped and the rest is appended; the reserve counts
        // six per column, matching dimensione.
        s.numeri.insert(s.numeri.end(), x.begin() + 1, x.end());
    }
    return s;
}

void ApplicaSviluppo(StatoProgramma& stato, const RichiestaSviluppo& richiesta, const RisultatoSviluppo& risultato) {
    const size_t quante = std::min(risultato.colonne.size(), static_cast<size_t>(kRigheColonneSviluppate));
    // Row 0 of the store is left untouched; result column k goes to row k + 1.
    for (size_t k = 0; k < quante; ++k) stato.ColonneSviluppate[k + 1] = risultato.colonne[k];
    stato.SistemaCorrente = SistemaSviluppato(richiesta, risultato);
}

std::optional<DocumentoStampa> StampaDelloSviluppo(const RichiestaSviluppo& richiesta,
                                                    const RisultatoSviluppo& risultato,
                                                    const IntestazioneSviluppo& intestazione) {
    // Only too few numbers give no printout; cancelled or oversized developments still print the
    // columns made.
    if (risultato.esito == EsitoSviluppo::NumeriInsufficienti) return std::nullopt;
    StampaSviluppo s;
    s.StampaIntestazione(richiesta.garanzia, intestazione.nomeSistema, intestazione.testoGaranzia,
                         richiesta.riduzione);
    s.StampaNumeri(richiesta.numeri, static_cast<int>(std::min<long long>(richiesta.quantita, 90)));
    long k = 0;
    for (const auto& c : risultato.colonne) s.StampaColonna(NumeriDellaColonna(richiesta.numeri, c), ++k);
    // A completed development closes the printout normally; any other ending closes it without the
    // final blank line.
    if (risultato.esito == EsitoSviluppo::Completato)
        s.ChiudiStampa();
    else
        s.ChiudiSenzaRigaVuota();
    return s.Documento();
}

std::optional<std::string> MessaggioFineSviluppo(const RisultatoSviluppo& risultato) {
    switch (risultato.esito) {
        case EsitoSviluppo::Eccessive:
            return std::string(kCombinazioniEccessive) + "\nNELLA GRIGLIA RESTANO LE " +
                   std::to_string(risultato.colonne.size()) + " COLONNE CREATE FIN QUI: I COMANDI USANO QUESTE.";
        case EsitoSviluppo::Annullato:
            return "SVILUPPO INTERROTTO ! NELLA GRIGLIA RESTANO LE " + std::to_string(risultato.colonne.size()) +
                   " COLONNE CREATE FIN QUI, MA IL SISTEMA NON E' COMPLETO";
        // Any other result, completed included, gives no message.
        default:
            return std::nullopt;
    }
}

}  // namespace numerello
