#include "systems/garanzia_libreria.h"

#include <algorithm>

#include "systems/file_sistema_sviluppato.h"

namespace numerello {

CommentiSistema CommentiGaranzia(const TabellaGaranzia& tab, const std::string& origine) {
    CommentiSistema c{};
    c[1] = " SISTEMA DI " + std::to_string(tab.V()) + " NUMERI IN " + std::to_string(tab.colonne) + " SESTINE";
    c[2] = std::string(80, '-');
    std::string frase = EnunciatoGaranzia(tab);
    // A statement longer than a line goes on at its last comma that fits.
    size_t riga = 3;
    while (frase.size() > 80 && riga < 4) {
        size_t taglio = frase.rfind(", ", 79);
        if (taglio == std::string::npos || taglio == 0) taglio = 79;
        c[riga++] = frase.substr(0, taglio + 1);
        frase = frase.substr(std::min(frase.size(), taglio + 2));
    }
    c[riga++] = frase.substr(0, 80);
    for (int k = tab.KMassimo(); k >= 2 && riga <= 9; --k) {
        const RigaGaranzia& r = tab.righe[static_cast<size_t>(k)];
        std::string testo = std::to_string(k) + " vincenti: da " + std::to_string(r.peggiore) + " a " +
                            std::to_string(r.migliore) + " punti";
        for (int t = r.peggiore + 1; t <= r.migliore; ++t)
            testo += (t == r.peggiore + 1 ? "; " : ", ") + std::to_string(t) + "+ nel " + TestoQuota(r.Almeno(t), r.casi);
        c[riga++] = testo.substr(0, 80);
    }
    c[10] = origine.substr(0, 80);
    return c;
}

SistemaCorrenteDati SistemaDalleColonne(const ColonneSistema& colonne, long quantita, const CommentiSistema& commenti) {
    SistemaCorrenteDati s;
    s.quantita = quantita;
    s.colonne = static_cast<long>(colonne.size());
    s.dimensione = colonne.empty() ? 6 : static_cast<int>(colonne.front().size());
    for (const auto& c : colonne) s.numeri.insert(s.numeri.end(), c.begin(), c.end());
    s.commenti = commenti;
    return s;
}

MatriceSistema MatriceDalleColonne(const ColonneSistema& colonne, const std::vector<int>& numeri,
                                   const CommentiSistema& commenti) {
    MatriceSistema m;
    m.quantita = static_cast<long>(numeri.size());
    m.colonne = static_cast<long>(colonne.size());
    m.dimensione = colonne.empty() ? 6 : static_cast<long>(colonne.front().size());
    for (const auto& c : colonne)
        for (int n : c) {
            const auto dove = std::find(numeri.begin(), numeri.end(), n);
            m.posizioni.push_back(dove == numeri.end() ? 0 : static_cast<int>(dove - numeri.begin()) + 1);
        }
    // The library's files are windows-1252 bytes.
    for (int i = 1; i <= kCommentiMatrice; ++i)
        m.commenti[static_cast<size_t>(i)] = Cp1252PerCarattere(commenti[static_cast<size_t>(i)]);
    return m;
}

}  // namespace numerello
