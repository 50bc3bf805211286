#include "odds/probabilita.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace numerello {

Intero128 Binomiale(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    k = std::min(k, n - k);
    Intero128 r = 1;
    // r * (n - k + i) / i stays whole at every step; divide first by the common part.
    for (int i = 1; i <= k; ++i) {
        const Intero128 f = static_cast<Intero128>(n - k + i);
        const Intero128 g = Mcd(r, static_cast<Intero128>(i));
        r = Moltiplica(r / g, f / (static_cast<Intero128>(i) / g));
    }
    return r;
}

Frazione ProbabilitaVincentiTra(const Gioco& gioco, int giocati, int k) {
    return Frazione(Moltiplica(Binomiale(giocati, k), Binomiale(gioco.numeri - giocati, gioco.estratti - k)),
                    Binomiale(gioco.numeri, gioco.estratti));
}

const char* NomeCategoria(int categoria) {
    static const char* const nomi[kCategorie] = {"2", "3", "4", "5", "5+1", "6"};
    return categoria >= 0 && categoria < kCategorie ? nomi[categoria] : "";
}

namespace {

// The six categories from the count of draws whose best makes 2..6 points (out of `tutti`) and
// the count of draws with a Jolly that turns a 5 into 5 + 1 (out of `tutti` x `restanti`).
std::array<Frazione, kCategorie> PerCategoria(const std::array<Intero128, 7>& perPunti, Intero128 jolly,
                                             Intero128 tutti, Intero128 restanti) {
    std::array<Frazione, kCategorie> q;
    q[kQuota2] = Frazione(perPunti[2], tutti);
    q[kQuota3] = Frazione(perPunti[3], tutti);
    q[kQuota4] = Frazione(perPunti[4], tutti);
    q[kQuota6] = Frazione(perPunti[6], tutti);
    const Intero128 casiJolly = Moltiplica(tutti, restanti);
    q[kQuota5Jolly] = Frazione(jolly, casiJolly);
    q[kQuota5] = Frazione(Moltiplica(perPunti[5], restanti) - jolly, casiJolly);
    return q;
}

}  // namespace

// Given k winners among the v numbers played, each k-set is equally likely; the draw happens in
// C(N - v, D - k) ways outside them. Summing over k, P(best = h) is the count of draws over
// C(N, D); the Jolly is then one of the N - D numbers left, all equally likely.
std::array<Frazione, kCategorie> QuoteMiglioreColonna(const Gioco& gioco, const ConteggiSistema& c) {
    const Intero128 tutti = Binomiale(gioco.numeri, gioco.estratti);
    const Intero128 restanti = static_cast<Intero128>(gioco.numeri - gioco.estratti);
    std::array<Intero128, 7> perPunti{};
    Intero128 jolly = 0;
    for (int k = 0; k <= std::min(6, gioco.estratti); ++k) {
        const Intero128 fuori = Binomiale(gioco.numeri - c.giocati, gioco.estratti - k);
        if (fuori == 0) continue;
        for (int h = 2; h <= 6; ++h)
            perPunti[static_cast<size_t>(h)] =
                Somma(perPunti[static_cast<size_t>(h)], Moltiplica(fuori, c.perPunti[static_cast<size_t>(k)][static_cast<size_t>(h)]));
        jolly = Somma(jolly, Moltiplica(fuori, c.conJolly[static_cast<size_t>(k)]));
    }
    return PerCategoria(perPunti, jolly, tutti, restanti);
}

std::array<Frazione, kCategorie> ColonneVincentiAttese(const Gioco& gioco, const std::vector<int>& dimensioni) {
    const Intero128 tutti = Binomiale(gioco.numeri, gioco.estratti);
    const Intero128 restanti = static_cast<Intero128>(gioco.numeri - gioco.estratti);
    std::array<Intero128, 7> perPunti{};
    Intero128 jolly = 0;
    // Columns of one size count alike: each size is worked out once.
    std::map<int, Intero128> perDimensione;
    for (int kc : dimensioni) ++perDimensione[kc];
    for (const auto& [kc, quante] : perDimensione) {
        for (int h = 2; h <= 6; ++h) {
            const Intero128 modi =
                Moltiplica(quante, Moltiplica(Binomiale(kc, h), Binomiale(gioco.numeri - kc, gioco.estratti - h)));
            perPunti[static_cast<size_t>(h)] = Somma(perPunti[static_cast<size_t>(h)], modi);
            // With 5 hits, the Jolly is one of the column's kc - 5 other numbers.
            if (h == 5 && kc > 5) jolly = Somma(jolly, Moltiplica(modi, static_cast<Intero128>(kc - 5)));
        }
    }
    return PerCategoria(perPunti, jolly, tutti, restanti);
}

