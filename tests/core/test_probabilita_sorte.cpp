// The odds beside a search and a system that the player reads: every draw of a small game walked
// one by one (six of 14 in ascending order, the Jolly from the 8 left, the SuperStar from all 14),
// the coverage table against every way the winners fall, and the price of one column kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "odds/prezzo_colonna.h"
#include "odds/probabilita_sorte.h"
#include "systems/copertura.h"

using namespace numerello;

namespace {

// The hits of a search in one draw, counted the way the archive search counts them.
int UsciteInEstrazione(const std::vector<int>& sei, int jolly, int superstar, const std::vector<int>& numeri,
                       const PosizioniSorte& posizioni) {
    // Index p holds the number drawn at position p: 1 to 6 are the six, 7 is the Jolly and 8 is
    // the SuperStar. Index 0 stays unused, so the same index also reads PosizioniSorte.
    std::array<int, 9> estrazione{};
    for (int p = 1; p <= 6; ++p) estrazione[static_cast<size_t>(p)] = sei[static_cast<size_t>(p - 1)];
    estrazione[7] = jolly;
    estrazione[8] = superstar;
    std::vector<int> trovati;
    // A chosen number found at two enabled positions is kept once in trovati, so the result is the
    // count of distinct chosen numbers seen. Example: six 1..6, Jolly 7, SuperStar 3, numbers {3},
    // all positions on: 3 is met at positions 3 and 8, and the count is 1.
    for (int p = 1; p <= 8; ++p) {
        if (!posizioni[static_cast<size_t>(p)]) continue;
        for (int c : numeri)
            if (estrazione[static_cast<size_t>(p)] == c && std::find(trovati.begin(), trovati.end(), c) == trovati.end())
                trovati.push_back(c);
    }
    return static_cast<int>(trovati.size());
}

// Returns flags with only the listed positions set; index 0 and every unlisted position stay
// false.
PosizioniSorte Posizioni(std::initializer_list<int> attive) {
    PosizioniSorte p{};
    for (int k : attive) p[static_cast<size_t>(k)] = true;
    return p;
}

// Builds the exact answer by brute force and compares the library's fractions with the tallies. It
// walks every ascending six of 1..14 (3003 of them), each of the 8 numbers left as Jolly, and each
// of the 14 as SuperStar: 3003 x 8 x 14 = 336336 equally likely draws.
TEST(ProbabilitaSorte, GiocoPiccoloContatoEstrazionePerEstrazione) {
    const Gioco gioco{14, 6};
    struct Caso {
        std::vector<int> numeri;
        PosizioniSorte posizioni;
    };
    const std::vector<Caso> casi = {
        {{3}, Posizioni({1, 2, 3, 4, 5, 6})},
        {{1, 2, 14}, Posizioni({1, 2, 3, 4, 5, 6, 7})},
        {{2, 5, 7, 9}, Posizioni({1, 6, 8})},
        {{1, 4, 8, 10, 13}, Posizioni({2, 3, 7, 8})},
        {{5, 6}, Posizioni({8})},
        {{1, 2, 3, 4, 5, 6, 7, 8}, Posizioni({1, 2, 3, 4, 5, 6, 7, 8})},
    };
    for (size_t i = 0; i < casi.size(); ++i) {
        const Caso& c = casi[i];
        // conta maps a hit count to the number of draws that give it; a count never reached reads
        // as 0 through operator[] below.
        std::map<int, long long> conta;
        long long tutti = 0;
        std::vector<int> w(6);
        // Each loop starts above the previous index, so each six is met exactly once, as an
        // ascending set.
        for (w[0] = 1; w[0] <= 14; ++w[0])
            for (w[1] = w[0] + 1; w[1] <= 14; ++w[1])
                for (w[2] = w[1] + 1; w[2] <= 14; ++w[2])
                    for (w[3] = w[2] + 1; w[3] <= 14; ++w[3])
                        for (w[4] = w[3] + 1; w[4] <= 14; ++w[4])
                            for (w[5] = w[4] + 1; w[5] <= 14; ++w[5])
                                for (int j = 1; j <= 14; ++j) {
                                    // The Jolly cannot be one of the six. The SuperStar loop has
                                    // no such check, so it may repeat any of the seven.
                                    if (std::find(w.begin(), w.end(), j) != w.end()) continue;
                                    for (int s = 1; s <= 14; ++s) {
                                        ++conta[UsciteInEstrazione(w, j, s, c.numeri, c.posizioni)];
                                        ++tutti;
                                    }
                                }
        ASSERT_EQ(tutti, 3003LL * 8 * 14);
        const auto p = DistribuzioneUscite(gioco, c.numeri, c.posizioni);
        // There is one probability for each hit count from 0 up to the count of chosen numbers.
        // The last case, eight numbers on all positions, reaches 8 when the SuperStar repeats none
        // of the other seven.
        ASSERT_EQ(p.size(), c.numeri.size() + 1) << "caso " << i;
        for (size_t h = 0; h < p.size(); ++h)
            EXPECT_EQ(p[h], Frazione(static_cast<Intero128>(conta[static_cast<int>(h)]), static_cast<Intero128>(tutti)))
                << "caso " << i << " uscite " << h << ": " << p[h].Testo();

        // A win and FREQUENZA's groups, for every sorte.
        for (int sorte = 1; sorte <= 6; ++sorte) {
            // vincenti counts draws with at least sorte hits. gruppi adds C(h, sorte) for each of
            // them: a draw with 3 hits at sorte 2 adds 3 groups.
            long long vincenti = 0, gruppi = 0;
            for (const auto& [h, n] : conta)
                if (h >= sorte) {
                    vincenti += n;
                    gruppi += n * static_cast<long long>(Binomiale(h, sorte));
                }
            const QuoteRicerca q = CalcolaQuoteRicerca(gioco, c.numeri, sorte, c.posizioni);
            EXPECT_EQ(q.vincita, Frazione(static_cast<Intero128>(vincenti), static_cast<Intero128>(tutti))) << i << " " << sorte;
            EXPECT_EQ(q.gruppiAttesi, Frazione(static_cast<Intero128>(gruppi), static_cast<Intero128>(tutti))) << i << " " << sorte;
        }
    }
}

// The figures of the game of 90 a player can check by hand.
TEST(ProbabilitaSorte, FigureNoteDelGiocoDiNovanta) {
    const PosizioniSorte sei = Posizioni({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(CalcolaQuoteRicerca(Gioco{}, {7}, 1, sei).vincita, Frazione(1, 15));
    // Both numbers among the six: C(88,4)/C(90,6) = 6 x 5/(90 x 89) = 30/8010 = 1/267.
    EXPECT_EQ(CalcolaQuoteRicerca(Gioco{}, {7, 8}, 2, sei).vincita, Frazione(1, 267));
    // The Jolly alone: one number of the 84 left, whichever the six; the SuperStar alone: 1 in 90.
    EXPECT_EQ(CalcolaQuoteRicerca(Gioco{}, {7}, 1, Posizioni({7})).vincita, Frazione(1, 90));
    EXPECT_EQ(CalcolaQuoteRicerca(Gioco{}, {7}, 1, Posizioni({8})).vincita, Frazione(1, 90));
    // Only the smallest of the six: 90 never is, 1 is whenever it comes out.
    EXPECT_TRUE(CalcolaQuoteRicerca(Gioco{}, {90}, 1, Posizioni({1})).vincita.Zero());
    EXPECT_EQ(CalcolaQuoteRicerca(Gioco{}, {1}, 1, Posizioni({1})).vincita, Frazione(1, 15));
    // Three numbers at sorte 1: FREQUENZA adds one for each number out, 3 x 6/90 on average.
    EXPECT_EQ(CalcolaQuoteRicerca(Gioco{}, {1, 2, 3}, 1, sei).gruppiAttesi, Frazione(1, 5));
    // More than chosen: never.
    EXPECT_TRUE(CalcolaQuoteRicerca(Gioco{}, {1, 2}, 3, sei).vincita.Zero());
}

// The chance of n draws in a row without a win is (1 - p)^n, and the text gives its reciprocal
// with a decimal comma. Zero draws read as certain, an enormous value is put in words, and a zero
// probability gives a dash.
TEST(ProbabilitaSorte, RitardoComeUnoSu) {
    const Frazione p(1, 15);
    EXPECT_EQ(TestoRitardoUnoSu(p, 0), "certo");
    EXPECT_EQ(TestoRitardoUnoSu(p, 10), "1 su 1,99");    // (15/14)^10 = 1,9936...
    EXPECT_EQ(TestoRitardoUnoSu(p, 100), "1 su 992");    // (15/14)^100 = 991,57...
    EXPECT_EQ(TestoRitardoUnoSu(p, 2000), "1 su piu' di un milione di miliardi");
    EXPECT_EQ(TestoRitardoUnoSu(Frazione(), 50), "-");
}

// Every k-set of the numbers played against every column.
TEST(Copertura, ContataInsiemePerInsieme) {
    // The third system is the integral of seven numbers: all seven sixes drawn from 11, 22, ...,
    // 77.
    const std::vector<ColonneSistema> sistemi = {
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 8, 9}, {2, 3, 4, 5, 6, 10}},
        {{1, 2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7, 8}, {8, 9, 10, 11, 12, 13}},
        {{11, 22, 33, 44, 55, 66}, {11, 22, 33, 44, 55, 77}, {11, 22, 33, 44, 66, 77}, {11, 22, 33, 55, 66, 77},
         {11, 22, 44, 55, 66, 77}, {11, 33, 44, 55, 66, 77}, {22, 33, 44, 55, 66, 77}},
    };
    for (size_t i = 0; i < sistemi.size(); ++i) {
        std::vector<int> numeri;
        // The numbers played are the union of the columns, sorted with duplicates removed; bit x
        // of a mask stands for numeri[x].
        for (const auto& c : sistemi[i]) numeri.insert(numeri.end(), c.begin(), c.end());
        std::sort(numeri.begin(), numeri.end());
        numeri.erase(std::unique(numeri.begin(), numeri.end()), numeri.end());
        const int v = static_cast<int>(numeri.size());
        for (int k = 2; k <= 6; ++k) {
            std::array<std::map<int, long long>, 7> attese;
            long long casi = 0;
            // Every subset of the numbers played fits a mask. Only those with k bits are possible
            // sets of winners, so casi ends at C(v, k).
            for (unsigned maschera = 0; maschera < (1u << v); ++maschera) {
                if (__builtin_popcount(maschera) != k) continue;
                ++casi;
                std::array<int, 7> perPunti{};
                for (const auto& c : sistemi[i]) {
                    int h = 0;
                    // h counts this column's winners; a winner appearing twice in one column still
                    // counts once.
                    for (int x = 0; x < v; ++x)
                        if ((maschera >> x) & 1u) h += static_cast<int>(std::count(c.begin(), c.end(), numeri[static_cast<size_t>(x)]) > 0);
                    ++perPunti[static_cast<size_t>(h)];
                }
                // attese[h] maps "columns scoring exactly h" to how many winning sets give that
                // count. A set with no column at h adds to key 0.
                for (int h = 2; h <= 6; ++h) ++attese[static_cast<size_t>(h)][perPunti[static_cast<size_t>(h)]];
            }
            const auto t = CalcolaCopertura(sistemi[i], k);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->casi, casi);
            for (int h = 2; h <= 6; ++h) {
                const auto& riga = t->perPunti[static_cast<size_t>(h)];
                for (size_t n = 0; n < riga.size(); ++n)
                    EXPECT_EQ(riga[n], attese[static_cast<size_t>(h)][static_cast<int>(n)])
                        << "sistema " << i << " k " << k << " punti " << h << " colonne " << n;
                // The highest key is the largest number of columns scoring h over all sets. The
                // library's row must end exactly there, with no trailing entries.
                EXPECT_EQ(attese[static_cast<size_t>(h)].rbegin()->first, static_cast<int>(riga.size()) - 1);
            }
        }
    }
    // The integral of seven numbers: any six winners are one column with 6 and six with 5.
    const auto t = CalcolaCopertura(sistemi[2], 6);
    // Each of the C(7,6) = 7 winning sixes is exactly one column, so index 1 holds 7.
    EXPECT_EQ(t->perPunti[6], (std::vector<long long>{0, 7}));
    // That six differs by one number from each of the other six columns, so every set has six
    // fives: index 6 holds 7.
    EXPECT_EQ(t->perPunti[5], (std::vector<long long>{0, 0, 0, 0, 0, 0, 7}));
    // A callback that answers false makes the calculation return no table.
    EXPECT_FALSE(CalcolaCopertura(sistemi[2], 6, [](double) { return false; }));
}

