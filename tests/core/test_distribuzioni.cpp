// What chance alone gives for the statistics' figures, against every draw of small games walked
// one by one (6 of 14 with a Jolly and a SuperStar), and the known figures of the game of 90.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "odds/distribuzioni.h"
#include "stats/statistiche_classi.h"

using namespace numerello;

namespace {

// Every (six, Jolly, SuperStar) of a game: visita(valori as the statistics count them).
template <typename Visita>
void OgniEstrazione(const Gioco& g, const PosizioniContate& pos, Visita&& visita) {
    std::vector<int> c(static_cast<size_t>(g.estratti));
    std::iota(c.begin(), c.end(), 1);
    while (true) {
        NumeriEstrazione v{};
        for (int k = 1; k <= g.estratti; ++k) v[k] = pos[k] ? c[static_cast<size_t>(k - 1)] : 0;
        std::vector<int> jolly{0}, stelle{0};
        if (pos[kPosJolly]) {
            jolly.clear();
            for (int x = 1; x <= g.numeri; ++x)
                if (std::find(c.begin(), c.end(), x) == c.end()) jolly.push_back(x);
        }
        if (pos[kPosSuperStar]) {
            stelle.clear();
            for (int x = 1; x <= g.numeri; ++x) stelle.push_back(x);
        }
        for (int j : jolly)
            for (int s : stelle) {
                v[7] = j;
                v[8] = s;
                visita(v);
            }
        int i = g.estratti - 1;
        while (i >= 0 && c[static_cast<size_t>(i)] == g.numeri - g.estratti + 1 + i) --i;
        if (i < 0) break;
        ++c[static_cast<size_t>(i)];
        for (int k = i + 1; k < g.estratti; ++k) c[static_cast<size_t>(k)] = c[static_cast<size_t>(k - 1)] + 1;
    }
}

PosizioniContate DaMaschera(int maschera) {
    PosizioniContate p{};
    for (int k = 1; k <= 8; ++k) p[k] = (maschera >> (k - 1)) & 1;
    return p;
}

std::vector<Intero128> Conta(const Gioco& g, const PosizioniContate& pos, int classi, int (*classe)(const NumeriEstrazione&)) {
    std::vector<Intero128> conta(static_cast<size_t>(classi));
    OgniEstrazione(g, pos, [&](const NumeriEstrazione& v) { ++conta[static_cast<size_t>(classe(v))]; });
    return conta;
}

Intero128 Totale(const std::vector<Intero128>& d) {
    Intero128 t = 0;
    for (Intero128 x : d) t += x;
    return t;
}

// The distributions end where their last possible class ends; the walk has room for all.
std::vector<Intero128> Allunga(std::vector<Intero128> d, size_t n) {
    d.resize(std::max(d.size(), n));
    return d;
}

const Gioco kPiccolo{14, 6};

// Every choice of the six positions, with the Jolly and the SuperStar off: the classes the
// statistics give to each of the 3003 draws, counted one by one.
TEST(DistribuzioniPosizioni, OgniSceltaDelleSeiPosizioniSuSeiDiQuattordici) {
    for (int m = 0; m < 64; ++m) {
        const PosizioniContate pos = DaMaschera(m);
        SCOPED_TRACE(m);
        EXPECT_EQ(Allunga(DistribuzionePariPosizioni(kPiccolo, pos), 7), Conta(kPiccolo, pos, 7, ClassePariDispari));
        EXPECT_EQ(Allunga(DistribuzioneInterruzioniPosizioni(kPiccolo, pos), 7),
                  Conta(kPiccolo, pos, 7, ClasseInterruzioni));
        EXPECT_EQ(Allunga(DistribuzioneSommaPosizioni(kPiccolo, pos), kSommaMassima + 1),
                  Conta(kPiccolo, pos, kSommaMassima + 1, ClasseSomma));
    }
}

// With the Jolly (one of the 8 left) and the SuperStar (one of 14 on its own).
TEST(DistribuzioniPosizioni, ConJollyESuperStar) {
    const int maschere[] = {0x3F | 0x40, 0x3F | 0x80, 0xFF, 0x40, 0x80, 0xC0, 0x01 | 0x40, 0x2A | 0xC0};
    for (int m : maschere) {
        const PosizioniContate pos = DaMaschera(m);
        SCOPED_TRACE(m);
        const auto somma = DistribuzioneSommaPosizioni(kPiccolo, pos);
        EXPECT_EQ(Allunga(somma, kSommaMassima + 1), Conta(kPiccolo, pos, kSommaMassima + 1, ClasseSomma));
        EXPECT_EQ(Totale(somma), EstrazioniPossibili(kPiccolo, pos));
        EXPECT_EQ(Allunga(DistribuzionePariPosizioni(kPiccolo, pos), 7), Conta(kPiccolo, pos, 7, ClassePariDispari));
        EXPECT_EQ(Allunga(DistribuzioneInterruzioniPosizioni(kPiccolo, pos), 7),
                  Conta(kPiccolo, pos, 7, ClasseInterruzioni));
    }
}

// On 90 the six alone add up to C(90,6) and agree with the distributions of the six as a set.
TEST(DistribuzioniPosizioni, NovantaSommanoAlleSestine) {
    const Gioco g{90, 6};
    PosizioniContate sei{};
    for (int k = 1; k <= 6; ++k) sei[k] = true;
    const Intero128 sestine = Binomiale(90, 6);
    EXPECT_EQ(sestine, static_cast<Intero128>(622614630));
    for (const auto& d : {DistribuzionePariPosizioni(g, sei), DistribuzioneSommaPosizioni(g, sei),
                          DistribuzioneInterruzioniPosizioni(g, sei)})
        EXPECT_EQ(Totale(d), sestine);
    EXPECT_EQ(DistribuzionePariPosizioni(g, sei), DistribuzionePari(g));
    EXPECT_EQ(DistribuzioneInterruzioniPosizioni(g, sei), DistribuzioneInterruzioni(g));
    auto somma = DistribuzioneSommaPosizioni(g, sei);
    const auto insieme = DistribuzioneSomma(g);
    ASSERT_GE(somma.size(), insieme.size());
    for (size_t s = insieme.size(); s < somma.size(); ++s) EXPECT_EQ(somma[s], static_cast<Intero128>(0));
    somma.resize(insieme.size());
    EXPECT_EQ(somma, insieme);
    // Every position, Jolly and SuperStar included: C(90,6) × 84 × 90 draws.
    const PosizioniContate tutte = DaMaschera(0xFF);
    EXPECT_EQ(Totale(DistribuzioneSommaPosizioni(g, tutte)), sestine * 84 * 90);
    EXPECT_EQ(EstrazioniPossibili(g, tutte), sestine * 84 * 90);
}

// How often each number is counted in one draw, as exact fractions, against the walk.
TEST(PresenzaNumero, OgniNumeroSuSeiDiQuattordici) {
    for (int m : {0x3F, 0x01, 0x20, 0x0C, 0x3F | 0x40, 0x40, 0xFF, 0x80 | 0x02}) {
        const PosizioniContate pos = DaMaschera(m);
        std::vector<Intero128> traISette(15), stella(15), assente(15);
        Intero128 tutte = 0;
        OgniEstrazione(kPiccolo, pos, [&](const NumeriEstrazione& v) {
            for (int x = 1; x <= kPiccolo.numeri; ++x) {
                bool visto = false;
                for (int k = 1; k <= 7; ++k) visto = visto || v[k] == x;
                traISette[static_cast<size_t>(x)] += visto ? 1 : 0;
                stella[static_cast<size_t>(x)] += v[8] == x ? 1 : 0;
                assente[static_cast<size_t>(x)] += !visto && v[8] != x ? 1 : 0;
            }
            ++tutte;
        });
        for (int x = 1; x <= kPiccolo.numeri; ++x) {
            SCOPED_TRACE(testing::Message() << m << " numero " << x);
            const PresenzaNumero p = ProbabilitaNumero(kPiccolo, pos, x);
            EXPECT_EQ(p.traISette, Frazione(traISette[static_cast<size_t>(x)], tutte));
            EXPECT_EQ(p.superStar, Frazione(stella[static_cast<size_t>(x)], tutte));
            EXPECT_EQ(p.Assenza(), Frazione(assente[static_cast<size_t>(x)], tutte));
        }
    }
    PosizioniContate sei{};
    for (int k = 1; k <= 6; ++k) sei[k] = true;
    EXPECT_EQ(ProbabilitaNumero(Gioco{90, 6}, sei, 37).Assenza(), Frazione(14, 15));
}

// Two draws of 6 of 8 with Jolly and SuperStar walked together: the frequency of a number over
// them, and its absence from both (a delay of at least 2).
TEST(PresenzaNumero, DueEstrazioniInteraDistribuzione) {
    const Gioco g{8, 6};
    const PosizioniContate pos = DaMaschera(0x15 | 0xC0);
    for (int x : {1, 4, 8}) {
        SCOPED_TRACE(x);
        std::vector<NumeriEstrazione> tutte;
        OgniEstrazione(g, pos, [&](const NumeriEstrazione& v) { tutte.push_back(v); });
        auto volte = [x](const NumeriEstrazione& v) {
            int n = 0;
            for (int k = 1; k <= 8; ++k) n += v[k] == x ? 1 : 0;
            return n;
        };
        std::vector<Intero128> freq(5);
        for (const auto& a : tutte)
            for (const auto& b : tutte) ++freq[static_cast<size_t>(volte(a) + volte(b))];
        const Intero128 casi = static_cast<Intero128>(tutte.size() * tutte.size());
        const PresenzaNumero p = ProbabilitaNumero(g, pos, x);
        EXPECT_EQ(Frazione(freq[0], casi), p.Assenza() * p.Assenza());
        EXPECT_DOUBLE_EQ(ProbabilitaRitardoAlmeno(p.Assenza().Valore(), 2), Frazione(freq[0], casi).Valore());
        const std::vector<double> pmf = DistribuzioneFrequenza(p.traISette.Valore(), p.superStar.Valore(), 2);
        ASSERT_EQ(pmf.size(), 5u);
        for (size_t f = 0; f < 5; ++f) EXPECT_NEAR(pmf[f], Frazione(freq[f], casi).Valore(), 1e-14) << f;
    }
}

// The band where 95% of the frequencies fall: reference values of the binomial of 1/15 worked out
// with exact fractions, and with a SuperStar the mean and total of the wider distribution.
TEST(FasciaFrequenza, BinomialeDiUnQuindicesimo) {
    struct Caso {
        long estrazioni, minimo, massimo;
        double fuori;
    };
    const Caso casi[] = {{100, 2, 12, 0.023846237722138845}, {4257, 252, 316, 0.04573795090706441}, {52, 0, 7, 0.021086291579963345}};
    PosizioniContate sei{};
    for (int k = 1; k <= 6; ++k) sei[k] = true;
    const PresenzaNumero p = ProbabilitaNumero(Gioco{90, 6}, sei, 1);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.estrazioni);
        const FasciaFrequenza f = CalcolaFascia(p, c.estrazioni);
        EXPECT_NEAR(f.attesa, static_cast<double>(c.estrazioni) / 15, 1e-8 * static_cast<double>(c.estrazioni));
        EXPECT_EQ(f.minimo, c.minimo);
        EXPECT_EQ(f.massimo, c.massimo);
        EXPECT_NEAR(f.fuori, c.fuori, 1e-10);
    }
    const std::vector<double> pmf = DistribuzioneFrequenza(1.0 / 15, 1.0 / 90, 3000);
    double totale = 0, media = 0;
    for (size_t f = 0; f < pmf.size(); ++f) {
        totale += pmf[f];
        media += static_cast<double>(f) * pmf[f];
    }
    EXPECT_NEAR(totale, 1, 1e-10);
    EXPECT_NEAR(media, 3000.0 / 15 + 3000.0 / 90, 1e-8);
}

