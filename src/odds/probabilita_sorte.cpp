#include "odds/probabilita_sorte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace numerello {

namespace {

std::string Raggruppato(long long n) {
    const std::string cifre = std::to_string(n);
    std::string s;
    for (size_t i = 0; i < cifre.size(); ++i) {
        if (i > 0 && (cifre.size() - i) % 3 == 0) s += '.';
        s += cifre[i];
    }
    return s;
}

}  // namespace

// The six are walked as a choice over the numbers 1..N in ascending order: conta[j][a][h] counts
// the ways to have taken j numbers so far, a of them chosen ones, h of those at an active position.
// Every set of six is met once, so the counts add up to C(N, D). The Jolly then is one of the
// N - D numbers left, m - a of them chosen (none of them already counted); the SuperStar is any of
// the N numbers, a new hit when it is a chosen number not counted yet (m - h of them).
std::vector<Frazione> DistribuzioneUscite(const Gioco& gioco, const std::vector<int>& numeri,
                                          const PosizioniSorte& posizioni) {
    const int n = gioco.numeri, d = std::min(gioco.estratti, 6);
    std::vector<bool> scelto(static_cast<size_t>(n + 1), false);
    int m = 0;
    for (int x : numeri)
        if (x >= 1 && x <= n && !scelto[static_cast<size_t>(x)]) {
            scelto[static_cast<size_t>(x)] = true;
            ++m;
        }
    using Tabella = std::array<std::array<std::array<Intero128, 10>, 7>, 7>;  // [j][a][h]
    Tabella conta{};
    conta[0][0][0] = 1;
    for (int x = 1; x <= n; ++x) {
        const bool c = scelto[static_cast<size_t>(x)];
        for (int j = std::min(d, x) - 1; j >= 0; --j) {
            const bool attiva = c && posizioni[static_cast<size_t>(j + 1)];
            for (int a = j; a >= 0; --a)
                for (int h = a; h >= 0; --h) {
                    const Intero128 w = conta[static_cast<size_t>(j)][static_cast<size_t>(a)][static_cast<size_t>(h)];
                    if (w == 0) continue;
                    Intero128& dopo = conta[static_cast<size_t>(j + 1)][static_cast<size_t>(a + c)][static_cast<size_t>(h + attiva)];
                    dopo = Somma(dopo, w);
                }
        }
    }
    const Intero128 restanti = static_cast<Intero128>(n - d);
    std::vector<Intero128> perUscite(static_cast<size_t>(m + 1), 0);
    for (int a = 0; a <= d; ++a)
        for (int h = 0; h <= a; ++h) {
            const Intero128 w = conta[static_cast<size_t>(d)][static_cast<size_t>(a)][static_cast<size_t>(h)];
            if (w == 0) continue;
            // The Jolly: (h after it, ways).
            std::array<std::pair<int, Intero128>, 2> dopoJolly{{{h, restanti}, {h, 0}}};
            if (posizioni[7]) {
                const Intero128 sceltiRimasti = static_cast<Intero128>(m - a);
                dopoJolly = {{{h, restanti - sceltiRimasti}, {h + 1, sceltiRimasti}}};
            }
            for (const auto& [hj, modi] : dopoJolly) {
                if (modi == 0) continue;
                const Intero128 base = Moltiplica(w, modi);
                if (posizioni[8]) {
                    const Intero128 nuovi = static_cast<Intero128>(m - hj);
                    perUscite[static_cast<size_t>(hj)] =
                        Somma(perUscite[static_cast<size_t>(hj)], Moltiplica(base, static_cast<Intero128>(n) - nuovi));
                    if (nuovi > 0)
                        perUscite[static_cast<size_t>(hj + 1)] = Somma(perUscite[static_cast<size_t>(hj + 1)], Moltiplica(base, nuovi));
                } else {
                    perUscite[static_cast<size_t>(hj)] =
                        Somma(perUscite[static_cast<size_t>(hj)], Moltiplica(base, static_cast<Intero128>(n)));
                }
            }
        }
    const Intero128 tutti = Moltiplica(Moltiplica(Binomiale(n, d), restanti), static_cast<Intero128>(n));
    std::vector<Frazione> p;
    p.reserve(perUscite.size());
    for (Intero128 c : perUscite) p.emplace_back(c, tutti);
    return p;
}

QuoteRicerca CalcolaQuoteRicerca(const Gioco& gioco, const std::vector<int>& numeri, int sorte,
                                 const PosizioniSorte& posizioni) {
    QuoteRicerca q;
    const auto p = DistribuzioneUscite(gioco, numeri, posizioni);
    for (size_t h = 0; h < p.size(); ++h) {
        if (static_cast<int>(h) < sorte || p[h].Zero()) continue;
        q.vincita = q.vincita + p[h];
        q.gruppiAttesi = q.gruppiAttesi + p[h] * Frazione::Intero(Binomiale(static_cast<int>(h), sorte));
    }
    return q;
}

// (1 - p)^d is worked out through its logarithm: d may be thousands of draws.
std::string TestoRitardoUnoSu(const Frazione& vincita, long estrazioni) {
    if (vincita.Zero()) return "-";
    if (estrazioni <= 0) return "certo";
    if (vincita.Numeratore() == vincita.Denominatore()) return "mai";
    const long double p = static_cast<long double>(vincita.Numeratore()) / static_cast<long double>(vincita.Denominatore());
    const long double logN = -static_cast<long double>(estrazioni) * std::log1p(-p);  // ln of N
    if (logN > std::log(1e15L)) return "1 su piu' di un milione di miliardi";
    const long double n = std::exp(logN);
    if (n >= 99.5L) return "1 su " + Raggruppato(std::llround(n));
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.2Lf", n);
    std::string s = testo;
    std::replace(s.begin(), s.end(), '.', ',');
    return "1 su " + s;
}

std::vector<std::string> RigheQuoteRicerca(const RisultatoRicerca& r, const PosizioniSorte& posizioni) {
    if (r.numeriScelti.empty() || r.sorte < 1) return {};
    const QuoteRicerca q = CalcolaQuoteRicerca(Gioco{}, r.numeriScelti, r.sorte, posizioni);
    const double attesa = q.gruppiAttesi.Valore() * static_cast<double>(r.esaminate);
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.1f", attesa);
    std::string valore = testo;
    std::replace(valore.begin(), valore.end(), '.', ',');
    std::vector<std::string> righe;
    righe.push_back("Frequenza attesa per caso: " + valore);
    if (q.vincita.Zero())
        righe.push_back("Con questi numeri la sorte non puo' uscire");
    else if (r.vincite == 0)
        righe.push_back("Mai uscita: per caso " + TestoRitardoUnoSu(q.vincita, r.senzaVinciteIniziali));
    else if (r.senzaVinciteIniziali == 0)
        righe.push_back("Nessun ritardo");
    else
        righe.push_back("Un ritardo cosi', per caso: " + TestoRitardoUnoSu(q.vincita, r.senzaVinciteIniziali));
    return righe;
}

}  // namespace numerello
