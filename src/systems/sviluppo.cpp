#include "systems/sviluppo.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace numerello {

namespace {

constexpr int kPosizioneMassima = 90;
// Positions above 90 are all alike to the reduction (no kept column holds one), so the first one
// that is not ruled out always appears among the first six of them: the walk never needs more.
constexpr int kQuantitaUtile = kPosizioneMassima + 6;
constexpr long kAvanzamentoOgni = 1L << 16;

// A set of positions 0..127.
struct Insieme {
    std::uint64_t w[2]{};
    void Metti(int v) { w[v >> 6] |= std::uint64_t{1} << (v & 63); }
    void Togli(int v) { w[v >> 6] &= ~(std::uint64_t{1} << (v & 63)); }
    // Whether the set holds at least k positions (k is at most 6: cheaper than counting them all).
    bool Almeno(int k) const {
        std::uint64_t a = w[0], b = w[1];
        for (; k > 0; --k) {
            if (a)
                a &= a - 1;
            else if (b)
                b &= b - 1;
            else
                return false;
        }
        return true;
    }
    int Primo() const {  // -1 when empty
        if (w[0]) return std::countr_zero(w[0]);
        if (w[1]) return 64 + std::countr_zero(w[1]);
        return -1;
    }
    Insieme& operator|=(const Insieme& o) {
        w[0] |= o.w[0];
        w[1] |= o.w[1];
        return *this;
    }
    void TogliTutti(const Insieme& o) {
        w[0] &= ~o.w[0];
        w[1] &= ~o.w[1];
    }
};

// Positions 0 .. a (a below 128).
Insieme FinoA(int a) {
    Insieme s;
    const auto bassi = [](int k) { return k >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1; };
    s.w[0] = bassi(std::min(a + 1, 64));
    s.w[1] = a + 1 > 64 ? bassi(a + 1 - 64) : 0;
    return s;
}

// Positions da+1 .. a.
Insieme Intervallo(int da, int a) {
    Insieme s = FinoA(a);
    s.TogliTutti(FinoA(da));
    return s;
}

struct Binomiali {
    std::array<std::array<std::int64_t, 8>, kQuantitaUtile + 1> c{};
    Binomiali() {
        for (int n = 0; n <= kQuantitaUtile; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 7; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
const Binomiali& Tabella() {
    static const Binomiali b;
    return b;
}

// Shared state of one development: the accepted columns, the fault rules and the progress calls.
class Raccolta {
public:
    Raccolta(const RichiestaSviluppo& r, const AvanzamentoSviluppo& a) : richiesta_(r), avanzamento_(a) {}

    // Offers a candidate that the reduction (if any) lets through; false ends the development.
    bool Offri(const ColonnaPosizioni& c) {
        for (int i = 1; i <= 6; ++i)
            if (c[i] > kPosizioneMassima) return Ferma(EsitoSviluppo::Eccessive);
        if (richiesta_.condizioni &&
            !VerificaCondizioni(*richiesta_.condizioni, richiesta_.gruppi, NumeriDellaColonna(richiesta_.numeri, c)))
            return true;
        if (static_cast<long>(risultato_.colonne.size()) >= richiesta_.limiteColonne)
            return Ferma(EsitoSviluppo::Eccessive);
        risultato_.colonne.push_back(c);
        accettata_ = true;
        return true;
    }

    // Counts a step of work and now and then asks whether to go on.
    bool Passo() {
        if (++passi_ < kAvanzamentoOgni) return true;
        passi_ = 0;
        if (avanzamento_ && !avanzamento_(static_cast<long>(risultato_.colonne.size())))
            return Ferma(EsitoSviluppo::Annullato);
        return true;
    }

    bool PrendiAccettata() { return std::exchange(accettata_, false); }
    RisultatoSviluppo Prendi() { return std::move(risultato_); }

private:
    bool Ferma(EsitoSviluppo e) {
        risultato_.esito = e;
        return false;
    }
    const RichiestaSviluppo& richiesta_;
    const AvanzamentoSviluppo& avanzamento_;
    RisultatoSviluppo risultato_;
    long passi_ = 0;
    bool accettata_ = false;
};

// Every six-subset of 1..n in lexicographic order, walked depth first. With a reduction of
// level i a candidate fails when it holds t = 6 - i positions of some kept column; the walk keeps,
// for every (t-1)-subset S of positions, the set of positions v such that S + v lies in a kept
// column, and carries at each depth the positions that may still extend the prefix. A prefix
// with no room left is never entered, so no ruled-out candidate is ever visited.
class SviluppoIntegrale {
public:
    SviluppoIntegrale(int n, int riduzione, Raccolta& raccolta)
        : n_(n), t_(riduzione > 0 ? 6 - riduzione : 0), raccolta_(raccolta) {
        if (t_ > 0) bloccati_.assign(static_cast<size_t>(Tabella().c[n_][t_ - 1]), Insieme{});
        for (int m = 0; m < 64; ++m)
            if (std::popcount(static_cast<unsigned>(m)) == t_) maschere_.push_back(m);
    }

    void Esegui() {
        if (n_ < 6) return;
        std::array<int, 7> c{};
        std::array<Insieme, 7> spazio{};
        spazio[0] = Intervallo(0, n_);
        int d = 0;
        while (d >= 0) {
            if (!raccolta_.Passo()) return;
            const auto du = static_cast<size_t>(d);
            // The prefix needs 6 - d more positions, all from its room.
            if (!spazio[du].Almeno(6 - d)) {
                --d;
                continue;
            }
            Insieme& s = spazio[du];
            const int v = s.Primo();
            s.Togli(v);
            c[du + 1] = v;
            if (d + 1 < 6) {
                spazio[du + 1] = Stanza(c, d + 1, s);
                ++d;
                continue;
            }
            ColonnaPosizioni colonna{0, c[1], c[2], c[3], c[4], c[5], c[6]};
            if (!raccolta_.Offri(colonna)) return;
            if (t_ > 0 && raccolta_.PrendiAccettata()) {
                Blocca(colonna);
                // Every candidate that starts with c1..ct now shares t positions with this column:
                // go on with the next position at depth t, within the room of c1..c(t-1).
                d = t_ - 1;
                spazio[static_cast<size_t>(d)].TogliTutti(bloccati_[Indice(c.data() + 1, t_ - 1)]);
            }
        }
    }

private:
    // Room after choosing c[d]: the room of the shorter prefix above c[d], less every v that
    // would complete a kept t-subset made of c[d], v and t-2 earlier positions.
    Insieme Stanza(const std::array<int, 7>& c, int d, const Insieme& prima) const {
        Insieme s = prima;
        s.TogliTutti(FinoA(c[static_cast<size_t>(d)]));
        if (t_ == 0 || d < t_ - 1) return s;
        // Subsets of c[1..d-1] of size t-2, each joined with c[d].
        const int k = t_ - 2;
        std::array<int, 6> scelta{};
        for (int i = 0; i < k; ++i) scelta[static_cast<size_t>(i)] = i + 1;
        Insieme vietati;
        while (true) {
            std::array<int, 6> sottoinsieme{};
            for (int i = 0; i < k; ++i) sottoinsieme[static_cast<size_t>(i)] = c[static_cast<size_t>(scelta[static_cast<size_t>(i)])];
            sottoinsieme[static_cast<size_t>(k)] = c[static_cast<size_t>(d)];
            vietati |= bloccati_[Indice(sottoinsieme.data(), k + 1)];
            int i = k - 1;
            while (i >= 0 && scelta[static_cast<size_t>(i)] == d - 1 - (k - 1 - i)) --i;
            if (i < 0) break;
            ++scelta[static_cast<size_t>(i)];
            for (int j = i + 1; j < k; ++j) scelta[static_cast<size_t>(j)] = scelta[static_cast<size_t>(j) - 1] + 1;
        }
        s.TogliTutti(vietati);
        return s;
    }

    // Every t-subset of the kept column now rules out each of its own members given the rest.
    void Blocca(const ColonnaPosizioni& colonna) {
        for (int maschera : maschere_) {
            std::array<int, 6> membri{};
            int m = 0;
            for (int i = 0; i < 6; ++i)
                if (maschera & (1 << i)) membri[static_cast<size_t>(m++)] = colonna[static_cast<size_t>(i) + 1];
            for (int escluso = 0; escluso < t_; ++escluso) {
                std::array<int, 6> resto{};
                int r = 0;
                for (int i = 0; i < t_; ++i)
                    if (i != escluso) resto[static_cast<size_t>(r++)] = membri[static_cast<size_t>(i)];
                bloccati_[Indice(resto.data(), t_ - 1)].Metti(membri[static_cast<size_t>(escluso)]);
            }
        }
    }

    // Rank of an ascending subset of 1..n, ordered so that subsets sharing their smallest
    // positions lie side by side: the walk looks up neighbours of its prefix, and this keeps
    // those look-ups in the same stretch of memory.
    size_t Indice(const int* a, int k) const {
        std::int64_t i = 0;
        for (int m = 0; m < k; ++m) i += Tabella().c[n_ - a[k - 1 - m]][m + 1];
        return static_cast<size_t>(i);
    }

    int n_;
    int t_;  // 0: no reduction
    Raccolta& raccolta_;
    std::vector<Insieme> bloccati_;
    std::vector<int> maschere_;  // the t-subsets of a column's six places
};

// Heads c1 < .. < ch in lexicographic order, the joined position after the last head, and a block
// of consecutive positions sliding to the end.
void SviluppoGaranzia(int n, int g, Raccolta& raccolta) {
    const int h = g - 1;
    std::array<int, 7> c{};
    // Lexicographic heads: c1 in 1..n-5, cp in c(p-1)+1 .. n-6+p.
    for (int p = 1; p <= h; ++p) c[static_cast<size_t>(p)] = p;
    if (n < 6) return;
    while (true) {
        ColonnaPosizioni colonna{};
        for (int p = 1; p <= h; ++p) colonna[static_cast<size_t>(p)] = c[static_cast<size_t>(p)];
        for (int p = g; p <= 6; ++p) colonna[static_cast<size_t>(p)] = c[static_cast<size_t>(h)] + 1 + (p - g);
        while (colonna[6] <= n) {
            if (!raccolta.Passo() || !raccolta.Offri(colonna)) return;
            for (int p = g + 1; p <= 6; ++p) ++colonna[static_cast<size_t>(p)];
        }
        int p = h;
        while (p >= 1 && c[static_cast<size_t>(p)] >= n - 6 + p) --p;
        if (p < 1) return;
        ++c[static_cast<size_t>(p)];
        for (int q = p + 1; q <= h; ++q) c[static_cast<size_t>(q)] = c[static_cast<size_t>(q) - 1] + 1;
    }
}

}  // namespace

NumeriColonna NumeriDellaColonna(const std::array<int, 91>& numeri, const ColonnaPosizioni& posizioni) {
    NumeriColonna x{};
    for (size_t i = 1; i <= 6; ++i) {
        const int p = posizioni[i];
        x[i] = p >= 0 && p <= kPosizioneMassima ? numeri[static_cast<size_t>(p)] : 0;
    }
    return x;
}

RisultatoSviluppo Sviluppa(const RichiestaSviluppo& richiesta, const AvanzamentoSviluppo& avanzamento) {
    if (richiesta.quantita < 6) return {EsitoSviluppo::NumeriInsufficienti, {}};
    const int n = static_cast<int>(std::min<long long>(richiesta.quantita, kQuantitaUtile));
    Raccolta raccolta(richiesta, avanzamento);
    if (richiesta.garanzia >= kAmbo && richiesta.garanzia <= kCinquina) {
        SviluppoGaranzia(n, richiesta.garanzia, raccolta);
    } else {
        SviluppoIntegrale s(n, std::clamp(richiesta.riduzione, 0, 3), raccolta);
        s.Esegui();
    }
    return raccolta.Prendi();
}

int RigheGrigliaSviluppo(long colonne, int garanzia) {
    const int passo = garanzia >= kAmbo && garanzia <= kCinquina ? 102 : 40;
    long budget = 399;
    // The budget grows each time the count passes the budget minus 2.
    if (colonne > budget - 2) budget += ((colonne - (budget - 2) - 1) / passo + 1) * passo;
    return budget == 399 ? 400 : static_cast<int>(budget);
}

}  // namespace numerello