std::vector<Intero128> DistribuzionePari(const Gioco& gioco) {
    const int pari = gioco.numeri / 2, dispari = gioco.numeri - pari;
    std::vector<Intero128> d(static_cast<size_t>(gioco.estratti + 1));
    for (int e = 0; e <= gioco.estratti; ++e)
        d[static_cast<size_t>(e)] = Moltiplica(Binomiale(pari, e), Binomiale(dispari, gioco.estratti - e));
    return d;
}

// conta[j][s]: sets of j of the numbers seen so far adding up to s; each number is taken or not.
std::vector<Intero128> DistribuzioneSomma(const Gioco& gioco) {
    const int n = gioco.numeri, k = gioco.estratti;
    if (k < 0 || k > n) return {};
    const int massimo = k * (2 * n - k + 1) / 2;
    std::vector<std::vector<Intero128>> conta(static_cast<size_t>(k + 1),
                                              std::vector<Intero128>(static_cast<size_t>(massimo + 1)));
    conta[0][0] = 1;
    for (int x = 1; x <= n; ++x)
        for (int j = std::min(k, x); j >= 1; --j) {
            auto& qui = conta[static_cast<size_t>(j)];
            const auto& prima = conta[static_cast<size_t>(j - 1)];
            for (int s = massimo; s >= x; --s)
                qui[static_cast<size_t>(s)] = Somma(qui[static_cast<size_t>(s)], prima[static_cast<size_t>(s - x)]);
        }
    return conta[static_cast<size_t>(k)];
}

// A set with b breaks is b + 1 runs of consecutive numbers: the k numbers split into b + 1
// non-empty runs in C(k - 1, b) ways, and the runs with the n - k numbers left out between and
// around them, at least one between two runs, in C(n - k + 1, b + 1) ways.
std::vector<Intero128> DistribuzioneInterruzioni(const Gioco& gioco) {
    const int n = gioco.numeri, k = gioco.estratti;
    if (k < 1 || k > n) return {};
    std::vector<Intero128> d(static_cast<size_t>(k));
    for (int b = 0; b < k; ++b) d[static_cast<size_t>(b)] = Moltiplica(Binomiale(k - 1, b), Binomiale(n - k + 1, b + 1));
    return d;
}

namespace {

std::string ConVirgola(std::string s) {
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Whole digits grouped by three with dots.
std::string Migliaia(long long n) {
    const std::string cifre = std::to_string(n);
    std::string s;
    for (size_t i = 0; i < cifre.size(); ++i) {
        if (i > 0 && cifre[i - 1] != '-' && (cifre.size() - i) % 3 == 0) s += '.';
        s += cifre[i];
    }
    return s;
}

}  // namespace

// Four significant digits, so that the smallest figures still say something.
std::string TestoPercentuale(const Frazione& p) {
    if (p.Zero()) return "0%";
    if (p.Numeratore() == p.Denominatore()) return "100%";
    const double x = 100.0 * p.Valore();
    const int decimali = std::max(0, 3 - static_cast<int>(std::floor(std::log10(x))));
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.*f%%", decimali, x);
    return ConVirgola(testo);
}

std::string TestoAtteso(const Frazione& f) {
    if (f.Zero()) return "0";
    const double x = f.Valore();
    const int decimali = std::clamp(3 - static_cast<int>(std::floor(std::log10(x))), 0, 14);
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.*f", decimali, x);
    return ConVirgola(testo);
}

std::string TestoUnoSu(const Frazione& p) {
    if (p.Zero()) return "mai";
    const double n = 1.0 / p.Valore();
    if (n >= 100) return "1 su " + Migliaia(std::llround(n));
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.2f", n);
    return "1 su " + ConVirgola(testo);
}

std::string TestoEuro(long long centesimi) {
    const bool negativo = centesimi < 0;
    const long long a = negativo ? -centesimi : centesimi;
    char cent[8];
    std::snprintf(cent, sizeof cent, "%02lld", a % 100);
    return std::string(negativo ? "-" : "") + Migliaia(a / 100) + "," + cent + " \xE2\x82\xAC";
}

}  // namespace numerello
