/*
 * Checks the analysis window over the draw archive. ScorriFinestra walks the records from dal to
 * al in either direction and passes a running index from 0, the record number and its draw;
 * Settimane is one less than the records walked. ValoriPosizioni orders the six numbers and zeroes
 * the positions switched off, and InizioDal and InizioAl give a default window of 101 draws that
 * never starts below record 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "archivio_prova.h"
#include "stats/finestra_analisi.h"

using namespace numerello;
using prova::CartellaProva;

TEST(ScorriFinestra, VisitaIRecordNellOrdineDellaScansione) {
    CartellaProva c;
    const auto estrazioni = prova::EstrazioniSintetiche(130);
    c.ScriviArchivio(estrazioni);
    ArchivioEstrazioni a(c.Percorso());
    ASSERT_EQ(a.Apri(), EsitoArchivio::Ok);

    struct Caso {
        long dal, al;
        long primo, passo, quanti;
    };
    // 120 to 100 walks 120, 119, ... 100, which is 21 records, so Settimane is 20; a window of one
    // record is walked once.
    const Caso casi[] = {
        {120, 100, 120, -1, 21},
        {100, 120, 100, +1, 21},
        {57, 57, 57, 0, 1},
        {130, 1, 130, -1, 130},
    };
    for (const Caso& k : casi) {
        std::vector<long> indici, record;
        ScorriFinestra(a, FinestraAnalisi{k.dal, k.al}, [&](long i, long r, const Estrazione& e) {
            indici.push_back(i);
            record.push_back(r);
            EXPECT_EQ(e, estrazioni[r - 1]) << "record " << r;
        });
        ASSERT_EQ(static_cast<long>(record.size()), k.quanti) << k.dal << ".." << k.al;
        for (long i = 0; i < k.quanti; ++i) {
            EXPECT_EQ(indici[i], i);
            EXPECT_EQ(record[i], k.primo + k.passo * i) << k.dal << ".." << k.al << " index " << i;
        }
        EXPECT_EQ(FinestraAnalisi({k.dal, k.al}).Settimane(), k.quanti - 1);
    }
    EXPECT_EQ(TestoSettimane(57, 57), "SETT. :  0");
    EXPECT_EQ(TestoSettimane(100, 152), "SETT. :  52");
}

TEST(ValoriPosizioni, OrdinaISeiEAzzeraLePosizioniSpente) {
    const Estrazione e = prova::E("01GEN2000", {45, 3, 90, 12, 33, 7, 60, 8});
    auto conSpente = [](std::initializer_list<int> spente, bool jolly, bool star) {
        PosizioniAttive p = PosizioniPredefinite();
        for (int k : spente) p[k] = false;
        p[7] = jolly;
        p[8] = star;
        return p;
    };
    struct Caso {
        PosizioniAttive attive;
        NumeriEstrazione attesi;
    };
    // 45 3 90 12 33 7 orders to 3 7 12 33 45 90, so switching off position 2 zeroes 7, the second
    // smallest, not the second drawn.
    const Caso casi[] = {
        {PosizioniPredefinite(), {0, 3, 7, 12, 33, 45, 90, 0, 0}},
        {conSpente({2}, false, false), {0, 3, 0, 12, 33, 45, 90, 0, 0}},
        {conSpente({1, 6}, true, true), {0, 0, 7, 12, 33, 45, 0, 60, 8}},
        {conSpente({1, 2, 3, 4, 5, 6}, false, true), {0, 0, 0, 0, 0, 0, 0, 0, 8}},
    };
    for (const Caso& k : casi) EXPECT_EQ(ValoriPosizioni(e, k.attive), k.attesi);
}

TEST(InizioFinestra, CentoUnoEstrazioniSenzaScendereSottoUno) {
    // 4257 - 100 = 4157 gives 101 draws; below that the start is held at 1.
    EXPECT_EQ(InizioDal(4257), 4257);
    EXPECT_EQ(InizioAl(4257), 4157);
    EXPECT_EQ(InizioAl(101), 1);
    EXPECT_EQ(InizioAl(50), 1);
    EXPECT_EQ(InizioDal(0), 1);
    EXPECT_EQ(InizioAl(0), 1);
}