// A delay so rare that chance alone gives it less than 5% of the time: 44 draws for a number
// absent 14 times in 15, which among 90 numbers about four or five would show.
TEST(Ritardo, RitardoRaroEAttesiSuNovanta) {
    auto almeno = [](double assenza) { return [assenza](long d) { return ProbabilitaRitardoAlmeno(assenza, d); }; };
    const RitardoRaro r = RitardoRaroDa(almeno(14.0 / 15), 0.05, 4257);
    EXPECT_EQ(r.ritardo, 44);
    EXPECT_DOUBLE_EQ(r.probabilita, std::pow(14.0 / 15, 44));
    EXPECT_GT(ProbabilitaRitardoAlmeno(14.0 / 15, 43), 0.05);
    EXPECT_NEAR(90 * r.probabilita, 4.33, 0.01);
    EXPECT_EQ(RitardoRaroDa(almeno(14.0 / 15), 0.05, 43).ritardo, -1);  // the run is too short for it
    EXPECT_EQ(RitardoRaroDa(almeno(14.0 / 15), 0.01, 4257).ritardo, 67);
    EXPECT_EQ(RitardoRaroDa(almeno(1.0), 0.05, 4257).ritardo, -1);      // a number never counted
    EXPECT_EQ(RitardoRaroDa(almeno(0.0), 0.05, 10).ritardo, 1);    // a number in every draw
    EXPECT_EQ(ProbabilitaRitardoAlmeno(0.5, 0), 1.0);
}

