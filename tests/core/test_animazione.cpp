// Frame stepping of the image buttons: what a player holding the pointer on a button sees.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "common/animazione.h"

namespace numerello {
namespace {

// The cells shown over n ticks, with -1 for a tick that changes nothing.
std::vector<int> Sequenza(AnimazioniPulsanti& a, PulsanteAnimazione p, int tick) {
    // Tick returns the cells that changed on that tick; if p appears more than once, its last
    // entry wins.
    std::vector<int> viste;
    for (int t = 0; t < tick; ++t) {
        int cella = -1;
        for (const auto& c : a.Tick())
            if (c.pulsante == p) cella = c.cella;
        viste.push_back(cella);
    }
    return viste;
}

// Keeps only the ticks on which the cell changed.
std::vector<int> SoloCambi(const std::vector<int>& v) {
    std::vector<int> r;
    for (int c : v)
        if (c >= 0) r.push_back(c);
    return r;
}

TEST(Animazione, UscitaVaETornaUnFotogrammaPerTick) {
    AnimazioniPulsanti a;
    a.Attiva(PulsanteAnimazione::Uscita);
    // Forward from 1 to 11, then back to 0. Each end frame is reported on two ticks in a row
    // before the direction turns, then the loop starts again at 1.
    const std::vector<int> attesa = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1};
    EXPECT_EQ(Sequenza(a, PulsanteAnimazione::Uscita, 25), attesa);
}

TEST(Animazione, InfoPercorreLaSuaTabella) {
    AnimazioniPulsanti a;
    a.Attiva(PulsanteAnimazione::Info);
    // Info follows its own table: it starts at 5, rises to 9, falls to 0 and rises again.
    const std::vector<int> attesa = {5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Sequenza(a, PulsanteAnimazione::Info, 20), attesa);
}

TEST(Animazione, SetupOscillaTraZeroEQuattordici) {
    AnimazioniPulsanti a;
    a.Attiva(PulsanteAnimazione::Setup);
    const std::vector<int> v = Sequenza(a, PulsanteAnimazione::Setup, 31);
    // Indexes are ticks minus one: 14 is reached on tick 14 and held for two ticks, then 0 on
    // ticks 29 and 30, and 1 again on tick 31.
    EXPECT_EQ(v[13], 14);
    EXPECT_EQ(v[14], 14);
    EXPECT_EQ(v[28], 0);
    EXPECT_EQ(v[29], 0);
    EXPECT_EQ(v[30], 1);
}

TEST(Animazione, CopiaSaleFinoADieciOgniDueTickPoiSiFermaENoveVolte) {
    AnimazioniPulsanti a;
    a.Attiva(PulsanteAnimazione::Copia);
    const std::vector<int> v = Sequenza(a, PulsanteAnimazione::Copia, 44);
    // Copia changes only on even ticks, so every odd tick (even index) reports nothing.
    for (size_t t = 0; t < v.size(); t += 2) EXPECT_EQ(v[t], -1) << "tick " << t + 1;
    // After reaching 10 it reports 10 on nine more changes, then jumps straight to 0 instead of
    // walking back.
    const std::vector<int> attesa = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 1, 2};
    EXPECT_EQ(SoloCambi(v), attesa);
}

TEST(Animazione, PulsantiLentiGiranoSullaStriscia) {
    struct Caso {
        PulsanteAnimazione p;
        int giro;
    };
    for (const Caso& c : {Caso{PulsanteAnimazione::Stampante, 10}, Caso{PulsanteAnimazione::Cerca, 10},
                          Caso{PulsanteAnimazione::Nuova, 16}, Caso{PulsanteAnimazione::Salva, 8}}) {
        AnimazioniPulsanti a;
        a.Attiva(c.p);
        // These buttons change every second tick, so 2 x (giro + 1) ticks give giro + 1 changes.
        // For Salva (giro 8) that is 1..7, then 0 when the strip wraps, then 1.
        const std::vector<int> v = SoloCambi(Sequenza(a, c.p, 2 * (c.giro + 1)));
        ASSERT_EQ(static_cast<int>(v.size()), c.giro + 1);
        for (int k = 0; k < c.giro; ++k) EXPECT_EQ(v[k], (k + 1) % c.giro);
        EXPECT_EQ(v[c.giro], 1);
    }
}

TEST(Animazione, FermareRiportaAlRiposoERicominciaDaCapo) {
    AnimazioniPulsanti a;
    a.Attiva(PulsanteAnimazione::Uscita);
    a.Attiva(PulsanteAnimazione::Info);
    a.Attiva(PulsanteAnimazione::Copia);
    Sequenza(a, PulsanteAnimazione::Uscita, 7);
    // Each active button is reported with its rest cell: 0 for Uscita, 5 for Info and 10 for
    // Copia.
    const auto ferme = a.FermaTutti();
    ASSERT_EQ(ferme.size(), 3u);
    EXPECT_EQ(ferme[0].pulsante, PulsanteAnimazione::Uscita);
    EXPECT_EQ(ferme[0].cella, 0);
    EXPECT_EQ(ferme[1].pulsante, PulsanteAnimazione::Info);
    EXPECT_EQ(ferme[1].cella, 5);
    EXPECT_EQ(ferme[2].pulsante, PulsanteAnimazione::Copia);
    EXPECT_EQ(ferme[2].cella, 10);
    for (auto p : {PulsanteAnimazione::Uscita, PulsanteAnimazione::Info, PulsanteAnimazione::Copia}) {
        // All counters are cleared, so the next Attiva starts from the beginning, as the sequence
        // 1, 2, 3 below shows.
        EXPECT_EQ(a.Stato(p).attivo, 0);
        EXPECT_EQ(a.Stato(p).tick, 0);
        EXPECT_EQ(a.Stato(p).fotogramma, 0);
    }
    // Nothing moves until the pointer comes back, and a second stop reports nothing.
    EXPECT_TRUE(a.Tick().empty());
    EXPECT_TRUE(a.FermaTutti().empty());
    a.Attiva(PulsanteAnimazione::Uscita);
    EXPECT_EQ(Sequenza(a, PulsanteAnimazione::Uscita, 3), (std::vector<int>{1, 2, 3}));
}

