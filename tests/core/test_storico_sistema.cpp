#include <gtest/gtest.h>

#include <random>

#include "archivio_prova.h"
#include "check/storico_sistema.h"

using namespace numerello;
using prova::E;

namespace {

// The win check run on each draw in turn: what the back test must agree with.
void ConfrontaConIlControllo(const SistemaCorrenteDati& sistema, const std::vector<Estrazione>& estrazioni) {
    const RisultatoStorico r = StoricoSistema(sistema, estrazioni, 10, -1);
    ASSERT_EQ(r.estrazioni.size(), estrazioni.size());
    ConteggiVincite totali;
    std::vector<VincitaMaggiore> maggiori;
    for (size_t d = 0; d < estrazioni.size(); ++d) {
        const EsitoControllo e = ControllaVincite(sistema, estrazioni[d].numeri);
        EXPECT_EQ(r.estrazioni[d].conteggi, e.conteggi) << "estrazione " << d;
        EXPECT_EQ(r.estrazioni[d].record, 10 - static_cast<long>(d));
        totali += e.conteggi;
        for (const auto& c : e.colonne)
            if (Categoria(static_cast<int>(c.trovati.size()), c.jolly) >= 5) maggiori.push_back({d, c});
    }
    EXPECT_EQ(r.totali, totali);
    EXPECT_EQ(r.maggiori, maggiori);
    // The 2s, column by column, in the draws that paid them.
    long due = 0, conDue = 0;
    for (const auto& e : estrazioni) {
        if (!PagaIlDue(e)) continue;
        ++conDue;
        const ColonneControllo colonne(sistema);
        for (long c = 0; c < colonne.Quante(); ++c) due += ConfrontaColonna(colonne.Colonna(c), e.numeri).trovati.size() == 2;
    }
    EXPECT_EQ(r.due, due);
    EXPECT_EQ(r.estrazioniConDue, conDue);
}

// Columns that hit the given draws hard: the six, five and the Jolly (the Jolly first or last), five
// and a stranger; then random columns around them.
SistemaCorrenteDati SistemaDi(int k, const std::vector<Estrazione>& estrazioni, long casuali, unsigned seme) {
    std::mt19937 rng(seme);
    SistemaCorrenteDati s;
    s.dimensione = k;
    auto aggiungi = [&](std::vector<int> colonna) {
        std::array<bool, 100> usato{};  // room for the 95 of a damaged record
        for (int n : colonna) usato[n] = true;
        std::uniform_int_distribution<int> numero(1, 90);
        while (static_cast<int>(colonna.size()) < k) {
            const int n = numero(rng);
            if (!usato[n]) colonna.push_back(n), usato[n] = true;
        }
        colonna.resize(static_cast<size_t>(k));
        std::shuffle(colonna.begin(), colonna.end(), rng);
        s.numeri.insert(s.numeri.end(), colonna.begin(), colonna.end());
    };
    for (size_t d = 0; d < estrazioni.size(); d += 7) {
        const auto& n = estrazioni[d].numeri;
        aggiungi({n[1], n[2], n[3], n[4], n[5], n[6]});
        aggiungi({n[7], n[1], n[2], n[3], n[4], n[5]});
        aggiungi({n[2], n[3], n[4], n[5], n[6]});
    }
    for (long c = 0; c < casuali; ++c) aggiungi({});
    s.colonne = static_cast<long>(s.numeri.size()) / k;
    return s;
}

}  // namespace

