#include "systems/ottimizza_libreria.h"

#include <algorithm>
#include <utility>

#include "library/libreria_sistemi.h"

namespace numerello {

ColonneSistema MiglioreDellaLibreria(const std::filesystem::path& cartellaLibreria, int v, int t, int m,
                                     const std::function<bool()>& continua) {
    const LetturaIndice indice = LeggiIndice(cartellaLibreria);
    if (indice.righe.empty()) return {};
    // Fewest columns first: the first that holds is the one.
    std::vector<std::pair<long, std::string>> candidate;
    for (const VoceLibreria& voce : MatriciPerQuantita(indice.righe, v)) {
        const LetturaMatrice testa = LeggiIntestazioneMatrice(cartellaLibreria, voce.nome);
        if (testa.esito == EsitoLibreria::Ok && testa.matrice.quantita == v && testa.matrice.dimensione == 6)
            candidate.emplace_back(testa.matrice.colonne, voce.nome);
    }
    std::sort(candidate.begin(), candidate.end());
    for (const auto& [colonne, nome] : candidate) {
        const LetturaMatrice lettura = LeggiMatrice(cartellaLibreria, nome);
        if (lettura.esito != EsitoLibreria::Ok) continue;
        const MatriceSistema& matrice = lettura.matrice;
        ColonneSistema sistema;
        for (long c = 0; c < matrice.colonne; ++c)
            sistema.emplace_back(matrice.posizioni.begin() + c * 6, matrice.posizioni.begin() + (c + 1) * 6);
        bool fermato = false;
        const auto tabella = CalcolaGaranzia(sistema, [&](double) { return !(fermato = continua && !continua()); });
        if (fermato) return {};
        if (tabella && tabella->V() == v && Garantisce(*tabella, t, m)) {
            for (auto& colonna : sistema) std::sort(colonna.begin(), colonna.end());
            return sistema;
        }
    }
    return {};
}

}  // namespace numerello