TEST(Animazione, LaLinguettaFermaTuttiTranneLaRicerca) {
    AnimazioniPulsanti a;
    a.Attiva(PulsanteAnimazione::Cerca);
    a.Attiva(PulsanteAnimazione::Stampante);
    Sequenza(a, PulsanteAnimazione::Cerca, 4);  // both at frame 2
    // With true, Cerca is spared; only Stampante is stopped and reported at rest cell 0.
    const auto ferme = a.FermaTutti(true);
    ASSERT_EQ(ferme.size(), 1u);
    EXPECT_EQ(ferme[0].pulsante, PulsanteAnimazione::Stampante);
    EXPECT_EQ(ferme[0].cella, 0);
    // Cerca continues from frame 2: the next four ticks bring 3 and 4.
    EXPECT_EQ(SoloCambi(Sequenza(a, PulsanteAnimazione::Cerca, 4)), (std::vector<int>{3, 4}));
    // Crossing a background afterwards stops the search too.
    const auto dopo = a.FermaTutti();
    ASSERT_EQ(dopo.size(), 1u);
    EXPECT_EQ(dopo[0].pulsante, PulsanteAnimazione::Cerca);
    EXPECT_EQ(a.Stato(PulsanteAnimazione::Cerca).fotogramma, 0);
}

TEST(Animazione, IlMouseNonAzzeraIContatori) {
    AnimazioniPulsanti a;
    a.Attiva(PulsanteAnimazione::Salva);
    Sequenza(a, PulsanteAnimazione::Salva, 3);  // frame 1, half way to the next
    // Activating a button that is already running keeps its tick counter. After three ticks the
    // counter is 1, so one more tick brings frame 2.
    a.Attiva(PulsanteAnimazione::Salva);
    EXPECT_EQ(a.Stato(PulsanteAnimazione::Salva).tick, 1);
    EXPECT_EQ(SoloCambi(Sequenza(a, PulsanteAnimazione::Salva, 1)), (std::vector<int>{2}));
}

// Width and height of a PNG, from its header.
bool DimensioniPng(const std::string& file, uint32_t& larghezza, uint32_t& altezza) {
    // A PNG starts with an 8-byte signature and the IHDR chunk's length and type, so width and
    // height are the big-endian words at bytes 16 and 20. The function returns false when the file
    // is shorter than 24 bytes.
    std::ifstream f(file, std::ios::binary);
    unsigned char h[24];
    if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    auto be = [&](int i) {
        return (uint32_t{h[i]} << 24) | (uint32_t{h[i + 1]} << 16) | (uint32_t{h[i + 2]} << 8) | uint32_t{h[i + 3]};
    };
    larghezza = be(16);
    altezza = be(20);
    // Width and height are written even when the signature check fails.
    return h[1] == 'P' && h[2] == 'N' && h[3] == 'G';
}

TEST(Animazione, LeStrisceSiTaglianoInCelleDellaFormaGiusta) {
    struct Caso {
        PulsanteAnimazione p;
        const char* file;
    };
    // Both strips of Stampante and both of Copia are held to the same definition.
    const Caso casi[] = {{PulsanteAnimazione::Uscita, "clip_uscita"},        {PulsanteAnimazione::Info, "clip_info"},
                         {PulsanteAnimazione::Setup, "clip_setup"},          {PulsanteAnimazione::Stampante, "clip_stampante0"},
                         {PulsanteAnimazione::Stampante, "clip_stampante1"}, {PulsanteAnimazione::Copia, "clip_copia0"},
                         {PulsanteAnimazione::Copia, "clip_copia1"},         {PulsanteAnimazione::Cerca, "clip_cerca"},
                         {PulsanteAnimazione::Nuova, "clip_nuova"},          {PulsanteAnimazione::Salva, "clip_salva"}};
    for (const Caso& c : casi) {
        uint32_t w = 0, h = 0;
        const std::string file = std::string(NUMERELLO_SOURCE_DIR) + "/assets/immagini/" + c.file + ".png";
        ASSERT_TRUE(DimensioniPng(file, w, h)) << file;
        const DefinizioneAnimazione& d = Definizione(c.p);
        // The cells must tile the strip exactly, with no partial row or column.
        EXPECT_EQ(w % d.colonne, 0u) << c.file;
        EXPECT_EQ(h % d.righe, 0u) << c.file;
        // Cells no smaller than the button and shaped like it, so nothing is squeezed.
        const double cw = static_cast<double>(w) / d.colonne, ch = static_cast<double>(h) / d.righe;
        EXPECT_GE(cw, d.larghezzaCella / 15) << c.file;
        // The cell shape must be within 0.03 of the definition's width-to-height ratio.
        EXPECT_NEAR(cw / ch, static_cast<double>(d.larghezzaCella) / d.altezzaCella, 0.03) << c.file;
    }
}

}  // namespace
}  // namespace numerello
