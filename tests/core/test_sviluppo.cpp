#include <gtest/gtest.h>

#include <random>

#include "sviluppo_semplice.h"
#include "systems/sviluppo.h"

using namespace numerello;
using prova::SviluppoSemplice;

namespace {

using Colonna = std::array<int, 6>;

RichiestaSviluppo Richiesta(long long n, int garanzia = kIntegrale, int riduzione = 0) {
    RichiestaSviluppo r;
    r.quantita = n;
    r.garanzia = garanzia;
    r.riduzione = riduzione;
    for (int p = 1; p <= 90; ++p) r.numeri[static_cast<size_t>(p)] = p;
    return r;
}

std::vector<Colonna> Posizioni(const RisultatoSviluppo& r) {
    std::vector<Colonna> v;
    for (const auto& c : r.colonne) v.push_back({c[1], c[2], c[3], c[4], c[5], c[6]});
    return v;
}

}  // namespace

TEST(Sviluppo, SeiNumeriDannoUnaColonnaInOgniFamiglia) {
    for (int g = kIntegrale; g <= kCinquina; ++g) {
        for (int riduzione : {0, 1, 3}) {
            const auto r = Sviluppa(Richiesta(6, g, riduzione));
            EXPECT_EQ(r.esito, EsitoSviluppo::Completato);
            EXPECT_EQ(Posizioni(r), (std::vector<Colonna>{{1, 2, 3, 4, 5, 6}})) << "garanzia " << g;
        }
    }
}

TEST(Sviluppo, IntegraleInOrdineLessicografico) {
    const auto sette = Posizioni(Sviluppa(Richiesta(7)));
    ASSERT_EQ(sette.size(), 7u);
    EXPECT_EQ(sette.front(), (Colonna{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sette.back(), (Colonna{2, 3, 4, 5, 6, 7}));
    const auto dieci = Posizioni(Sviluppa(Richiesta(10)));
    ASSERT_EQ(dieci.size(), 210u);
    EXPECT_EQ(dieci[209], (Colonna{5, 6, 7, 8, 9, 10}));
}

TEST(Sviluppo, GaranzieDiOttoNumeriNelLoroOrdine) {
    EXPECT_EQ(Posizioni(Sviluppa(Richiesta(8, kAmbo))),
              (std::vector<Colonna>{{1, 2, 3, 4, 5, 6}, {1, 2, 4, 5, 6, 7}, {1, 2, 5, 6, 7, 8},
                                    {2, 3, 4, 5, 6, 7}, {2, 3, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}}));
    EXPECT_EQ(Posizioni(Sviluppa(Richiesta(8, kTerno))),
              (std::vector<Colonna>{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 5, 6, 7}, {1, 2, 3, 6, 7, 8}, {1, 3, 4, 5, 6, 7},
                                    {1, 3, 4, 6, 7, 8}, {1, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7}, {2, 3, 4, 6, 7, 8},
                                    {2, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}}));
    const int attese[] = {0, 0, 15, 35, 70, 126};
    for (int g = kAmbo; g <= kCinquina; ++g) EXPECT_EQ(Sviluppa(Richiesta(10, g)).colonne.size(), attese[g]);
    // The reduction options play no part in a guarantee.
    EXPECT_EQ(Sviluppa(Richiesta(10, kTerno, 3)).colonne.size(), 35u);
}

TEST(Sviluppo, Riduzioni) {
    EXPECT_EQ(Posizioni(Sviluppa(Richiesta(10, kIntegrale, 3))),
              (std::vector<Colonna>{{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}}));
    EXPECT_EQ(Posizioni(Sviluppa(Richiesta(10, kIntegrale, 2))),
              (std::vector<Colonna>{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {1, 4, 5, 7, 8, 10},
                                    {2, 4, 6, 7, 9, 10}, {3, 5, 6, 8, 9, 10}}));
    const auto n1 = Posizioni(Sviluppa(Richiesta(10, kIntegrale, 1)));
    ASSERT_EQ(n1.size(), 18u);
    EXPECT_EQ(std::vector<Colonna>(n1.begin(), n1.begin() + 4),
              (std::vector<Colonna>{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}, {1, 2, 3, 4, 9, 10}, {1, 2, 3, 5, 7, 9}}));
    EXPECT_EQ(Posizioni(Sviluppa(Richiesta(12, kIntegrale, 3))),
              (std::vector<Colonna>{{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}, {3, 4, 7, 8, 11, 12}, {5, 6, 9, 10, 11, 12}}));
}

TEST(Sviluppo, CasiLimite) {
    EXPECT_EQ(Sviluppa(Richiesta(5)).esito, EsitoSviluppo::NumeriInsufficienti);
    EXPECT_EQ(Sviluppa(Richiesta(-3, kTerno)).esito, EsitoSviluppo::NumeriInsufficienti);

    // The store holds 30000 columns: the 30001st ends the development, keeping the first 30000.
    const auto troppe = Sviluppa(Richiesta(20));
    EXPECT_EQ(troppe.esito, EsitoSviluppo::Eccessive);
    ASSERT_EQ(troppe.colonne.size(), 30000u);
    EXPECT_EQ(troppe.colonne, SviluppoSemplice(Richiesta(20)).colonne);
    const auto ridotte = Sviluppa(Richiesta(34, kIntegrale, 1));
    EXPECT_EQ(ridotte.esito, EsitoSviluppo::Eccessive);
    EXPECT_EQ(ridotte.colonne.size(), 30000u);

    // A position above 90 ends it too, in either family.
    const auto oltre = Sviluppa(Richiesta(95));
    EXPECT_EQ(oltre.esito, EsitoSviluppo::Eccessive);
    EXPECT_EQ(oltre.colonne.size(), 85u);  // 1 2 3 4 5 6..90
    EXPECT_EQ(Sviluppa(Richiesta(1000000, kAmbo)).esito, EsitoSviluppo::Eccessive);

    // Conditions that reject everything keep nothing, and that is a completed development.
    auto nessuna = Richiesta(10, kIntegrale, 2);
    nessuna.condizioni = CondizioniSviluppo{};
    nessuna.condizioni->interruttorePari = true;  // no tick but the switch on: nothing passes
    const auto vuoto = Sviluppa(nessuna);
    EXPECT_EQ(vuoto.esito, EsitoSviluppo::Completato);
    EXPECT_TRUE(vuoto.colonne.empty());
}