TEST(StoricoSistema, ConcordaConIlControlloEstrazionePerEstrazione) {
    auto estrazioni = prova::EstrazioniCasuali(200, 7);
    // Odd records of a damaged archive: a blank one, a number drawn twice, the Jolly among the six.
    estrazioni[5] = E("         ", {0, 0, 0, 0, 0, 0, 0, 0});
    estrazioni[9].numeri[2] = estrazioni[9].numeri[1];
    estrazioni[14].numeri[7] = estrazioni[14].numeri[3];
    estrazioni[21].numeri[4] = 95;
    // The older half from before the 2 was paid; the month it began pays it.
    for (size_t d = 0; d < estrazioni.size(); ++d) estrazioni[d].data = d < 100 ? "30GIU2009" : d < 110 ? "01LUG2009" : "05GEN2015";

    for (int k : {6, 8}) {
        SCOPED_TRACE(k);
        SistemaCorrenteDati s = SistemaDi(k, estrazioni, 1500, 11u + k);
        ConfrontaConIlControllo(s, estrazioni);
        // The same system cut short, and with a number twice in some columns.
        s.numeri.resize(s.numeri.size() - 3);
        ConfrontaConIlControllo(s, estrazioni);
        s.numeri[0] = s.numeri[1];
        s.numeri[7 * k + 2] = s.numeri[7 * k + 4];
        ConfrontaConIlControllo(s, estrazioni);
    }
    // Nothing to check.
    ConfrontaConIlControllo(SistemaCorrenteDati{}, estrazioni);
    ConfrontaConIlControllo(SistemaDi(6, estrazioni, 10, 3), {});
}

TEST(StoricoSistema, IlDueSiPagaDalLuglio2009) {
    const std::pair<const char*, bool> date[] = {{"30GIU2009", false}, {"01LUG2009", true}, {"31DIC2008", false},
                                                 {"02GEN2010", true},  {"         ", false}, {"01XXX2026", false}};
    for (const auto& [data, paga] : date) EXPECT_EQ(PagaIlDue(E(data, {1, 2, 3, 4, 5, 6, 7, 8})), paga) << data;
}

TEST(StoricoSistema, ILimitiDellArchivioEIRecord) {
    prova::CartellaProva cartella;
    cartella.ScriviArchivio({E("01GEN2000", {1, 2, 3, 4, 5, 6, 7, 8}), E("03GEN2000", {1, 2, 3, 4, 50, 60, 70, 8}),
                             E("05GEN2000", {1, 2, 3, 40, 50, 60, 5, 8})});
    SistemaCorrenteDati s;
    s.dimensione = 6;
    s.colonne = 1;
    s.numeri = {1, 2, 3, 4, 5, 6};

    // A range reaching past the archive keeps to the records there; newest first.
    const auto tutto = StoricoArchivio(cartella.Percorso(), s, {9, 0});
    ASSERT_EQ(tutto.esito, EsitoArchivio::Ok);
    const auto& r = tutto.risultato;
    ASSERT_EQ(r.estrazioni.size(), 3u);
    EXPECT_EQ(r.estrazioni[0].record, 3);
    EXPECT_EQ(r.estrazioni[2].record, 1);
    EXPECT_EQ(r.estrazioni[0].conteggi, (ConteggiVincite{.tre = 1}));
    EXPECT_EQ(r.estrazioni[1].conteggi, (ConteggiVincite{.quattro = 1}));
    EXPECT_EQ(r.estrazioni[2].conteggi, (ConteggiVincite{.sei = 1}));
    EXPECT_EQ(r.totali, (ConteggiVincite{.tre = 1, .quattro = 1, .sei = 1}));

    // Oldest first when AL is above DAL.
    const auto avanti = StoricoArchivio(cartella.Percorso(), s, {1, 2}).risultato;
    ASSERT_EQ(avanti.estrazioni.size(), 2u);
    EXPECT_EQ(avanti.estrazioni[1].record, 2);
    EXPECT_EQ(avanti.estrazioni[1].conteggi, (ConteggiVincite{.quattro = 1}));

    std::filesystem::remove_all(cartella.Percorso() / "dati");
    const auto mancante = StoricoArchivio(cartella.Percorso(), s, {3, 1});
    EXPECT_EQ(mancante.esito, EsitoArchivio::CartellaMancante);
    EXPECT_TRUE(mancante.risultato.estrazioni.empty());
}

