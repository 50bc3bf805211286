#include "systems/libreria_sistema.h"

#include "library/libreria_sistemi.h"
#include "systems/file_sistema_sviluppato.h"

namespace numerello {

EsitoSalvataggioLibreria SalvaSistemaInLibreria(StatoProgramma& stato, const SistemaCorrenteDati& s) {
    EsitoSalvataggioLibreria esito;
    const auto nome = NomeMatrice(s.quantita, s.colonne, s.dimensione);
    if (!nome) {
        esito.errore = "IL SISTEMA NON ENTRA IN UNA MATRICE DELLA LIBRERIA (" + std::to_string(s.quantita) + " NUMERI, " +
                       std::to_string(s.colonne) + " COLONNE): SALVALO COME FILE .SSI";
        return esito;
    }
    esito.nome = *nome;
    MatriceSistema m;
    m.quantita = s.quantita;
    m.colonne = s.colonne;
    m.dimensione = s.dimensione;
    m.posizioni = s.numeri;
    for (size_t k = 1; k <= 10; ++k) {
        // The library's files are windows-1252 bytes; a character it lacks becomes one '?'.
        m.commenti[k] = Cp1252PerCarattere(s.commenti[k]);
    }
    const EsitoLibreria e = SalvaMatriceInLibreria(CartellaLibreria(stato.cartellaProgramma), *nome, m);
    if (e != EsitoLibreria::Ok) {
        esito.errore = MessaggioLibreria(e, *nome);
        return esito;
    }
    stato.TestoCondiviso = *nome;
    return esito;
}

}  // namespace numerello
