#include "systems/ottimizza_ricerca.h"

// The greedy starts of the search over single columns: one column at a time, built number by
// number around an uncovered case, or (when the columns of six are few enough) chosen among all
// of them by what they cover.
#include <algorithm>
#include <bit>
#include <utility>

namespace numerello::ottimizza_interno {

template <class F>
void Ricerca::PerCasiIncontrati(Maschera b, F&& f) const {
    for (int j = t_; j <= std::min(kDimensione, m_); ++j)
        PerCombinazioni(b, j, [&](Maschera dentro) {
            if (j == m_) {
                f(dentro, Rango(dentro));
                return;
            }
            PerCombinazioni(tutti_ & ~b, m_ - j, [&](Maschera fuori) { f(dentro | fuori, Rango(dentro | fuori)); });
        });
}

bool Ricerca::Avido(const std::function<bool()>& continua) {
    while (Costo() > 0) {
        if (continua && !continua()) return false;
        const Maschera s = Insieme(scoperti_[0], m_);
        Maschera b = 0;
        std::vector<int> punti;
        for (Maschera x = s; x; x &= x - 1) punti.push_back(std::countr_zero(x));
        std::shuffle(punti.begin(), punti.end(), caso_);
        for (int i = 0; i < t_; ++i) b |= Maschera{1} << punti[static_cast<size_t>(i)];
        while (std::popcount(b) < std::min(kDimensione, v_)) {
            int migliore = -1;
            long guadagno = -1;
            for (int p = 0; p < v_; ++p) {
                if (b >> p & 1) continue;
                long g = 0;
                PerCombinazioni(b, t_ - 1,
                                [&](Maschera x) { g += conteggioT_[Rango(x | Maschera{1} << p)] == 0; });
                g = g * 64 + static_cast<long>(caso_() % 64);  // ties at random
                if (g > guadagno) {
                    guadagno = g;
                    migliore = p;
                }
            }
            b |= Maschera{1} << migliore;
        }
        Aggiungi(b);
    }
    return true;
}

bool Ricerca::AvidoCompleto(const std::function<bool()>& continua) {
    if (m_ > t_) ContaSovrainsiemi();
    const auto guadagno = [&](Maschera b) { return m_ > t_ ? GuadagnoDaiSottoinsiemi(b) : Guadagno(b); };
    std::vector<Maschera> possibili;
    PerCombinazioni(tutti_, kDimensione, [&](Maschera b) { possibili.push_back(b); });
    std::vector<std::pair<uint64_t, uint32_t>> coda;  // (gain << 20 | chance, column)
    coda.reserve(possibili.size());
    const auto ferma = [&] {
        sopra_.clear();
        return false;
    };
    for (uint32_t i = 0; i < possibili.size(); ++i) {
        if ((i & 1023) == 0 && !continua()) return ferma();
        coda.emplace_back(guadagno(possibili[i]) << 20 | (caso_() & 0xFFFFF), i);
    }
    std::make_heap(coda.begin(), coda.end());
    uint32_t prove = 0;
    while (Costo() > 0 && !coda.empty()) {
        if ((++prove & 1023) == 0 && !continua()) return ferma();
        std::pop_heap(coda.begin(), coda.end());
        auto [chiave, i] = coda.back();
        coda.pop_back();
        const uint64_t g = guadagno(possibili[i]);
        if (g == 0) continue;
        if (coda.empty() || g >= coda.front().first >> 20) {
            AggiungiContando(possibili[i]);
            continue;
        }
        coda.emplace_back(g << 20 | (chiave & 0xFFFFF), i);
        std::push_heap(coda.begin(), coda.end());
    }
    sopra_.clear();
    return true;
}

void Ricerca::ContaSovrainsiemi() {
    const int alto = std::min(m_, kDimensione);
    sopra_.assign(static_cast<size_t>(alto - t_ + 1), {});
    for (int k = t_; k <= alto; ++k) sopra_[static_cast<size_t>(k - t_)].assign(C(v_, k), 0);
    for (uint32_t q : scoperti_) ContaCaso(Insieme(q, m_), 1);
}

void Ricerca::ContaCaso(Maschera caso, int32_t segno) {
    for (int k = t_; k < t_ + static_cast<int>(sopra_.size()); ++k) {
        auto& n = sopra_[static_cast<size_t>(k - t_)];
        PerCombinazioni(caso, k, [&](Maschera x) { n[Rango(x)] += segno; });
    }
}

uint64_t Ricerca::GuadagnoDaiSottoinsiemi(Maschera b) const {
    int64_t g = 0;
    for (int k = t_; k < t_ + static_cast<int>(sopra_.size()); ++k) {
        const auto& n = sopra_[static_cast<size_t>(k - t_)];
        int64_t somma = 0;
        PerCombinazioni(b, k, [&](Maschera x) { somma += n[Rango(x)]; });
        const int64_t coefficiente = static_cast<int64_t>(C(k - 1, t_ - 1));
        g += (k - t_) % 2 == 0 ? coefficiente * somma : -coefficiente * somma;
    }
    return static_cast<uint64_t>(g);
}

void Ricerca::AggiungiContando(Maschera b) {
    if (sopra_.empty()) {
        Aggiungi(b);
        return;
    }
    std::vector<Maschera> coperti;
    PerCasiIncontrati(b, [&](Maschera x, uint32_t r) {
        if (posizione_[r] >= 0) coperti.push_back(x);
    });
    Aggiungi(b);
    for (Maschera x : coperti) ContaCaso(x, -1);
}

uint64_t Ricerca::Guadagno(Maschera b) const {
    uint64_t g = 0;
    PerCasiIncontrati(b, [&](Maschera, uint32_t r) { g += posizione_[r] >= 0; });
    return g;
}

}  // namespace numerello::ottimizza_interno
