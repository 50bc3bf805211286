#include <gtest/gtest.h>

#include <functional>

#include "archivio_prova.h"
#include "search/ricerca.h"

using namespace numerello;
using prova::CartellaProva;
using prova::E;

namespace {

// A draw that holds none of the numbers the tests choose (they stay below 40 or are 60+).
Estrazione Vuota(const std::string& data = "01GEN2000") { return E(data, {41, 42, 43, 44, 45, 46, 47, 48}); }

struct Banco {
    CartellaProva cartella;
    StatoProgramma stato{cartella.Percorso()};

    // Draws oldest first; the window runs forwards from record 1, so scan index i is record i + 1.
    explicit Banco(const std::vector<Estrazione>& estrazioni) { cartella.ScriviArchivio(estrazioni); }

    const RisultatoRicerca& Cerca(std::vector<int> numeri, int sorte, long dal = 0, long al = 0) {
        CriteriRicerca c;
        c.finestra = {dal ? dal : 1, al ? al : LunghezzaArchivio()};
        c.numeri = std::move(numeri);
        c.sorte = sorte;
        return Ricerca(c, stato);
    }
    const RisultatoRicerca& Cerca(CriteriRicerca c) {
        c.finestra = {1, LunghezzaArchivio()};  // the whole archive, oldest first
        return Ricerca(c, stato);
    }
    long LunghezzaArchivio() const { return static_cast<long>(cartella.LeggiByte().size() / 25); }
};

std::vector<Estrazione> Vuote(int n) { return std::vector<Estrazione>(n, Vuota()); }

}  // namespace

TEST(Ricerca, SenzaNumeriOSenzaVinciteTuttoAZero) {
    Banco b(Vuote(5));
    for (const auto& numeri : {std::vector<int>{}, std::vector<int>{1, 2, 3}}) {
        const RisultatoRicerca& r = b.Cerca(numeri, 1);
        EXPECT_EQ(r.frequenza, 0);
        EXPECT_EQ(r.ritardo, 0);
        EXPECT_EQ(r.ritardoMassimo, 0);
        EXPECT_EQ(r.vincite, 0);
        EXPECT_TRUE(r.righe.empty());
        EXPECT_TRUE(r.tutteLeRuote);
        EXPECT_EQ(r.sorte, 1);
        EXPECT_EQ(r.numeriScelti, numeri);
    }
}

TEST(Ricerca, AmboConTreNumeriInUnaEstrazioneVale3) {
    Banco b({Vuota(), E("02GEN2000", {40, 23, 1, 5, 70, 80, 9, 10}), Vuota()});
    const RisultatoRicerca& r = b.Cerca({5, 23, 40}, 2, 1, 3);
    EXPECT_EQ(r.vincite, 1);
    EXPECT_EQ(r.frequenza, 3);
    EXPECT_EQ(r.ritardo, 1);
    EXPECT_EQ(r.ritardoMassimo, 1);
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_EQ(r.righe[0], "02GEN2000  5  23  40  ( 1) ");
    EXPECT_EQ(b.stato.TotaleEstrazioni, 3);
}

TEST(Ricerca, RitardiEFrequenzaAllIndietroELUltimaEstrazioneEsaminata) {
    // Twelve draws scanned backwards from the newest: 7 comes out at scan indexes 3, 4 and 10.
    std::vector<Estrazione> v = Vuote(12);
    for (long i : {3, 4, 10}) v[11 - i] = E("0" + std::to_string(i % 10) + "MAR2001", {50, 7, 60, 61, 62, 63, 1, 2});
    v[0] = E("09DIC2001", {30, 20, 10, 44, 33, 22, 11, 55});  // scan index 11, the last examined
    Banco b(v);
    const RisultatoRicerca& r = b.Cerca({7}, 1, 12, 1);
    EXPECT_EQ(r.frequenza, 3);
    EXPECT_EQ(r.ritardo, 3);
    EXPECT_EQ(r.ritardoMassimo, 6);
    EXPECT_EQ(r.vincite, 3);
    EXPECT_EQ(r.righe, (std::vector<std::string>{"03MAR2001  7  ( 3) ", "04MAR2001  7  ( 4) ", "00MAR2001  7  ( 10) "}));
    EXPECT_EQ(b.stato.EstrazioneCorrente.data, "00MAR2001");  // the last win
    EXPECT_EQ(b.stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 10, 20, 22, 30, 33, 44, 11, 55}));
    EXPECT_EQ(&r, &b.stato.UltimaRicerca);
}