// The tail of the chi-square against its closed forms (even degrees: a finite sum; 1 and 3: erfc).
TEST(ChiQuadro, CodaControFormeChiuse) {
    for (double x : {0.01, 0.5, 1.0, 3.841458820694124, 7.0, 15.0, 40.0, 120.0}) {
        SCOPED_TRACE(x);
        const double radice = std::sqrt(x / 2);
        EXPECT_NEAR(CodaChiQuadro(x, 1), std::erfc(radice), 1e-13);
        EXPECT_NEAR(CodaChiQuadro(x, 3), std::erfc(radice) + std::sqrt(2 * x / M_PI) * std::exp(-x / 2), 1e-13);
        for (int gradi : {2, 6, 40}) {
            double termine = 1, somma = 0;
            for (int k = 0; k < gradi / 2; ++k) {
                somma += termine;
                termine *= (x / 2) / (k + 1);
            }
            const double atteso = std::exp(-x / 2) * somma;
            EXPECT_NEAR(CodaChiQuadro(x, gradi), atteso, 1e-13 + 1e-10 * atteso) << gradi;
        }
    }
    EXPECT_NEAR(CodaChiQuadro(3.841458820694124, 1), 0.05, 1e-12);
    EXPECT_EQ(CodaChiQuadro(0, 4), 1.0);
}

