// The sound switches decide what the three players are asked to play.
#include <gtest/gtest.h>

#include "common/suoni.h"

namespace numerello {
namespace {

struct Impianto {
    StatoProgramma stato{"/programma"};
    LettoreRegistrato click, voce, musica;
    Suoni suoni{stato, click, voce, musica};
};

using Eventi = std::vector<std::string>;

TEST(Suoni, LaMusicaRicominciaSoloFinCheEAccesa) {
    Impianto i;
    i.suoni.AvviaMusica();
    EXPECT_EQ(i.stato.MusicaAttiva, 1);
    i.suoni.FineMusica();
    EXPECT_EQ(i.musica.eventi, (Eventi{"suona SONG.mid", "chiudi", "suona SONG.mid"}));
    i.suoni.FermaMusica();
    EXPECT_EQ(i.stato.MusicaAttiva, 0);
    i.musica.eventi.clear();
    i.suoni.FineMusica();  // a late end notice after the music was switched off
    EXPECT_TRUE(i.musica.eventi.empty());
    // Switched on again: it starts from the top and repeats as before.
    i.suoni.AvviaMusica();
    i.suoni.FineMusica();
    EXPECT_EQ(i.musica.eventi, (Eventi{"suona SONG.mid", "chiudi", "suona SONG.mid"}));
}

TEST(Suoni, ChiudiTuttoChiudeITreLettori) {
    Impianto i;
    i.suoni.AvviaMusica();
    i.suoni.Benvenuto();
    i.suoni.ChiudiTutto();
    EXPECT_EQ(i.click.eventi, (Eventi{"chiudi"}));
    EXPECT_EQ(i.voce.eventi.back(), "chiudi");
    EXPECT_EQ(i.musica.eventi.back(), "chiudi");
}

TEST(Suoni, GliInterruttoriZittisconoClickEVoce) {
    Impianto i;
    i.suoni.Click();
    for (int p = 0; p < 7; ++p) i.suoni.VocePagina(p);
    EXPECT_EQ(i.click.eventi, (Eventi{"suona POP.WAV"}));
    EXPECT_EQ(i.voce.eventi, (Eventi{"suona PARLATO2.wav", "suona PARLATO3.wav", "suona PARLATO4.wav",
                                     "suona PARLATO5.wav", "suona PARLATO6.wav", "suona PARLATO7.wav",
                                     "suona PARLATO8.wav"}));
    i.stato.SuoniAttivi = 0;
    i.stato.ParlatoAttivo = 0;
    i.click.eventi.clear();
    i.voce.eventi.clear();
    i.suoni.Click();
    i.suoni.VocePagina(5);
    EXPECT_TRUE(i.click.eventi.empty());
    EXPECT_TRUE(i.voce.eventi.empty());
    // The welcome speaks whatever the switches say.
    i.suoni.Benvenuto();
    EXPECT_EQ(i.voce.eventi, (Eventi{"suona PARLATO1.wav"}));
}

}  // namespace
}  // namespace numerello