TEST(Ricerca, IlFiltroMesiSaltaMaContaLIndice) {
    Banco b({Vuota("01GEN2000"), E("08FEB2000", {7, 1, 2, 3, 4, 5, 6, 8}), E("15GEN2000", {7, 1, 2, 3, 4, 9, 6, 8}),
             E("22gen2000", {7, 1, 2, 3, 4, 5, 6, 8}), E("29FEB2000", {7, 1, 2, 3, 4, 5, 6, 8})});
    CriteriRicerca c;
    c.numeri = {7};
    c.mesi.fill(false);
    c.mesi[0] = true;  // GEN only, compared exactly: "gen" is another month
    const RisultatoRicerca& r = b.Cerca(c);
    EXPECT_EQ(r.vincite, 1);
    EXPECT_EQ(r.ritardo, 2);
    EXPECT_EQ(r.righe[0], "15GEN2000  7  ( 2) ");
    // Two draws examined, one of them before the win: what chance is measured against.
    EXPECT_EQ(r.esaminate, 2);
    EXPECT_EQ(r.senzaVinciteIniziali, 1);
    // The last draw examined is the one at index 2: the two after it were skipped.
    EXPECT_EQ(b.stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 1, 2, 3, 4, 7, 9, 6, 8}));

    c.mesi.fill(false);  // no month ticked: nothing is skipped
    EXPECT_EQ(b.Cerca(c).vincite, 4);
}

TEST(Ricerca, UnaSolaEstrazioneQuandoDalUgualeAl) {
    Banco b({E("01GEN2000", {7, 1, 2, 3, 4, 5, 6, 8}), Vuota(), E("03GEN2000", {7, 1, 2, 3, 4, 5, 6, 8})});
    EXPECT_EQ(b.Cerca({7}, 1, 2, 2).vincite, 0);
    const RisultatoRicerca& r = b.Cerca({7}, 1, 3, 3);
    EXPECT_EQ(r.vincite, 1);
    EXPECT_EQ(r.righe[0], "03GEN2000  7  ( 0) ");
}

TEST(Ricerca, PosizioniJollyStarEPunteggiOltreSei) {
    Banco b({E("01GEN2000", {1, 2, 3, 4, 5, 6, 60, 3})});
    struct Caso {
        std::vector<int> numeri;
        bool jolly, star;
        int sorte;
        long vincite;
        long long frequenza;
        std::string riga;
    };
    const Caso casi[] = {
        {{60}, false, false, 1, 0, 0, ""},
        {{60}, true, false, 1, 1, 1, "01GEN2000  60  ( 0) "},
        // A number counts once in a draw: a SuperStar equal to one of the six adds nothing.
        {{3}, false, true, 1, 1, 1, "01GEN2000  3  ( 0) "},
        // Seven hits add C(h, s) like the others.
        {{1, 2, 3, 4, 5, 6, 60}, true, false, 6, 1, 7, "01GEN2000  1  2  3  4  5  6  60  ( 0) "},
        {{1, 2, 3, 4, 5, 6, 60}, true, true, 2, 1, 21, "01GEN2000  1  2  3  4  5  6  60  ( 0) "},
    };
    for (const Caso& k : casi) {
        CriteriRicerca c;
        c.numeri = k.numeri;
        c.posizioni[7] = k.jolly;
        c.posizioni[8] = k.star;
        c.sorte = k.sorte;
        const RisultatoRicerca& r = b.Cerca(c);
        EXPECT_EQ(r.vincite, k.vincite) << k.riga;
        EXPECT_EQ(r.frequenza, k.frequenza) << k.riga;
        if (k.vincite) {
            EXPECT_EQ(r.righe.at(0), k.riga);
        }
    }
    // Switching a position off hides its number.
    CriteriRicerca c;
    c.numeri = {1};
    c.posizioni[1] = false;
    EXPECT_EQ(b.Cerca(c).vincite, 0);
}

TEST(Ricerca, UnNumeroContaUnaVoltaPerEstrazione) {
    // A damaged record holding 12 three times among the six.
    Banco b({E("01GEN2000", {12, 12, 12, 4, 5, 6, 7, 8})});
    const RisultatoRicerca& r = b.Cerca({12}, 1);
    EXPECT_EQ(r.vincite, 1);
    EXPECT_EQ(r.frequenza, 1);
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_EQ(r.righe[0], "01GEN2000  12  ( 0) ");
    // An ambo still needs two different numbers.
    EXPECT_EQ(b.Cerca({12, 40}, 2).vincite, 0);
}

TEST(Ricerca, LeBarreOltreLaFineNonContanoRecordVuoti) {
    // Bars set for 100 draws over an archive of 50: the scan starts at the newest draw that exists.
    Banco b(Vuote(50));
    b.cartella.ScriviArchivio([] {
        auto v = Vuote(50);
        v[49] = E("28AGO2026", {7, 1, 2, 3, 4, 5, 6, 8});
        v[9] = E("01GEN2000", {7, 1, 2, 3, 4, 5, 6, 8});
        return v;
    }());
    const RisultatoRicerca& r = b.Cerca({7}, 1, 100, 1);
    EXPECT_EQ(r.vincite, 2);
    EXPECT_EQ(r.ritardo, 0);
    EXPECT_EQ(r.ritardoMassimo, 40);
    EXPECT_EQ(r.righe.at(0), "28AGO2026  7  ( 0) ");
    EXPECT_EQ(r.righe.at(1), "01GEN2000  7  ( 40) ");
    // The same going forwards past the end.
    EXPECT_EQ(b.Cerca({7}, 1, 5, 100).righe.at(1), "28AGO2026  7  ( 45) ");
}