// Classes gathered from the left until each expects 5 draws, a short tail joining the group before.
TEST(ChiQuadro, RaggruppamentoEStatistica) {
    struct Caso {
        std::vector<long> osservati;
        std::vector<Intero128> teorici;
        double statistica;
        int gradi;
    };
    const Caso casi[] = {
        {{30, 10}, {1, 1}, 10.0, 1},
        {{20, 0, 0, 80}, {10, 1, 1, 88}, 10.0 + 100.0 / 90, 1},
        {{1, 1, 98}, {1, 1, 98}, 0.0, 0},                     // one group: nothing to compare
        // 44 draws over 210: 0 + 20.95 | 20.95 + 1.05 + 1.05 (the short tail joins).
        {{0, 20, 20, 3, 1}, {0, 100, 100, 5, 5}, (20 - 440.0 / 21) * (20 - 440.0 / 21) / (440.0 / 21) + (24 - 484.0 / 21) * (24 - 484.0 / 21) / (484.0 / 21), 1},
        {{5, 5, 5, 5}, {1, 1, 1, 1}, 0.0, 3},
        {{}, {1, 1}, 0.0, 0},
    };
    for (const Caso& c : casi) {
        const ChiQuadro q = ConfrontaChiQuadro(c.osservati, c.teorici);
        EXPECT_NEAR(q.statistica, c.statistica, 1e-12);
        EXPECT_EQ(q.gradiLiberta, c.gradi);
        EXPECT_NEAR(q.pValore, c.gradi ? CodaChiQuadro(c.statistica, c.gradi) : 1.0, 1e-15);
    }
}

}  // namespace
