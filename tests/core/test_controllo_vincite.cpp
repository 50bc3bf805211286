#include <gtest/gtest.h>

#include "check/controllo_vincite.h"

using namespace numerello;

namespace {

SistemaCorrenteDati Sistema(int k, std::vector<std::vector<int>> colonne) {
    SistemaCorrenteDati s;
    s.dimensione = k;
    s.colonne = static_cast<long>(colonne.size());
    for (const auto& c : colonne) s.numeri.insert(s.numeri.end(), c.begin(), c.end());
    return s;
}

// Six drawn numbers, then the Jolly and the SuperStar.
NumeriEstrazione D(std::initializer_list<int> numeri) {
    NumeriEstrazione n{};
    int p = 1;
    for (int x : numeri) n[p++] = x;
    return n;
}

const NumeriEstrazione kEstrazione = D({10, 20, 30, 40, 50, 77, 60, 8});

std::vector<std::string> Righe(const EsitoControllo& e) {
    std::vector<std::string> v;
    for (const auto& c : e.colonne) v.push_back(RigaControllo(c));
    return v;
}

}  // namespace

TEST(ControlloVincite, OgniColonnaNellaSuaClasseConLaSuaRiga) {
    struct Caso {
        std::vector<int> colonna;
        NumeriEstrazione estrazione;
        ConteggiVincite atteso;
        std::string riga;  // empty: not listed
    };
    const NumeriEstrazione jollyCinque = D({10, 20, 30, 40, 50, 77, 5, 8});
    const Caso casi[] = {
        // The Jolly after the fifth match, and before it: both are five plus the Jolly.
        {{10, 20, 30, 40, 50, 60}, kEstrazione, {.cinquePiuUno = 1}, "000001    10 20 30 40 50 60 Jolly "},
        {{5, 10, 20, 30, 40, 50}, jollyCinque, {.cinquePiuUno = 1}, "000001    10 20 30 40 50 05 Jolly "},
        {{10, 60, 20, 30, 40, 50}, kEstrazione, {.cinquePiuUno = 1}, "000001    10 20 30 40 50 60 Jolly "},
        // Five without the Jolly; the matched numbers in the column's order.
        {{50, 10, 40, 30, 20, 61}, kEstrazione, {.cinque = 1}, "000001    50 10 40 30 20 "},
        {{1, 2, 10, 20, 30, 40}, kEstrazione, {.quattro = 1}, "000001    10 20 30 40 "},
        {{1, 2, 3, 10, 77, 60}, kEstrazione, {}, ""},
        {{1, 2, 60, 10, 77, 30}, kEstrazione, {.tre = 1}, "000001    10 77 30 "},
        // One-digit numbers in two digits, as the draws beside them.
        {{1, 2, 3, 4, 70, 80}, D({1, 2, 3, 4, 8, 7, 60, 5}), {.quattro = 1}, "000001    01 02 03 04 "},
        {{77, 50, 40, 30, 20, 10}, kEstrazione, {.sei = 1}, "000001    77 50 40 30 20 10 "},
        // Seven numbers holding the six and the Jolly: a six, no Jolly.
        {{60, 10, 20, 30, 40, 50, 77}, kEstrazione, {.sei = 1}, "000001    10 20 30 40 50 77 "},
        // Seven numbers, five matched and the Jolly among the other two.
        {{1, 10, 20, 30, 60, 40, 50}, kEstrazione, {.cinquePiuUno = 1}, "000001    10 20 30 40 50 60 Jolly "},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(::testing::PrintToString(caso.colonna));
        const auto esito =
            ControllaVincite(Sistema(static_cast<int>(caso.colonna.size()), {caso.colonna}), caso.estrazione);
        EXPECT_EQ(esito.conteggi, caso.atteso);
        EXPECT_EQ(Righe(esito), caso.riga.empty() ? std::vector<std::string>{} : std::vector<std::string>{caso.riga});
    }
}

TEST(ControlloVincite, LeColonneSiLeggonoUnaDopoLAltra) {
    // Column 3 is the winner; in columns of seven the next column is judged on its own numbers only.
    const auto esito = ControllaVincite(
        Sistema(6, {{1, 2, 3, 4, 5, 6}, {10, 20, 1, 2, 3, 4}, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 1, 2, 3}}),
        kEstrazione);
    EXPECT_EQ(esito.conteggi, (ConteggiVincite{.tre = 1, .cinquePiuUno = 1}));
    EXPECT_EQ(Righe(esito), (std::vector<std::string>{"000003    10 20 30 40 50 60 Jolly ", "000004    10 20 30 "}));

    const auto sette = ControllaVincite(
        Sistema(7, {{10, 20, 30, 40, 50, 77, 60}, {1, 2, 3, 4, 5, 6, 10}, {1, 2, 3, 4, 10, 20, 30}}), kEstrazione);
    EXPECT_EQ(sette.conteggi, (ConteggiVincite{.tre = 1, .sei = 1}));
    EXPECT_EQ(Righe(sette), (std::vector<std::string>{"000001    10 20 30 40 50 77 ", "000003    10 20 30 "}));
}

