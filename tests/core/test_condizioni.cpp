#include <gtest/gtest.h>

#include "systems/condizioni_sviluppo.h"
#include "systems/sviluppo.h"

using namespace numerello;

namespace {

bool Passa(const VociCondizioni& v, const NumeriColonna& x, const TabellaGruppiDati& g = {}) {
    return VerificaCondizioni(LeggiCondizioni(v), g, x);
}

const NumeriColonna kColonna{0, 1, 2, 3, 10, 20, 30};  // k = 2, t = 3, e = 4, sum 66

}  // namespace

TEST(Condizioni, ConteggiDiUnaColonna) {
    EXPECT_EQ(ContaConsecutivi(kColonna), 2);
    EXPECT_EQ(ContaInterruzioni(kColonna), 3);
    // The order of the places counts: numbers entered in descending order have no consecutive pair.
    EXPECT_EQ(ContaConsecutivi(NumeriColonna{0, 6, 5, 4, 3, 2, 1}), 0);

    struct Caso {
        const char* nome;
        void (*imposta)(VociCondizioni&);
        bool passa;
    } casi[] = {
        {"nessuna condizione", [](VociCondizioni&) {}, true},
        {"consecutivi 0", [](VociCondizioni& v) { v.consecutivi[0] = true; }, false},
        {"consecutivi 2", [](VociCondizioni& v) { v.consecutivi[2] = true; }, true},
        {"interruzioni 3", [](VociCondizioni& v) { v.interruzioni[3] = true; }, true},
        {"interruzioni 2 e 4", [](VociCondizioni& v) { v.interruzioni[2] = v.interruzioni[4] = true; }, false},
        {"pari 4", [](VociCondizioni& v) { v.pari[4] = true; }, true},
        {"pari 6", [](VociCondizioni& v) { v.pari[6] = true; }, false},
        {"somma 60-70", [](VociCondizioni& v) { v.sommeDa[2] = "60", v.sommeA[2] = "70"; }, true},
        {"somma 67-70", [](VociCondizioni& v) { v.sommeDa[0] = "67", v.sommeA[0] = "70"; }, false},
        {"capogioco 10", [](VociCondizioni& v) { v.capigioco[1] = "10"; }, true},
        {"capigioco 10 e 11", [](VociCondizioni& v) { v.capigioco[0] = "10", v.capigioco[3] = "11"; }, false},
        // A box of blanks counts as a capogioco 0, which no number matches.
        {"capogioco di spazi", [](VociCondizioni& v) { v.capigioco[0] = "10", v.capigioco[1] = "  "; }, false},
        {"capogioco non numerico", [](VociCondizioni& v) { v.capigioco[0] = "abc"; }, false},
    };
    for (const auto& c : casi) {
        VociCondizioni v;
        c.imposta(v);
        EXPECT_EQ(Passa(v, kColonna), c.passa) << c.nome;
    }
}

TEST(Condizioni, IntervalliDiSomma) {
    VociCondizioni v;
    v.sommeDa = {"100", "200", "", ""};
    v.sommeA = {"150", "250", "", ""};
    EXPECT_FALSE(Passa(v, {0, 20, 25, 30, 31, 34, 35}));  // 175
    EXPECT_TRUE(Passa(v, {0, 20, 25, 30, 31, 34, 10}));   // 150
    EXPECT_TRUE(Passa(v, {0, 20, 25, 30, 31, 90, 35}));   // 231
    // DA 100 with the A box empty is the range 100..0, which nothing hits.
    VociCondizioni vuota;
    vuota.sommeDa[0] = "100";
    EXPECT_FALSE(Passa(vuota, {0, 20, 25, 30, 31, 34, 10}));
}

