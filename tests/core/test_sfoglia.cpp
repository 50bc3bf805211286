/*
 * Checks how the draw browser picks and fills its rows. RigheSestine turns a bar value into a
 * record range. AggiornaSestine reads that range from an archive in a test folder, newest record
 * at the top, and leaves the bottom row's draw in StatoProgramma. AggiornaEstrazioni does the same
 * for one draw. Rows show either wheel order or the six numbers sorted, and a missing archive
 * leaves the state as it was.
 */
#include <gtest/gtest.h>

#include "archive/sfoglia_archivio.h"
#include "archivio_prova.h"

using namespace numerello;
using prova::CartellaProva;
using prova::E;

// The range runs down from the bar value through at most 23 records, never below record 1, and its
// top is never under 16: 500 gives 500..478, 22 gives 22..1, and any value from 1 to 15 gives
// 16..1.
TEST(Sfoglia, RigheMostratePerIlValoreDellaBarra) {
    struct Caso {
        long valore, alto, basso;
    };
    for (const Caso& c : {Caso{500, 500, 478}, Caso{23, 23, 1}, Caso{22, 22, 1}, Caso{20, 20, 1}, Caso{16, 16, 1},
                          Caso{15, 16, 1}, Caso{5, 16, 1}, Caso{1, 16, 1}}) {
        const IntervalloSestine i = RigheSestine(c.valore);
        EXPECT_EQ(i.alto, c.alto) << c.valore;
        EXPECT_EQ(i.basso, c.basso) << c.valore;
    }
}

TEST(Sfoglia, SestineDallaCimaVersoIlBasso) {
    CartellaProva cartella;
    const auto v = prova::EstrazioniSintetiche(600);
    cartella.ScriviArchivio(v);
    StatoProgramma stato(cartella.Percorso());

    // Bar 500 over 600 draws yields records 500..478, so row 0 holds v[499] and row 22 holds
    // v[477]. TotaleEstrazioni then holds the archive's 600 draws.
    VistaSestine vista = AggiornaSestine(stato, 500, false);
    ASSERT_TRUE(vista.letta);
    ASSERT_EQ(vista.righe.size(), 23u);
    EXPECT_EQ(vista.righe.front()[0], v[499].data);
    EXPECT_EQ(vista.righe.back()[0], v[477].data);
    EXPECT_EQ(vista.righe.back()[1], std::to_string(v[477].numeri[1]));
    // The current draw is left on the bottom row, in the view's order.
    EXPECT_EQ(stato.EstrazioneCorrente.Numeri(), v[477].numeri);
    EXPECT_EQ(stato.TotaleEstrazioni, 600);

    // Only 20 rows near the oldest draws: rows 21-23 are not in the result and keep their texts.
    vista = AggiornaSestine(stato, 20, true);
    ASSERT_EQ(vista.righe.size(), 20u);
    EXPECT_EQ(vista.righe.front()[0], v[19].data);
    EXPECT_EQ(vista.righe.back()[0], v[0].data);
    EXPECT_EQ(stato.EstrazioneCorrente.Numeri(), OrdinaSestina(v[0].numeri));

    // Bar 5 is lifted to the 16..1 range, so 16 rows come back with record 16 on top.
    vista = AggiornaSestine(stato, 5, true);
    ASSERT_EQ(vista.righe.size(), 16u);
    EXPECT_EQ(vista.righe.front()[0], v[15].data);
}

TEST(Sfoglia, RuoteECrescente) {
    CartellaProva cartella;
    cartella.ScriviArchivio({E("03DIC1997", {45, 3, 90, 12, 33, 7, 60, 8})});
    StatoProgramma stato(cartella.Percorso());

    // Over a one-draw archive, bar 1 still spans records 16..1, so only row 15 holds the draw.
    const VistaSestine ruote = AggiornaSestine(stato, 1, false);
    EXPECT_EQ(ruote.intestazioni, (CelleEstrazione{"DATA", "BA", "FI", "MI", "NA", "PA", "RO", "Jolly", "Star"}));
    ASSERT_EQ(ruote.righe.size(), 16u);
    // Row 1 shows record 16, past the end of a one-draw archive: blank cells, no zeros.
    EXPECT_EQ(ruote.righe[0], CelleEstrazione{});
    EXPECT_EQ(ruote.righe[15], (CelleEstrazione{"03DIC1997", "45", "3", "90", "12", "33", "7", "60", "8"}));
    // Slot 0 of the current draw stays 0; slots 1..6 hold the six numbers, 7 the Jolly and 8 the
    // SuperStar.
    EXPECT_EQ(stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 45, 3, 90, 12, 33, 7, 60, 8}));

    const VistaSestine crescente = AggiornaSestine(stato, 1, true);
    EXPECT_EQ(crescente.intestazioni, (CelleEstrazione{"DATA", "I", "II", "III", "IV", "V", "VI", "Jolly", "Star"}));
    // Only the six numbers are sorted; Jolly 60 and SuperStar 8 keep their columns.
    EXPECT_EQ(crescente.righe[15], (CelleEstrazione{"03DIC1997", "3", "7", "12", "33", "45", "90", "60", "8"}));
    EXPECT_EQ(stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 3, 7, 12, 33, 45, 90, 60, 8}));

    const VistaEstrazione una = AggiornaEstrazioni(stato, 1);
    ASSERT_TRUE(una.letta);
    EXPECT_EQ(una.data, "03DIC1997");
    EXPECT_EQ(una.celle, (CelleEstrazione{"03DIC1997", "3", "7", "12", "33", "45", "90", "60", "8"}));
    EXPECT_EQ(stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 3, 7, 12, 33, 45, 90, 60, 8}));
}

TEST(Sfoglia, SenzaArchivioNonCambiaNulla) {
    CartellaProva cartella;
    // With the data folder removed there is no archive to open, so each call reports letta false
    // and leaves the preset current draw untouched.
    std::filesystem::remove_all(cartella.Percorso() / "dati");
    StatoProgramma stato(cartella.Percorso());
    stato.EstrazioneCorrente.ImpostaNumeri(NumeriEstrazione{0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_FALSE(AggiornaSestine(stato, 30, true).letta);
    EXPECT_TRUE(AggiornaSestine(stato, 30, true).righe.empty());
    EXPECT_FALSE(AggiornaEstrazioni(stato, 30).letta);
    EXPECT_EQ(stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}
