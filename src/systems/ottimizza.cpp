#include "systems/ottimizza.h"

#include <time.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "common/combinazioni.h"
#include "common/sistema_corrente.h"

namespace numerello {

namespace {

constexpr int kMassimoNumeri = 40;
constexpr int kDimensione = 6;
using Maschera = uint64_t;

class Binomiali {
  public:
    Binomiali() {
        for (int n = 0; n <= 64; ++n)
            for (int k = 0; k <= 7; ++k)
                c_[n][k] = static_cast<uint32_t>(std::min<long long>(Combinazioni(n, k), UINT32_MAX));
    }
    uint32_t operator()(int n, int k) const { return c_[n][k]; }

  private:
    uint32_t c_[65][8];
};
const Binomiali C;

// Colex rank of a set among the sets of its size.
uint32_t Rango(Maschera m) {
    uint32_t r = 0;
    for (int i = 1; m; ++i, m &= m - 1) r += C(std::countr_zero(m), i);
    return r;
}

Maschera Insieme(uint32_t r, int k) {
    Maschera m = 0;
    for (int i = k; i >= 1; --i) {
        int p = i - 1;
        while (C(p + 1, i) <= r) ++p;
        r -= C(p, i);
        m |= Maschera{1} << p;
    }
    return m;
}

// The search state: the columns, how many columns hold each t-set, and (when m > t) how many
// covered t-sets each m-set holds. An m-set is covered when one of its t-sets is. Every m-set
// has a weight, and the weighted cost is the weight of the uncovered ones, kept in a list for
// drawing one at random.
class Ricerca {
  public:
    Ricerca(int v, int t, int m, uint64_t seme)
        : v_(v),
          t_(t),
          m_(m),
          tutti_(v == 64 ? ~Maschera{0} : (Maschera{1} << v) - 1),
          caso_(seme),
          conteggioT_(C(v, t), 0),
          posizione_(C(v, m), -1),
          peso_(C(v, m), 1) {
        if (m_ > t_) conteggioM_.assign(C(v, m), 0);
        scoperti_.reserve(C(v, m));
        for (uint32_t r = 0; r < C(v, m); ++r) Scopri(r);
    }

    long Costo() const { return static_cast<long>(scoperti_.size()); }
    long Colonne() const { return static_cast<long>(colonne_.size()); }

    // The system, each column once.
    std::vector<Maschera> Blocchi() const {
        std::vector<Maschera> tutte = colonne_;
        std::sort(tutte.begin(), tutte.end());
        tutte.erase(std::unique(tutte.begin(), tutte.end()), tutte.end());
        return tutte;
    }

    void Aggiungi(Maschera b) {
        colonne_.push_back(b);
        PerSottoinsiemi(b, [&](Maschera s) { Copri(s); });
    }

