#include "forecast/elenco_sistemi.h"

#include <algorithm>

namespace numerello {

ElencoSistemi SistemiPerQuantita(const std::filesystem::path& cartellaProgramma, long long quantita) {
    ElencoSistemi elenco;
    const LetturaIndice indice = LeggiIndice(CartellaLibreria(cartellaProgramma));
    elenco.esito = indice.esito;
    // No name reads as a quantity outside 0..99, so a larger count lists nothing.
    if (quantita >= 0 && quantita <= 99) elenco.sistemi = MatriciPerQuantita(indice.righe, static_cast<long>(quantita));
    return elenco;
}

}  // namespace numerello
