// The exact odds against every draw of small games walked one by one, and the known figures of
// the game of 90.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "odds/frazione.h"
#include "odds/probabilita.h"
#include "systems/garanzia.h"

using namespace numerello;

namespace {

// Joins two 64-bit halves into one 128-bit value: Grande(1, 0) is 2^64, as the last check of the
// next test shows.
Intero128 Grande(unsigned long long alto, unsigned long long basso) {
    return (static_cast<Intero128>(alto) << 64) | basso;
}

TEST(Frazione, RidottaESommataEsatta) {
    EXPECT_EQ(Frazione(6, 8).Testo(), "3/4");
    EXPECT_EQ(Frazione(0, 5).Testo(), "0");
    EXPECT_EQ((Frazione(1, 6) + Frazione(1, 3)).Testo(), "1/2");
    EXPECT_EQ((Frazione(1, 2) - Frazione(1, 3)).Testo(), "1/6");
    EXPECT_EQ((Frazione(2, 3) * Frazione(9, 4)).Testo(), "3/2");
    EXPECT_EQ((Frazione(2, 3) / Frazione(4, 9)).Testo(), "3/2");
    EXPECT_TRUE(Frazione(1, 3) < Frazione(1, 2));
    EXPECT_FALSE(Frazione(2, 4) < Frazione(1, 2));
    EXPECT_THROW(Frazione(1, 0), std::domain_error);
    // The difference would be negative (1/3 - 1/2 = -1/6), and a fraction here cannot hold a sign.
    EXPECT_THROW(Frazione(1, 3) - Frazione(1, 2), std::domain_error);
    EXPECT_EQ(TestoIntero(Grande(1, 0)), "18446744073709551616");
}

// Products whose factors are past 64 bits: cross-reduced ones fit, the others are refused
// rather than wrapped round.
TEST(Frazione, BordiDelTraboccamento) {
    const Intero128 due64 = Grande(1, 0);
    const Frazione a(due64, 3), b(3, due64);
    // (2^64/3) x (3/2^64) is reduced across before multiplying, so it never forms 2^128.
    EXPECT_EQ((a * b).Testo(), "1");
    EXPECT_THROW(Frazione(due64, 1) * Frazione(due64, 1), std::overflow_error);
    const Intero128 p = 18446744073709551557ULL, q = 18446744073709551533ULL;  // two primes near 2^64
    EXPECT_THROW(Frazione(1, p) + Frazione(1, q) + Frazione(1, 3), std::overflow_error);
    // 1/p + 1/q has denominator p*q, just below 2^128; adding 1/3 would need 3*p*q, which does not
    // fit.
    EXPECT_EQ((Frazione(1, p) + Frazione(1, q)).Denominatore(), p * q);
    const Intero128 massimo = ~static_cast<Intero128>(0);
    EXPECT_THROW(Frazione(massimo, 1) + Frazione(1, 1), std::overflow_error);
    // Cross products here would overflow, yet the order is exact: (m-1)^2 = m^2 - 2m + 1 exceeds
    // m(m-2) = m^2 - 2m, so (m-1)/m is the larger.
    EXPECT_FALSE(Frazione(massimo - 1, massimo) < Frazione(massimo - 2, massimo - 1));
    EXPECT_TRUE(Frazione(massimo - 2, massimo - 1) < Frazione(massimo - 1, massimo));
}

TEST(Binomiale, ValoriNotiEGrandi) {
    EXPECT_EQ(Binomiale(90, 6), static_cast<Intero128>(622614630));
    // Choosing more items than there are gives 0.
    EXPECT_EQ(Binomiale(6, 7), static_cast<Intero128>(0));
    EXPECT_EQ(Binomiale(5, 0), static_cast<Intero128>(1));
    // C(120, 60) is past 64 bits, so this checks the 128-bit path.
    EXPECT_EQ(TestoIntero(Binomiale(120, 60)), "96614908840363322603893139521372656");
}

// The best category of a system at one draw: 0 none, else the category + 1.
int MiglioreCategoria(const ColonneSistema& colonne, const std::vector<int>& vincenti, int jolly) {
    // Returns the best over all columns; a column of seven numbers can score six hits, hence punti
    // >= 6.
    int migliore = 0;
    for (const auto& c : colonne) {
        int punti = 0;
        bool conJolly = false;
        for (int n : c) {
            if (std::find(vincenti.begin(), vincenti.end(), n) != vincenti.end()) ++punti;
            if (n == jolly) conJolly = true;
        }
        int cat = 0;
        if (punti >= 6) cat = kQuota6 + 1;
        else if (punti == 5) cat = conJolly ? kQuota5Jolly + 1 : kQuota5 + 1;
        else if (punti >= 2) cat = punti - 2 + 1;
        migliore = std::max(migliore, cat);
    }
    return migliore;
}

// Every set of six of 1..n, ascending, in order.
template <class F>
void OgniSestina(int n, F&& f) {
    std::vector<int> w(6);
    // Each loop starts one past the previous number, so every set is strictly ascending and comes
    // exactly once: C(n, 6) calls, in lexicographic order, all on the same reused vector.
    for (w[0] = 1; w[0] <= n; ++w[0])
        for (w[1] = w[0] + 1; w[1] <= n; ++w[1])
            for (w[2] = w[1] + 1; w[2] <= n; ++w[2])
                for (w[3] = w[2] + 1; w[3] <= n; ++w[3])
                    for (w[4] = w[3] + 1; w[4] <= n; ++w[4])
                        for (w[5] = w[4] + 1; w[5] <= n; ++w[5]) f(w);
}

// Every draw of six of 1..n with its Jolly.
template <class F>
void OgniEstrazione(int n, F&& f) {
    OgniSestina(n, [&](const std::vector<int>& w) {
        // The Jolly is any number outside the six, so each set gives n - 6 draws; for n = 14 that
        // is 3003 x 8.
        for (int j = 1; j <= n; ++j)
            if (std::find(w.begin(), w.end(), j) == w.end()) f(w, j);
    });
}

// Every set of six of 1..v as a column: 7 columns for v = 7, 28 for v = 8.
ColonneSistema Integrale(int v) {
    ColonneSistema s;
    OgniSestina(v, [&](const std::vector<int>& w) { s.push_back(w); });
    return s;
}

// Every draw of 6 of 14 with a Jolly, against the odds from the guarantee's counts and the
// expected columns per category: equal as fractions, to the last digit.
TEST(QuoteSistema, GiocoPiccoloContatoEstrazionePerEstrazione) {
    const Gioco gioco{14, 6};
    // Columns of five, six and seven numbers, overlapping and disjoint, so the counts cover
    // columns of every size used.
    const std::vector<ColonneSistema> sistemi = {
        {{1, 2, 3, 4, 5, 6}},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 8, 9}, {2, 3, 4, 5, 6, 10}},
        {{1, 2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7, 8}, {8, 9, 10, 11, 12, 13}},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6, 7}, {5, 6, 7, 8, 9, 10}, {1, 5, 9, 11, 12, 14}},
        Integrale(7),
        Integrale(8),
    };
    for (size_t i = 0; i < sistemi.size(); ++i) {
        const ColonneSistema& s = sistemi[i];
        const auto tab = CalcolaGaranzia(s, {}, true);
        ASSERT_TRUE(tab);
        const auto quote = QuoteMiglioreColonna(gioco, ConteggiPerQuote(*tab));
        std::vector<int> dimensioni;
        for (const auto& c : s) dimensioni.push_back(static_cast<int>(c.size()));
        const auto attese = ColonneVincentiAttese(gioco, dimensioni);

        // Indexed by MiglioreCategoria, where 0 means no win, so it holds one slot more than the
        // categories and quote[c] is compared with migliori[c + 1].
        std::array<Intero128, kCategorie + 1> migliori{};
        std::array<Intero128, kCategorie> colonne{};
        Intero128 casi = 0;
        OgniEstrazione(gioco.numeri, [&](const std::vector<int>& w, int j) {
            ++casi;
            ++migliori[static_cast<size_t>(MiglioreCategoria(s, w, j))];
            // Each column is also scored alone, summing to the expected number of winning columns
            // per draw.
            for (const auto& c : s) {
                const int cat = MiglioreCategoria({c}, w, j);
                if (cat) ++colonne[static_cast<size_t>(cat - 1)];
            }
        });
        ASSERT_EQ(casi, static_cast<Intero128>(3003 * 8));
        for (int c = 0; c < kCategorie; ++c) {
            EXPECT_EQ(quote[static_cast<size_t>(c)], Frazione(migliori[static_cast<size_t>(c + 1)], casi))
                << "sistema " << i << " categoria " << NomeCategoria(c) << ": " << quote[static_cast<size_t>(c)].Testo();
            EXPECT_EQ(attese[static_cast<size_t>(c)], Frazione(colonne[static_cast<size_t>(c)], casi))
                << "sistema " << i << " categoria " << NomeCategoria(c);
        }
    }
}