TEST(StoricoSistema, RapportoECopia) {
    SistemaCorrenteDati s;
    s.dimensione = 6;
    s.colonne = 2;
    s.numeri = {10, 20, 30, 40, 50, 60, 1, 2, 3, 10, 20, 30};
    const std::vector<Estrazione> estrazioni = {E("12DIC2026", {50, 40, 30, 20, 10, 77, 60, 8}),
                                                E("10DIC2026", {1, 2, 4, 5, 6, 7, 8, 9})};
    RisultatoStorico r = StoricoSistema(s, estrazioni, 4257, -1);
    r.prezzoCentesimi = 250;

    const auto righe = RigheStorico(r);
    const std::vector<std::string> attese = {
        "STORICO DEL SISTEMA",
        "",
        "Numeri per bolletta  : 6",
        "Quantita' bollette   : 2",
        "Estrazioni esaminate : 2  (dal 12DIC2026 al 10DIC2026)",
        "Estrazioni vincenti  : 1",
        "",
        "TOTALI            Tre  Quattro   Cinque Cinque+1      Sei",
        "                    1        0        0        1        0",
        "DUE PUNTI           1  (nelle 2 estrazioni dal luglio 2009: prima il 2 non era pagato)",
        "",
        "SPESA       : 2 colonne x 2,50 \u20AC x 2 estrazioni = 10,00 \u20AC",
        "VINCITE     : 1 da 3, 0 da 4, 0 da 5, 1 da 5+1, 0 da 6, 1 da 2",
        "              I premi cambiano da un concorso all'altro e il programma non li conosce:",
        "              il valore delle vincite non e' calcolato.",
        "",
        "VINCITE DI CINQUE O PIU'",
        "  12DIC2026  10 20 30 40 50 77 J60   000001    10 20 30 40 50 60 Jolly ",
        "",
        "ESTRAZIONI CON VINCITE",
        "  N.    DATA       ESTRAZIONE                  Tre  Quattro   Cinque Cinque+1      Sei",
        "  4257  12DIC2026  10 20 30 40 50 77 J60        1        0        0        1        0",
    };
    EXPECT_EQ(righe, attese);
    EXPECT_EQ(StampaStorico(r).Righe(), attese);

    EXPECT_EQ(TestoCopiaStorico(r),
              "N.\tDATA\tNUMERI\tJOLLY\tTRE\tQUATTRO\tCINQUE\tCINQUE+1\tSEI\r\n"
              "4257\t12DIC2026\t10 20 30 40 50 77\t60\t1\t0\t0\t1\t0\r\n"
              "4256\t10DIC2026\t01 02 04 05 06 07\t08\t0\t0\t0\t0\t0\r\n");

    // Draws but no win: both lists say "nessuna" instead of a heading over nothing.
    const auto senza = RigheStorico(StoricoSistema(s, {estrazioni[1]}));
    ASSERT_GE(senza.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(senza.end() - 4, senza.end()),
              (std::vector<std::string>{"  nessuna", "", "ESTRAZIONI CON VINCITE", "  nessuna"}));

    // No draw at all: the report says so and stops.
    EXPECT_EQ(RigheStorico(StoricoSistema(s, {})).back(), "Estrazioni esaminate : 0");
}

// Big wins beyond the first kMaggioriTenute are counted, not kept: a system of columns of ninety
// numbers wins six with every column on every draw.
TEST(StoricoSistema, VinciteMaggioriLimitateEContate) {
    SistemaCorrenteDati s;
    s.dimensione = 90;
    s.colonne = 2500;
    for (long c = 0; c < s.colonne; ++c)
        for (int n = 1; n <= 90; ++n) s.numeri.push_back(n);
    const std::vector<Estrazione> estrazioni = {E("12DIC2026", {50, 40, 30, 20, 10, 77, 60, 8}),
                                                E("10DIC2026", {1, 2, 4, 5, 6, 7, 8, 9}),
                                                E("08DIC2026", {11, 12, 14, 15, 16, 17, 18, 19})};
    const RisultatoStorico r = StoricoSistema(s, estrazioni);
    EXPECT_EQ(r.totali.Valori().back(), 7500);
    EXPECT_EQ(r.maggioriTotali, 7500);
    ASSERT_EQ(r.maggiori.size(), kMaggioriTenute);
    EXPECT_EQ(r.maggiori.front().indice, 0u);
    EXPECT_EQ(r.maggiori.front().colonna.colonna, 1);
    EXPECT_EQ(r.maggiori.back().colonna.colonna, static_cast<long>(kMaggioriTenute));
    const auto righe = RigheStorico(r);
    EXPECT_NE(std::find(righe.begin(), righe.end(), "  ... E ALTRE 6500 (MOSTRATE LE PRIME 1000 DI 7500)"), righe.end());
}
