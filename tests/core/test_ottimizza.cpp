#include <gtest/gtest.h>

#include <set>

#include "systems/ottimizza.h"

using namespace numerello;

namespace {

RichiestaOttimizza Richiesta(int v, int t, int m, double secondi = 30, long obiettivo = 0) {
    RichiestaOttimizza r;
    r.v = v;
    r.t = t;
    r.m = m;
    r.secondi = secondi;
    r.obiettivo = obiettivo;
    return r;
}

// The work bound by steps instead of time (a limit no machine reaches first): with one thread and
// a seed the same steps give the same system anywhere.
RichiestaOttimizza APassi(int v, int t, int m, long passi, long obiettivo = 0, int fili = 1) {
    RichiestaOttimizza r = Richiesta(v, t, m, 36000, obiettivo);
    r.passi = passi;
    r.fili = fili;
    return r;
}

}  // namespace

constexpr long kPassi = 400000;

// Sizes known to exist (published coverings and lottery designs); the search must reach them,
// and the table computed from scratch must confirm the guarantee.
TEST(Ottimizza, RaggiungeLeMisureNoteEVerificaLaGaranzia) {
    struct Caso {
        int v, t, m;
        long misura;
    };
    for (const Caso& c : std::vector<Caso>{{8, 3, 3, 4}, {10, 3, 3, 10}, {9, 5, 5, 30}, {9, 4, 6, 3}, {12, 3, 5, 2},
                                           {9, 3, 5, 2}, {7, 5, 5, 6}, {6, 6, 6, 1},
                                           // best known, reached through the systems of orbits
                                           {16, 4, 4, 152}}) {
        // Two search threads side by side, and the single thread of a one-core machine.
        for (int fili : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.v) + " numeri, " + std::to_string(c.t) + " se " + std::to_string(c.m) +
                         ", fili " + std::to_string(fili));
            const RisultatoOttimizza r = Ottimizza(APassi(c.v, c.t, c.m, kPassi, c.misura, fili));
            EXPECT_EQ(static_cast<long>(r.colonne.size()), c.misura);
            EXPECT_TRUE(r.Verificato(c.t, c.m));
            EXPECT_LE(r.limiteInferiore, c.misura);
            // Every number played is in some column whenever the columns have room for them all.
            std::set<int> usati;
            for (const auto& col : r.colonne) usati.insert(col.begin(), col.end());
            if (static_cast<int>(r.colonne.size()) * 6 >= c.v) {
                EXPECT_EQ(static_cast<int>(usati.size()), c.v);
            }
            for (const auto& col : r.colonne) {
                ASSERT_EQ(col.size(), 6u);
                EXPECT_TRUE(std::is_sorted(col.begin(), col.end()));
                EXPECT_GE(col.front(), 1);
                EXPECT_LE(col.back(), c.v);
            }
        }
    }
}

// The greedy start over every column, whose gains come from counts over each column's subsets
// rather than case by case, is within 2% of the published greedy sizes of the lottery guarantees.
TEST(Ottimizza, LaPartenzaAvidaEQuellaPubblicata) {
    struct Caso {
        int v, t, m;
        long pubblicata;
    };
    for (const Caso& c : std::vector<Caso>{{20, 3, 6, 14}, {18, 4, 6, 56}, {16, 5, 6, 281}, {12, 4, 6, 6}}) {
        SCOPED_TRACE(std::to_string(c.v) + " numeri, " + std::to_string(c.t) + " se " + std::to_string(c.m));
        const long entro = c.pubblicata + c.pubblicata / 50;
        const RisultatoOttimizza r = Ottimizza(APassi(c.v, c.t, c.m, 1, entro));
        EXPECT_LE(r.iniziale, entro);
        EXPECT_TRUE(r.Verificato(c.t, c.m));
    }
}