TEST(Condizioni, NelloSviluppo) {
    RichiestaSviluppo r;
    r.quantita = 12;
    for (int p = 1; p <= 12; ++p) r.numeri[static_cast<size_t>(p)] = p;
    const VociCondizioni v{.capigioco = {"10", "11", "", ""}};
    r.condizioni = LeggiCondizioni(v);
    const auto conCapigioco = Sviluppa(r);
    EXPECT_EQ(conCapigioco.colonne.size(), 210u);  // C(10, 4)
    for (const auto& c : conCapigioco.colonne) {
        const auto x = NumeriDellaColonna(r.numeri, c);
        EXPECT_NE(std::find(x.begin() + 1, x.end(), 10), x.end());
        EXPECT_NE(std::find(x.begin() + 1, x.end(), 11), x.end());
    }
    VociCondizioni pari;
    pari.pari[6] = true;
    r.condizioni = LeggiCondizioni(pari);
    EXPECT_EQ(Sviluppa(r).colonne.size(), 1u);  // 2 4 6 8 10 12
}

TEST(Condizioni, TabellaGruppi) {
    TabellaGruppiDati t;
    EXPECT_EQ(ImmettiVoceGruppo(t, 2, 3, 7), EsitoVoceGruppo::Scritta);
    EXPECT_EQ(t.valori[2][3], 7);
    EXPECT_EQ(t.UltimaRiga, 2);
    EXPECT_EQ(t.UltimaColonna, 3);
    EXPECT_EQ(ImmettiVoceGruppo(t, 2, 3, 91), EsitoVoceGruppo::FuoriIntervallo);
    EXPECT_EQ(ImmettiVoceGruppo(t, 2, 3, -1), EsitoVoceGruppo::FuoriIntervallo);
    EXPECT_EQ(t.valori[2][3], 7);
    EXPECT_EQ(ImmettiVoceGruppo(t, 2, 3, 0), EsitoVoceGruppo::Scritta);  // an empty answer writes 0
    EXPECT_EQ(t.valori[2][3], 0);
    // Below the table, or beside it: refused, nothing written.
    EXPECT_EQ(ImmettiVoceGruppo(t, 34, 3, 5), EsitoVoceGruppo::FuoriTabella);
    EXPECT_EQ(ImmettiVoceGruppo(t, 3, 51, 5), EsitoVoceGruppo::FuoriTabella);
    // The bound rows do not raise the last number row.
    EXPECT_EQ(ImmettiVoceGruppo(t, 32, 4, 1), EsitoVoceGruppo::Scritta);
    EXPECT_EQ(t.UltimaRiga, 2);
    EXPECT_EQ(t.UltimaColonna, 4);
    EXPECT_EQ(TestoVoceGruppo(12.5), "12.5");
    EXPECT_EQ(TestoVoceGruppo(7), "7");
}

TEST(Condizioni, GruppiSoloConIlLoroInterruttore) {
    // Group 1 holds 1, 2, 3 and wants exactly one of them.
    TabellaGruppiDati t;
    ImmettiVoceGruppo(t, 1, 1, 1);
    ImmettiVoceGruppo(t, 2, 1, 2);
    ImmettiVoceGruppo(t, 3, 1, 3);
    ImmettiVoceGruppo(t, 32, 1, 1);
    ImmettiVoceGruppo(t, 33, 1, 1.5);  // at most 1.5 hits: at most 1
    const NumeriColonna due{0, 1, 2, 10, 20, 30, 40};
    const NumeriColonna uno{0, 1, 5, 10, 20, 30, 40};
    const NumeriColonna nessuno{0, 4, 5, 10, 20, 30, 40};
    VociCondizioni v;
    EXPECT_TRUE(Passa(v, due, t));
    t.InterruttoreGruppi = true;
    EXPECT_FALSE(Passa(v, due, t));
    EXPECT_TRUE(Passa(v, uno, t));
    EXPECT_FALSE(Passa(v, nessuno, t));
    // A number with a fraction matches nothing.
    ImmettiVoceGruppo(t, 1, 1, 4.5);
    EXPECT_FALSE(Passa(v, NumeriColonna{0, 4, 5, 10, 20, 30, 40}, t));
    EXPECT_TRUE(Passa(v, NumeriColonna{0, 2, 5, 10, 20, 30, 40}, t));
}
