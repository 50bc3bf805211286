/*
 * Checks printed texts built as lists of lines. StampaArchivio frames one line per draw, in wheel
 * order or with the six numbers sorted, and leaves the last printed draw as the current draw.
 * PreparaStampaArchivio reports a missing archive without touching the state. StampaRicerca lays
 * out a search result with its numbers, sorte name, date span, weeks and delays. The expected
 * archive prints are assembled by Cornice from the fixed header strings.
 */
#include <gtest/gtest.h>

#include "archivio_prova.h"
#include "search/ricerca.h"
#include "search/stampe.h"

using namespace numerello;
using prova::CartellaProva;
using prova::E;

namespace {

const std::string kSep = "|--------------------------------------------------------------|";
const std::string kTitolo = "|           STAMPA  ARCHIVIO ESTRATTI SUPERENALOTTO            |";
const std::string kRuote = "|  DATA       |   BA |   FI |   MI |   NA |   PA |   RO |   VE |";
const std::string kCrescente = "|  DATA       |    1 |    2 |    3 |    4 |    5 |    6 |   JO | STAR |";

// Fixture with a three-draw archive in a test folder; record 2 is the 03DIC1997 draw, whose wheel
// order differs from its sorted order. The folder member is declared first, so its path exists
// when the state is built.
struct Banco {
    CartellaProva cartella;
    StatoProgramma stato{cartella.Percorso()};
    Banco() {
        cartella.ScriviArchivio({E("01GEN2000", {1, 2, 3, 4, 5, 6, 7, 8}), E("03DIC1997", {45, 3, 90, 12, 33, 7, 60, 8}),
                                 E("05GEN2000", {80, 70, 60, 50, 40, 30, 20, 10})});
    }
    std::vector<std::string> Archivio(long dal, long al, bool crescente) {
        return StampaArchivio(cartella.Percorso(), {dal, al}, crescente, stato).Righe();
    }
};

// Every archive print has an empty line, a separator, the title, a separator, the column header
// and a separator, then the draw lines and a closing separator: seven fixed lines plus one per
// draw.
std::vector<std::string> Cornice(const std::string& intestazione, const std::vector<std::string>& righe) {
    std::vector<std::string> v = {"", kSep, kTitolo, kSep, intestazione, kSep};
    v.insert(v.end(), righe.begin(), righe.end());
    v.push_back(kSep);
    return v;
}

}  // namespace

