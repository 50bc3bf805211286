// The charts' figures over a small archive whose oldest draws had no SuperStar: what chance
// gives is worked out over the draws as they were drawn, and the sentences read as the player
// reads them.
#include <gtest/gtest.h>

#include <cmath>

#include "archivio_prova.h"
#include "stats/dati_grafici.h"

using namespace numerello;

namespace {

// Ten draws, oldest first: the four oldest without a SuperStar, the six newest with SuperStar 7
// (so that number 7 is met at once and the others never).
std::vector<Estrazione> DieciEstrazioni() {
    std::vector<Estrazione> e;
    for (int i = 0; i < 10; ++i)
        e.push_back(prova::E("01GEN2000", {1 + i, 20 + i, 40 + i, 50 + i, 60 + i, 70 + i, 88, i < 4 ? 0 : 7}));
    return e;
}

PosizioniAttive SoloSuperStar() {
    PosizioniAttive p{};
    p[8] = true;
    return p;
}

TEST(DatiGrafici, SuperStarAttesaSoloDoveFuEstratta) {
    prova::CartellaProva c;
    c.ScriviArchivio(DieciEstrazioni());
    const FinestraAnalisi tutte{10, 1};
    const DatiGrafici d = CalcolaGrafici(Statistica::Numeri, c.Percorso(), tutte, SoloSuperStar());
    ASSERT_EQ(d.esito, EsitoArchivio::Ok);
    EXPECT_EQ(d.estrazioni, 10);
    EXPECT_EQ(d.numeri.numeri[7].freq, 6);
    EXPECT_NEAR(d.numeri.numeri[7].attesa, 6.0 / 90, 1e-12);
    // A number never drawn as SuperStar: its delay runs over all ten draws, but only six of
    // them could have held it.
    EXPECT_EQ(d.numeri.numeri[8].rit, 10);
    EXPECT_NEAR(d.numeri.numeri[8].probRitardo, std::pow(89.0 / 90, 6), 1e-12);
    EXPECT_EQ(d.numeri.numeri[8].rarita, RaritaRitardo::Comune);

    // Sums with the SuperStar alone: the four old draws add up to 0, as the table counts them;
    // totals 0..90 go in groups of four, and the first holds 0 (the four old draws) and the
    // SuperStars 1..3 of the six new ones.
    const DatiGrafici s = CalcolaGrafici(Statistica::Somma, c.Percorso(), tutte, SoloSuperStar());
    ASSERT_FALSE(s.classi.classi.empty());
    EXPECT_EQ(s.classi.classi.front().etichetta, "0-3");
    EXPECT_EQ(s.classi.classi.front().osservate, 4);
    EXPECT_NEAR(s.classi.classi.front().attese, 4.0 + 6.0 * 3 / 90, 1e-9);
    EXPECT_EQ(s.classi.classi.back().etichetta, "88-90");
    double attese = 0;
    long osservate = 0;
    for (const ClasseGrafico& k : s.classi.classi) {
        attese += k.attese;
        osservate += k.osservate;
    }
    EXPECT_EQ(osservate, 10);
    EXPECT_NEAR(attese, 10.0, 1e-9);
}

TEST(DatiGrafici, FrasiETestiDelleProbabilita) {
    struct Caso {
        double p;
        const char* testo;
    };
    for (const Caso& c : {Caso{0.567, "56,7%"}, Caso{0.0042, "0,42%"}, Caso{0.0001, "1 su 10.000"}, Caso{1.0, "100%"},
                          Caso{0.05, "5,0%"}})
        EXPECT_EQ(TestoProbabilita(c.p), c.testo) << c.p;

    DatiGrafici d;
    d.statistica = Statistica::PariDispari;
    d.estrazioni = 3;
    EXPECT_EQ(FraseClassi(d), "Le estrazioni del periodo sono troppo poche per confrontarle con il caso.");
    d.classi.chi = ChiQuadro{4.82, 6, 0.567};
    EXPECT_EQ(FraseClassi(d),
              "Scarto dal caso (chi quadro): 4,82 con 6 gradi di libert\xC3\xA0. Il caso da solo darebbe uno scarto "
              "almeno cos\xC3\xAC grande nel 56,7% dei periodi come questo.");
    d.estrazioni = 4257;
    EXPECT_EQ(TitoloGrafico(d, false), "Pari e Dispari \xE2\x80\x93 4.257 estrazioni");
    d.estrazioni = 0;
    EXPECT_EQ(FraseRitardo(d), "Nessuna estrazione nel periodo scelto.");
}

// An archive that cannot be read is told, and nothing is drawn.
TEST(DatiGrafici, ArchivioMancante) {
    const DatiGrafici d = CalcolaGrafici(Statistica::Numeri, "/nonesiste/davvero", {1, 1}, PosizioniPredefinite());
    EXPECT_NE(d.esito, EsitoArchivio::Ok);
    EXPECT_EQ(d.estrazioni, 0);
}

}  // namespace
