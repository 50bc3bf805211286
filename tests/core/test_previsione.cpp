#include <gtest/gtest.h>

#include <fstream>

#include "archivio_prova.h"
#include "forecast/elenco_sistemi.h"
#include "forecast/previsione.h"

using namespace numerello;
using prova::CartellaProva;
using prova::E;

namespace {

// An archive whose draws are given newest last; Calcola opens it and runs the forecast from D.
struct Banco {
    CartellaProva cartella;
    explicit Banco(const std::vector<Estrazione>& estrazioni) { cartella.ScriviArchivio(estrazioni); }
    Previsione Calcola(long d, int n) const {
        ArchivioEstrazioni a(cartella.Percorso());
        EXPECT_EQ(a.Apri(), EsitoArchivio::Ok);
        return CalcolaPrevisione(a, d, n);
    }
};

Estrazione Riempitivo() { return E("01GEN2000", {1, 2, 3, 4, 5, 6, 7, 8}); }

}  // namespace

TEST(Previsione, RaccoltaAllIndietroDaDMenoUno) {
    // Record 1 is older, records 2 and 3 are D - 2 and D - 1, record 4 is D.
    Banco b({E("01GEN2000", {70, 71, 72, 73, 74, 75, 76, 77}), E("02GEN2000", {90, 60, 22, 50, 1, 3, 80, 81}),
             E("03GEN2000", {88, 3, 71, 17, 60, 45, 82, 83}), E("04GEN2000", {10, 11, 12, 13, 14, 15, 16, 18})});
    const Previsione sei = b.Calcola(4, 6);
    EXPECT_EQ(sei.numeri, (std::vector<int>{3, 17, 45, 60, 71, 88}));
    EXPECT_TRUE(sei.Completa());
    // Taken 3, 17, 45, 60, 71, 88 then 1, 22 of D - 2 in ascending order: 50 and 90 are not reached.
    const Previsione otto = b.Calcola(4, 8);
    EXPECT_EQ(otto.numeri, (std::vector<int>{1, 3, 17, 22, 45, 60, 71, 88}));
    EXPECT_EQ(otto.numeriInGioco[22], 1);
    EXPECT_EQ(otto.numeriInGioco[50], 0);
    EXPECT_EQ(otto.numeriInGioco[10], 0);  // D itself takes no part
    EXPECT_TRUE(b.Calcola(4, 0).numeri.empty());

    // More than the records before D hold: the collection stops at record 1 with what it found.
    const Previsione troppi = b.Calcola(4, 30);
    EXPECT_FALSE(troppi.Completa());
    EXPECT_EQ(troppi.numeri.size(), 15u);  // 6 + 4 + 5 new numbers in records 3, 2, 1
    EXPECT_EQ(MessaggioPrevisioneIncompleta(troppi, "04GEN2000"),
              "PRIMA DELL'ESTRAZIONE DEL 04GEN2000 L'ARCHIVIO HA SOLO 15 NUMERI DIVERSI:\n"
              "LA PREVISIONE NE CONTIENE 15 INVECE DI 30.");
}

TEST(Previsione, TestoDellaPrevisione) {
    EXPECT_EQ(TestoPrevisione({5, 12}), "    " + std::string(" 5") + "  " + " 12");
    EXPECT_EQ(TestoPrevisione({}), "");
}

