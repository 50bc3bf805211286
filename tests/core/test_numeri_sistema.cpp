#include <gtest/gtest.h>

#include "common/dialoghi_scriptati.h"
#include "systems/numeri_sistema.h"

using namespace numerello;

TEST(NumeriSistema, InserimentoSiFermaAllaRispostaVuota) {
    DialoghiScriptati d;
    d.risposteInput = {"5", "17", "23", ""};
    std::array<int, 91> numeri{};
    numeri[4] = 77;
    const std::string etichetta = InserisciNumeriSistema(d, 10, numeri);
    EXPECT_EQ(etichetta, " NUMERI    :   5   17   23   ");
    EXPECT_EQ(numeri[1], 5);
    EXPECT_EQ(numeri[3], 23);
    EXPECT_EQ(numeri[4], 77);  // later positions keep what they held
    ASSERT_EQ(d.domande.size(), 4u);
    EXPECT_EQ(d.domande[0].titolo, "INSERISCI IL  1' NUMERO ! ");
    EXPECT_EQ(d.domande[3].titolo, "INSERISCI IL  4' NUMERO ! ");
}

TEST(NumeriSistema, RisposteFuoriIntervalloEArrotondamenti) {
    DialoghiScriptati d;
    // 95 and 90.5 are asked again with the same title; a cancel ends the entry like an empty answer.
    d.risposteInput = {"95", "90.5", "90.4", "2.5", "3.5", "abc", "-1", "0.5", std::nullopt};
    std::array<int, 91> numeri{};
    const std::string etichetta = InserisciNumeriSistema(d, 7, numeri);
    EXPECT_EQ((std::vector<int>(numeri.begin() + 1, numeri.begin() + 6)), (std::vector<int>{90, 2, 4, 0, 0}));
    EXPECT_EQ(etichetta, " NUMERI    :   90.4   2.5   3.5   abc   0.5   ");
    EXPECT_EQ(d.domande[0].titolo, d.domande[2].titolo);
    EXPECT_EQ(d.domande[3].titolo, "INSERISCI IL  2' NUMERO ! ");
    EXPECT_EQ(d.domande[6].titolo, "INSERISCI IL  5' NUMERO ! ");  // -1 asked again
    EXPECT_EQ(d.domande.size(), 9u);

    DialoghiScriptati nessuna;
    EXPECT_EQ(InserisciNumeriSistema(nessuna, 0, numeri), " NUMERI    :   ");
    EXPECT_TRUE(nessuna.domande.empty());
}