TEST(PrezzoColonna, LettoScrittoEConservato) {
    // Prices are read into cents. Comma or dot decimals with at most two digits, and surrounding
    // spaces, pass. Zero, above 1000, negatives, words, empty text, a bare trailing comma and an
    // inner space give nothing, shown here as -1.
    const std::pair<const char*, long long> letti[] = {{"1", 100},      {"1,00", 100}, {" 0,5 ", 50},
                                                       {"2.40", 240},   {"1000", 100000}, {"0,01", 1},
                                                       {"0", -1},       {"1000,01", -1}, {"1,234", -1},
                                                       {"1,", -1},      {"-1", -1},     {"uno", -1},
                                                       {"", -1},        {"1 000", -1},  {"9999999", -1}};
    for (const auto& [testo, centesimi] : letti) {
        const auto p = LeggiPrezzoColonna(testo);
        EXPECT_EQ(p.value_or(-1), centesimi) << testo;
    }
    EXPECT_EQ(TestoPrezzoColonna(50), "0,50");
    EXPECT_EQ(TestoPrezzoColonna(100000), "1000,00");

    // The folder is named after the test seed under the temporary directory. It is emptied first,
    // so a leftover from an earlier run cannot supply a price.
    const auto cartella = std::filesystem::temp_directory_path() / ("prezzo_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    // Without a settings file, the default price comes back.
    EXPECT_EQ(PrezzoColonnaSalvato(cartella), kPrezzoPredefinito);
    // An unreadable prezzo_colonna value also falls back to the default. The other line is there
    // to be carried through the save.
    std::ofstream(cartella / "impostazioni.txt") << "indirizzo_aggiornamento=https://esempio.it/a.csv\nprezzo_colonna=abc\n";
    EXPECT_EQ(PrezzoColonnaSalvato(cartella), kPrezzoPredefinito);
    ASSERT_TRUE(SalvaPrezzoColonna(cartella, 250));
    EXPECT_EQ(PrezzoColonnaSalvato(cartella), 250);
    std::ifstream f(cartella / "impostazioni.txt");
    const std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The save rewrote only the price line, keeping the other line and the order.
    EXPECT_EQ(testo, "indirizzo_aggiornamento=https://esempio.it/a.csv\nprezzo_colonna=250\n");
    // The cost is columns times cents: 1005 x 100 = 100500, that is 1005,00; zero columns cost
    // nothing.
    EXPECT_EQ(CostoColonne(1005, 100), 100500);
    EXPECT_EQ(CostoColonne(0, 100), 0);
    std::filesystem::remove_all(cartella);
}

}  // namespace