TEST(Previsione, VerificaSulleQuarantaEstrazioniSeguenti) {
    // Record i + 1 is v[i]; D is record 11.
    std::vector<Estrazione> v(52, E("01GEN2000", {81, 82, 83, 84, 85, 86, 87, 89}));
    v[9] = E("10GEN2000", {40, 3, 25, 88, 17, 33, 1, 2});   // D - 1: forecast 3 17 25 33 40 88
    v[13] = E("13MAR2000", {88, 50, 3, 17, 9, 40, 25, 33});  // D + 3: four hits (Jolly and SuperStar do not count)
    v[14] = E("14MAR2000", {3, 17, 50, 51, 52, 53, 25, 33}); // two hits: no line
    v[50] = E("31DIC2000", {3, 17, 25, 60, 61, 62, 1, 1});   // D + 40: the last draw checked
    v[51] = E("02GEN2001", {3, 17, 25, 33, 40, 88, 1, 1});   // D + 41: too late
    Banco b(v);
    const Previsione p = b.Calcola(11, 6);
    ASSERT_EQ(p.numeri, (std::vector<int>{3, 17, 25, 33, 40, 88}));
    ASSERT_EQ(p.uscite.size(), 2u);
    // The dates stand in one column whether the distance has one digit or two, under the heading's DATA.
    EXPECT_EQ(p.uscite[0], "    3 13MAR2000   3 17 40 88");
    EXPECT_EQ(p.uscite[1], "   40 31DIC2000   3 17 25");
    EXPECT_EQ(std::string(kIntestazioneUscite).find("DATA"), p.uscite[1].find("31DIC"));
    EXPECT_EQ(std::string(kIntestazioneUscite).find("USCITI"), p.uscite[1].find(" 3 17"));
    EXPECT_EQ(p.ultimaVerificata.numeri, (NumeriEstrazione{0, 3, 17, 25, 60, 61, 62, 1, 1}));
    // Beside it, chance: six numbers give 3 or more hits in a draw with probability
    // 130,565/41,507,642 (counted apart from the binomials), 0,126 over 40 draws.
    EXPECT_EQ(p.verificate, 40);
    EXPECT_EQ(RigheUsciteAttese(p), (std::vector<std::string>{"QUI: 2 ESTRAZIONI CON 3 O PIU' USCITI SU 40",
                                                              "PER CASO: 6 NUMERI PRESI A CASO NE DAREBBERO IN MEDIA 0,13"}));
    EXPECT_EQ(UsciteAttesePerCaso(6, 40), Frazione(2611300, 20753821));
    EXPECT_EQ(UsciteAttesePerCaso(25, 40), Frazione(173875400, 20753821));  // 8,38
    EXPECT_EQ(UsciteAttesePerCaso(90, 40), Frazione(40, 1));
    EXPECT_TRUE(UsciteAttesePerCaso(2, 40).Zero());

    // Eleven draws after D = 41: the average is over those.
    const Previsione tardi = b.Calcola(41, 25);
    EXPECT_EQ(tardi.verificate, 11);
    // From the newest draw there is nothing to check: every record read is blank.
    const Previsione ultima = b.Calcola(52, 25);
    EXPECT_TRUE(ultima.uscite.empty());
    EXPECT_EQ(ultima.ultimaVerificata.numeri, NumeriEstrazione{});
    EXPECT_EQ(ultima.verificate, 0);
    EXPECT_EQ(RigheUsciteAttese(ultima), std::vector<std::string>{"NESSUNA ESTRAZIONE DOPO QUELLA SCELTA DA CONTROLLARE"});
}

TEST(Previsione, QuantitaDaLeggere) {
    struct Caso {
        const char* testo;
        std::optional<int> n;
    };
    for (const Caso& c : {Caso{"25", 25}, Caso{" 90", 90}, Caso{"0", 0}, Caso{"", 0}, Caso{"abc", 0}, Caso{"7 numeri", 7},
                          Caso{"91", std::nullopt}, Caso{"-1", std::nullopt}, Caso{"7.5", std::nullopt},
                          Caso{"7,5", std::nullopt}, Caso{"12.0", 12}, Caso{"999999999999", std::nullopt}}) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(LeggiNumeriPrevisione(c.testo), c.n);
    }
}

TEST(Previsione, NumeriInRigheEColonne) {
    EXPECT_EQ(TestoPrevisioneInRighe({3, 17, 45, 60, 71}, 2), "   3  17\n  45  60\n  71");
    EXPECT_EQ(TestoPrevisioneInRighe({}, 9), "");
    EXPECT_EQ(NessunSistemaPrevisione(25), "NESSUN SISTEMA DI 25 NUMERI IN LIBRERIA");
}

TEST(Previsione, StampaNoveNumeriPerRiga) {
    std::array<int, 91> flag{};
    for (int n : {1, 5, 9, 10, 12, 20, 23, 30, 34, 40, 41, 45, 50, 60, 66, 70, 77, 80, 88, 90}) flag[n] = 1;
    const std::string t(38, '_');
    const std::vector<std::string> attese = {
        "\x1bM", "", "  STAMPA PREVISIONE SISTEMA ENALOTTO", t, " PREVISIONE DEL 03GEN2026: I NUMERI USCITI PRIMA DI QUESTA ESTRAZIONE", " TOTALE NUMERI 20", t,
        "NUMERI IN GIOCO :", "  1   5   9  10  12  20  23  30  34 ", " 40  41  45  50  60  66  70  77  80 ",
        " 88  90 ", t, " USCITE :", "DIST. DATA       USCITI", "    3 13MAR2000   3 17 40 88", "   12 20MAR2000  17 40 88", t};
    EXPECT_EQ(StampaPrevisione(flag, "DAL: 03GEN2026", "20", {"    3 13MAR2000   3 17 40 88", "   12 20MAR2000  17 40 88"}).Righe(),
              attese);
    // Nine numbers exactly: the line ends after the ninth and an empty line closes the list.
    std::array<int, 91> nove{};
    for (int n = 1; n <= 9; ++n) nove[n] = 1;
    const auto righe = StampaPrevisione(nove, "DAL: x", "9", {}).Righe();
    EXPECT_EQ(righe[8], "  1   2   3   4   5   6   7   8   9 ");
    EXPECT_EQ(righe[9], "");
    EXPECT_EQ(righe[10], t);
}

