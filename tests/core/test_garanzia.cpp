/*
 * Checks CalcolaGaranzia, which for each size k from 2 to 6 counts how many k-sets of the numbers
 * used have their best column scoring each number of hits, with peggiore the lowest score reached.
 * The table is compared with a count made set by set, with known systems and the text
 * EnunciatoGaranzia gives them, and with TrovaScoperti and CercaScoperti, which list the sets
 * scoring below a threshold. Stop callbacks must end the work with no result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/combinazioni.h"
#include "systems/garanzia.h"

using namespace numerello;

namespace {

// Every k-set of the numbers tried by hand: the best column's hits, tallied by k.
std::array<std::array<long long, 7>, 7> ForzaBruta(const ColonneSistema& colonne) {
    // The distinct numbers become bit positions and every mask below 2^v is a set; sizes outside 2
    // to 6 are skipped. A number counts once per column, however often that column writes it.
    std::vector<int> numeri;
    for (const auto& c : colonne) numeri.insert(numeri.end(), c.begin(), c.end());
    std::sort(numeri.begin(), numeri.end());
    numeri.erase(std::unique(numeri.begin(), numeri.end()), numeri.end());
    const int v = static_cast<int>(numeri.size());
    std::array<std::array<long long, 7>, 7> conteggi{};
    for (unsigned maschera = 1; maschera < (1u << v); ++maschera) {
        const int k = __builtin_popcount(maschera);
        if (k < 2 || k > 6) continue;
        int migliore = 0;
        for (const auto& c : colonne) {
            int punti = 0;
            for (int i = 0; i < v; ++i)
                if ((maschera >> i & 1) && std::count(c.begin(), c.end(), numeri[static_cast<size_t>(i)]) > 0) ++punti;
            migliore = std::max(migliore, punti);
        }
        ++conteggi[static_cast<size_t>(k)][static_cast<size_t>(migliore)];
    }
    return conteggi;
}

// Numbers are primo, primo + 3, and so on. Each column is the first min(dimensione, v) of a fresh
// shuffle, so columns may repeat.
ColonneSistema Casuale(std::mt19937& caso, int v, int colonne, int dimensione, int primo) {
    ColonneSistema s;
    std::vector<int> numeri(static_cast<size_t>(v));
    for (int i = 0; i < v; ++i) numeri[static_cast<size_t>(i)] = primo + 3 * i;  // numbers need not be a run
    for (int c = 0; c < colonne; ++c) {
        std::shuffle(numeri.begin(), numeri.end(), caso);
        s.emplace_back(numeri.begin(), numeri.begin() + std::min(dimensione, v));
    }
    return s;
}

TabellaGaranzia Tabella(const ColonneSistema& s) {
    auto t = CalcolaGaranzia(s);
    EXPECT_TRUE(t.has_value());
    return *t;
}

}  // namespace

// Sizes vary with prova, so v runs from 6 to 14, columns from 3 to 7 numbers and from 1 to 25
// columns. k stops at v, because v numbers have no larger sets.
TEST(Garanzia, ConcordaConLaForzaBrutaSuMoltiSistemiPiccoli) {
    std::mt19937 caso(2026);
    for (int prova = 0; prova < 120; ++prova) {
        const int v = 6 + prova % 9;                    // 6..14 numbers
        const int dimensione = 3 + prova % 5;            // columns of 3..7 numbers, not only six
        const int colonne = 1 + static_cast<int>(caso() % 25);
        const ColonneSistema s = Casuale(caso, v, colonne, dimensione, 1 + prova % 7);
        const auto attesi = ForzaBruta(s);
        const TabellaGaranzia t = Tabella(s);
        SCOPED_TRACE("prova " + std::to_string(prova));
        for (int k = 2; k <= std::min(6, t.V()); ++k) {
            const RigaGaranzia& r = t.righe[static_cast<size_t>(k)];
            EXPECT_EQ(r.perPunti, attesi[static_cast<size_t>(k)]) << "k=" << k;
            EXPECT_EQ(r.casi, Combinazioni(t.V(), k));
            long long somma = 0;
            for (long long n : r.perPunti) somma += n;
            EXPECT_EQ(somma, r.casi);
            for (int h = 0; h < r.peggiore; ++h) EXPECT_EQ(r.perPunti[static_cast<size_t>(h)], 0);
            EXPECT_GT(r.perPunti[static_cast<size_t>(r.peggiore)], 0);
            EXPECT_GT(r.perPunti[static_cast<size_t>(r.migliore)], 0);
        }
    }
}

// With at most 12 numbers there are at most C(12, 6) = 924 sets, so the limit of a million lists
// them all. totale must then be casi minus Almeno(soglia).
TEST(Garanzia, ScopertiSonoEsattamenteGliInsiemiSottoLaSoglia) {
    std::mt19937 caso(7);
    for (int prova = 0; prova < 30; ++prova) {
        const ColonneSistema s = Casuale(caso, 9 + prova % 4, 4 + prova % 6, 6, 1);
        const TabellaGaranzia t = Tabella(s);
        for (int k = 3; k <= 6; ++k)
            for (int soglia = 2; soglia <= k; ++soglia) {
                const auto scoperti = TrovaScoperti(s, soglia, k, 1000000);
                ASSERT_TRUE(scoperti);
                const RigaGaranzia& r = t.righe[static_cast<size_t>(k)];
                EXPECT_EQ(scoperti->totale, r.casi - r.Almeno(soglia));
                ASSERT_EQ(static_cast<long long>(scoperti->insiemi.size()), scoperti->totale);
                for (const auto& insieme : scoperti->insiemi) {
                    ASSERT_EQ(static_cast<int>(insieme.size()), k);
                    for (const auto& c : s) {
                        int punti = 0;
                        for (int n : insieme) punti += static_cast<int>(std::count(c.begin(), c.end(), n));
                        EXPECT_LT(punti, soglia);
                    }
                }
            }
    }
    // The list stops at its limit and still counts them all.
    const ColonneSistema una{{1, 2, 3, 4, 5, 6}};
    const auto pochi = TrovaScoperti(una, 1, 2, 3);
    ASSERT_TRUE(pochi);
    EXPECT_EQ(pochi->totale, 0);
    const ColonneSistema due{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    const auto ambi = TrovaScoperti(due, 2, 2, 3);
    ASSERT_TRUE(ambi);
    EXPECT_EQ(ambi->totale, 36);  // one number from each column
    ASSERT_EQ(ambi->insiemi.size(), 3u);
    EXPECT_EQ(ambi->insiemi[0], (std::vector<int>{1, 7}));
    EXPECT_EQ(ambi->insiemi[2], (std::vector<int>{1, 9}));
    // One at a time as they are found, in the same order, none kept.
    std::vector<std::vector<int>> visti;
    // CercaScoperti hands each set to the visitor in the same order, ending at {6,12}, and returns
    // the count; a progress callback that answers false leaves it with no result.
    const auto totale = CercaScoperti(due, 2, 2, [&](const std::vector<int>& insieme) { visti.push_back(insieme); });
    ASSERT_TRUE(totale);
    EXPECT_EQ(*totale, 36);
    ASSERT_EQ(visti.size(), 36u);
    EXPECT_EQ(visti[2], (std::vector<int>{1, 9}));
    EXPECT_EQ(visti.back(), (std::vector<int>{6, 12}));
    EXPECT_FALSE(CercaScoperti(due, 2, 2, {}, [](double) { return false; }));
}

// Known systems: published constructions and the plain facts of the integral systems.
TEST(Garanzia, SistemiNotiDannoLeGaranziePubblicate) {
    struct Caso {
        const char* nome;
        ColonneSistema colonne;
        int t, m;              // the published guarantee: t hits if m winners among the numbers
        const char* enunciato;
    };
    const std::vector<Caso> casi = {
        {"4 se 6 in 9 con 3 colonne", {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}}, 4, 6,
         "garanzia: 4 se 5, 5 se 6 nel 68%, 6 se 6 nel 3,6%; 2 se 2"},
        {"3 se 5 in 12 con due colonne disgiunte", {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, 3, 5, nullptr},
        {"3 se 5 in 9 con 2 colonne", {{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}}, 3, 5, nullptr},
        {"integrale di 7", {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}, {1, 2, 3, 5, 6, 7},
                            {1, 2, 4, 5, 6, 7}, {1, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}}, 6, 6, "garanzia: 6 se 6"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const TabellaGaranzia t = Tabella(c.colonne);
        EXPECT_TRUE(Garantisce(t, c.t, c.m));
        EXPECT_FALSE(Garantisce(t, c.t + 1, c.m));
        if (c.enunciato) {
            EXPECT_EQ(EnunciatoGaranzia(t), c.enunciato);
        }
    }
    // Two disjoint columns on 12: six winners can split 3 + 3, so only three hits for sure, and
    // 2 se 3 (pigeonhole) although 2 se 2 fails.
    const TabellaGaranzia disgiunte = Tabella(casi[1].colonne);
    EXPECT_EQ(disgiunte.righe[6].peggiore, 3);
    EXPECT_EQ(disgiunte.righe[6].migliore, 6);
    EXPECT_EQ(disgiunte.righe[6].perPunti[6], 2);
    EXPECT_EQ(disgiunte.righe[6].perPunti[3], 400);  // C(6,3)^2 ways of an even split
    EXPECT_EQ(EnunciatoGaranzia(disgiunte), "garanzia: 3 se 5, 4 se 6 nel 57%, 5 se 6 nel 8%, 6 se 6 nel 0,2%; 2 se 3");
}

TEST(Garanzia, QuoteEColonneDelSistemaCorrente) {
    struct CasoQuota {
        long long parte, tutto;
        const char* testo;
    };
    // Traced: 999 of 1000 shows 99%, not 100%; 21 of 1000 keeps one decimal with a comma; 2 of 100
    // shows no decimal; a non-zero part under 0,1% shows <0,1%; and 0 of 0 is 0%.
    for (const CasoQuota& q : std::vector<CasoQuota>{{0, 10, "0%"}, {10, 10, "100%"}, {999, 1000, "99%"},
                                                      {38, 100, "38%"}, {21, 1000, "2,1%"}, {2, 100, "2%"},
                                                      {1, 100000, "<0,1%"}, {0, 0, "0%"}})
        EXPECT_EQ(TestoQuota(q.parte, q.tutto), q.testo) << q.parte << "/" << q.tutto;

    SistemaCorrenteDati s;
    s.colonne = 3;
    s.dimensione = 2;
    s.numeri = {1, 2, 3, 4, 5};  // the third column is cut short and left out
    EXPECT_EQ(ColonneDelSistema(s), (ColonneSistema{{1, 2}, {3, 4}}));
    EXPECT_EQ(ProblemaColonne({}), "NESSUNA COLONNA DA VERIFICARE");
    EXPECT_EQ(ProblemaColonne({{1, 2, 91}}), "LA COLONNA 1 CONTIENE IL NUMERO 91, FUORI DA 1-90");
    EXPECT_EQ(ProblemaColonne({{1, 90}}), "");
}

TEST(Garanzia, PiuNumeriDelleColonneENumeriRipetuti) {
    // Five numbers only: nothing can be said "se 6"; the table stops at k = 5.
    const TabellaGaranzia cinque = Tabella({{1, 2, 3, 4, 5}});
    EXPECT_EQ(cinque.KMassimo(), 5);
    EXPECT_EQ(cinque.righe[6].casi, 0);
    EXPECT_EQ(EnunciatoGaranzia(cinque), "garanzia: 5 se 5");
    // A number written twice in a column is one number.
    const TabellaGaranzia doppio = Tabella({{1, 1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    EXPECT_EQ(doppio.V(), 12);
    EXPECT_EQ(doppio.righe[6].peggiore, 3);
}

TEST(Garanzia, IlLavoroSiFermaQuandoRichiesto) {
    ColonneSistema grande;
    for (int a = 1; a <= 30; a += 6) grande.push_back({a, a + 1, a + 2, a + 3, a + 4, a + 5});
    int chiamate = 0;
    // The callback gets the share done, from 0 to 1. Answering false on its second call must end
    // the count with no table and no further calls.
    const auto fermato = CalcolaGaranzia(grande, [&](double quota) {
        EXPECT_GE(quota, 0.0);
        EXPECT_LE(quota, 1.0);
        return ++chiamate < 2;
    });
    EXPECT_FALSE(fermato.has_value());
    EXPECT_EQ(chiamate, 2);
    EXPECT_FALSE(TrovaScoperti(grande, 3, 6, 10, [](double) { return false; }).has_value());
}

// A table large enough to be walked by several threads at once agrees with a count made set by
// set, the Jolly's 5 + 1 included, and a stop asked from the calling thread stops them all.
TEST(Garanzia, IlCamminoAPiuFiliConcordaEsiFerma) {
    std::mt19937 caso(90);
    const int v = 30;
    const ColonneSistema s = Casuale(caso, v, 120, 6, 1);
    std::vector<uint32_t> maschere;
    for (const auto& c : s) {
        uint32_t m = 0;
        for (int n : c) m |= 1U << ((n - 1) / 3);  // Casuale writes the numbers 1, 4, 7, ...
        maschere.push_back(m);
    }
    std::array<long long, 7> perPunti{};
    long long jolly6 = 0;
    // All 593775 six-sets of the 30 numbers are walked as masks, starting from the six lowest
    // bits. Each one tallies its best score. When that score is 5, each number outside the set but
    // inside a column scoring 5 is a Jolly that would make 5 + 1.
    for (uint32_t a = (1U << 6) - 1; a < (1U << v);) {
        int migliore = 0;
        uint32_t conCinque = 0;
        for (uint32_t m : maschere) {
            const int punti = __builtin_popcount(a & m);
            migliore = std::max(migliore, punti);
            if (punti == 5) conCinque |= m;
        }
        ++perPunti[static_cast<size_t>(migliore)];
        if (migliore == 5) jolly6 += __builtin_popcount(conCinque & ~a);
        // basso is the lowest set bit, and adding it carries the lowest run of ones up one place;
        // the shifted difference divided by basso puts the remaining ones back at the bottom. This
        // gives the next mask with six bits, and the walk ends once bit 30 is reached.
        const uint32_t basso = a & -a, su = a + basso;  // the next set of six, in order
        a = su | (((a ^ su) >> 2) / basso);
    }
    // The third argument asks for the Jolly tally in conJolly, which must equal the count made by
    // hand.
    const auto t = CalcolaGaranzia(s, {}, true);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->righe[6].perPunti, perPunti);
    EXPECT_EQ(t->conJolly[6], jolly6);

    int chiamate = 0;
    ColonneSistema grande;
    std::vector<int> quaranta(40);
    for (int i = 0; i < 40; ++i) quaranta[static_cast<size_t>(i)] = i + 1;
    for (int c = 0; c < 150; ++c) {
        std::shuffle(quaranta.begin(), quaranta.end(), caso);
        grande.emplace_back(quaranta.begin(), quaranta.begin() + 6);
    }
    // 150 columns on 40 numbers; stopping at the second call must still end with no table and
    // exactly two calls.
    const auto fermato = CalcolaGaranzia(grande, [&](double) { return ++chiamate < 2; });
    EXPECT_FALSE(fermato.has_value());
    EXPECT_EQ(chiamate, 2);
}
