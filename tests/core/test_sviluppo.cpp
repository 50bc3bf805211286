#include <gtest/gtest.h>

#include <random>

#include "sviluppo_semplice.h"
#include "systems/garanzia.h"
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
}

namespace {

long long Combinazioni(int n, int k) {
    long long b = 1;
    for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
    return b;
}

// The guarantee pattern of code g, read off a column: the place after the heads follows the last
// head, and the places after it are one block of consecutive positions.
bool HaLaForma(const ColonnaPosizioni& c, int g) {
    if (c[g] != c[g - 1] + 1) return false;
    for (int q = g + 1; q < 6; ++q)
        if (c[q + 1] != c[q] + 1) return false;
    return true;
}

}  // namespace

// Each guarantee development is held to its promise by the exact guarantee table: whenever the six
// winners are among the n numbers, some column has g of them. Besides, it is the whole pattern,
// once, in lexicographic order: columns of the pattern's shape, strictly ascending, as many as the
// pattern has (C(n - 6 + g, g)).
TEST(SviluppoGaranzia, OgniGaranziaMantieneLaPromessa) {
    std::mt19937 caso(19);
    for (int g = kAmbo; g <= kCinquina; ++g) {
        for (int n = 6; n <= 30; ++n) {
            // The table's work grows with the columns times the ways the winners can fall.
            if (Combinazioni(n - 6 + g, g) * Combinazioni(n, 6) > 20'000'000) continue;
            auto r = Richiesta(n, g);
            std::shuffle(r.numeri.begin() + 1, r.numeri.end(), caso);  // any numbers, in any order
            const auto ris = Sviluppa(r);
            ASSERT_EQ(ris.esito, EsitoSviluppo::Completato) << n << " g " << g;
            ASSERT_EQ(static_cast<long long>(ris.colonne.size()), Combinazioni(n - 6 + g, g)) << n << " g " << g;
            ColonneSistema colonne;
            for (size_t i = 0; i < ris.colonne.size(); ++i) {
                const ColonnaPosizioni& c = ris.colonne[i];
                ASSERT_GE(c[1], 1);
                for (int q = 1; q < 6; ++q) ASSERT_LT(c[q], c[q + 1]);
                ASSERT_LE(c[6], n);
                ASSERT_TRUE(HaLaForma(c, g)) << n << " g " << g << " colonna " << i;
                if (i > 0) {
                    ASSERT_LT(ris.colonne[i - 1], c) << n << " g " << g << " colonna " << i;
                }
                const NumeriColonna x = NumeriDellaColonna(r.numeri, c);
                colonne.push_back({x[1], x[2], x[3], x[4], x[5], x[6]});
            }
            const auto tabella = CalcolaGaranzia(colonne);
            ASSERT_TRUE(tabella.has_value());
            EXPECT_EQ(tabella->V(), n) << "every number is played";
            EXPECT_TRUE(Garantisce(*tabella, g, 6)) << n << " numeri, garanzia " << g << ": nel caso peggiore "
                                                    << tabella->righe[6].peggiore;
        }
    }
}

// What surrounds the pattern: the conditions only drop columns, a full store keeps the first
// ones, and a count above 90 keeps the columns before the first that needs a 91st position, which
// for every g are the first heads 1..g with the block sliding up to 90.
TEST(SviluppoGaranzia, CondizioniMagazzinoEOltreNovanta) {
    VociCondizioni v;
    v.pari[2] = v.pari[3] = v.pari[4] = true;
    v.sommeDa[0] = "20";
    v.sommeA[0] = "70";
    for (int g = kAmbo; g <= kCinquina; ++g) {
        auto r = Richiesta(17, g);
        const auto tutte = Sviluppa(r).colonne;
        r.condizioni = LeggiCondizioni(v);
        std::vector<ColonnaPosizioni> filtrate;
        for (const auto& c : tutte)
            if (VerificaCondizioni(*r.condizioni, r.gruppi, NumeriDellaColonna(r.numeri, c))) filtrate.push_back(c);
        ASSERT_FALSE(filtrate.empty());
        ASSERT_LT(filtrate.size(), tutte.size());
        const auto condizionate = Sviluppa(r);
        EXPECT_EQ(condizionate.esito, EsitoSviluppo::Completato);
        EXPECT_EQ(condizionate.colonne, filtrate) << "g " << g;

        r.limiteColonne = static_cast<long>(filtrate.size()) - 1;
        const auto piena = Sviluppa(r);
        EXPECT_EQ(piena.esito, EsitoSviluppo::Eccessive);
        EXPECT_EQ(piena.colonne, std::vector<ColonnaPosizioni>(filtrate.begin(), filtrate.end() - 1)) << "g " << g;

        for (long long n : {91, 95, 1000}) {
            std::vector<ColonnaPosizioni> attese;
            for (int inizio = g + 1; inizio + (6 - g) - 1 <= 90; ++inizio) {
                ColonnaPosizioni c{};
                for (int q = 1; q <= g; ++q) c[q] = q;
                for (int q = g + 1; q <= 6; ++q) c[q] = inizio + (q - g - 1);
                attese.push_back(c);
            }
            const auto oltre = Sviluppa(Richiesta(n, g));
            EXPECT_EQ(oltre.esito, EsitoSviluppo::Eccessive);
            EXPECT_EQ(oltre.colonne, attese) << n << " g " << g;
        }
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
