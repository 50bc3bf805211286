#include "systems/ottimizza.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "common/combinazioni.h"

namespace numerello {

namespace {

constexpr int kMassimoNumeri = 40;
constexpr int kDimensione = 6;
using Maschera = uint64_t;

class Binomiali {
public:
    Binomiali() {
        for (int n = 0; n <= 64; ++n)
            for (int k = 0; k <= 7; ++k) c_[n][k] = static_cast<uint32_t>(std::min<long long>(Combinazioni(n, k), UINT32_MAX));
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
// covered t-sets each m-set holds. An m-set is covered when one of its t-sets is; the cost is
// the number of uncovered m-sets, kept in a list for drawing one at random.
class Ricerca {
public:
    Ricerca(int v, int t, int m, uint64_t seme)
        : v_(v), t_(t), m_(m), tutti_(v == 64 ? ~Maschera{0} : (Maschera{1} << v) - 1), caso_(seme),
          conteggioT_(C(v, t), 0), posizione_(C(v, m), -1) {
        if (m_ > t_) conteggioM_.assign(C(v, m), 0);
        scoperti_.reserve(C(v, m));
        for (uint32_t r = 0; r < C(v, m); ++r) Scopri(r);
    }

    long Costo() const { return static_cast<long>(scoperti_.size()); }
    long Colonne() const { return static_cast<long>(colonne_.size()); }
    const std::vector<Maschera>& Blocchi() const { return colonne_; }

    void Aggiungi(Maschera b) {
        colonne_.push_back(b);
        PerSottoinsiemi(b, -1, [&](Maschera s) { Copri(s); });
    }

    // Drops the column whose loss uncovers least (ties at random).
    void TogliMigliore() {
        long minimo = -1;
        std::vector<size_t> migliori;
        for (size_t i = 0; i < colonne_.size(); ++i) {
            const long prima = Costo();
            PerSottoinsiemi(colonne_[i], -1, [&](Maschera s) { Lascia(s); });
            const long danno = Costo() - prima;
            PerSottoinsiemi(colonne_[i], -1, [&](Maschera s) { Copri(s); });
            if (minimo < 0 || danno < minimo) {
                minimo = danno;
                migliori.clear();
            }
            if (danno == minimo) migliori.push_back(i);
        }
        const size_t i = migliori[caso_() % migliori.size()];
        PerSottoinsiemi(colonne_[i], -1, [&](Maschera s) { Lascia(s); });
        colonne_[i] = colonne_.back();
        colonne_.pop_back();
    }

    // The greedy start: for the first uncovered m-set, a column through t of its numbers,
    // completed one number at a time by the number that closes most uncovered t-sets.
    void Avido() {
        while (Costo() > 0) {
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
                    PerSottoinsiemi(b | Maschera{1} << p, p, [&](Maschera x) { g += conteggioT_[Rango(x)] == 0; });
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
    }

    // One step of the annealing at temperature `temperatura`: an uncovered m-set is drawn; a
    // column holding t-1 of its numbers trades one other number for one of the m-set's, which
    // covers it. The step is kept when it does not raise the cost, or by chance.
    void Passo(double temperatura) {
        const Maschera s = Insieme(scoperti_[caso_() % scoperti_.size()], m_);
        candidati_.clear();
        for (size_t i = 0; i < colonne_.size(); ++i)
            if (std::popcount(colonne_[i] & s) == t_ - 1) candidati_.push_back(static_cast<uint32_t>(i));
        size_t i;
        if (!candidati_.empty())
            i = candidati_[caso_() % candidati_.size()];
        else
            i = caso_() % colonne_.size();
        const Maschera vecchia = colonne_[i];
        Maschera nuova = vecchia;
        while (std::popcount(nuova & s) < t_) {
            nuova &= ~Scegli(nuova & ~s);
            nuova |= Scegli(s & ~nuova);
        }
        const long prima = Costo();
        Sposta(i, nuova);
        const long delta = Costo() - prima;
        if (delta <= 0) return;
        if (temperatura > 0 && std::uniform_real_distribution<double>(0, 1)(caso_) < std::exp(-delta / temperatura)) return;
        Sposta(i, vecchia);
    }

private:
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
        PerSottoinsiemi(nuova, -1, [&](Maschera s) {
            if ((s & ~comuni) != 0) Copri(s);
        });
        PerSottoinsiemi(vecchia, -1, [&](Maschera s) {
            if ((s & ~comuni) != 0) Lascia(s);
        });
    }

    // Every t-subset of column b (with punto >= 0: only those holding that number).
    template <class F>
    void PerSottoinsiemi(Maschera b, int punto, F&& f) const {
        Maschera resto = b;
        int serve = t_;
        Maschera fisso = 0;
        if (punto >= 0) {
            fisso = Maschera{1} << punto;
            resto &= ~fisso;
            --serve;
        }
        std::array<Maschera, 64> p{};
        int n = 0;
        for (Maschera x = resto; x; x &= x - 1) p[static_cast<size_t>(n++)] = x & -x;
        for (uint32_t sub = 0; sub < (1u << n); ++sub) {
            if (std::popcount(sub) != serve) continue;
            Maschera s = fisso;
            for (int j = 0; j < n; ++j)
                if (sub >> j & 1) s |= p[static_cast<size_t>(j)];
            f(s);
        }
    }

    // Every m-set holding the t-set s.
    template <class F>
    void PerSovrainsiemi(Maschera s, F&& f) const {
        std::array<int, 64> fuori{};
        int n = 0;
        for (Maschera x = tutti_ & ~s; x; x &= x - 1) fuori[static_cast<size_t>(n++)] = std::countr_zero(x);
        const int serve = m_ - t_;
        std::array<int, 8> idx{};
        for (int j = 0; j < serve; ++j) idx[static_cast<size_t>(j)] = j;
        while (true) {
            Maschera x = s;
            for (int j = 0; j < serve; ++j) x |= Maschera{1} << fuori[static_cast<size_t>(idx[static_cast<size_t>(j)])];
            f(x);
            int j = serve - 1;
            while (j >= 0 && idx[static_cast<size_t>(j)] == n - serve + j) --j;
            if (j < 0) return;
            ++idx[static_cast<size_t>(j)];
            for (int q = j + 1; q < serve; ++q) idx[static_cast<size_t>(q)] = idx[static_cast<size_t>(q - 1)] + 1;
        }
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
    void Lascia(Maschera s) {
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
        posizione_[q] = static_cast<int32_t>(scoperti_.size());
        scoperti_.push_back(q);
    }
    void Togli(uint32_t q) {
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
    std::vector<uint32_t> candidati_;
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
    if (r.m < r.t || r.m > 6) return "I VINCENTI TRA I NUMERI GIOCATI VANNO DA " + std::to_string(r.t) + " A 6";
    if (r.v < kDimensione) return "SERVONO ALMENO 6 NUMERI";
    if (r.v < r.m) return "I NUMERI GIOCATI SONO MENO DEI VINCENTI RICHIESTI";
    if (r.v > kMassimoNumeri) return "OTTIMIZZA LAVORA SU AL MASSIMO " + std::to_string(kMassimoNumeri) + " NUMERI";
    if (!(r.secondi > 0)) return "IL TEMPO DEVE ESSERE DI ALMENO UN SECONDO";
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
    for (int j = t; j <= std::min(m, kDimensione); ++j) coperti += Combinazioni(kDimensione, j) * Combinazioni(v - kDimensione, m - j);
    return static_cast<long>((Combinazioni(v, m) + coperti - 1) / coperti);
}

ColonneSistema ColonneSuNumeri(const ColonneSistema& posizioni, const std::vector<int>& numeri) {
    ColonneSistema colonne;
    for (const auto& c : posizioni) {
        std::vector<int> riga;
        for (int p : c)
            if (p >= 1 && p <= static_cast<int>(numeri.size())) riga.push_back(numeri[static_cast<size_t>(p - 1)]);
        colonne.push_back(std::move(riga));
    }
    return colonne;
}

RisultatoOttimizza Ottimizza(const RichiestaOttimizza& richiesta, const AvanzamentoOttimizza& avanzamento) {
    using Orologio = std::chrono::steady_clock;
    const auto inizio = Orologio::now();
    const std::clock_t inizioProcessore = std::clock();
    // On a machine shared with other work, processor time measures the search itself.
    const auto trascorsi = [&] {
        if (richiesta.tempoProcessore) return static_cast<double>(std::clock() - inizioProcessore) / CLOCKS_PER_SEC;
        return std::chrono::duration<double>(Orologio::now() - inizio).count();
    };
    RisultatoOttimizza esito;
    const int v = richiesta.v, t = richiesta.t, m = richiesta.m;
    esito.limiteInferiore = LimiteInferiore(v, t, m);
    if (v == kDimensione) esito.limiteInferiore = 1;

    Ricerca ricerca(v, t, m, richiesta.seme);
    ricerca.Avido();
    esito.iniziale = ricerca.Colonne();
    std::vector<Maschera> migliore = ricerca.Blocchi();
    const long fermata = std::max(esito.limiteInferiore, richiesta.obiettivo);

    // The annealing cools from t0 to t0 / 20 over one round, then warms up again; each time
    // every case is covered the system is kept, its weakest column dropped and the round begun
    // again. The cost counts uncovered cases, so a step that uncovers one more case is taken
    // now and then at the start of a round (e^-2) and hardly ever at its end.
    constexpr double t0 = 0.5, fondo = 20;
    // Steps are dearer when m > t (each covers many cases), so its rounds are shorter.
    const long giro = m > t ? 200000 : 1000000;
    long passo = 0;
    double prossimoAvviso = 0;
    bool fine = static_cast<long>(migliore.size()) <= fermata;
    while (!fine) {
        if (ricerca.Costo() == 0) {
            if (ricerca.Colonne() < static_cast<long>(migliore.size())) migliore = ricerca.Blocchi();
            if (ricerca.Colonne() <= fermata) break;
            ricerca.TogliMigliore();
            passo = 0;
            continue;
        }
        const double frazione = static_cast<double>(passo % giro) / static_cast<double>(giro);
        // When m > t a step moves many cases at once, and a system of a few columns needs bold
        // steps to escape: then every other round, the first included, starts eight times hotter.
        const bool pocheColonne = m > t && ricerca.Colonne() <= 20;
        const double caldo = pocheColonne && (passo / giro) % 2 == 0 ? 8.0 : 1.0;
        ricerca.Passo(t0 * caldo * std::pow(1.0 / fondo, frazione));
        if ((++passo & 1023) == 0) {
            const double s = trascorsi();
            if (s >= richiesta.secondi) break;
            if (avanzamento && s >= prossimoAvviso) {
                prossimoAvviso = s + 0.1;
                if (!avanzamento(std::min(1.0, s / richiesta.secondi), static_cast<long>(migliore.size()))) {
                    esito.annullato = true;
                    fine = true;
                }
            }
        }
    }
    esito.colonne = InColonne(migliore);
    esito.secondi = trascorsi();
    esito.tabella = CalcolaGaranzia(esito.colonne);
    return esito;
}

}  // namespace numerello
