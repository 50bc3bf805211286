#include "systems/copertura.h"

#include <algorithm>

#include "common/combinazioni.h"
#include "systems/indice_colonne.h"

namespace numerello {

int TabellaCopertura::colonneMassime() const {
    int m = 0;
    for (int h = 2; h <= 6; ++h) m = std::max(m, static_cast<int>(perPunti[static_cast<size_t>(h)].size()) - 1);
    return m;
}

namespace {

// The walk keeps, for each column, how many of the set's numbers it holds, and how many columns
// hold each count; adding a number touches only the columns that hold it.
class Copertura {
public:
    Copertura(const ColonneSistema& colonne, int k, const AvanzamentoLavoro& avanzamento)
        : k_(k), avanzamento_(avanzamento), perNumero_(CostruisciIndice(colonne).perNumero), conta_(colonne.size(), 0) {
        istogramma_[0] = static_cast<long long>(colonne.size());
        for (int h = 2; h <= 6; ++h) conteggi_[static_cast<size_t>(h)].assign(colonne.size() + 1, 0);
        totale_ = static_cast<double>(Combinazioni(static_cast<int>(perNumero_.size()), k));
    }

    std::optional<TabellaCopertura> Calcola() {
        TabellaCopertura t;
        t.k = k_;
        const int v = static_cast<int>(perNumero_.size());
        if (k_ < 2 || k_ > 6 || k_ > v) return t;
        if (!Scendi(1, 0)) return std::nullopt;
        t.casi = casi_;
        for (int h = 2; h <= 6; ++h) {
            auto& c = conteggi_[static_cast<size_t>(h)];
            if (h > k_) c[0] = casi_;  // no column can hit more than k of k winners
            while (c.size() > 1 && c.back() == 0) c.pop_back();
            t.perPunti[static_cast<size_t>(h)] = std::move(c);
        }
        return t;
    }

private:
    bool Scendi(int d, int inizio) {
        const int v = static_cast<int>(perNumero_.size());
        for (int e = inizio; e <= v - (k_ - d) - 1; ++e) {
            Aggiungi(e);
            if (d == k_) {
                ++casi_;
                for (int h = 2; h <= k_; ++h)
                    ++conteggi_[static_cast<size_t>(h)][static_cast<size_t>(istogramma_[static_cast<size_t>(h)])];
                if (!Controlla()) return false;
            } else if (!Scendi(d + 1, e + 1)) {
                return false;
            }
            Togli(e);
        }
        return true;
    }
    void Aggiungi(int e) {
        const auto& colonne = perNumero_[static_cast<size_t>(e)];
        lavoro_ += static_cast<long long>(colonne.size()) + 1;
        for (int c : colonne) {
            const int h = conta_[static_cast<size_t>(c)]++;
            --istogramma_[static_cast<size_t>(h)];
            ++istogramma_[static_cast<size_t>(h + 1)];
        }
    }
    void Togli(int e) {
        for (int c : perNumero_[static_cast<size_t>(e)]) {
            const int h = conta_[static_cast<size_t>(c)]--;
            --istogramma_[static_cast<size_t>(h)];
            ++istogramma_[static_cast<size_t>(h - 1)];
        }
    }
    bool Controlla() {
        if (!avanzamento_ || lavoro_ < prossimo_) return true;
        prossimo_ = lavoro_ + (1 << 20);
        return avanzamento_(static_cast<double>(casi_) / totale_);
    }

    int k_;
    const AvanzamentoLavoro& avanzamento_;
    std::vector<std::vector<int>> perNumero_;
    std::vector<int> conta_;
    std::array<long long, 8> istogramma_{};
    std::array<std::vector<long long>, 7> conteggi_{};
    long long casi_ = 0;
    long long lavoro_ = 0, prossimo_ = 0;
    double totale_ = 1;
};

}  // namespace

std::optional<TabellaCopertura> CalcolaCopertura(const ColonneSistema& colonne, int k,
                                                 const AvanzamentoLavoro& avanzamento) {
    Copertura c(colonne, k, avanzamento);
    return c.Calcola();
}

}  // namespace numerello
