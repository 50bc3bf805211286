#include "systems/comando_sviluppo.h"

#include <algorithm>

#include "systems/stampa_sviluppo.h"

namespace numerello {

void ApplicaSviluppo(StatoProgramma& stato, const RisultatoSviluppo& risultato) {
    const size_t quante = std::min(risultato.colonne.size(), static_cast<size_t>(kRigheColonneSviluppate));
    for (size_t k = 0; k < quante; ++k) stato.ColonneSviluppate[k + 1] = risultato.colonne[k];
    if (risultato.esito == EsitoSviluppo::Completato) stato.SistemaCorrente.colonne = static_cast<long>(quante);
}

std::optional<DocumentoStampa> StampaDelloSviluppo(const RichiestaSviluppo& richiesta,
                                                    const RisultatoSviluppo& risultato,
                                                    const IntestazioneSviluppo& intestazione) {
    if (risultato.esito == EsitoSviluppo::NumeriInsufficienti) return std::nullopt;
    StampaSviluppo s;
    s.StampaIntestazione(richiesta.garanzia, intestazione.nomeSistema, intestazione.testoGaranzia,
                         intestazione.ultimaRiduzione);
    s.StampaNumeri(richiesta.numeri, static_cast<int>(std::min<long long>(richiesta.quantita, 90)));
    long k = 0;
    for (const auto& c : risultato.colonne) s.StampaColonna(NumeriDellaColonna(richiesta.numeri, c), ++k);
    if (risultato.esito == EsitoSviluppo::Completato)
        s.ChiudiStampa();
    else
        s.ChiudiSenzaRigaVuota();
    return s.Documento();
}

std::optional<std::string> MessaggioFineSviluppo(const RisultatoSviluppo& risultato) {
    switch (risultato.esito) {
        case EsitoSviluppo::Eccessive:
            return std::string(kCombinazioniEccessive);
        case EsitoSviluppo::Annullato:
            return "SVILUPPO INTERROTTO ! NELLA GRIGLIA RESTANO LE " + std::to_string(risultato.colonne.size()) +
                   " COLONNE CREATE FIN QUI, MA IL SISTEMA NON E' COMPLETO";
        default:
            return std::nullopt;
    }
}

}  // namespace numerello
