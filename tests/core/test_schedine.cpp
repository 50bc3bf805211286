/*
 * Tests how number slips are drawn and printed and how the seven layout texts are stored. A
 * number's cell sits on a panel of 7 rows by 14 cells, and its mark rectangle is derived from the
 * layout; around that sit the one-page test sheet, the slip documents, the splitting of a system
 * into columns and into slips of five columns, the print loop with its questions and printer
 * results, and the quoted valori.tab file. The helpers in the anonymous namespace work out the
 * expected rectangles on their own, so each geometry check compares two separate derivations. The
 * print tests use scripted dialogs and a recording printer, whose answers and results are used up
 * in order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "archivio_prova.h"
#include "common/dialoghi_scriptati.h"
#include "slips/schedina.h"
#include "slips/valori_tab.h"

using namespace numerello;
using prova::CartellaProva;
using prova::LeggiFile;

namespace {

// Attesa reads these as x0 1000, y0 2000, dx 250, dy 260, w 120, h 90, and the expected marks in
// the tests below only fit those values.
const LayoutSchedina kLayout{1000, 2000, 250, 260, 120, 90};

// Flattens every page's rectangles into marks in page and element order and skips other element
// kinds, so comparing the lists also checks the order of the marks.
std::vector<Marca> Marche(const DocumentoStampa& d) {
    std::vector<Marca> m;
    for (const auto& p : d.Pagine())
        for (const auto& e : p.elementi)
            if (e.tipo == ElementoStampa::Tipo::Rettangolo) m.push_back({e.x, e.y, e.x2, e.y2});
    return m;
}

// Where number n sits on a panel, counted the way the slip is printed: rows of 14 cells read left
// to right and top to bottom, the first eight cells standing for no number. Row 0..6, cell 0..13.
std::pair<int, int> PostoSulPannello(int n) {
    // cella counts all 98 cells and number n is cell n + 7. So n = 1 is cell 8 (row 0, cell 8), n
    // = 7 is cell 14 (row 1, cell 0) and n = 90 is cell 97 (row 6, cell 13); anything past cell 97
    // gives {-1, -1}.
    int cella = 0;
    for (int riga = 0; riga < 7; ++riga)
        for (int k = 0; k < 14; ++k, ++cella)
            if (cella - 7 == n) return {riga, k};
    return {-1, -1};
}

// The mark a number should get, from the layout's own numbers: panels of seven rows one under the
// other, a mark of w x h at the top-left corner of its cell.
Marca Attesa(const LayoutSchedina& l, int pannello, int n) {
    const auto [riga, cella] = PostoSulPannello(n);
    // Panel rows run on as one column, so panel 2 starts at row 7. Panel 2, number 90 (row 6, cell
    // 13) gives x = 1000 + 13*250 = 4250 and y = 2000 + 13*260 = 5380.
    const int x = l.x0 + cella * l.dx, y = l.y0 + ((pannello - 1) * 7 + riga) * l.dy;
    return {x, y, x + l.w, y + l.h};
}

// The marks of (panel, number) pairs, in the order given.
std::vector<Marca> Attese(const std::vector<std::pair<int, int>>& segnati, const LayoutSchedina& l = kLayout) {
    std::vector<Marca> m;
    for (const auto& [pannello, n] : segnati) m.push_back(Attesa(l, pannello, n));
    return m;
}

// A system of c columns; column i holds i, i+1, ... i+k-1.
ColonneSistema Sistema(int c, int k = 6) {
    ColonneSistema s;
    for (int i = 1; i <= c; ++i) {
        std::vector<int> col;
        // Sistema(3) gives {1..6}, {2..7}, {3..8}; neighbouring columns overlap, but each one is
        // drawn on its own panel.
        for (int j = 0; j < k; ++j) col.push_back(i + j);
        s.push_back(col);
    }
    return s;
}

}  // namespace

TEST(GeometriaSchedina, MarcheAlPostoDelNumero) {
    struct Caso {
        int pannello, numero;
        Marca attesa;
    };
    for (const Caso& c : {Caso{1, 1, {3000, 2000, 3120, 2090}}, Caso{1, 7, {1000, 2260, 1120, 2350}},
                          Caso{2, 90, {4250, 5380, 4370, 5470}}, Caso{5, 6, {4250, 2000 + 28 * 260, 4370, 2000 + 28 * 260 + 90}}}) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(MarcaNumero(kLayout, c.pannello, c.numero), c.attesa);
    }
    // Every number has its own cell; the first eight cells and nothing else stand for no number.
    std::set<std::pair<int, int>> celle;
    for (int n = 1; n <= 90; ++n) {
        const CellaPannello c = CellaNumero(n);
        // CellaNumero counts rows from 1 and the helper from 0, hence the - 1.
        EXPECT_EQ(std::make_pair(c.riga - 1, c.cella), PostoSulPannello(n)) << n;
        EXPECT_EQ(NumeroCella(c.riga, c.cella), n);
        celle.insert({c.riga, c.cella});
    }
    // Ninety distinct cells for ninety numbers means no two numbers share a cell.
    EXPECT_EQ(celle.size(), 90u);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(NumeroCella(1, k), 0);
}

TEST(GeometriaSchedina, LayoutLettoDalleCaselle) {
    // Index 0 feeds y0 and index 1 feeds x0; the leading blank and trailing unit in " 2000 mm" are
    // tolerated.
    TestiValori t = {" 2000 mm", "1000", "xyz", "250", "120", "260", "90"};
    const LayoutSchedina l = LeggiLayout(t);
    EXPECT_EQ(l.x0, 1000);
    EXPECT_EQ(l.y0, 2000);
    EXPECT_EQ(l.dx, 250);
    EXPECT_EQ(l.h, 90);
    // An unreadable width becomes 0, and a spacing too big for the field is capped at 10,000,000.
    t[kInterlineaY] = "99999999999999999999";
    t[kDimensioneX] = "abc";
    const LayoutSchedina assurdo = LeggiLayout(t);
    EXPECT_EQ(assurdo.w, 0);
    EXPECT_EQ(assurdo.dy, 10'000'000);
    // Panel 5, number 90 is row 4*7 + 6 = 34, so y1 = 2000 + 340,000,000.
    EXPECT_EQ(MarcaNumero(assurdo, 5, 90).y1, 2000 + 34 * 10'000'000);  // no overflow
}

TEST(GeometriaSchedina, FoglioDiProvaSegnaTutteLeCelle) {
    const DocumentoStampa d = FoglioProva(kLayout);
    ASSERT_EQ(d.Pagine().size(), 1u);
    std::vector<std::pair<int, int>> tutte;
    // Panel by panel, then by number within each panel: 450 marks, all on the single page.
    for (int p = 1; p <= 5; ++p)
        for (int n = 1; n <= 90; ++n) tutte.emplace_back(p, n);
    EXPECT_EQ(Marche(d), Attese(tutte));
}

TEST(GeometriaSchedina, UnaSchedinaSegnaSoloINumeriDelleSueColonne) {
    ColonneSchedina c;
    c[0] = {90, 45, 1, 7, 20, 33};
    c[1] = {5, 0, 0, 5, 91, -3};  // 0, a repeat and numbers off the grid mark nothing more
    c[3] = {12, 13, 14, 15};      // a column of four numbers plays four cells
    const DocumentoStampa d = DocumentoSchedina(kLayout, c, 1);
    ASSERT_EQ(d.Pagine().size(), 1u);
    // Marks come out per column in ascending order rather than as listed, so column 1 is given 90
    // first but marks 1 first. Column 2 yields only 5, and the unset columns add nothing.
    const std::vector<std::pair<int, int>> attesi = {{1, 1},  {1, 7},  {1, 20}, {1, 33}, {1, 45}, {1, 90}, {2, 5},
                                                     {4, 12}, {4, 13}, {4, 14}, {4, 15}};
    EXPECT_EQ(Marche(d), Attese(attesi));
    // A slip with nothing to mark still goes through as one empty page.
    const DocumentoStampa vuota = DocumentoSchedina(kLayout, ColonneSchedina{}, 2);
    ASSERT_EQ(vuota.Pagine().size(), 1u);
    EXPECT_TRUE(vuota.Pagine()[0].elementi.empty());
}

TEST(ColonneSchedine, DalSistemaOgniColonnaHaISuoiNumeri) {
    SistemaCorrenteDati s;
    s.colonne = 3;
    s.dimensione = 4;
    s.numeri = {1, 2, 3, 4, 11, 12, 13, 14, 21, 22};  // the last column is short
    // Numbers are cut into runs of dimensione: ten numbers in runs of four leave two for the third
    // column.
    EXPECT_EQ(ColonneDaSistema(s), (ColonneSistema{{1, 2, 3, 4}, {11, 12, 13, 14}, {21, 22}}));
    s.dimensione = 0;  // size not set: six a column
    s.colonne = 5;
    // Five columns are asked for, but ten numbers in runs of six make only two; no empty columns
    // are added.
    EXPECT_EQ(ColonneDaSistema(s), (ColonneSistema{{1, 2, 3, 4, 11, 12}, {13, 14, 21, 22}}));
    s.colonne = 0;
    // Zero columns gives nothing, even though numbers are present.
    EXPECT_TRUE(ColonneDaSistema(s).empty());
}

TEST(ColonneSchedine, IntervalloDelleSchedine) {
    struct Caso {
        long long inizio, fine;
        long disponibili;
        long primo, ultimo, schedine;
    };
    // Slips hold five columns, so 12 columns need 3 slips and 7 need 2. The start is raised to 1
    // and the end lowered to disponibili. A start after the end (6..5) is kept as given and counts
    // 0 slips, as does 1..0 when no columns are available.
    for (const Caso& c : {Caso{1, 12, 12, 1, 12, 3}, Caso{1, 12, 15, 1, 12, 3}, Caso{6, 5, 23, 6, 5, 0},
                          Caso{0, 7, 23, 1, 7, 2}, Caso{-999999999999, 23, 23, 1, 23, 5},
                          Caso{1, 1000000000000, 23, 1, 23, 5}, Caso{1, 10, 0, 1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.inizio) + ".." + std::to_string(c.fine));
        const IntervalloSchedine i = CalcolaIntervallo(c.inizio, c.fine, c.disponibili);
        EXPECT_EQ(i.inizio, c.primo);
        EXPECT_EQ(i.fine, c.ultimo);
        EXPECT_EQ(i.Schedine(), c.schedine);
    }
}

TEST(StampaSchedine, DaUnoADodiciTreSchedine) {
    for (int colonne : {12, 15}) {
        SCOPED_TRACE(colonne);
        DialoghiScriptati d;
        d.risposteSiNo = {true};
        StampanteRegistrata s;
        const ColonneSistema sistema = Sistema(colonne);
        const EsitoSchedine e = StampaSchedine(sistema, kLayout, CalcolaIntervallo(1, 12, colonne),
                                               AvanzamentoSchedina::Continua, d, s);
        EXPECT_EQ(e.inviate, 3);
        EXPECT_FALSE(e.interrotta);
        ASSERT_EQ(s.documenti.size(), 3u);
        EXPECT_EQ(d.domande.size(), 1u);  // "- Continua": only the first slip is asked for
        for (const auto& doc : s.documenti) EXPECT_EQ(doc.Pagine().size(), 1u);
        // Slip s holds columns 5s - 4 .. 5s: column c is c .. c + 5, on panel c - 5(s - 1).
        // Slip 3 holds columns 11 and 12, and 13..15 only when the system has them.
        for (int schedina = 1; schedina <= 3; ++schedina) {
            std::vector<std::pair<int, int>> segnati;
            for (int p = 1; p <= 5; ++p) {
                const int c = 5 * (schedina - 1) + p;
                // Only the system's size cuts a slip short: with 15 columns, slip 3 also marks
                // 13..15 though the range ends at 12.
                if (c > colonne) continue;
                for (int n = c; n < c + 6; ++n) segnati.emplace_back(p, n);
            }
            EXPECT_EQ(Marche(s.documenti[static_cast<size_t>(schedina - 1)]), Attese(segnati)) << "schedina " << schedina;
        }
    }
}

TEST(StampaSchedine, DomandeERisposte) {
    struct Caso {
        const char* nome;
        AvanzamentoSchedina avanzamento;
        std::deque<bool> risposte;
        long inizio, fine;
        size_t stampate;
        std::vector<std::string> domande;
    };
    const std::string prima = "   INSERISCI LA PRIMA SCHEDINA", prossima = "   INSERISCI LA PROSSIMA SCHEDINA";
    // Answers are used up in order and a no stops the run, so with ARichiesta a no at the second
    // question leaves one slip printed. An empty range still asks for the first slip, then reports
    // that nothing is to be printed.
    const Caso casi[] = {
        {"no alla prima", AvanzamentoSchedina::Continua, {false}, 1, 12, 0, {prima}},
        {"a richiesta", AvanzamentoSchedina::ARichiesta, {true, true, true}, 1, 12, 3, {prima, prossima, prossima}},
        {"a richiesta, no alla seconda", AvanzamentoSchedina::ARichiesta, {true, false}, 1, 12, 1, {prima, prossima}},
        {"intervallo vuoto", AvanzamentoSchedina::Continua, {true}, 8, 7, 0, {prima, "NESSUNA COLONNA DA STAMPARE"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DialoghiScriptati d;
        d.risposteSiNo = c.risposte;
        StampanteRegistrata s;
        StampaSchedine(Sistema(12), kLayout, CalcolaIntervallo(c.inizio, c.fine, 12), c.avanzamento, d, s);
        EXPECT_EQ(s.documenti.size(), c.stampate);
        ASSERT_EQ(d.domande.size(), c.domande.size());
        for (size_t i = 0; i < c.domande.size(); ++i) {
            // rfind at position 0 checks that the text starts with the expected words.
            EXPECT_EQ(d.domande[i].testo.rfind(c.domande[i], 0), 0u) << d.domande[i].testo;
            // Only yes/no questions are checked for the RICHIESTA title; the closing message is
            // not.
            if (d.domande[i].tipo == "sino") {
                EXPECT_EQ(d.domande[i].titolo, "RICHIESTA");
            }
        }
    }
}

TEST(StampaSchedine, UnaStampanteCheSiFermaLoDice) {
    DialoghiScriptati d;
    d.risposteSiNo = {true};
    StampanteRegistrata s;
    // One result per submitted slip: printed and saved as PDF both count as sent, while the error
    // on the third slip ends the run.
    s.esiti = {EsitoStampa::Stampato, EsitoStampa::SalvatoPdf, EsitoStampa::Errore};
    const EsitoSchedine e =
        StampaSchedine(Sistema(30), kLayout, CalcolaIntervallo(1, 30, 30), AvanzamentoSchedina::Continua, d, s);
    EXPECT_EQ(e.inviate, 2);
    EXPECT_TRUE(e.interrotta);
    EXPECT_EQ(s.documenti.size(), 3u);  // slips 4 to 6 are not tried
    ASSERT_EQ(d.Conta("messaggio"), 1u);
    const std::string& m = d.domande.back().testo;
    // The message names the failed slip and the last one sent, each with its column range of five.
    EXPECT_NE(m.find("SCHEDINA 3 (COLONNE 11 - 15)"), std::string::npos) << m;
    EXPECT_NE(m.find("L'ULTIMA SCHEDINA INVIATA E' LA 2 (COLONNE 6 - 10)"), std::string::npos) << m;

    // Failing on the first slip: nothing was sent.
    DialoghiScriptati d2;
    d2.risposteSiNo = {true};
    StampanteRegistrata s2;
    // Cancelling stops the run like an error does: the first slip is tried and none counts as
    // sent.
    s2.esito = EsitoStampa::Annullato;
    StampaSchedine(Sistema(30), kLayout, CalcolaIntervallo(1, 30, 30), AvanzamentoSchedina::Continua, d2, s2);
    EXPECT_EQ(s2.documenti.size(), 1u);
    EXPECT_NE(d2.domande.back().testo.find("NESSUNA SCHEDINA"), std::string::npos);
}

TEST(StampaSchedine, AnteprimaComeLaStampaPiuIlFoglioDiProva) {
    const ColonneSistema sistema = Sistema(7);
    const DocumentoStampa a = AnteprimaSchedine(sistema, kLayout, CalcolaIntervallo(1, 7, 7));
    // Seven columns make two slips, and the test sheet follows as the last page.
    ASSERT_EQ(a.Pagine().size(), 3u);
    DialoghiScriptati d;
    d.risposteSiNo = {true};
    StampanteRegistrata s;
    StampaSchedine(sistema, kLayout, CalcolaIntervallo(1, 7, 7), AvanzamentoSchedina::Continua, d, s);
    // Preview pages carry exactly the elements of the documents sent to the printer.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(a.Pagine()[i].elementi, s.documenti[i].Pagine()[0].elementi);
    EXPECT_EQ(a.Pagine()[2].elementi, FoglioProva(kLayout).Pagine()[0].elementi);
}

TEST(ValoriTab, SalvaERicaricaTestiEsatti) {
    CartellaProva c;
    const TestiValori testi = {"1200", "300", "", "250", "120", "260", "90"};
    ASSERT_EQ(SalvaValoriTab(c.Percorso(), testi).esito, EsitoValori::Ok);
    // Each text is written between double quotes with a CRLF ending, one per line for all seven;
    // an empty text becomes just the two quotes.
    EXPECT_EQ(LeggiFile(PercorsoValoriTab(c.Percorso())),
              "\"1200\"\r\n\"300\"\r\n\"\"\r\n\"250\"\r\n\"120\"\r\n\"260\"\r\n\"90\"\r\n");
    const LetturaValori l = CaricaValoriTab(c.Percorso());
    EXPECT_EQ(l.esito, EsitoValori::Ok);
    EXPECT_EQ(l.testi, testi);

    // Blanks inside the texts and 8-bit characters come back as typed; nothing is left beside the file.
    const TestiValori spaziati = {" 1200", "300 ", "  ", " 250 ", "120", "260 twips", "90°"};
    ASSERT_EQ(SalvaValoriTab(c.Percorso(), spaziati).esito, EsitoValori::Ok);
    EXPECT_EQ(CaricaValoriTab(c.Percorso()).testi, spaziati);
    EXPECT_TRUE(LeggiFile(PercorsoValoriTab(c.Percorso())).ends_with("\"260 twips\"\r\n\"90\xB0\"\r\n"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.Percorso() / "sistena"), {}), 1);
}

TEST(ValoriTab, FileMancanteODanneggiatoDaIValoriPredefiniti) {
    CartellaProva c;
    const LetturaValori mancante = CaricaValoriTab(c.Percorso());
    EXPECT_EQ(mancante.esito, EsitoValori::Mancante);
    EXPECT_EQ(mancante.testi, ValoriPredefiniti());
    EXPECT_FALSE(std::filesystem::exists(PercorsoValoriTab(c.Percorso())));  // loading creates nothing

    struct Caso {
        const char* byte;
        EsitoValori esito;
        int riga;
    };
    const Caso casi[] = {
        {"", EsitoValori::Malformato, 1},
        {"\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n", EsitoValori::Malformato, 6},
        {"\"1\"\r\n2\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n", EsitoValori::Malformato, 2},
        {"\"1\"\r\n\"2\"\r\n\"3\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n", EsitoValori::Malformato, 3},
        {"\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n", EsitoValori::Malformato, 4},
        {"\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\x01\"\r\n\"6\"\r\n\"7\"\r\n", EsitoValori::Malformato, 5},
        {"\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"\"", EsitoValori::Ok, 0},            // no last line end
        {"\"1\"\n\"2\"\n \"3\" \n\"4\"\n\"5\"\n\"6\"\n\"7\"\nALTRO\n", EsitoValori::Ok, 0},    // LF, blanks, more lines
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.byte);
        const LetturaValori l = LeggiValoriTab(k.byte);
        EXPECT_EQ(l.esito, k.esito);
        EXPECT_EQ(l.riga, k.riga);
        if (k.esito != EsitoValori::Ok) {
            // On failure the reader hands back the defaults, never a partly read set.
            EXPECT_EQ(l.testi, ValoriPredefiniti());
        }
    }
    // Blanks outside the quotes are dropped and the extra line is ignored.
    EXPECT_EQ(LeggiValoriTab(casi[7].byte).testi, (TestiValori{"1", "2", "3", "4", "5", "6", "7"}));

    // A damaged file is read, reported, and left exactly as it was.
    std::ofstream(PercorsoValoriTab(c.Percorso()), std::ios::binary) << casi[2].byte;
    EXPECT_EQ(CaricaValoriTab(c.Percorso()).esito, EsitoValori::Malformato);
    EXPECT_EQ(LeggiFile(PercorsoValoriTab(c.Percorso())), casi[2].byte);
    EXPECT_NE(MessaggioValori(EsitoValori::Malformato, 2).find("RIGA 2"), std::string::npos);
}

TEST(ValoriTab, UnTestoCheNonSiPuoScrivereNonToccaIlFile) {
    CartellaProva c;
    const TestiValori buoni = ValoriPredefiniti();
    ASSERT_EQ(SalvaValoriTab(c.Percorso(), buoni).esito, EsitoValori::Ok);
    const std::string prima = LeggiFile(PercorsoValoriTab(c.Percorso()));
    for (const std::string& cattivo : {std::string("12\"00"), std::string("\xE2\x86\x92"), std::string(256, '1')}) {
        TestiValori t = buoni;
        t[kDimensioneX] = cattivo;
        const ComposizioneValori esito = SalvaValoriTab(c.Percorso(), t);
        EXPECT_EQ(esito.esito, EsitoValori::TestoNonValido);
        EXPECT_EQ(esito.riga, 5);
        // The message names the field by its label, not only by its line.
        EXPECT_NE(MessaggioValori(esito.esito, esito.riga).find("Dimens. X"), std::string::npos);
    }
    // None of the refused saves changed the file on disk.
    EXPECT_EQ(LeggiFile(PercorsoValoriTab(c.Percorso())), prima);

    // Removing the folder leaves the save with nowhere to write.
    std::filesystem::remove_all(c.Percorso() / "sistena");
    EXPECT_EQ(SalvaValoriTab(c.Percorso(), buoni).esito, EsitoValori::NonScrivibile);
}

TEST(ValoriTab, IlFileDistribuitoEIlLayoutPredefinito) {
    const std::string byte = LeggiFile(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/sistena/valori.tab");
    // The shipped file must match, byte for byte, what composing the defaults produces, so
    // changing either the defaults or the file breaks this test.
    EXPECT_EQ(byte, ComponiValoriTab(ValoriPredefiniti()).byte);
}