TEST(Ricerca, SenzaArchivioNonCambiaNulla) {
    Banco b({E("01GEN2000", {7, 1, 2, 3, 4, 5, 6, 8})});
    b.Cerca({7}, 1);
    const RisultatoRicerca prima = b.stato.UltimaRicerca;
    const EstrazioneCorrenteSlot corrente = b.stato.EstrazioneCorrente;
    const long totale = b.stato.TotaleEstrazioni;
    struct Caso {
        const char* nome;
        std::function<void()> guasta;
        EsitoArchivio esito;
    };
    const auto dati = b.cartella.Percorso() / "dati";
    const Caso casi[] = {
        {"archivio illeggibile", [&] {
             std::filesystem::remove(b.cartella.FileArchivio());
             std::filesystem::create_directory(b.cartella.FileArchivio());
         },
         EsitoArchivio::NonApribile},
        {"cartella dati mancante", [&] { std::filesystem::remove_all(dati); }, EsitoArchivio::CartellaMancante},
    };
    for (const Caso& c : casi) {
        c.guasta();
        CriteriRicerca criteri;
        criteri.numeri = {1, 2};
        criteri.finestra = {1, 1};
        EXPECT_EQ(CercaNellArchivio(criteri, b.stato), c.esito) << c.nome;
        EXPECT_EQ(b.stato.UltimaRicerca.righe, prima.righe) << c.nome;
        EXPECT_EQ(b.stato.UltimaRicerca.numeriScelti, prima.numeriScelti) << c.nome;
        EXPECT_EQ(b.stato.EstrazioneCorrente.Numeri(), corrente.Numeri()) << c.nome;
        EXPECT_EQ(b.stato.EstrazioneCorrente.data, corrente.data) << c.nome;
        EXPECT_EQ(b.stato.TotaleEstrazioni, totale) << c.nome;
    }
}

TEST(Ricerca, OgniVincitaEElencata) {
    CartellaProva cartella;
    cartella.ScriviArchivio(prova::EstrazioniSintetiche(6000));
    StatoProgramma stato(cartella.Percorso());
    CriteriRicerca c;
    c.finestra = {6000, 1};
    for (int n = 1; n <= 90; ++n) c.numeri.push_back(n);
    const RisultatoRicerca& r = Ricerca(c, stato);
    EXPECT_EQ(r.vincite, 6000);
    EXPECT_EQ(r.righe.size(), 6000u);
    EXPECT_EQ(r.frequenza, 6000 * 6);
    EXPECT_EQ(r.ritardoMassimo, 1);
    EXPECT_EQ(stato.TotaleEstrazioni, 6000);
}

TEST(RigheRicerca, TestiAlCarattere) {
    const std::string riga = RigaRicerca("03DIC1997", {5, 23}, 12);
    EXPECT_EQ(riga, "03DIC1997  5  23  ( 12) ");
    EXPECT_EQ(RigaLista(12, riga), " 12 03DIC1997  5  23  ( 12) ");
    EXPECT_EQ(RigaLista(5, riga), " 5 03DIC1997  5  23  ( 12) ");
}

TEST(RigheRicerca, CopiaTagliataSuiCampiVeri) {
    const std::string riga = RigaRicerca("03DIC1997", {5, 23}, 40);
    const std::string due = RigaLista(12, riga);
    // Two-digit ordinals give exactly characters 1-3, 5-13 and 15 to the end of the line.
    const std::string atteso12 = due.substr(0, 3) + "\t" + due.substr(4, 9) + "\t" + due.substr(14) + "\r";
    EXPECT_EQ(atteso12, " 12\t03DIC1997\t 5  23  ( 40) \r");
    EXPECT_EQ(TestoCopiaRicerca({RigaLista(5, riga), due, RigaLista(123, riga)}),
              " 5\t03DIC1997\t 5  23  ( 40) \r" + atteso12 + " 123\t03DIC1997\t 5  23  ( 40) \r\r");
    // A date with a character beyond ASCII still counts as nine characters.
    EXPECT_EQ(TestoCopiaRicerca({RigaLista(1, RigaRicerca("01GIÙ2009", {7}, 0))}), " 1\t01GIÙ2009\t 7  ( 0) \r\r");
    EXPECT_EQ(TestoCopiaRicerca({}), "\r");
}