    // The greedy start: for the first uncovered m-set, a column through t of its numbers,
    // completed one number at a time by the number that closes most uncovered t-sets. False when
    // `continua` stopped it before every case was covered.
    bool Avido(const std::function<bool()>& continua = {}) {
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

    // The greedy start over every column of six: each time the column that
    // covers most of the cases still uncovered. A column's gain is computed again only when
    // it comes to the top, since gains only fall. Returns false when `continua` says stop.
    bool AvidoCompleto(const std::function<bool()>& continua) {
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

    // One step of the weighted search: an uncovered case is drawn, and of the trades of one
    // number in one column that cover it, the one that leaves
    // least weight uncovered is made; a number just taken out of a column stays out of it for
    // a few steps unless coming back uncovers fewer cases. Then every case still uncovered
    // weighs one more, so that the cases left out for long pull the columns towards them.
    void Passo() {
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

    // A player expects every number played to be in some column: each number left out takes the
    // place of a number that appears in more than one column, wherever the guarantee still holds.
    void UsaTuttiINumeri() {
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

    // Drops the column whose loss leaves least weight uncovered (ties at random).
    // Trying a column out costs a pass over the m-sets through its t-sets; when trying them all
    // would cost more than a few million steps, a random sample of them is tried. When
    // `continua` says stop, the best of the columns tried so far goes.
    void TogliMigliore(const std::function<bool()>& continua = {}) {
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

  private:
    struct Mossa {
        uint32_t i;
        Maschera nuova;
    };

    // For the greedy start when m > t: sopra_[k - t][K] is how many uncovered cases hold the
    // set K of k numbers, for t <= k <= min(m, 6). A case meeting a column in x numbers is
    // covered when x >= t, and [x >= t] = sum over k of (-1)^(k - t) C(k - 1, t - 1) C(x, k);
    // so a column's gain is that sum over its own subsets of t..6 numbers: at most 42 lookups,
    // where counting the cases it meets one by one takes up to thousands.
    void ContaSovrainsiemi() {
        const int alto = std::min(m_, kDimensione);
        sopra_.assign(static_cast<size_t>(alto - t_ + 1), {});
        for (int k = t_; k <= alto; ++k) sopra_[static_cast<size_t>(k - t_)].assign(C(v_, k), 0);
        for (uint32_t q : scoperti_) ContaCaso(Insieme(q, m_), 1);
    }
    void ContaCaso(Maschera caso, int32_t segno) {
        for (int k = t_; k < t_ + static_cast<int>(sopra_.size()); ++k) {
            auto& n = sopra_[static_cast<size_t>(k - t_)];
            PerCombinazioni(caso, k, [&](Maschera x) { n[Rango(x)] += segno; });
        }
    }
    uint64_t GuadagnoDaiSottoinsiemi(Maschera b) const {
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
    // Adds a column and, when the counts are kept, takes the cases it covers out of them.
    void AggiungiContando(Maschera b) {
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

    // Every case that column b meets in t or more numbers, with its rank.
    template <class F>
    void PerCasiIncontrati(Maschera b, F&& f) const {
        for (int j = t_; j <= std::min(kDimensione, m_); ++j)
            PerCombinazioni(b, j, [&](Maschera dentro) {
                if (j == m_) {
                    f(dentro, Rango(dentro));
                    return;
                }
                PerCombinazioni(tutti_ & ~b, m_ - j, [&](Maschera fuori) { f(dentro | fuori, Rango(dentro | fuori)); });
            });
    }

    // Uncovered cases that column b would cover.
    uint64_t Guadagno(Maschera b) const {
        uint64_t g = 0;
        PerCasiIncontrati(b, [&](Maschera, uint32_t r) { g += posizione_[r] >= 0; });
        return g;
    }

    // Every k-subset of the set x.
    template <class F>
    static void PerCombinazioni(Maschera x, int k, F&& f) {
        std::array<Maschera, 64> bit{};
        int n = 0;
        for (; x; x &= x - 1) bit[static_cast<size_t>(n++)] = x & -x;
        if (k > n || k < 0) return;
        if (k == 0) {
            f(Maschera{0});
            return;
        }
        std::array<int, 8> idx{};
        for (int j = 0; j < k; ++j) idx[static_cast<size_t>(j)] = j;
        while (true) {
            Maschera s = 0;
            for (int j = 0; j < k; ++j) s |= bit[static_cast<size_t>(idx[static_cast<size_t>(j)])];
            f(s);
            int j = k - 1;
            while (j >= 0 && idx[static_cast<size_t>(j)] == n - k + j) --j;
            if (j < 0) return;
            ++idx[static_cast<size_t>(j)];
            for (int q = j + 1; q < k; ++q) idx[static_cast<size_t>(q)] = idx[static_cast<size_t>(q - 1)] + 1;
        }
    }

    Maschera Scegli(Maschera x) {
        int k = static_cast<int>(caso_() % static_cast<unsigned>(std::popcount(x)));
        while (k--) x &= x - 1;
        return x & -x;
    }

    void Sposta(size_t i, Maschera nuova) {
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

    // Every t-subset of column b.
    template <class F>
    void PerSottoinsiemi(Maschera b, F&& f) const {
        PerCombinazioni(b, t_, f);
    }

    // Every m-set holding the t-set s.
    template <class F>
    void PerSovrainsiemi(Maschera s, F&& f) const {
        PerCombinazioni(tutti_ & ~s, m_ - t_, [&](Maschera x) { f(s | x); });
    }

    void Copri(Maschera s) {
        const uint32_t r = Rango(s);
        if (conteggioT_[r]++ != 0) return;
        if (m_ == t_) {
            Togli(r);
            return;
        }
        PerSovrainsiemi(s, [&](Maschera x) {
            const uint32_t q = Rango(x);
            if (conteggioM_[q]++ == 0) Togli(q);
        });
    }
    void LasciaT(Maschera s) {
        const uint32_t r = Rango(s);
        if (--conteggioT_[r] != 0) return;
        if (m_ == t_) {
            Scopri(r);
            return;
        }
        PerSovrainsiemi(s, [&](Maschera x) {
            const uint32_t q = Rango(x);
            if (--conteggioM_[q] == 0) Scopri(q);
        });
    }
    void Scopri(uint32_t q) {
        costoPesato_ += peso_[q];
        posizione_[q] = static_cast<int32_t>(scoperti_.size());
        scoperti_.push_back(q);
    }
    void Togli(uint32_t q) {
        costoPesato_ -= peso_[q];
        const int32_t p = posizione_[q];
        const uint32_t ultimo = scoperti_.back();
        scoperti_[static_cast<size_t>(p)] = ultimo;
        posizione_[ultimo] = p;
        scoperti_.pop_back();
        posizione_[q] = -1;
    }

    int v_, t_, m_;
    Maschera tutti_;
    std::mt19937_64 caso_;
    std::vector<Maschera> colonne_;
    std::vector<uint16_t> conteggioT_;
    std::vector<uint8_t> conteggioM_;
    std::vector<uint32_t> scoperti_;
    std::vector<int32_t> posizione_;
    std::vector<uint32_t> peso_;
    uint64_t costoPesato_ = 0;
    std::vector<long> tabu_;  // tabu_[i * 64 + p]: from this step on p may come back into column i
    long passi_ = 0;
    std::vector<Mossa> mosse_, candidate_;
    std::vector<std::vector<int32_t>> sopra_;
};

// The same question among systems made of whole orbits of a permutation group. Both the cases
// and the columns of six fall into orbits, and a column orbit covers a case orbit when one of its
// columns covers one case of it; so the choice is a small covering problem over orbits (often
// a few hundred case orbits and a few thousand column orbits), searched in the same weighted
// way: while uncovered orbits remain, the chosen orbit whose loss weighs least goes out and the
// orbit that covers most weight of a drawn uncovered orbit comes in.
class CoperturaOrbite {
  public:
    CoperturaOrbite(int v, int t, int m, const std::vector<std::array<uint8_t, 64>>& gruppo, uint64_t seme)
        : gruppo_(gruppo), caso_(seme) {
        const Maschera tutti = (Maschera{1} << v) - 1;
        // The orbit of every case.
        std::vector<int32_t> orbitaCaso(C(v, m), -1);
        int32_t casi = 0;
        for (uint32_t r = 0; r < C(v, m); ++r) {
            if (orbitaCaso[r] >= 0) continue;
            const Maschera x = Insieme(r, m);
            for (const auto& g : gruppo_) orbitaCaso[Rango(Immagine(x, g))] = casi;
            ++casi;
        }
        // The orbits of the columns, each with the case orbits its first column covers.
        std::vector<uint8_t> vista(C(v, kDimensione), 0);
        std::vector<int32_t> coperte;
        for (uint32_t r = 0; r < C(v, kDimensione); ++r) {
            if (vista[r]) continue;
            const Maschera b = Insieme(r, kDimensione);
            int32_t dimensione = 0;
            for (const auto& g : gruppo_) {
                const uint32_t q = Rango(Immagine(b, g));
                if (!vista[q]) ++dimensione;
                vista[q] = 1;
            }
            coperte.clear();
            for (int j = t; j <= std::min(kDimensione, m); ++j) {
                std::vector<Maschera> dentro, fuori;
                PerSottoinsiemiDi(b, j, dentro);
                PerSottoinsiemiDi(tutti & ~b, m - j, fuori);
                for (Maschera d : dentro)
                    for (Maschera f : fuori) coperte.push_back(orbitaCaso[Rango(d | f)]);
            }
            std::sort(coperte.begin(), coperte.end());
            coperte.erase(std::unique(coperte.begin(), coperte.end()), coperte.end());
            primo_.push_back(b);
            costo_.push_back(dimensione);
            inizio_.push_back(static_cast<uint32_t>(elementi_.size()));
            elementi_.insert(elementi_.end(), coperte.begin(), coperte.end());
        }
        inizio_.push_back(static_cast<uint32_t>(elementi_.size()));
        // For each case orbit, the column orbits that cover it.
        std::vector<uint32_t> quanti(static_cast<size_t>(casi) + 1, 0);
        for (int32_t e : elementi_) ++quanti[static_cast<size_t>(e) + 1];
        for (size_t e = 1; e < quanti.size(); ++e) quanti[e] += quanti[e - 1];
        daCaso_.assign(elementi_.size(), 0);
        inizioCaso_ = quanti;
        for (uint32_t s = 0; s + 1 < inizio_.size(); ++s)
            for (uint32_t k = inizio_[s]; k < inizio_[s + 1]; ++k)
                daCaso_[quanti[static_cast<size_t>(elementi_[k])]++] = s;
        conteggio_.assign(static_cast<size_t>(casi), 0);
        peso_.assign(static_cast<size_t>(casi), 1);
        posizione_.assign(static_cast<size_t>(casi), -1);
        for (int32_t e = 0; e < casi; ++e) Scopri(static_cast<uint32_t>(e));
        scelto_.assign(primo_.size(), 0);
    }

    long Costo() const { return totale_; }
    bool Coperto() const { return scoperti_.empty(); }

    // Every column of the chosen orbits.
    std::vector<Maschera> Blocchi() const {
        std::vector<Maschera> tutte;
        for (uint32_t s : scelti_)
            for (const auto& g : gruppo_) tutte.push_back(Immagine(primo_[s], g));
        std::sort(tutte.begin(), tutte.end());
        tutte.erase(std::unique(tutte.begin(), tutte.end()), tutte.end());
        return tutte;
    }

    // The greedy start: each time the orbit that covers most uncovered case orbits per column.
    void Avido() {
        while (!Coperto()) {
            const uint32_t e = scoperti_[0];
            uint32_t meglio = daCaso_[inizioCaso_[e]];
            double rapporto = -1;
            for (uint32_t k = inizioCaso_[e]; k < inizioCaso_[e + 1]; ++k) {
                const uint32_t s = daCaso_[k];
                const double r =
                    static_cast<double>(Guadagno(s)) / costo_[s] + 1e-6 * static_cast<double>(caso_() % 1000);
                if (r > rapporto) {
                    rapporto = r;
                    meglio = s;
                }
            }
            Entra(meglio);
        }
    }

    // Once all is covered: the chosen orbit whose loss weighs least (per column) goes out.
    void TogliMigliore() { Esce(PeggioreScelto(UINT32_MAX)); }

    void Passo() {
        const uint32_t fuori = PeggioreScelto(ultimoEntrato_);
        Esce(fuori);
        const uint32_t e = scoperti_[caso_() % scoperti_.size()];
        uint32_t meglio = UINT32_MAX;
        double rapporto = -1;
        for (uint32_t k = inizioCaso_[e]; k < inizioCaso_[e + 1]; ++k) {
            const uint32_t s = daCaso_[k];
            if (s == fuori && inizioCaso_[e + 1] - inizioCaso_[e] > 1) continue;
            const double r =
                static_cast<double>(Guadagno(s)) / costo_[s] + 1e-9 * static_cast<double>(caso_() % 1000);
            if (r > rapporto) {
                rapporto = r;
                meglio = s;
            }
        }
        Entra(meglio);
        ultimoEntrato_ = meglio;
        for (uint32_t x : scoperti_) ++peso_[x];
    }

    size_t Scelti() const { return scelti_.size(); }

    // Everything out, the weights back to one, and a new greedy start (its ties fall otherwise).
    void Riparti() {
        while (!scelti_.empty()) Esce(scelti_.back());
        std::fill(peso_.begin(), peso_.end(), 1);
        ultimoEntrato_ = UINT32_MAX;
        Avido();
    }

  private:
    static Maschera Immagine(Maschera b, const std::array<uint8_t, 64>& g) {
        Maschera x = 0;
        for (; b; b &= b - 1) x |= Maschera{1} << g[static_cast<size_t>(std::countr_zero(b))];
        return x;
    }
    static void PerSottoinsiemiDi(Maschera x, int k, std::vector<Maschera>& fuori) {
        std::vector<Maschera> bit;
        for (; x; x &= x - 1) bit.push_back(x & -x);
        const int n = static_cast<int>(bit.size());
        if (k < 0 || k > n) return;
        std::vector<int> idx(static_cast<size_t>(k));
        for (int j = 0; j < k; ++j) idx[static_cast<size_t>(j)] = j;
        while (true) {
            Maschera s = 0;
            for (int j = 0; j < k; ++j) s |= bit[static_cast<size_t>(idx[static_cast<size_t>(j)])];
            fuori.push_back(s);
            int j = k - 1;
            while (j >= 0 && idx[static_cast<size_t>(j)] == n - k + j) --j;
            if (j < 0) return;
            ++idx[static_cast<size_t>(j)];
            for (int q = j + 1; q < k; ++q) idx[static_cast<size_t>(q)] = idx[static_cast<size_t>(q - 1)] + 1;
        }
    }

    uint64_t Guadagno(uint32_t s) const {
        uint64_t g = 0;
        for (uint32_t k = inizio_[s]; k < inizio_[s + 1]; ++k) {
            const auto e = static_cast<size_t>(elementi_[k]);
            if (conteggio_[e] == 0) g += peso_[e];
        }
        return g;
    }
    uint64_t Perdita(uint32_t s) const {
        uint64_t g = 0;
        for (uint32_t k = inizio_[s]; k < inizio_[s + 1]; ++k) {
            const auto e = static_cast<size_t>(elementi_[k]);
            if (conteggio_[e] == 1) g += peso_[e];
        }
        return g;
    }
    uint32_t PeggioreScelto(uint32_t salvo) {
        uint32_t peggiore = scelti_[0];
        double minimo = 1e300;
        for (uint32_t s : scelti_) {
            if (s == salvo && scelti_.size() > 1) continue;
            const double r =
                static_cast<double>(Perdita(s)) / costo_[s] + 1e-9 * static_cast<double>(caso_() % 1000);
            if (r < minimo) {
                minimo = r;
                peggiore = s;
            }
        }
        return peggiore;
    }
    void Entra(uint32_t s) {
        scelto_[s] = 1;
        scelti_.push_back(s);
        totale_ += costo_[s];
        for (uint32_t k = inizio_[s]; k < inizio_[s + 1]; ++k) {
            const auto e = static_cast<uint32_t>(elementi_[k]);
            if (conteggio_[e]++ == 0) Togli(e);
        }
    }
    void Esce(uint32_t s) {
        scelto_[s] = 0;
        scelti_.erase(std::find(scelti_.begin(), scelti_.end(), s));
        totale_ -= costo_[s];
        for (uint32_t k = inizio_[s]; k < inizio_[s + 1]; ++k) {
            const auto e = static_cast<uint32_t>(elementi_[k]);
            if (--conteggio_[e] == 0) Scopri(e);
        }
    }
    void Scopri(uint32_t e) {
        posizione_[e] = static_cast<int32_t>(scoperti_.size());
        scoperti_.push_back(e);
    }
    void Togli(uint32_t e) {
        const int32_t p = posizione_[e];
        const uint32_t ultimo = scoperti_.back();
        scoperti_[static_cast<size_t>(p)] = ultimo;
        posizione_[ultimo] = p;
        scoperti_.pop_back();
        posizione_[e] = -1;
    }

    std::vector<std::array<uint8_t, 64>> gruppo_;
    std::mt19937_64 caso_;
    std::vector<Maschera> primo_;   // the first column of each column orbit
    std::vector<int32_t> costo_;    // its columns
    std::vector<uint32_t> inizio_;  // its case orbits: elementi_[inizio_[s] .. inizio_[s + 1])
    std::vector<int32_t> elementi_;
    std::vector<uint32_t> inizioCaso_, daCaso_;  // the column orbits covering each case orbit
    std::vector<uint32_t> conteggio_, peso_;
    std::vector<int32_t> posizione_;
    std::vector<uint32_t> scoperti_;
    std::vector<uint8_t> scelto_;
    std::vector<uint32_t> scelti_;
    long totale_ = 0;
    uint32_t ultimoEntrato_ = UINT32_MAX;
};

ColonneSistema InColonne(const std::vector<Maschera>& blocchi) {
    ColonneSistema colonne;
    for (Maschera b : blocchi) {
        std::vector<int> c;
        for (Maschera x = b; x; x &= x - 1) c.push_back(std::countr_zero(x) + 1);
        colonne.push_back(std::move(c));
    }
    std::sort(colonne.begin(), colonne.end());
    return colonne;
}

}  // namespace

std::string ProblemaOttimizza(const RichiestaOttimizza& r) {
    if (r.t < 2 || r.t > 6) return "LA GARANZIA VA DA 2 (AMBO) A 6 (SESTINA)";
    if (r.m < r.t || r.m > 6)
        return "I VINCENTI TRA I NUMERI GIOCATI VANNO DA " + std::to_string(r.t) + " A 6";
    if (r.v < kDimensione) return "SERVONO ALMENO 6 NUMERI";
    if (r.v < r.m) return "I NUMERI GIOCATI SONO MENO DEI VINCENTI RICHIESTI";
    if (r.v > kMassimoNumeri)
        return "OTTIMIZZA LAVORA SU AL MASSIMO " + std::to_string(kMassimoNumeri) + " NUMERI";
    if (!(r.secondi > 0)) return "IL TEMPO DEVE ESSERE DI ALMENO UN SECONDO";
    // No system of this guarantee would fit the store of developed columns (nor be played).
    if (LimiteInferiore(r.v, r.t, r.m) > kRigheColonneSviluppate)
        return "NESSUN SISTEMA CON QUESTA GARANZIA STA IN " + std::to_string(kRigheColonneSviluppate) +
               " COLONNE";
    return "";
}

long LimiteInferiore(int v, int t, int m) {
    if (t < 1 || m < t || v < m) return 1;
    if (m == t) {
        // Schonheim: L(v, k, t) >= ceil(v / k * L(v - 1, k - 1, t - 1)).
        long long l = 1;
        for (int i = t - 1; i >= 0; --i) {
            const long long vv = v - i, kk = kDimensione - i;
            l = (vv * l + kk - 1) / kk;
        }
        return static_cast<long>(l);
    }
    long long coperti = 0;
    for (int j = t; j <= std::min(m, kDimensione); ++j)
        coperti += Combinazioni(kDimensione, j) * Combinazioni(v - kDimensione, m - j);
    return static_cast<long>((Combinazioni(v, m) + coperti - 1) / coperti);
}

ColonneSistema ColonneSuNumeri(const ColonneSistema& posizioni, const std::vector<int>& numeri) {
    ColonneSistema colonne;
    for (const auto& c : posizioni) {
        std::vector<int> riga;
        for (int p : c)
            if (p >= 1 && p <= static_cast<int>(numeri.size()))
                riga.push_back(numeri[static_cast<size_t>(p - 1)]);
        colonne.push_back(std::move(riga));
    }
    return colonne;
}

namespace {

// The group generated by some permutations of 0..v-1: every product of them (at most `massimo`
// elements; empty when it would be larger).
std::vector<std::array<uint8_t, 64>> Gruppo(int v, const std::vector<std::vector<int>>& generatori,
                                            size_t massimo) {
    std::array<uint8_t, 64> identita{};
    for (int x = 0; x < v; ++x) identita[static_cast<size_t>(x)] = static_cast<uint8_t>(x);
    std::vector<std::array<uint8_t, 64>> elementi{identita};
    for (size_t i = 0; i < elementi.size(); ++i) {
        for (const auto& g : generatori) {
            std::array<uint8_t, 64> prodotto = identita;
            for (int x = 0; x < v; ++x)
                prodotto[static_cast<size_t>(x)] =
                    static_cast<uint8_t>(g[elementi[i][static_cast<size_t>(x)]]);
            if (std::find(elementi.begin(), elementi.end(), prodotto) != elementi.end()) continue;
            if (elementi.size() >= massimo) return {};
            elementi.push_back(prodotto);
        }
    }
    return elementi;
}

using Permutazione = std::vector<int>;

Permutazione Identita(int v) {
    Permutazione p(static_cast<size_t>(v));
    for (int x = 0; x < v; ++x) p[static_cast<size_t>(x)] = x;
    return p;
}

// Cycles of the lengths given, one after the other; the numbers left over stay.
std::vector<Permutazione> Cicli(int v, std::initializer_list<int> lunghezze) {
    Permutazione p = Identita(v);
    int da = 0;
    for (int l : lunghezze) {
        for (int y = 0; y < l; ++y) p[static_cast<size_t>(da + y)] = da + (y + 1) % l;
        da += l;
    }
    return {p};
}

// The translations of (Z_2)^k on the first 2^k numbers.
std::vector<Permutazione> Traslazioni(int v, int k) {
    std::vector<Permutazione> generatori;
    for (int b = 0; b < k; ++b) {
        Permutazione p = Identita(v);
        for (int x = 0; x < (1 << k); ++x) p[static_cast<size_t>(x)] = x ^ (1 << b);
        generatori.push_back(p);
    }
    return generatori;
}

// k blocks of l numbers: each block turned round in itself, and the blocks turned round.
std::vector<Permutazione> BlocchiGirati(int v, int l, int k) {
    Permutazione p = Identita(v), r = Identita(v);
    for (int x = 0; x < l * k; ++x) {
        p[static_cast<size_t>(x)] = x / l * l + (x % l + 1) % l;
        r[static_cast<size_t>(x)] = (x / l + 1) % k * l + x % l;
    }
    return {p, r};
}

// The groups whose orbits the second search tries, in this order, by their generators.
// Translations of (Z_2)^k and blocks of three turned round give many of the smallest coverings
// known (4 se 4 on 17 to 20 numbers, 4 se 6 on 18 in 42 columns); then one cycle over all the
// numbers or all but one, two, three or five of them, and three or two equal cycles.
std::vector<std::vector<Permutazione>> GruppiDaProvare(int v) {
    std::vector<std::vector<Permutazione>> gruppi;
    if (v >= 16) gruppi.push_back(Traslazioni(v, 4));
    if (v >= 8) gruppi.push_back(Traslazioni(v, 3));
    if (v >= 9) gruppi.push_back(BlocchiGirati(v, 3, v / 3));
    for (int fissi : {0, 1, 2, 3, 5})
        if (v - fissi >= 4) gruppi.push_back(Cicli(v, {v - fissi}));
    gruppi.push_back(Cicli(v, {v / 3, v / 3, v / 3}));
    gruppi.push_back(Cicli(v, {v / 2, v / 2}));
    return gruppi;
}

// Processor time of the calling thread, in seconds.
double TempoDelFilo() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

RisultatoOttimizza Ottimizza(const RichiestaOttimizza& richiesta, const AvanzamentoOttimizza& avanzamento,
                             const AvanzamentoLavoro& verifica) {
    using Orologio = std::chrono::steady_clock;
    const auto inizio = Orologio::now();
    RisultatoOttimizza esito;
    const int v = richiesta.v, t = richiesta.t, m = richiesta.m;
    esito.limiteInferiore = LimiteInferiore(v, t, m);
    if (v == kDimensione) esito.limiteInferiore = 1;
    const long fermata = std::max(esito.limiteInferiore, richiesta.obiettivo);

    // Two searches may run side by side; they share the best system and the stop.
    std::mutex guardia;
    std::vector<Maschera> migliore;
    std::atomic<long> dimensione{LONG_MAX};
    std::atomic<bool> fermo{false};  // time is up, the wanted size is reached, or the player stopped
    std::atomic<bool> annullato{false};
    const auto proponi = [&](std::vector<Maschera> blocchi) {
        std::lock_guard<std::mutex> chiave(guardia);
        if (migliore.empty() || blocchi.size() < migliore.size()) {
            migliore = std::move(blocchi);
            dimensione = static_cast<long>(migliore.size());
            if (dimensione <= fermata) fermo = true;
        }
    };

    // Each search keeps its own time: processor time of its own thread when asked (a machine
    // shared with other work then does not shorten it), else the clock.
    struct Tempo {
        bool processore;
        double inizio;
        std::chrono::steady_clock::time_point orologio;
    };
    const auto partenza = [&] { return Tempo{richiesta.tempoProcessore, TempoDelFilo(), Orologio::now()}; };
    const auto trascorsi = [&](const Tempo& da) {
        if (da.processore) return TempoDelFilo() - da.inizio;
        return std::chrono::duration<double>(Orologio::now() - da.orologio).count();
    };
    double prossimoAvviso = 0;
    // Whether a search goes on; only the first one reports progress and hears the player.
    const auto continua = [&](const Tempo& da, double fineFase, bool prima) {
        const double s = trascorsi(da);
        if (s >= richiesta.secondi && prima) fermo = true;
        if (!fermo && prima && avanzamento && s >= prossimoAvviso) {
            prossimoAvviso = s + 0.1;
            const long d = dimensione;
            if (!avanzamento(std::min(1.0, s / richiesta.secondi), d == LONG_MAX ? 0 : d))
                fermo = annullato = true;
        }
        return !fermo && s < fineFase && s < richiesta.secondi;
    };
    // The weighted search from a covering: each time every case is covered the system is
    // offered as the best, and its weakest column dropped.
    const auto cerca = [&](Ricerca& ricerca, const Tempo& da, double fineFase, bool prima) {
        // With m > t one step can be slow on many numbers: then the time is looked at every step.
        const long ogni = m > t ? 0 : 63;
        for (long passo = 1;; ++passo) {
            if (ricerca.Costo() == 0) {
                proponi(ricerca.Blocchi());
                if (fermo || ricerca.Colonne() <= 1) return;
                ricerca.TogliMigliore([&] { return continua(da, fineFase, prima); });
                if (!continua(da, fineFase, prima)) return;
                continue;
            }
            ricerca.Passo();
            if ((passo & ogni) == 0 && !continua(da, fineFase, prima)) return;
        }
    };

    // The start: with m > t the cases are many and the columns few, so it is worth a greedy
    // pass over every column of six when they are not too many (up to 20 numbers); with m = t
    // such a pass is cheap up to 26 numbers.
    const Tempo mio = partenza();
    Ricerca ricerca(v, t, m, richiesta.seme);
    const long long possibili = Combinazioni(v, kDimensione);
    // The start may use the margin of the time limit (a tenth plus most of a second, the rest is
    // the check's); a start not finished by then, or stopped by the player, is no system at all.
    const double fineAvvio = richiesta.secondi * 1.1 + 0.6;
    // After the player's stop the start has a moment to finish (a small one is done by then).
    std::optional<Orologio::time_point> fermatoIl;
    const auto continuaAvvio = [&] {
        continua(mio, fineAvvio, true);  // progress, the player's stop; past the limit no search follows
        if (annullato) {
            if (!fermatoIl) fermatoIl = Orologio::now();
            if (std::chrono::duration<double>(Orologio::now() - *fermatoIl).count() >= 0.4) return false;
        }
        return trascorsi(mio) < fineAvvio;
    };
    if (possibili <= 250000) ricerca.AvidoCompleto(continuaAvvio);
    if (ricerca.Costo() > 0) ricerca.Avido(continuaAvvio);
    if (ricerca.Costo() == 0) proponi(ricerca.Blocchi());
    esito.iniziale = dimensione == LONG_MAX ? 0 : static_cast<long>(dimensione);

    // Beside the search over single columns, one over systems made of whole orbits of a few
    // permutations, each for its share of the first part of the time; from the best system
    // that one finds it goes on over single columns.
    std::vector<std::vector<std::array<uint8_t, 64>>> gruppi;
    for (const auto& gen : GruppiDaProvare(v)) {
        auto potenze = Gruppo(v, gen, 2000);
        // Only groups whose orbit problem stays small enough to build in a moment.
        const long long orbite =
            Combinazioni(v, kDimensione) / static_cast<long long>(std::max<size_t>(1, potenze.size()));
        long long perColonna = 0;
        for (int j = t; j <= std::min(m, kDimensione); ++j)
            perColonna += Combinazioni(kDimensione, j) * Combinazioni(v - kDimensione, m - j);
        if (potenze.size() >= 2 && orbite * perColonna <= 20000000 && Combinazioni(v, kDimensione) <= 4000000)
            gruppi.push_back(std::move(potenze));
    }
    // The orbit searches share the first three quarters of the time.
    constexpr double quota = 0.75;
    const auto seconda = [&](bool prima) {
        const Tempo da = partenza();
        for (size_t k = 0; k < gruppi.size() && !fermo; ++k) {
            // Each group has its share of what is left of the orbit time; within it the search
            // starts again from a new greedy start whenever its best has not improved for a while.
            const double ora = trascorsi(da);
            const double fineFase =
                ora + (richiesta.secondi * quota - ora) / static_cast<double>(gruppi.size() - k);
            const double pazienza = std::max(1.0, 0.25 * (fineFase - ora));
            CoperturaOrbite orbite(v, t, m, gruppi[k], richiesta.seme + k + 1);
            orbite.Avido();
            long suo = LONG_MAX;
            double ultimoMeglio = trascorsi(da);
            for (long passo = 1; !fermo; ++passo) {
                if (orbite.Coperto()) {
                    if (orbite.Costo() < suo) {
                        suo = orbite.Costo();
                        ultimoMeglio = trascorsi(da);
                    }
                    if (orbite.Costo() < dimensione) proponi(orbite.Blocchi());
                    if (fermo || orbite.Scelti() <= 1) break;
                    orbite.TogliMigliore();
                    continue;
                }
                orbite.Passo();
                if ((passo & 63) != 0) continue;
                if (!continua(da, fineFase, prima)) break;
                if (trascorsi(da) - ultimoMeglio > pazienza) {
                    orbite.Riparti();
                    suo = LONG_MAX;
                    ultimoMeglio = trascorsi(da);
                }
            }
        }
        if (fermo) return;
        std::vector<Maschera> partenzaColonne;
        {
            std::lock_guard<std::mutex> chiave(guardia);
            partenzaColonne = migliore;
        }
        Ricerca daCapo(v, t, m, richiesta.seme + 100);
        for (Maschera b : partenzaColonne) daCapo.Aggiungi(b);
        cerca(daCapo, da, richiesta.secondi, prima);
    };
    if (!fermo) {
        const bool dueFili = richiesta.fili != 1 && std::thread::hardware_concurrency() >= 2;
        if (!gruppi.empty() && dueFili) {
            std::thread altro([&] { seconda(false); });
            cerca(ricerca, mio, richiesta.secondi, true);
            fermo = true;
            altro.join();
        } else if (!gruppi.empty()) {
            seconda(true);
        } else {
            cerca(ricerca, mio, richiesta.secondi, true);
        }
    }
    esito.annullato = annullato;
    if (!migliore.empty()) {
        Ricerca finale(v, t, m, richiesta.seme);
        for (Maschera b : migliore) finale.Aggiungi(b);
        if (finale.Costo() == 0) {
            finale.UsaTuttiINumeri();
            migliore = finale.Blocchi();
        }
    }
    esito.colonne = InColonne(migliore);
    // The check from scratch is part of the work: it stops at the time limit (with its margin of
    // a tenth plus a second) and when the player asks; a stopped check proves nothing. After the
    // player stopped the search it has a moment of its own, enough for a small system.
    const double scadenza = richiesta.secondi * 1.1 + 0.9;
    const auto inizioVerifica = Orologio::now();
    const bool giaFermato = annullato;
    const long trovate = static_cast<long>(esito.colonne.size());
    bool verificaFermata = false;
    if (!esito.colonne.empty())
        esito.tabella = CalcolaGaranzia(esito.colonne, [&](double quota) {
            if (trascorsi(mio) >= scadenza) return !(verificaFermata = true);
            if (giaFermato) {
                if (std::chrono::duration<double>(Orologio::now() - inizioVerifica).count() >= 0.5)
                    verificaFermata = true;
                return !verificaFermata;
            }
            const bool avanti = verifica ? verifica(quota) : (!avanzamento || avanzamento(1.0, trovate));
            if (!avanti) verificaFermata = esito.annullato = true;
            return avanti;
        });
    esito.verificaInterrotta = !esito.colonne.empty() && (verificaFermata || !esito.tabella);
    esito.secondi = std::chrono::duration<double>(Orologio::now() - inizio).count();
    if (richiesta.tempoProcessore) esito.secondi = trascorsi(mio);
    return esito;
}

}  // namespace numerello