TEST(Previsione, RegistrataEConsegnataAiSistemi) {
    Banco b({E("01GEN2000", {3, 17, 45, 60, 71, 88, 1, 2}), Riempitivo(), E("03GEN2000", {1, 3, 17, 50, 60, 71, 2, 2})});
    StatoProgramma stato(b.cartella.Percorso());
    EXPECT_FALSE(ConsegnaAiSistemi(stato));  // no forecast yet
    stato.UltimaRicerca.vincite = 7;
    stato.UltimaRicerca.ritardoMassimo = 9;
    stato.UltimaRiduzioneScelta = 3;
    stato.NumeriSistema[9] = 44;
    const Previsione p = b.Calcola(2, 90);  // asks for 90, record 1 holds 6
    RegistraPrevisione(stato, 2, p);
    EXPECT_EQ(stato.InizioPrevisione, 2);
    EXPECT_EQ(stato.ListaPrevisione, (std::vector<int>{0, 3, 17, 45, 60, 71, 88}));
    EXPECT_EQ(stato.NumeriInGioco[45], 1);
    EXPECT_EQ(stato.UltimaRicerca.vincite, 0);
    EXPECT_EQ(stato.UltimaRiduzioneScelta, 0);
    EXPECT_EQ(stato.UltimaRicerca.ritardoMassimo, 0);
    EXPECT_EQ(stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 0, 0, 0, 0, 0, 0, 0, 0}));  // D + 40 is blank

    stato.TestoCondiviso = "10N03006.SIS";
    ASSERT_TRUE(ConsegnaAiSistemi(stato));
    // Exactly the numbers of the forecast, not the 90 asked for.
    EXPECT_EQ(stato.ConsegnaSistemi.quantita, " 6");
    // The numbers label names no library file.
    EXPECT_EQ(stato.ConsegnaSistemi.etichetta, " 6 NUMERI    :   03   17   45   60   71   88   ");
    EXPECT_EQ(std::vector<int>(stato.NumeriSistema.begin() + 1, stato.NumeriSistema.begin() + 7),
              (std::vector<int>{3, 17, 45, 60, 71, 88}));
    EXPECT_EQ(stato.NumeriSistema[9], 44);
}

TEST(ElencoSistemi, SistemiPerLaQuantita) {
    CartellaProva c;
    EXPECT_EQ(SistemiPerQuantita(c.Percorso(), 25).esito, EsitoLibreria::IndiceMancante);
    std::ofstream(c.Percorso() / "sistena" / "SISTEMI.TXT", std::ios::binary)
        << "\"\"\r\n\"25N01506.SIS\"\r\n\"10N03006.SIS\"\r\n\"25N03006.SIS\"\r\n\"25N00799.SIS\"\r\n\"STOP\"\r\n"
           "\"25N00106.SIS\"\r\n";
    const ElencoSistemi e = SistemiPerQuantita(c.Percorso(), 25);
    EXPECT_EQ(e.esito, EsitoLibreria::Ok);
    ASSERT_EQ(e.sistemi.size(), 3u);  // nothing after STOP
    EXPECT_EQ(e.sistemi[0].nome, "25N01506.SIS");
    EXPECT_EQ(e.sistemi[0].didascalia, "25 NUMERI  15 SESTINE");
    EXPECT_EQ(e.sistemi[1].didascalia, "25 NUMERI  30 SESTINE");
    EXPECT_EQ(e.sistemi[2].didascalia, "25 NUMERI  7 ");  // no word for size 99
    EXPECT_EQ(SistemiPerQuantita(c.Percorso(), 10).sistemi.size(), 1u);
    EXPECT_TRUE(SistemiPerQuantita(c.Percorso(), 12).sistemi.empty());
}