TEST(StampaArchivio, UnaRigaPerEstrazioneNelleDueViste) {
    Banco b;
    EXPECT_EQ(kSep.size(), 64u);
    EXPECT_EQ(kRuote.size(), 64u);
    EXPECT_EQ(kCrescente.size(), 71u);

    const std::string crescente = "|   03DIC1997 |   03 |   07 |   12 |   33 |   45 |   90 |   60 |   08 |";
    const std::string ruote = "|   03DIC1997 |   45 |   03 |   90 |   12 |   33 |   07 |   60 |   08 |";
    EXPECT_EQ(crescente.size(), 71u);
    // DAL 2 to AL 2 prints record 2 alone, each number as two digits with a leading zero and the
    // Jolly and SuperStar in the last two columns.
    EXPECT_EQ(b.Archivio(2, 2, true), Cornice(kCrescente, {crescente}));
    EXPECT_EQ(b.stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 3, 7, 12, 33, 45, 90, 60, 8}));
    EXPECT_EQ(b.Archivio(2, 2, false), Cornice(kRuote, {ruote}));
    EXPECT_EQ(b.stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 45, 3, 90, 12, 33, 7, 60, 8}));
    EXPECT_EQ(b.stato.TotaleEstrazioni, 3);

    // Newest first down to AL; the last printed draw stays in the current draw.
    const auto tre = b.Archivio(3, 1, false);
    // Seven frame lines plus three draw lines, with the draws at indexes 6, 7 and 8 and record 3
    // first.
    ASSERT_EQ(tre.size(), 10u);
    EXPECT_EQ(tre[6], "|   05GEN2000 |   80 |   70 |   60 |   50 |   40 |   30 |   20 |   10 |");
    EXPECT_EQ(tre[7], ruote);
    EXPECT_EQ(tre[8], "|   01GEN2000 |   01 |   02 |   03 |   04 |   05 |   06 |   07 |   08 |");
    EXPECT_EQ(b.stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(StampaArchivio, NessunaRigaConDalSottoAlONumeriOltreLaFine) {
    Banco b;
    b.stato.EstrazioneCorrente.ImpostaNumeri({0, 9, 9, 9, 9, 9, 9, 9, 9});
    // DAL 1 below AL 3 selects nothing, so only the frame prints and the current draw keeps its
    // 9s.
    EXPECT_EQ(b.Archivio(1, 3, true), Cornice(kCrescente, {}));
    EXPECT_EQ(b.stato.EstrazioneCorrente.numeri[1], 9);
    // Records past the end of a shortened archive are not printed as blank rows.
    EXPECT_EQ(b.Archivio(7, 3, false).size(), 8u);
}

TEST(StampaArchivio, SenzaArchivioNienteDaStampareENullaCambia) {
    Banco b;
    b.stato.EstrazioneCorrente.ImpostaNumeri({0, 9, 9, 9, 9, 9, 9, 9, 9});
    b.stato.TotaleEstrazioni = 3;
    std::filesystem::remove_all(b.cartella.Percorso() / "dati");
    // With the data folder gone, the prepared print carries CartellaMancante and an empty
    // document, and neither the current draw nor TotaleEstrazioni is rewritten.
    const StampaPreparata stampa = PreparaStampaArchivio(b.cartella.Percorso(), {3, 1}, false, b.stato);
    EXPECT_EQ(stampa.esito, EsitoArchivio::CartellaMancante);
    EXPECT_TRUE(stampa.documento.Righe().empty());
    EXPECT_EQ(b.stato.EstrazioneCorrente.numeri[1], 9);
    EXPECT_EQ(b.stato.TotaleEstrazioni, 3);
}

TEST(StampaRicerca, RigaPerRiga) {
    RisultatoRicerca r;
    r.numeriScelti = {5, 23};
    r.sorte = 2;
    r.tutteLeRuote = true;
    r.frequenza = 1;
    r.ritardo = 12;
    r.ritardoMassimo = 12;
    r.vincite = 1;
    r.righe = {RigaRicerca("03DIC1997", {5, 23}, 12)};
    const std::vector<std::string> attese = {
        "",
        "                RICERCA DEI NUMERI NELL'ARCHIVIO ",
        "",
        "",
        "NUMERI:  5    23   ",
        "",
        "RICERCA SU TUTTE LE RUOTE",
        "PER LA SORTE DI  AMBO",
        "DAL: 28AGO2026 AL: 03DIC1997",
        "PER UN TOTALE DI  52  SETTIMANE",
        "",
        "",
        "RITARDO    :  12 ",
        "RITARDO MAX:  12 ",
        "FREQUENZA  :  1 ",
        "",
        " 1 03DIC1997  5  23  ( 12) ",
    };
    // The two date texts are joined by one space, sorte 2 is named AMBO, and each found draw
    // becomes a line with its ordinal, date, the chosen numbers and its delay in parentheses.
    EXPECT_EQ(StampaRicerca(r, "DAL: 28AGO2026", "AL: 03DIC1997", 52).Righe(), attese);

    // Sorte 6 has no name; a search with no win prints zeros and no draws.
    r.sorte = 6;
    r.frequenza = r.ritardo = r.ritardoMassimo = r.vincite = 0;
    r.righe.clear();
    const auto sei = StampaRicerca(r, "DAL: x", "AL: y", 0).Righe();
    ASSERT_EQ(sei.size(), 16u);
    EXPECT_EQ(sei[7], "PER LA SORTE DI ");
    EXPECT_EQ(sei[8], "DAL: x AL: y");
    EXPECT_EQ(sei[9], "PER UN TOTALE DI  0  SETTIMANE");
    EXPECT_EQ(sei[12], "RITARDO    :  0 ");
    EXPECT_EQ(sei[14], "FREQUENZA  :  0 ");

    // Names for sorte 1..5, each printed after a leading space.
    const char* nomi[] = {" AMBATA", " AMBO", " TERNO", " QUATERNA", " CINQUINA"};
    for (int s = 1; s <= 5; ++s) {
        r.sorte = s;
        EXPECT_EQ(StampaRicerca(r, "", "", 0).Righe()[7], std::string("PER LA SORTE DI ") + nomi[s - 1]);
    }
}

TEST(StampaRicerca, PrimaDiOgniRicerca) {
    const std::vector<std::string> attese = {
        "",
        "                RICERCA DEI NUMERI NELL'ARCHIVIO ",
        "",
        "",
        "NUMERI: ",
        "",
        "PER LA SORTE DI ",
        "DAL: 28AGO2026 AL: 20SET2025",
        "PER UN TOTALE DI  100  SETTIMANE",
        "",
        "",
        "RITARDO    : ",
        "RITARDO MAX: ",
        "FREQUENZA  : ",
        "",
    };
    // A default result prints the labels with nothing after them, with no all-wheels line and no
    // draw lines: fifteen lines in all.
    EXPECT_EQ(StampaRicerca(RisultatoRicerca{}, "DAL: 28AGO2026", "AL: 20SET2025", 100).Righe(), attese);
}