TEST(QuoteSistema, UnaColonnaSuNovanta) {
    const auto tab = CalcolaGaranzia({{3, 17, 25, 44, 61, 90}}, {}, true);
    ASSERT_TRUE(tab);
    const auto q = QuoteMiglioreColonna(Gioco{}, ConteggiPerQuote(*tab));
    // One column wins the top category in exactly one of C(90, 6) = 622,614,630 draws.
    EXPECT_EQ(q[kQuota6].Testo(), "1/622614630");
    EXPECT_EQ(TestoUnoSu(q[kQuota6]), "1 su 622.614.630");
    // Five of the six hit in 6 ways, and the Jolly must be the column's sixth number: 6 /
    // 622,614,630 = 1 / 103,769,105.
    EXPECT_EQ(q[kQuota5Jolly].Testo(), "1/103769105");
    // With five hits the Jolly may be any of the 84 undrawn numbers except the column's sixth, 83
    // choices: 6 x 83 / 622,614,630.
    EXPECT_EQ(q[kQuota5].Testo(), "83/103769105");
    // Exactly two hits: C(6, 2) = 15 pairs from the column, times C(84, 4) = 1,929,501 for the
    // other four winners; 622,614,630 over that is about 21.51.
    EXPECT_EQ(q[kQuota2], Frazione(15 * 1929501, 622614630));
    EXPECT_EQ(TestoUnoSu(q[kQuota2]), "1 su 21,51");
    EXPECT_EQ(TestoPercentuale(q[kQuota2]), "4,649%");
    EXPECT_EQ(TestoPercentuale(q[kQuota6]), "0,0000001606%");
    // One column of six: the expected columns are the odds themselves.
    EXPECT_EQ(ColonneVincentiAttese(Gioco{}, {6}), q);
    EXPECT_EQ(ProbabilitaVincentiTra(Gioco{}, 6, 6), q[kQuota6]);
}

