#pragma once
// The search over single columns. Its greedy starts are in ottimizza_avido.cpp, the weighted
// search in ottimizza_ricerca.cpp; the counting of what is covered runs in every step of both,
// so it stays here, where the compiler can inline it into each.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "systems/ottimizza_interno.h"

namespace numerello::ottimizza_interno {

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
    std::vector<Maschera> Blocchi() const;

    void Aggiungi(Maschera b) {
        colonne_.push_back(b);
        PerSottoinsiemi(b, [&](Maschera s) { Copri(s); });
    }

    // The greedy start: for the first uncovered m-set, a column through t of its numbers,
    // completed one number at a time by the number that closes most uncovered t-sets. False when
    // `continua` stopped it before every case was covered.
    bool Avido(const std::function<bool()>& continua = {});

    // The greedy start over every column of six: each time the column that
    // covers most of the cases still uncovered. A column's gain is computed again only when
    // it comes to the top, since gains only fall. Returns false when `continua` says stop.
    bool AvidoCompleto(const std::function<bool()>& continua);

    // One step of the weighted search: an uncovered case is drawn, and of the trades of one
    // number in one column that cover it, the one that leaves
    // least weight uncovered is made; a number just taken out of a column stays out of it for
    // a few steps unless coming back uncovers fewer cases. Then every case still uncovered
    // weighs one more, so that the cases left out for long pull the columns towards them.
    void Passo();

    // A player expects every number played to be in some column: each number left out takes the
    // place of a number that appears in more than one column, wherever the guarantee still holds.
    void UsaTuttiINumeri();

    // Drops the column whose loss leaves least weight uncovered (ties at random).
    // Trying a column out costs a pass over the m-sets through its t-sets; when trying them all
    // would cost more than a few million steps, a random sample of them is tried. When
    // `continua` says stop, the best of the columns tried so far goes.
    void TogliMigliore(const std::function<bool()>& continua = {});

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
    void ContaSovrainsiemi();
    void ContaCaso(Maschera caso, int32_t segno);
    uint64_t GuadagnoDaiSottoinsiemi(Maschera b) const;
    // Adds a column and, when the counts are kept, takes the cases it covers out of them.
    void AggiungiContando(Maschera b);

    // Every case that column b meets in t or more numbers, with its rank.
    template <class F>
    void PerCasiIncontrati(Maschera b, F&& f) const;

    // Uncovered cases that column b would cover.
    uint64_t Guadagno(Maschera b) const;

    // For the weighted search: one number of x at random; column i becomes `nuova`.
    Maschera Scegli(Maschera x);
    void Sposta(size_t i, Maschera nuova);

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

}  // namespace numerello::ottimizza_interno
