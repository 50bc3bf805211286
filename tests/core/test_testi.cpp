/*
 * Checks the number formatting helpers, the lenient text-to-number readers and the rows of the
 * combination table against fixed expected values.
 */
#include <gtest/gtest.h>

#include "common/combinazioni.h"
#include "common/testo_numeri.h"

using namespace numerello;

TEST(TestoNumeri, FormeDeiNumeri) {
    EXPECT_EQ(TestoNumero(5), " 5");
    EXPECT_EQ(TestoNumero(-3), "-3");
    EXPECT_EQ(NumeroStampato(12), " 12 ");
    EXPECT_EQ(DueCaratteri(5), " 5");
    EXPECT_EQ(DueCaratteri(90), "90");
    EXPECT_EQ(DueCaratteri(0), " 0");
    EXPECT_EQ(DueCifre(5), "05");
    EXPECT_EQ(DueCifre(12), "12");
}

TEST(TestoNumeri, LetturaTollerante) {
    struct Caso {
        const char* testo;
        long long numero;
        double valore;
    };
    // Reading stops at the first character that cannot continue the number, so "12abc" gives 12
    // and text without a leading number gives 0; LeggiValore takes a comma as decimal point, while
    // LeggiNumero drops the fraction.
    const Caso casi[] = {{"  7", 7, 7},     {"12abc", 12, 12}, {"x", 0, 0},     {"", 0, 0},
                         {"-5", -5, -5},    {"7.5", 7, 7.5},   {"7,5", 7, 7.5}, {" 0", 0, 0}};
    for (const auto& c : casi) {
        EXPECT_EQ(LeggiNumero(c.testo), c.numero) << c.testo;
        EXPECT_DOUBLE_EQ(LeggiValore(c.testo), c.valore) << c.testo;
    }
}

TEST(Combinazioni, RigheDellaTabella) {
    const RigaCombinazioni r90 = RigaTabellaCombinazioni(90);
    // The expected counts are C(90,3), C(90,4), C(90,5) and C(90,6), and jolly is C(90,6) divided
    // by 6.
    EXPECT_EQ(r90.conteggi, (std::array<long long, 4>{117480, 2555190, 43949268, 622614630}));
    EXPECT_EQ(r90.jolly, 103769105);
    const RigaCombinazioni r6 = RigaTabellaCombinazioni(6);
    EXPECT_EQ(r6.conteggi, (std::array<long long, 4>{20, 15, 6, 1}));
    EXPECT_EQ(r6.jolly, 0);  // 1/6 rounds to 0: an empty cell
    EXPECT_EQ(RigaTabellaCombinazioni(1).conteggi, (std::array<long long, 4>{0, 0, 0, 0}));
    EXPECT_EQ(RigaTabellaCombinazioni(14).jolly, 501);  // 3003 / 6 = 500.5, halves go up
}
