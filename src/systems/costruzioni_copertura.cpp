#include "systems/costruzioni_copertura.h"

#include <algorithm>
#include <climits>
#include <set>

namespace numerello {

bool PartiGarantiscono(const std::vector<ParteSistema>& parti, int t, int m) {
    int senza = 0;  // the most winners the parts can hold with none at its threshold
    for (const ParteSistema& p : parti) {
        if (p.soglia < t || p.soglia > 6 || p.numeri < 1) return false;
        senza += std::min(p.numeri, p.soglia - 1);
    }
    return senza < m;
}

std::vector<ParteSistema> PianoParti(int v, int t, int m, const MisuraParte& misura) {
    if (t < 2 || m < t || m > 6 || v < 2) return {};
    // Parts with n >= soglia use soglia - 1 of the m - 1 winners that may miss; the best plan for
    // the first u numbers with b of them used, one part after another.
    const int budget = m - 1;
    struct Stato {
        long costo = LONG_MAX;
        int n = 0, soglia = 0, daU = 0, daB = 0;
    };
    std::vector<std::vector<Stato>> migliore(static_cast<size_t>(v) + 1,
                                             std::vector<Stato>(static_cast<size_t>(budget) + 1));
    migliore[0][0].costo = 0;
    std::vector<std::vector<long>> misure(static_cast<size_t>(v) + 1, std::vector<long>(7, -2));
    const auto quanto = [&](int n, int soglia) {
        long& x = misure[static_cast<size_t>(n)][static_cast<size_t>(soglia)];
        if (x == -2) x = n <= 6 ? 1 : misura(n, soglia);
        return x;
    };
    for (int u = 0; u < v; ++u)
        for (int b = 0; b <= budget; ++b) {
            const Stato& da = migliore[static_cast<size_t>(u)][static_cast<size_t>(b)];
            if (da.costo == LONG_MAX) continue;
            for (int soglia = t; soglia <= std::min(m, 6); ++soglia) {
                const int nb = b + soglia - 1;
                if (nb > budget) break;
                // A part holding every number is the question itself.
                for (int n = soglia; u + n <= v && n < v; ++n) {
                    const long c = quanto(n, soglia);
                    if (c < 0) continue;
                    Stato& a = migliore[static_cast<size_t>(u + n)][static_cast<size_t>(nb)];
                    if (da.costo + c < a.costo) a = {da.costo + c, n, soglia, u, b};
                }
            }
        }
    int fine = -1;
    for (int b = 0; b <= budget; ++b)
        if (migliore[static_cast<size_t>(v)][static_cast<size_t>(b)].costo != LONG_MAX &&
            (fine < 0 || migliore[static_cast<size_t>(v)][static_cast<size_t>(b)].costo <
                             migliore[static_cast<size_t>(v)][static_cast<size_t>(fine)].costo))
            fine = b;
    if (fine < 0) return {};
    std::vector<ParteSistema> parti;
    for (int u = v, b = fine; u > 0;) {
        const Stato& s = migliore[static_cast<size_t>(u)][static_cast<size_t>(b)];
        parti.push_back({s.n, s.soglia});
        u = s.daU;
        b = s.daB;
    }
    std::reverse(parti.begin(), parti.end());
    return parti;
}

ColonneSistema ColonnaUnica(int n) {
    std::vector<int> c;
    for (int p = 1; p <= n; ++p) c.push_back(p);
    return {c};
}

ColonneSistema UnisciParti(const std::vector<ColonneSistema>& sistemi, const std::vector<int>& numeriParti) {
    ColonneSistema unione;
    int dopo = 0;
    for (size_t i = 0; i < sistemi.size() && i < numeriParti.size(); ++i) {
        for (const auto& colonna : sistemi[i]) {
            std::vector<int> c;
            for (int p : colonna) c.push_back(p + dopo);
            unione.push_back(std::move(c));
        }
        dopo += numeriParti[i];
    }
    for (auto& c : unione) {
        std::set<int> dentro(c.begin(), c.end());
        for (int p = 1; static_cast<int>(dentro.size()) < 6 && p <= dopo; ++p) dentro.insert(p);
        c.assign(dentro.begin(), dentro.end());
    }
    std::sort(unione.begin(), unione.end());
    unione.erase(std::unique(unione.begin(), unione.end()), unione.end());
    return unione;
}

}  // namespace numerello
