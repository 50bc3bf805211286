#include "odds/distribuzioni.h"

#include <algorithm>
#include <cmath>

namespace numerello {

namespace {

size_t U(long i) { return static_cast<size_t>(i); }

int Sei(const Gioco& gioco) { return std::clamp(gioco.estratti, 0, 6); }

// Values a position not counted shows: 0 among positions 1..6 the game does not draw.
int NonContate(const Gioco& gioco, const PosizioniContate& posizioni) {
    int n = 0;
    for (int k = 1; k <= 6; ++k) n += (k > Sei(gioco) || !posizioni[U(k)]) ? 1 : 0;
    return n;
}

}  // namespace

Intero128 EstrazioniPossibili(const Gioco& gioco, const PosizioniContate& posizioni) {
    Intero128 n = Binomiale(gioco.numeri, gioco.estratti);
    if (posizioni[kPosJolly]) n = Moltiplica(n, static_cast<Intero128>(std::max(0, gioco.numeri - gioco.estratti)));
    if (posizioni[kPosSuperStar]) n = Moltiplica(n, static_cast<Intero128>(std::max(0, gioco.numeri)));
    return n;
}

// conta[j][e]: the sets of j numbers among those seen so far, the j-th being the largest, with e
// even values in counted positions; numbers are taken in ascending order, so the j-th taken is
// the j-th smallest.
std::vector<Intero128> DistribuzionePariPosizioni(const Gioco& gioco, const PosizioniContate& posizioni) {
    const int d = Sei(gioco);
    if (d != gioco.estratti || d > gioco.numeri) return {};
    std::vector<std::vector<Intero128>> conta(U(d + 1), std::vector<Intero128>(7));
    conta[0][0] = 1;
    for (int x = 1; x <= gioco.numeri; ++x)
        for (int j = std::min(d, x); j >= 1; --j) {
            const int pari = posizioni[U(j)] && x % 2 == 0 ? 1 : 0;
            for (int e = 6; e >= pari; --e)
                conta[U(j)][U(e)] = Somma(conta[U(j)][U(e)], conta[U(j - 1)][U(e - pari)]);
        }
    std::vector<Intero128> d7(7);
    const int zeri = NonContate(gioco, posizioni);
    for (int e = 0; e + zeri <= 6; ++e) d7[U(e + zeri)] = conta[U(d)][U(e)];
    if (posizioni[kPosJolly])
        for (auto& c : d7) c = Moltiplica(c, static_cast<Intero128>(gioco.numeri - gioco.estratti));
    if (posizioni[kPosSuperStar])
        for (auto& c : d7) c = Moltiplica(c, static_cast<Intero128>(gioco.numeri));
    return d7;
}

// conta[j][g][s]: the sets of j numbers among those seen so far, with the Jolly taken (g = 1) or
// not, whose counted values add up to s. Each number is left out, taken as the next of the six,
// or taken as the Jolly; the SuperStar is then any number on its own.
std::vector<Intero128> DistribuzioneSommaPosizioni(const Gioco& gioco, const PosizioniContate& posizioni) {
    const int d = Sei(gioco), n = gioco.numeri;
    if (d != gioco.estratti || d > n || n < 1) return {};
    const bool jolly = posizioni[kPosJolly], stella = posizioni[kPosSuperStar];
    const int massimo = (d + (jolly ? 1 : 0) + (stella ? 1 : 0)) * n;
    const int g = jolly ? 2 : 1;
    auto vuoto = std::vector<Intero128>(U(massimo + 1));
    std::vector<std::vector<std::vector<Intero128>>> conta(U(d + 1), std::vector<std::vector<Intero128>>(U(g), vuoto));
    conta[0][0][0] = 1;
    for (int x = 1; x <= n; ++x) {
        for (int j = std::min(d, x); j >= 0; --j)
            for (int t = g - 1; t >= 0; --t) {
                auto& qui = conta[U(j)][U(t)];
                // x as the j-th of the six, from j - 1 with the same Jolly state.
                if (j >= 1) {
                    const int v = posizioni[U(j)] ? x : 0;
                    const auto& prima = conta[U(j - 1)][U(t)];
                    for (int s = massimo; s >= v; --s) qui[U(s)] = Somma(qui[U(s)], prima[U(s - v)]);
                }
                // x as the Jolly, from the same j without it.
                if (t == 1) {
                    const auto& prima = conta[U(j)][0];
                    for (int s = massimo; s >= x; --s) qui[U(s)] = Somma(qui[U(s)], prima[U(s - x)]);
                }
            }
    }
    std::vector<Intero128> risultato = conta[U(d)][U(g - 1)];
    if (!stella) return risultato;
    std::vector<Intero128> conStella(U(massimo + 1));
    for (int s = 0; s <= massimo; ++s) {
        if (risultato[U(s)] == 0) continue;
        for (int y = 1; y <= n && s + y <= massimo; ++y) conStella[U(s + y)] = Somma(conStella[U(s + y)], risultato[U(s)]);
    }
    return conStella;
}

// conta[j][c][b]: sets of j numbers among those seen so far with b interruptions between their
// values in positions 1..j, c = 1 when the j-th is the number just before the one now looked at.
// A pair of neighbouring positions is unbroken only when both are counted and hold consecutive
// numbers: a position not counted is 0, never one less than the next value nor one more than
// the one before.
std::vector<Intero128> DistribuzioneInterruzioniPosizioni(const Gioco& gioco, const PosizioniContate& posizioni) {
    const int d = Sei(gioco), n = gioco.numeri;
    if (d != gioco.estratti || d > n || d < 1) return {};
    auto contata = [&](int k) { return k <= d && posizioni[U(k)]; };
    using Stato = std::vector<std::vector<std::vector<Intero128>>>;
    Stato conta(U(d + 1), std::vector<std::vector<Intero128>>(2, std::vector<Intero128>(6)));
    conta[0][0][0] = 1;
    for (int x = 1; x <= n; ++x) {
        Stato dopo(U(d + 1), std::vector<std::vector<Intero128>>(2, std::vector<Intero128>(6)));
        for (int j = 0; j <= d; ++j)
            for (int c = 0; c <= 1; ++c)
                for (int b = 0; b <= 5; ++b) {
                    const Intero128 q = conta[U(j)][U(c)][U(b)];
                    if (q == 0) continue;
                    // x left out: the last taken is no longer just before the next number.
                    dopo[U(j)][0][U(b)] = Somma(dopo[U(j)][0][U(b)], q);
                    if (j == d) continue;
                    const bool unito = j >= 1 && c == 1 && contata(j) && contata(j + 1);
                    const int b2 = b + (j >= 1 && !unito ? 1 : 0);
                    dopo[U(j + 1)][1][U(b2)] = Somma(dopo[U(j + 1)][1][U(b2)], q);
                }
        conta = std::move(dopo);
    }
    std::vector<Intero128> d6(6);
    for (int c = 0; c <= 1; ++c)
        for (int b = 0; b <= 5; ++b) d6[U(b)] = Somma(d6[U(b)], conta[U(d)][U(c)][U(b)]);
    // Places d..5 end on a zero: each is a break (0 is never one more than what comes before).
    const int oltre = 6 - d;
    if (oltre > 0) {
        std::vector<Intero128> spostata(6);
        for (int b = 0; b + oltre <= 5; ++b) spostata[U(b + oltre)] = d6[U(b)];
        d6 = spostata;
    }
    if (posizioni[kPosJolly])
        for (auto& q : d6) q = Moltiplica(q, static_cast<Intero128>(n - gioco.estratti));
    if (posizioni[kPosSuperStar])
        for (auto& q : d6) q = Moltiplica(q, static_cast<Intero128>(n));
    return d6;
}

Frazione PresenzaNumero::Assenza() const {
    const Frazione uno = Frazione::Intero(1);
    return (uno - traISette) * (uno - superStar);
}

// x is the k-th smallest in C(x - 1, k - 1) × C(N - x, D - k) of the sets; it is the Jolly when
// it is out of the six (C(N - 1, D) sets) and then picked among the N - D left.
PresenzaNumero ProbabilitaNumero(const Gioco& gioco, const PosizioniContate& posizioni, int x) {
    PresenzaNumero p;
    const int n = gioco.numeri, d = gioco.estratti;
    if (x < 1 || x > n || d < 1 || d > n) return p;
    const Intero128 resto = static_cast<Intero128>(n - d);
    Intero128 casi = 0;
    for (int k = 1; k <= std::min(d, 6); ++k)
        if (posizioni[U(k)]) casi = Somma(casi, Moltiplica(Binomiale(x - 1, k - 1), Binomiale(n - x, d - k)));
    casi = Moltiplica(casi, resto);
    if (posizioni[kPosJolly] && resto > 0) casi = Somma(casi, Binomiale(n - 1, d));
    const Intero128 tutti = Moltiplica(Binomiale(n, d), resto > 0 ? resto : 1);
    p.traISette = Frazione(casi, tutti);
    p.superStar = posizioni[kPosSuperStar] ? Frazione(1, static_cast<Intero128>(n)) : Frazione();
    return p;
}

namespace {

// P(Bin(r, p) = f) for every f in 0..r, through logarithms so that long runs do not underflow
// to nothing at the centre.
std::vector<double> PmfBinomiale(long r, double p) {
    std::vector<double> pmf(U(r + 1), 0.0);
    if (p <= 0) {
        pmf[0] = 1;
        return pmf;
    }
    if (p >= 1) {
        pmf[U(r)] = 1;
        return pmf;
    }
    const double lp = std::log(p), lq = std::log1p(-p), lr = std::lgamma(static_cast<double>(r) + 1);
    for (long f = 0; f <= r; ++f) {
        const double df = static_cast<double>(f);
        pmf[U(f)] = std::exp(lr - std::lgamma(df + 1) - std::lgamma(static_cast<double>(r - f) + 1) + df * lp +
                             static_cast<double>(r - f) * lq);
    }
    return pmf;
}

}  // namespace

std::vector<double> DistribuzioneFrequenza(double traISette, double superStar, long estrazioni) {
    const long r = std::max(0L, estrazioni);
    std::vector<double> d = DistribuzioneFrequenza({{traISette, r}, {superStar, r}});
    d.resize(U(2 * r + 1), 0.0);
    return d;
}

// Terms below 1e-300 of either side add nothing a double can hold, so each convolution runs
// over the part of the binomial that holds something.
std::vector<double> DistribuzioneFrequenza(const std::vector<ParteBinomiale>& parti) {
    std::vector<double> somma{1.0};
    for (const ParteBinomiale& parte : parti) {
        const long r = std::max(0L, parte.estrazioni);
        if (r == 0 || parte.probabilita <= 0) continue;
        const std::vector<double> b = PmfBinomiale(r, parte.probabilita);
        long primo = 0, ultimo = r;
        while (primo < r && b[U(primo)] < 1e-300) ++primo;
        while (ultimo > primo && b[U(ultimo)] < 1e-300) --ultimo;
        std::vector<double> nuova(somma.size() + U(r), 0.0);
        for (size_t i = 0; i < somma.size(); ++i) {
            if (somma[i] < 1e-300) continue;
            for (long j = primo; j <= ultimo; ++j) nuova[i + U(j)] += somma[i] * b[U(j)];
        }
        somma = std::move(nuova);
    }
    return somma;
}

FasciaFrequenza CalcolaFascia(const PresenzaNumero& presenza, long estrazioni) {
    const long r = std::max(0L, estrazioni);
    return FasciaDi(DistribuzioneFrequenza({{presenza.traISette.Valore(), r}, {presenza.superStar.Valore(), r}}));
}

// minimo: the smallest f with P(X < f) <= 2.5% < P(X <= f); massimo: the largest with
// P(X > f) <= 2.5% < P(X >= f).
FasciaFrequenza FasciaDi(const std::vector<double>& pmf) {
    FasciaFrequenza f;
    for (size_t i = 0; i < pmf.size(); ++i) f.attesa += static_cast<double>(i) * pmf[i];
    double sotto = 0;
    for (long i = 0; i < static_cast<long>(pmf.size()); ++i) {
        if (sotto + pmf[U(i)] > 0.025) {
            f.minimo = i;
            break;
        }
        sotto += pmf[U(i)];
    }
    double sopra = 0;
    f.massimo = static_cast<long>(pmf.size()) - 1;
    for (long i = f.massimo; i >= 0; --i) {
        if (sopra + pmf[U(i)] > 0.025) {
            f.massimo = i;
            break;
        }
        sopra += pmf[U(i)];
    }
    f.fuori = sotto + sopra;
    return f;
}

double ProbabilitaRitardoAlmeno(double assenza, long d) {
    if (d <= 0) return 1;
    return std::pow(assenza, static_cast<double>(d));
}

// The chance falls as d grows: halve the range between a delay not that rare and one that is.
RitardoRaro RitardoRaroDa(const std::function<double(long)>& almeno, double soglia, long estrazioni) {
    RitardoRaro r;
    if (estrazioni < 0 || almeno(estrazioni) > soglia) return r;
    long basso = -1, alto = estrazioni;  // almeno(basso) > soglia (or basso = -1), almeno(alto) <= soglia
    while (alto - basso > 1) {
        const long medio = basso + (alto - basso) / 2;
        (almeno(medio) <= soglia ? alto : basso) = medio;
    }
    r.ritardo = alto;
    r.probabilita = almeno(alto);
    return r;
}

ChiQuadro ConfrontaChiQuadro(const std::vector<long>& osservati, const std::vector<Intero128>& teorici) {
    double totaleTeorico = 0;
    long totaleOsservato = 0;
    for (Intero128 t : teorici) totaleTeorico += static_cast<double>(t);
    for (long o : osservati) totaleOsservato += o;
    if (totaleTeorico <= 0) return {};
    std::vector<double> attesi(teorici.size());
    for (size_t i = 0; i < teorici.size(); ++i)
        attesi[i] = static_cast<double>(teorici[i]) / totaleTeorico * static_cast<double>(totaleOsservato);
    return ConfrontaChiQuadroAttesi(osservati, attesi);
}

ChiQuadro ConfrontaChiQuadroAttesi(const std::vector<long>& osservati, const std::vector<double>& attesiPerClasse) {
    ChiQuadro c;
    const size_t classi = std::max(osservati.size(), attesiPerClasse.size());
    long totaleOsservato = 0;
    for (long o : osservati) totaleOsservato += o;
    if (totaleOsservato <= 0) return c;
    std::vector<double> attesi;
    std::vector<double> visti;
    double attesa = 0, visto = 0;
    for (size_t i = 0; i < classi; ++i) {
        attesa += i < attesiPerClasse.size() ? attesiPerClasse[i] : 0;
        visto += i < osservati.size() ? static_cast<double>(osservati[i]) : 0;
        if (attesa >= 5) {
            attesi.push_back(attesa);
            visti.push_back(visto);
            attesa = visto = 0;
        }
    }
    if (attesa > 0 || visto > 0) {
        if (attesi.empty()) {
            attesi.push_back(attesa);
            visti.push_back(visto);
        } else {
            attesi.back() += attesa;
            visti.back() += visto;
        }
    }
    c.gradiLiberta = static_cast<int>(attesi.size()) - 1;
    if (c.gradiLiberta <= 0) {
        c.gradiLiberta = 0;
        return c;
    }
    for (size_t i = 0; i < attesi.size(); ++i) {
        const double scarto = visti[i] - attesi[i];
        c.statistica += scarto * scarto / attesi[i];
    }
    c.pValore = CodaChiQuadro(c.statistica, c.gradiLiberta);
    return c;
}

// Q(a, x) = Γ(a, x) / Γ(a): by its power series below a + 1, by its continued fraction above
// (modified Lentz), both to full double precision.
double CodaChiQuadro(double x, int gradi) {
    if (gradi <= 0) return 1;
    if (x <= 0) return 1;
    const double a = gradi / 2.0, y = x / 2.0;
    const double lg = std::lgamma(a);
    if (y < a + 1) {
        double termine = 1 / a, somma = termine;
        for (int n = 1; n < 10000; ++n) {
            termine *= y / (a + n);
            somma += termine;
            if (std::fabs(termine) < std::fabs(somma) * 1e-17) break;
        }
        return std::max(0.0, 1 - somma * std::exp(-y + a * std::log(y) - lg));
    }
    const double minimo = 1e-300;
    double b = y + 1 - a, c = 1 / minimo, d = 1 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < minimo) d = minimo;
        c = b + an / c;
        if (std::fabs(c) < minimo) c = minimo;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-17) break;
    }
    return std::exp(-y + a * std::log(y) - lg) * h;
}

}  // namespace numerello