TEST(Sviluppo, RigheDellaGriglia) {
    struct Caso {
        long colonne;
        int garanzia, righe;
    } casi[] = {{0, 1, 400},   {397, 1, 400}, {398, 1, 439}, {437, 1, 439}, {438, 1, 479},
                {397, 3, 400}, {398, 3, 501}, {499, 2, 501}, {500, 5, 603}, {30000, 1, 30039}};
    for (const auto& c : casi) EXPECT_EQ(RigheGrigliaSviluppo(c.colonne, c.garanzia), c.righe) << c.colonne;
}

TEST(Sviluppo, AnnullareTieneLeColonneAccettate) {
    long chiamate = 0;
    auto richiesta = Richiesta(40);
    VociCondizioni v;
    v.capigioco[0] = "39";
    v.capigioco[1] = "40";
    richiesta.condizioni = LeggiCondizioni(v);
    const auto r = Sviluppa(richiesta, [&](long) { return ++chiamate < 3; });
    EXPECT_EQ(r.esito, EsitoSviluppo::Annullato);
    EXPECT_EQ(chiamate, 3);
    EXPECT_FALSE(r.colonne.empty());
    EXPECT_LT(r.colonne.size(), 30000u);
}

// The fast development against the plain one, over many counts, levels and conditions.
TEST(SviluppoControOracolo, StesseColonneStessoEsito) {
    std::mt19937 caso(7);
    auto condizioniCasuali = [&](RichiestaSviluppo& r) {
        VociCondizioni v;
        const int tipo = static_cast<int>(caso() % 5);
        if (tipo == 0) v.capigioco[0] = std::to_string(r.numeri[1 + caso() % 6]);
        if (tipo == 1) {
            v.sommeDa[0] = std::to_string(6 * r.quantita / 2);
            v.sommeA[0] = std::to_string(6 * r.quantita);
        }
        if (tipo == 2) v.pari[2] = v.pari[3] = v.pari[4] = true;
        if (tipo == 3) v.consecutivi[0] = v.consecutivi[1] = true;
        if (tipo == 4) v.interruzioni[4] = v.interruzioni[5] = true;
        r.condizioni = LeggiCondizioni(v);
    };
    const int ultimo[] = {14, 18, 24, 30};  // the largest n of each level the plain walk does quickly
    for (int n = 6; n <= 30; ++n) {
        for (int livello = 0; livello <= 3; ++livello) {
            if (n > ultimo[livello]) continue;
            for (int conCondizioni = 0; conCondizioni <= 1; ++conCondizioni) {
                auto r = Richiesta(n, kIntegrale, livello);
                std::shuffle(r.numeri.begin() + 1, r.numeri.begin() + 1 + n, caso);
                if (conCondizioni) condizioniCasuali(r);
                // A smaller store shows the fault of a full store after every kind of walk.
                if (n % 5 == 0) r.limiteColonne = 1 + static_cast<long>(caso() % 40);
                const auto veloce = Sviluppa(r);
                const auto semplice = SviluppoSemplice(r);
                ASSERT_EQ(veloce.esito, semplice.esito) << n << " " << livello;
                ASSERT_EQ(veloce.colonne, semplice.colonne) << n << " livello " << livello << " cond " << conCondizioni;
            }
        }
    }
    for (int g = kAmbo; g <= kCinquina; ++g)
        for (long long n : {6, 9, 17, 40, 91, 95}) {
            auto r = Richiesta(n, g);
            if (n == 40) condizioniCasuali(r);
            const auto veloce = Sviluppa(r);
            const auto semplice = SviluppoSemplice(r);
            ASSERT_EQ(veloce.esito, semplice.esito) << n << " g " << g;
            ASSERT_EQ(veloce.colonne, semplice.colonne) << n << " g " << g;
        }
}

// Counts above 90: the first candidate that reaches a position above 90 ends the development,
// also when the reduction has already ruled out the first of them.
TEST(SviluppoControOracolo, PosizioniOltreNovanta) {
    VociCondizioni v;
    v.capigioco[0] = "1";
    v.capigioco[1] = "2";  // keeps the development short for the plain walk
    const CondizioniSviluppo condizioni = LeggiCondizioni(v);
    for (int livello = 1; livello <= 3; ++livello)
        for (long long n : {91, 93, 100}) {
            auto r = Richiesta(n, kIntegrale, livello);
            r.condizioni = condizioni;
            const auto veloce = Sviluppa(r);
            const auto semplice = SviluppoSemplice(r);
            ASSERT_EQ(veloce.esito, semplice.esito) << n << " " << livello;
            ASSERT_EQ(veloce.colonne, semplice.colonne) << n << " " << livello;
        }
}