namespace {

// The lines beside FREQUENZA and RITARDO: one number of the six over 100 draws, first out after
// 10 without it (6/90 a draw: 6,7 expected, (15/14)^10 = 1,99); never out; out at once; a sorte
// larger than the numbers chosen.
TEST(ProbabilitaSorte, RigheAccantoAFrequenzaERitardo) {
    // 100 draws at 1/15 each expect 6,67, shown with one decimal. The first win after 10 empty
    // draws gives (15/14)^10.
    const PosizioniSorte sei = Posizioni({1, 2, 3, 4, 5, 6});
    RisultatoRicerca r;
    r.numeriScelti = {7};
    r.sorte = 1;
    r.esaminate = 100;
    r.vincite = 5;
    r.senzaVinciteIniziali = 10;
    EXPECT_EQ(RigheQuoteRicerca(r, sei), (std::vector<std::string>{"Frequenza attesa per caso: 6,7",
                                                                   "Un ritardo cosi', per caso: 1 su 1,99"}));
    // With no win, the delay is the whole 100 draws, read as 1 su 992.
    r.vincite = 0;
    r.senzaVinciteIniziali = 100;
    EXPECT_EQ(RigheQuoteRicerca(r, sei)[1], "Mai uscita: per caso 1 su 992");
    r.vincite = 1;
    r.senzaVinciteIniziali = 0;
    // A win in the first draw examined leaves no delay to weigh.
    EXPECT_EQ(RigheQuoteRicerca(r, sei)[1], "Nessun ritardo");
    // An ambo from one number is impossible: zero expected frequency, and a line saying so.
    r.sorte = 2;
    EXPECT_EQ(RigheQuoteRicerca(r, sei), (std::vector<std::string>{"Frequenza attesa per caso: 0,0",
                                                                   "Con questi numeri la sorte non puo' uscire"}));
    // With no numbers chosen there are no lines at all.
    r.numeriScelti.clear();
    EXPECT_TRUE(RigheQuoteRicerca(r, sei).empty());
}

}  // namespace
