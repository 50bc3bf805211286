// The size the windows are drawn at: kept in the settings file, and reduced to what the screen holds.
#include <gtest/gtest.h>

#include <fstream>

#include "app/dimensione.h"
#include "archive/indirizzo_aggiornamento.h"
#include "archivio_prova.h"

using namespace numerello;

TEST(Dimensione, SiSalvaSiRileggeAccantoAllIndirizzo) {
    prova::CartellaProva c;
    EXPECT_EQ(LeggiDimensione(c.Percorso()), 100);
    ASSERT_TRUE(SalvaIndirizzoAggiornamento(c.Percorso(), "https://esempio.it/r.csv"));
    for (const int percento : {150, 200, 125, 100}) {
        ASSERT_TRUE(SalvaDimensione(c.Percorso(), percento));
        EXPECT_EQ(LeggiDimensione(c.Percorso()), percento);
    }
    ASSERT_TRUE(SalvaAvvisoDimensione(c.Percorso(), "200@1366x768"));
    EXPECT_EQ(LeggiAvvisoDimensione(c.Percorso()), "200@1366x768");
    // Each setting keeps its own line: the address is still there, and saving it again keeps the size.
    EXPECT_EQ(LeggiIndirizzoAggiornamento(c.Percorso()), "https://esempio.it/r.csv");
    ASSERT_TRUE(SalvaIndirizzoAggiornamento(c.Percorso(), "http://127.0.0.1/a.txt"));
    EXPECT_EQ(LeggiDimensione(c.Percorso()), 100);
    std::ifstream f(PercorsoImpostazioni(c.Percorso()));
    const std::string testo(std::istreambuf_iterator<char>(f), {});
    EXPECT_EQ(testo, "# Impostazioni di Numerello (scritte dal programma)\nindirizzo_aggiornamento=http://127.0.0.1/a.txt\n"
                     "dimensione=100\ndimensione_avvisata=200@1366x768\n");
}

TEST(Dimensione, UnValoreCheNonEUnaSceltaVale100) {
    prova::CartellaProva c;
    for (const char* riga : {"dimensione=175", "dimensione=", "dimensione=200x", "dimensione=-200", "dimensione= 150",
                             "dimensione=99999999999999999999"}) {
        std::ofstream(PercorsoImpostazioni(c.Percorso()), std::ios::trunc) << riga << "\n";
        EXPECT_EQ(LeggiDimensione(c.Percorso()), 100) << riga;
    }
    std::ofstream(PercorsoImpostazioni(c.Percorso()), std::ios::trunc) << "dimensione=125\r\n";
    EXPECT_EQ(LeggiDimensione(c.Percorso()), 125);
}

TEST(Dimensione, LaFinestraPiuGrandeEntraNelloSchermo) {
    struct Caso {
        Misura schermo;
        Misura finestra;
        int scelta;
        int attesa;
    };
    const Caso casi[] = {
        // 1366x768 and the largest window (1340x700): only 100% leaves room for the frame.
        {{1366, 768}, kFinestraPiuGrande, 100, 100},
        {{1366, 768}, kFinestraPiuGrande, 125, 100},
        {{1366, 768}, kFinestraPiuGrande, 200, 100},
        // The main window alone (633x449) on the same screen: 150% fits, 200% becomes 160%.
        {{1366, 768}, kFinestraPrincipale, 150, 150},
        {{1366, 768}, kFinestraPrincipale, 200, 160},
        // A full HD screen: the width limits the largest window, in steps of 5%.
        {{1920, 1080}, kFinestraPiuGrande, 200, 140},
        {{1920, 1080}, kFinestraPiuGrande, 125, 125},
        {{2560, 1440}, kFinestraPiuGrande, 200, 185},
        // A screen smaller than the window at 100%: below 100%, never below 50%.
        {{1024, 600}, kFinestraPiuGrande, 100, 75},
        {{800, 600}, kFinestraPiuGrande, 125, 55},
        {{320, 240}, kFinestraPiuGrande, 100, 50},
        {{0, 0}, kFinestraPiuGrande, 150, 50},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ScalaCheEntra(c.schermo, c.finestra, c.scelta), c.attesa)
            << c.schermo.larghezza << "x" << c.schermo.altezza << " " << c.finestra.larghezza << "x"
            << c.finestra.altezza << " al " << c.scelta << "%";
}

TEST(Dimensione, SiAvvisaSoloDiUnaRiduzioneCheConta) {
    struct Caso {
        int scelta, usata, tutte;
        bool avviso;
    };
    const Caso casi[] = {
        {100, 100, 100, false},  // everything fits
        {100, 100, 95, false},   // at 100% on a narrow screen VERIFICA shrinks without a word
        {100, 80, 75, true},     // the main window itself smaller than chosen
        {125, 125, 100, true},   // a larger size chosen, and the largest windows cannot have it
        {200, 160, 100, true},
        {150, 150, 150, false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(DimensioneDaAvvisare(c.scelta, c.usata, c.tutte), c.avviso) << c.scelta << " " << c.usata << " " << c.tutte;
}
