#include "systems/ottimizza_ricerca.h"

// The weighted search over single columns: trades of one number in one column, a column dropped
// whenever every case is covered.
#include <algorithm>
#include <bit>
#include <climits>

namespace numerello::ottimizza_interno {

std::vector<Maschera> Ricerca::Blocchi() const {
    std::vector<Maschera> tutte = colonne_;
    std::sort(tutte.begin(), tutte.end());
    tutte.erase(std::unique(tutte.begin(), tutte.end()), tutte.end());
    return tutte;
}

void Ricerca::Passo() {
    ++passi_;
    if (tabu_.size() < colonne_.size() * 64) tabu_.resize(colonne_.size() * 64, 0);
    const Maschera s = Insieme(scoperti_[caso_() % scoperti_.size()], m_);
    mosse_.clear();
    uint64_t minimo = UINT64_MAX;
    const long costoAttuale = Costo();
    const bool diretto = m_ == t_;
    // The trades that cover the case: one number of a column holding t - 1 of its numbers
    // for one of the case's.
    candidate_.clear();
    for (size_t i = 0; i < colonne_.size(); ++i) {
        const Maschera b = colonne_[i];
        if (std::popcount(b & s) != t_ - 1) continue;
        for (Maschera fuori = b & ~s; fuori; fuori &= fuori - 1)
            for (Maschera dentro = s & ~b; dentro; dentro &= dentro - 1)
                candidate_.push_back(
                    {static_cast<uint32_t>(i), (b & ~(fuori & -fuori)) | (dentro & -dentro)});
    }
    // When m > t a trade is tried by making and undoing it, a pass over the m-sets through
    // the t-sets it changes; on many numbers only a random sample of the trades is tried.
    size_t prove = candidate_.size();
    if (!diretto) {
        const uint64_t perMossa = 4 * uint64_t{C(kDimensione - 1, t_ - 1)} * C(v_ - t_, m_ - t_);
        prove = std::min(prove, static_cast<size_t>(std::max<uint64_t>(4, 4000000 / perMossa)));
        for (size_t k = 0; k < prove; ++k)
            std::swap(candidate_[k], candidate_[k + caso_() % (candidate_.size() - k)]);
    }
    for (size_t k = 0; k < prove; ++k) {
        const size_t i = candidate_[k].i;
        const Maschera b = colonne_[i], nuova = candidate_[k].nuova;
        uint64_t dopo;
        bool meglio;
        if (diretto) {
            // Only the t-sets through q (lost when this column alone held them) and those
            // through p (gained when none held them) change.
            const Maschera q = b & ~nuova, p = nuova & ~b;
            int64_t pesi = 0, casi = 0;
            PerCombinazioni(b & ~q, t_ - 1, [&](Maschera r) {
                const uint32_t rq = Rango(r | q), rp = Rango(r | p);
                if (conteggioT_[rq] == 1) {
                    pesi += peso_[rq];
                    ++casi;
                }
                if (conteggioT_[rp] == 0) {
                    pesi -= peso_[rp];
                    --casi;
                }
            });
            dopo = static_cast<uint64_t>(static_cast<int64_t>(costoPesato_) + pesi);
            meglio = casi < 0;
        } else {
            Sposta(i, nuova);
            dopo = costoPesato_;
            meglio = Costo() < costoAttuale;
            Sposta(i, b);
        }
        const int entrato = std::countr_zero(nuova & ~b);
        if (tabu_[i * 64 + static_cast<size_t>(entrato)] > passi_ && !meglio) continue;
        if (dopo < minimo) {
            minimo = dopo;
            mosse_.clear();
        }
        if (dopo == minimo) mosse_.push_back(candidate_[k]);
    }
    if (mosse_.empty()) {
        // No column is one trade away: one is drawn and traded until it covers the case.
        const size_t i = caso_() % colonne_.size();
        Maschera nuova = colonne_[i];
        while (std::popcount(nuova & s) < t_) {
            nuova &= ~Scegli(nuova & ~s);
            nuova |= Scegli(s & ~nuova);
        }
        Sposta(i, nuova);
    } else {
        const Mossa& mossa = mosse_[caso_() % mosse_.size()];
        const Maschera uscito = colonne_[mossa.i] & ~mossa.nuova;
        Sposta(mossa.i, mossa.nuova);
        for (Maschera x = uscito; x; x &= x - 1)
            tabu_[mossa.i * 64 + static_cast<size_t>(std::countr_zero(x))] =
                passi_ + 2 + static_cast<long>(caso_() % 8);
    }
    for (uint32_t q : scoperti_) ++peso_[q];
    costoPesato_ += scoperti_.size();
}

void Ricerca::UsaTuttiINumeri() {
    for (int p = 0; p < v_; ++p) {
        const Maschera bit = Maschera{1} << p;
        if (std::any_of(colonne_.begin(), colonne_.end(), [&](Maschera b) { return (b & bit) != 0; }))
            continue;
        bool fatto = false;
        for (size_t i = 0; i < colonne_.size() && !fatto; ++i) {
            for (Maschera x = colonne_[i]; x && !fatto; x &= x - 1) {
                const Maschera q = x & -x;
                if (std::count_if(colonne_.begin(), colonne_.end(),
                                  [&](Maschera b) { return (b & q) != 0; }) < 2)
                    continue;
                const Maschera vecchia = colonne_[i];
                Sposta(i, (vecchia & ~q) | bit);
                if (Costo() == 0)
                    fatto = true;
                else
                    Sposta(i, vecchia);
            }
        }
    }
}

void Ricerca::TogliMigliore(const std::function<bool()>& continua) {
    uint64_t minimo = UINT64_MAX;
    std::vector<size_t> migliori;
    const uint64_t perColonna = uint64_t{C(kDimensione, t_)} * C(v_ - t_, m_ - t_);
    const size_t prove = static_cast<size_t>(std::max<uint64_t>(8, 4000000 / perColonna));
    const bool tutte = colonne_.size() <= prove;
    for (size_t k = 0; k < (tutte ? colonne_.size() : prove); ++k) {
        if (continua && (k & 7) == 7 && !continua()) break;
        const size_t i = tutte ? k : caso_() % colonne_.size();
        const uint64_t prima = costoPesato_;
        PerSottoinsiemi(colonne_[i], [&](Maschera s) { LasciaT(s); });
        const uint64_t danno = costoPesato_ - prima;
        PerSottoinsiemi(colonne_[i], [&](Maschera s) { Copri(s); });
        if (danno < minimo) {
            minimo = danno;
            migliori.clear();
        }
        if (danno == minimo) migliori.push_back(i);
    }
    const size_t i = migliori[caso_() % migliori.size()];
    PerSottoinsiemi(colonne_[i], [&](Maschera s) { LasciaT(s); });
    colonne_[i] = colonne_.back();
    colonne_.pop_back();
    std::fill(tabu_.begin(), tabu_.end(), 0);
}

Maschera Ricerca::Scegli(Maschera x) {
    int k = static_cast<int>(caso_() % static_cast<unsigned>(std::popcount(x)));
    while (k--) x &= x - 1;
    return x & -x;
}

void Ricerca::Sposta(size_t i, Maschera nuova) {
    const Maschera vecchia = colonne_[i];
    const Maschera comuni = vecchia & nuova;
    colonne_[i] = nuova;
    // t-sets of the new column that the old one lacked, then those of the old one lost.
    PerSottoinsiemi(nuova, [&](Maschera s) {
        if ((s & ~comuni) != 0) Copri(s);
    });
    PerSottoinsiemi(vecchia, [&](Maschera s) {
        if ((s & ~comuni) != 0) LasciaT(s);
    });
}

}  // namespace numerello::ottimizza_interno