TEST(ControlloVincite, SistemaVuotoOCortoNonContaNulla) {
    SistemaCorrenteDati vuoto;
    EXPECT_EQ(ControllaVincite(vuoto, kEstrazione).conteggi, ConteggiVincite{});
    EXPECT_TRUE(ControllaVincite(vuoto, kEstrazione).colonne.empty());

    // A count far beyond the numbers held: the columns that are there are checked, the rest hit
    // nothing; the empty places of the last column never meet a blank draw's zeros.
    SistemaCorrenteDati corto = Sistema(6, {{10, 20, 30, 1, 2, 3}, {10, 20, 30, 40}});
    corto.colonne = 2'000'000'000;
    const auto esito = ControllaVincite(corto, kEstrazione);
    EXPECT_EQ(esito.conteggi, (ConteggiVincite{.tre = 1, .quattro = 1}));
    EXPECT_EQ(ControllaVincite(corto, D({0, 0, 0, 0, 0, 0, 0, 0})).conteggi, ConteggiVincite{});

    // An absurd column size: the numbers there make one short column.
    corto.dimensione = 2'000'000'000;
    corto.numeri = {10, 20, 30, 1, 2, 3, 40};
    EXPECT_EQ(ControllaVincite(corto, kEstrazione).conteggi, (ConteggiVincite{.quattro = 1}));

    corto.dimensione = 0;
    EXPECT_EQ(ControllaVincite(corto, kEstrazione).conteggi, ConteggiVincite{});
}

TEST(ControlloVincite, LEstrazioneEDEsitoInParole) {
    // The six in ascending order, two digits each, then the Jolly; no draw read yet says so.
    EXPECT_EQ(NumeriControllati(D({40, 3, 77, 10, 50, 20, 60, 8})), "03 10 20 40 50 77  J60");
    EXPECT_EQ(NumeriControllati(D({})), "NUMERI MANCANTI");
    EXPECT_EQ(NumeriControllati(D({1, 2, 3, 4, 5, 91, 7})), "NUMERI MANCANTI");

    const auto sistema = Sistema(6, {{10, 20, 30, 1, 2, 3}, {1, 2, 3, 4, 5, 6}});
    EXPECT_EQ(EsitoControllato(sistema, ControllaVincite(sistema, kEstrazione)), "CONTROLLATE 2 COLONNE: 1 VINCENTE");
    const auto una = Sistema(6, {{1, 2, 3, 4, 5, 6}});
    EXPECT_EQ(EsitoControllato(una, ControllaVincite(una, kEstrazione)), "CONTROLLATE 1 COLONNA: NESSUNA VINCENTE");
}

TEST(StampaControllo, LeDiciottoRighe) {
    const auto righe = StampaControllo("03DIC1997", D({40, 3, 77, 10, 50, 20, 60, 8}), 6, 1716, {"12", "3", "0", "1", "0"}).Righe();
    const std::vector<std::string> attese = {
        "___________________________________________________",
        "| STAMPA CONTROLLO VINCITE ",
        "|__________________________________________________|",
        "|                                                  |",
        "|  DATA :  03DIC1997   NUMERI :  03 10 20 40 50 77  J60",
        "|  Numeri per bolletta :  6 ",
        "|  Quantita' bollette  :  1716 ",
        "|__________________________________________________|",
        "",
        "  Terni    trovati : 12",
        "  Quaterne trovate : 3",
        "  Cinquine trovate : 0",
        "  Cinque+1 trovate : 1",
        "  Sestine  trovate : 0",
        "",
        "|--------------------------------------------------|",
        "|__________________________________________________|",
        "",
    };
    EXPECT_EQ(righe, attese);
    EXPECT_EQ(attese[0].size(), 51u);
    EXPECT_EQ(attese[2].size(), 52u);
    // A date typed with an accented letter is stored as windows-1252 and printed as UTF-8.
    EXPECT_EQ(StampaControllo("01GI\xD9" "2000", D({}), 6, 1, {"0", "0", "0", "0", "0"}).Righe()[4],
              "|  DATA :  01GI\xC3\x99" "2000   NUMERI :  NUMERI MANCANTI");
}