TEST(TestiQuote, EuroEPercentuali) {
    // The amount is in cents: 100 gives 1,00, with a comma for decimals and dots between
    // thousands.
    EXPECT_EQ(TestoEuro(100), "1,00 \xE2\x82\xAC");
    EXPECT_EQ(TestoEuro(123456705), "1.234.567,05 \xE2\x82\xAC");
    EXPECT_EQ(TestoPercentuale(Frazione(1, 1)), "100%");
    EXPECT_EQ(TestoPercentuale(Frazione()), "0%");
    EXPECT_EQ(TestoPercentuale(Frazione(1, 3)), "33,33%");
    EXPECT_EQ(TestoUnoSu(Frazione()), "mai");
    EXPECT_EQ(TestoUnoSu(Frazione(1, 3)), "1 su 3,00");
}

// Each distribution against every set of six of 14, and adding up to C(90, 6) on the real game.
TEST(Distribuzioni, ContateInsiemePerInsiemeESommanoATutti) {
    const Gioco piccolo{14, 6};
    // Sized for every possible value: 0 to 6 even numbers, sums up to 9 + 10 + ... + 14 = 69, and
    // 0 to 5 breaks between neighbouring numbers.
    std::vector<Intero128> pari(7), somma(100), interruzioni(6);
    OgniSestina(14, [&](const std::vector<int>& w) {
        int e = 0, s = 0, b = 0;
        for (size_t i = 0; i < 6; ++i) {
            e += w[i] % 2 == 0;
            s += w[i];
            // A break is a gap between two neighbours in the sorted set.
            if (i && w[i] != w[i - 1] + 1) ++b;
        }
        ++pari[static_cast<size_t>(e)];
        ++somma[static_cast<size_t>(s)];
        ++interruzioni[static_cast<size_t>(b)];
    });
    EXPECT_EQ(DistribuzionePari(piccolo), pari);
    const auto ds = DistribuzioneSomma(piccolo);
    ASSERT_EQ(ds.size(), 70u);  // sums 0..69
    // Sums past the distribution's end are compared as 0.
    for (size_t s = 0; s < 100; ++s) EXPECT_EQ(s < ds.size() ? ds[s] : 0, somma[s]) << "somma " << s;
    EXPECT_EQ(DistribuzioneInterruzioni(piccolo), interruzioni);

    const Gioco gioco;
    for (const auto& d : {DistribuzionePari(gioco), DistribuzioneSomma(gioco), DistribuzioneInterruzioni(gioco)}) {
        Intero128 tot = 0;
        for (Intero128 x : d) tot += x;
        EXPECT_EQ(tot, static_cast<Intero128>(622614630));
    }
    const auto s90 = DistribuzioneSomma(gioco);
    EXPECT_EQ(s90[21], static_cast<Intero128>(1));   // 1..6
    EXPECT_EQ(s90[22], static_cast<Intero128>(1));   // 1..5, 7
    EXPECT_EQ(s90[524], static_cast<Intero128>(1));  // 84, 86..90
    EXPECT_EQ(s90[525], static_cast<Intero128>(1));  // 85..90
    EXPECT_EQ(s90.size(), 526u);
    // No break means a run of six in a row, starting at 1 up to 85: 85 sets.
    EXPECT_EQ(DistribuzioneInterruzioni(gioco)[0], static_cast<Intero128>(85));
    // Five breaks means no two numbers adjacent, which C(90 - 5, 6) = C(85, 6) counts.
    EXPECT_EQ(DistribuzioneInterruzioni(gioco)[5], Binomiale(85, 6));
}

}  // namespace