TEST(Ottimizza, TempoEAnnulloLascianoIlMiglioreTrovato) {
    // 4 se 4 on 16 numbers cannot reach its bound in a fraction of a second: the greedy start
    // or better comes back, still a true guarantee.
    // Processor time: a machine busy with other work does not cut the start short.
    RichiestaOttimizza richiestaBreve = Richiesta(16, 4, 4, 0.3);
    richiestaBreve.tempoProcessore = true;
    const RisultatoOttimizza breve = Ottimizza(richiestaBreve);
    EXPECT_FALSE(breve.annullato);
    EXPECT_LE(static_cast<long>(breve.colonne.size()), breve.iniziale);
    EXPECT_GE(static_cast<long>(breve.colonne.size()), breve.limiteInferiore);
    EXPECT_TRUE(breve.Verificato(4, 4));

    // The size reported is 0 while the start is built, then only falls.
    int avvisi = 0;
    long ultima = 0;
    const RisultatoOttimizza fermato = Ottimizza(Richiesta(16, 4, 4, 60), [&](double quota, long migliore) {
        EXPECT_GE(quota, 0);
        if (ultima > 0) {
            EXPECT_LE(migliore, ultima);
        }
        if (migliore > 0) ultima = migliore;
        // Stopped once a system is in hand, so that there is a best one to give back.
        return migliore == 0 || ++avvisi < 4;
    });
    EXPECT_TRUE(fermato.annullato);
    ASSERT_FALSE(fermato.colonne.empty());
    // After a stop the check has only a moment (a busy machine may not finish it): the system is
    // called verified only when its table was computed whole, and it is a true guarantee either way.
    EXPECT_TRUE(fermato.Verificato(4, 4) || fermato.verificaInterrotta);
    const auto tabella = CalcolaGaranzia(fermato.colonne);
    ASSERT_TRUE(tabella);
    EXPECT_TRUE(Garantisce(*tabella, 4, 4));
}

TEST(Ottimizza, RichiesteImpossibiliELimiti) {
    struct Caso {
        RichiestaOttimizza r;
        const char* problema;
    };
    for (const Caso& c : std::vector<Caso>{{Richiesta(10, 1, 6), "LA GARANZIA VA DA 2 (AMBO) A 6 (SESTINA)"},
                                           {Richiesta(10, 4, 3), "I VINCENTI TRA I NUMERI GIOCATI VANNO DA 4 A 6"},
                                           {Richiesta(10, 4, 7), "I VINCENTI TRA I NUMERI GIOCATI VANNO DA 4 A 6"},
                                           {Richiesta(5, 3, 3), "SERVONO ALMENO 6 NUMERI"},
                                           {Richiesta(91, 3, 6), "OTTIMIZZA LAVORA SU AL MASSIMO 90 NUMERI"},
                                           {Richiesta(46, 4, 6), "PER 4 SE 6 OTTIMIZZA LAVORA SU AL MASSIMO 45 NUMERI"},
                                           {Richiesta(45, 4, 6), ""},
                                           {Richiesta(90, 2, 6), ""},
                                           {Richiesta(10, 3, 6, 0), "IL TEMPO DEVE ESSERE DI ALMENO UN SECONDO"},
                                           {Richiesta(40, 5, 5), "NESSUN SISTEMA CON QUESTA GARANZIA STA IN 30000 COLONNE"},
                                           {Richiesta(40, 3, 6), ""}})
        EXPECT_EQ(ProblemaOttimizza(c.r), c.problema);
    // Schonheim bounds of the published tables, and the bound by counting for "t se 6".
    EXPECT_EQ(LimiteInferiore(14, 3, 3), 19);
    EXPECT_EQ(LimiteInferiore(12, 5, 5), 132);
    EXPECT_EQ(LimiteInferiore(20, 4, 4), 344);
    EXPECT_EQ(LimiteInferiore(18, 4, 6), 18);
    EXPECT_EQ(LimiteInferiore(20, 5, 6), 456);
    EXPECT_EQ(ColonneSuNumeri({{1, 3}, {2, 4}}, {5, 17, 23, 30}), (ColonneSistema{{5, 23}, {17, 30}}));
}

// The final check of the system found hears the player and the time limit; a stopped check is
// never reported as verified, and a start the time limit cuts short is no system at all.
TEST(Ottimizza, VerificaFermataNonEVerificata) {
    int chiamate = 0;
    // Processor time: a machine busy with other work does not cut the start short.
    RichiestaOttimizza breve = Richiesta(16, 4, 4, 1);
    breve.tempoProcessore = true;
    const RisultatoOttimizza fermata = Ottimizza(breve, {}, [&](double) { return ++chiamate < 1; });
    EXPECT_GE(chiamate, 1);
    EXPECT_FALSE(fermata.colonne.empty());
    EXPECT_TRUE(fermata.verificaInterrotta);
    EXPECT_TRUE(fermata.annullato);
    EXPECT_FALSE(fermata.tabella);
    EXPECT_FALSE(fermata.Verificato(4, 4));

    const RisultatoOttimizza senzaTempo = Ottimizza(Richiesta(40, 5, 6, 0.05));
    EXPECT_TRUE(senzaTempo.colonne.empty());
    EXPECT_FALSE(senzaTempo.Verificato(5, 6));
    EXPECT_FALSE(senzaTempo.verificaInterrotta);
}
