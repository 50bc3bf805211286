/*
 * Checks the archive statistics against hand-counted cases. StatisticaNumeri gives each number's
 * frequency, current delay and longest delay over a window of draws. The class statistics group
 * draws by even count, by the total of the chosen positions and by breaks in the sorted six. The
 * Tabella functions turn each result into a grid of text cells, and CalcolaStatistica runs one of
 * them on the archive of a StatoProgramma, updating its total and current draw. A window runs from
 * DAL to AL in either direction, scan index 0 being its DAL record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "archivio_prova.h"
#include "stats/statistiche.h"

using namespace numerello;
using prova::CartellaProva;
using prova::E;

namespace {

// Starts from the default positions and switches off the listed boxes. Slots 7 (Jolly) and 8
// (SuperStar) come from the flags, so both are off unless asked for.
PosizioniAttive Posizioni(std::initializer_list<int> spente, bool jolly = false, bool star = false) {
    PosizioniAttive p = PosizioniPredefinite();
    for (int k : spente) p[k] = false;
    p[7] = jolly;
    p[8] = star;
    return p;
}

// n draws of 81..86 (Jolly 87, SuperStar 88), with the draws at the given scan indexes of a
// window running backwards from the newest draw replaced. Record r has scan index n - r.
std::vector<Estrazione> Riempitivo(long n, const std::map<long, Estrazione>& perIndice = {}) {
    std::vector<Estrazione> v(static_cast<size_t>(n), E("01GEN2000", {81, 82, 83, 84, 85, 86, 87, 88}));
    // For n 20, scan index 0 lands in v[19], the newest record, and index 12 lands in v[7].
    for (const auto& [i, e] : perIndice) v[static_cast<size_t>(n - 1 - i)] = e;
    return v;
}

struct Archivio {
    // cartella is declared before archivio, so it is built first and its path is ready for the
    // archive; the file is written before Apri is called.
    explicit Archivio(const std::vector<Estrazione>& estrazioni) : archivio(cartella.Percorso()) {
        cartella.ScriviArchivio(estrazioni);
        EXPECT_EQ(archivio.Apri(), EsitoArchivio::Ok);
    }
    CartellaProva cartella;
    ArchivioEstrazioni archivio;
};

}  // namespace

TEST(StatisticaNumeri, FrequenzaRitardoERitardoMassimo) {
    // 7 at scan indexes 0 and 5, 8 only at 12, 9 never; 86 missing where they stand; the
    // SuperStar of index 3 repeats 81.
    Archivio a(Riempitivo(20, {{0, E("x", {7, 81, 82, 83, 84, 85, 87, 88})},
                               {3, E("x", {81, 82, 83, 84, 85, 86, 87, 81})},
                               {5, E("x", {81, 82, 83, 84, 85, 7, 87, 88})},
                               {12, E("x", {8, 81, 82, 83, 84, 85, 87, 88})}}));
    struct Caso {
        FinestraAnalisi finestra;
        PosizioniAttive attive;
        int numero;
        long freq, rit, ritMax;
    };
    // The delay is the scan index of the first occurrence, or the number of scanned draws if there
    // is none. The longest delay counts the run before the first occurrence and each gap between
    // occurrences. For 86, absent at indexes 0, 5 and 12 of 20, this gives 17, 1 and 1.
    const Caso casi[] = {
        {{20, 1}, Posizioni({}), 7, 2, 0, 4},  // the run after the last occurrence does not count
        {{20, 1}, Posizioni({}), 8, 1, 12, 12},
        {{20, 1}, Posizioni({}), 9, 0, 20, 20},
        {{20, 1}, Posizioni({}), 86, 17, 1, 1},
        {{20, 1}, Posizioni({}), 87, 0, 20, 20},  // Jolly not counted
        {{20, 1}, Posizioni({}, true), 87, 20, 0, 0},
        {{20, 1}, Posizioni({}, false, true), 81, 21, 0, 0},  // twice in the draw of index 3
        {{20, 1}, Posizioni({}, false, true), 88, 19, 0, 1},
        {{1, 20}, Posizioni({}), 7, 2, 14, 14},  // forwards: indexes 14 and 19
        {{1, 20}, Posizioni({}), 8, 1, 7, 7},
        {{20, 20}, Posizioni({}), 7, 1, 0, 0},  // one draw
        {{20, 20}, Posizioni({}), 86, 0, 1, 1},
        {{20, 20}, Posizioni({1}), 7, 0, 1, 1},  // 7 is the smallest of that draw
    };
    for (const Caso& k : casi) {
        const RisultatoNumeri r = StatisticaNumeri(a.archivio, k.finestra, k.attive);
        const std::string dove = std::to_string(k.finestra.dal) + ".." + std::to_string(k.finestra.al) +
                                 " n " + std::to_string(k.numero);
        EXPECT_EQ(r.scansionate, k.finestra.Estrazioni()) << dove;
        EXPECT_EQ(r.freq[k.numero], k.freq) << dove;
        EXPECT_EQ(r.RitMostrato(k.numero), k.rit) << dove;
        EXPECT_EQ(r.RitMaxMostrato(k.numero), k.ritMax) << dove;
    }
}

TEST(StatisticaNumeri, NumeroMaiUscitoInCentoUnoEstrazioniETestiDellaGriglia) {
    Archivio a(Riempitivo(
        101, {{0, E("x", {7, 81, 82, 83, 84, 85, 87, 88})}, {5, E("x", {81, 82, 83, 84, 85, 7, 87, 88})}}));
    const RisultatoNumeri r = StatisticaNumeri(a.archivio, {101, 1}, PosizioniPredefinite());
    ASSERT_TRUE(r.ultimi);
    // ultimi holds the values of the last scanned draw, record 1, with the switched-off Jolly and
    // SuperStar slots zeroed.
    EXPECT_EQ(*r.ultimi, (NumeriEstrazione{0, 81, 82, 83, 84, 85, 86, 0, 0}));

    // Row 0 is the header and row k is number k, so there are 91 rows; counts carry a leading
    // space, and CMAX is blank here.
    const TabellaGriglia t = TabellaNumeri(r);
    ASSERT_EQ(t.righe, 91);
    ASSERT_EQ(t.colonne, 5);
    EXPECT_EQ(t.larghezze, (std::vector<int>{600, 900, 900, 1000, 800}));
    EXPECT_EQ(t.allineamenti[3], Allineamento::Destra);
    EXPECT_EQ(t.altezze, (std::vector<std::pair<int, int>>{{0, 200}}));
    const std::vector<std::vector<std::string>> righe = {
        {"N°", "FREQ", "RIT", "RIT MAX", "CMAX"},
        {"1", " 0", " 101", " 101", ""},
        {"7", " 2", " 0", " 4", ""},
    };
    const int quale[] = {0, 1, 7};
    for (size_t k = 0; k < righe.size(); ++k)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(t.Cella(quale[k], c), righe[k][c]) << quale[k] << "," << c;
    EXPECT_EQ(t.Cella(90, 0), "90");
    // 86 is missing only at indexes 0 and 5, so its frequency is 99 of 101.
    EXPECT_EQ(t.Cella(86, 1), " 99");
}

TEST(StatisticheClassi, ClasseDiUnaEstrazione) {
    struct Caso {
        std::initializer_list<int> numeri;
        PosizioniAttive attive;
        int pari, somma, interruzioni;
    };
    const Caso casi[] = {
        {{2, 4, 6, 8, 10, 12, 1, 3}, Posizioni({}), 6, 42, 5},
        {{1, 3, 5, 7, 9, 11, 2, 4}, Posizioni({}), 0, 36, 5},
        {{1, 3, 5, 7, 9, 11, 2, 4}, Posizioni({1, 2}), 2, 32, 5},
        {{1, 3, 5, 7, 9, 11, 2, 4},
         Posizioni({}, true, true),
         0,
         42,
         5},  // Jolly and SuperStar: only the sum
        {{15, 11, 12, 13, 14, 10, 90, 90}, Posizioni({}), 3, 75, 0},
        {{90, 2, 3, 50, 51, 1, 4, 5}, Posizioni({}), 3, 197, 2},
        {{5, 6, 7, 8, 9, 10, 11, 12}, Posizioni({1}), 4, 40, 1},  // 0, 6, 7, 8, 9, 10
        {{5, 6, 7, 8, 9, 10, 11, 12}, Posizioni({3}), 4, 38, 2},  // 5, 6, 0, 8, 9, 10
        {{85, 86, 87, 88, 89, 90, 89, 88}, Posizioni({}, true, true), 3, 702, 0},
        {{1, 2, 3, 4, 5, 6, 7, 8}, Posizioni({1, 2, 3, 4, 5, 6}), 6, 0, 5},
    };
    for (const Caso& k : casi) {
        // The six numbers are sorted, then switched-off boxes are zeroed without re-sorting. A
        // zero counts as even, and the Jolly and SuperStar only add to the sum. A break is any
        // adjacent pair of the six that is not consecutive, equal values included: 5 6 0 8 9 10
        // gives 4 even, total 38, and breaks at 6-0 and 0-8.
        const NumeriEstrazione v = ValoriPosizioni(E("x", k.numeri), k.attive);
        EXPECT_EQ(ClassePariDispari(v), k.pari) << k.somma;
        EXPECT_EQ(ClasseSomma(v), k.somma) << k.somma;
        EXPECT_EQ(ClasseInterruzioni(v), k.interruzioni) << k.somma;
    }
}

TEST(StatisticheClassi, PariEDispariEInterruzioni) {
    // Backwards from the newest: index 0 six odd, 1 six even, 2 consecutive, the rest 81..86.
    Archivio a(Riempitivo(101, {{0, E("x", {1, 3, 5, 7, 9, 11, 2, 4})},
                                {1, E("x", {2, 4, 6, 8, 10, 12, 1, 3})},
                                {2, E("x", {10, 11, 12, 13, 14, 15, 1, 3})}}));
    // Row r of the table is r even and 6 - r odd. The all-odd draw at index 0 is class 0 with
    // delay 0, the all-even draw at index 1 is class 6 with delay 1, and classes never seen show
    // the full 101.
    const RisultatoClassi pd = StatisticaPariDispari(a.archivio, {101, 1}, PosizioniPredefinite());
    const TabellaGriglia t = TabellaPariDispari(pd);
    ASSERT_EQ(t.righe, 8);
    ASSERT_EQ(t.colonne, 3);
    EXPECT_EQ(t.larghezze, (std::vector<int>{750, 1400, 1400}));
    const std::vector<std::vector<std::string>> attese = {
        {" P - D ", "FREQUENZA", "RITARDO"},
        {" 0 - 6", " 1", " 0"},
        {" 1 - 5", " 0", " 101"},
        {" 2 - 4", " 0", " 101"},
        {" 3 - 3", " 99", " 2"},  // 10..15 and 81..86
        {" 4 - 2", " 0", " 101"},
        {" 5 - 1", " 0", " 101"},
        {" 6 - 0", " 1", " 1"},
    };
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(t.Cella(r, c), attese[r][c]) << r << "," << c;

    // Boxes I and II off: the odd draw has two zeros, the even one stays even.
    const RisultatoClassi spente = StatisticaPariDispari(a.archivio, {101, 1}, Posizioni({1, 2}));
    EXPECT_EQ(spente.conteggio.Freq(2), 1);
    EXPECT_EQ(spente.conteggio.Rit(2), 0);
    EXPECT_EQ(spente.conteggio.Freq(6), 1);

    // The all-odd and all-even draws step by 2 and break five times. The consecutive draw and the
    // fillers break none, so class 0 first appears at index 2.
    const TabellaGriglia ti =
        TabellaInterruzioni(StatisticaInterruzioni(a.archivio, {101, 1}, PosizioniPredefinite()));
    const std::vector<std::vector<std::string>> interruzioni = {
        {" n° ", "FREQ", "RIT"}, {"0", " 99", " 2"},  {"1", " 0", " 101"}, {"2", " 0", " 101"},
        {"3", " 0", " 101"},     {"4", " 0", " 101"}, {"5", " 2", " 0"},   {"6", " 0", " 101"},
    };
    ASSERT_EQ(ti.righe, 8);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(ti.Cella(r, c), interruzioni[r][c]) << r << "," << c;
}

TEST(StatisticheClassi, SommeInOrdineCrescenteConIlLoroRitardo) {
    // Scan indexes 3 and 7 share the total 21; index 0 totals 525, the others 501.
    Archivio a(Riempitivo(10, {{0, E("x", {85, 86, 87, 88, 89, 90, 89, 88})},
                               {3, E("x", {6, 5, 4, 3, 2, 1, 9, 9})},
                               {7, E("x", {1, 2, 3, 4, 5, 6, 30, 2})}}));
    struct Caso {
        FinestraAnalisi finestra;
        PosizioniAttive attive;
        std::vector<std::vector<std::string>> righe;
    };
    // Only totals that occur get a row, in ascending order, each with its count and the scan index
    // of its first appearance: 21 comes from indexes 3 and 7, so it shows 2 draws and delay 3.
    const Caso casi[] = {
        {{10, 10}, Posizioni({}), {{"SOMMA", "FREQUENZA", "RITARDO"}, {"525", " 1", " 0"}}},
        {{10, 1},
         Posizioni({}),
         {{"SOMMA", "FREQUENZA", "RITARDO"}, {"21", " 2", " 3"}, {"501", " 7", " 1"}, {"525", " 1", " 0"}}},
        {{10, 1},
         Posizioni({}, true),  // each total raised by its Jolly
         {{"SOMMA", "FREQUENZA", "RITARDO"},
          {"30", " 1", " 3"},
          {"51", " 1", " 7"},
          {"588", " 7", " 1"},
          {"614", " 1", " 0"}}},
        {{10, 1},
         Posizioni({}, true, true),  // totals above 609 are listed too
         {{"SOMMA", "FREQUENZA", "RITARDO"},
          {"39", " 1", " 3"},
          {"53", " 1", " 7"},
          {"676", " 7", " 1"},
          {"702", " 1", " 0"}}},
        {{10, 1}, Posizioni({1, 2, 3, 4, 5, 6}), {{"SOMMA", "FREQUENZA", "RITARDO"}, {"0", " 10", " 0"}}},
    };
    for (const Caso& k : casi) {
        const TabellaGriglia t = TabellaSomma(StatisticaSomma(a.archivio, k.finestra, k.attive));
        ASSERT_EQ(t.righe, static_cast<int>(k.righe.size()));
        EXPECT_EQ(t.larghezze, (std::vector<int>{900, 1400, 1300}));
        for (int r = 0; r < t.righe; ++r)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(t.Cella(r, c), k.righe[r][c]) << r << "," << c;
    }
}

// Record 1, scan index 29 of the 30..1 window, is the last draw read. With box II off and the
// Jolly on, its sorted values 3 7 12 33 45 90 become the current draw, with slot 2 and the
// SuperStar slot zeroed. TotaleEstrazioni is replaced by the archive's 30 records.
TEST(CalcolaStatistica, AggiornaTotaleEEstrazioneCorrente) {
    CartellaProva c;
    c.ScriviArchivio(Riempitivo(30, {{29, E("x", {45, 3, 90, 12, 33, 7, 60, 8})}}));
    StatoProgramma stato(c.Percorso());
    stato.TotaleEstrazioni = 12;
    for (Statistica s :
         {Statistica::Numeri, Statistica::PariDispari, Statistica::Somma, Statistica::Interruzioni}) {
        stato.EstrazioneCorrente.numeri.fill(0);
        const EsitoStatistica e = CalcolaStatistica(s, stato, {30, 1}, Posizioni({2}, true));
        EXPECT_EQ(e.esito, EsitoArchivio::Ok);
        EXPECT_EQ(e.scansionate, 30);
        EXPECT_EQ(stato.TotaleEstrazioni, 30);
        EXPECT_EQ(stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 3, 0, 12, 33, 45, 90, 60, 0}));
    }
    // Bars set for a longer archive: the window stays inside the file.
    EXPECT_EQ(CalcolaStatistica(Statistica::Somma, stato, {120, 100}, PosizioniPredefinite()).scansionate, 1);
    EXPECT_EQ(CalcolaStatistica(Statistica::Somma, stato, {45, 1}, PosizioniPredefinite()).scansionate, 30);
}

TEST(CalcolaStatistica, ArchivioVuotoDanneggiatoOMancante) {
    CartellaProva c;
    StatoProgramma stato(c.Percorso());
    // An empty file opens as Ok with no draws. Each statistic still returns at least its header
    // row and leaves the current draw alone.
    c.ScriviByte("");
    stato.EstrazioneCorrente.numeri[1] = 44;
    for (Statistica s :
         {Statistica::Numeri, Statistica::PariDispari, Statistica::Somma, Statistica::Interruzioni}) {
        const EsitoStatistica e = CalcolaStatistica(s, stato, {1, 1}, PosizioniPredefinite());
        EXPECT_EQ(e.esito, EsitoArchivio::Ok);
        EXPECT_EQ(e.scansionate, 0);
        EXPECT_GE(e.tabella.righe, 1);
    }
    EXPECT_EQ(stato.EstrazioneCorrente.numeri[1], 44);

    // Fields that are no number 1..90 are not counted (and index nothing out of place).
    c.ScriviByte(
        "01GEN2000-599 0 1 2 3-995"
        "02GEN2000 1 2 3 4 5 6 7 8");
    // Only fields in 1..90 are counted, so 1 and 3 reach a frequency of 2, and the first record's
    // total, shown in row 1 of the one-draw sum table, is 6.
    const EsitoStatistica n = CalcolaStatistica(Statistica::Numeri, stato, {1, 2}, Posizioni({}, true, true));
    EXPECT_EQ(n.tabella.Cella(1, 1), " 2");
    EXPECT_EQ(n.tabella.Cella(3, 1), " 2");
    EXPECT_EQ(n.tabella.Cella(5, 1), " 1");
    EXPECT_EQ(n.tabella.Cella(90, 1), " 0");
    const EsitoStatistica s = CalcolaStatistica(Statistica::Somma, stato, {1, 1}, Posizioni({}, true, true));
    EXPECT_EQ(s.tabella.Cella(1, 0), "6");

    std::filesystem::remove_all(c.Percorso() / "dati");
    const EsitoStatistica m = CalcolaStatistica(Statistica::Numeri, stato, {1, 1}, PosizioniPredefinite());
    EXPECT_EQ(m.esito, EsitoArchivio::CartellaMancante);
}

// The shipped archive counted again straight from its bytes: 25 bytes a record, the six numbers
// in the two-character fields after the nine-byte date, newest record last.
TEST(ArchivioReale, ConteggiUgualiAUnConteggioDirettoDeiByte) {
    CartellaProva c;
    c.CopiaArchivioReale();
    const std::string byte = c.LeggiByte();
    const long n = static_cast<long>(byte.size() / 25);
    ASSERT_EQ(n, 4257);
    // Field k of record r starts at byte (r - 1) * 25 + 9 + 2 * (k - 1), and a blank tens digit
    // counts as 0: record 2, field 3 starts at byte 38.
    auto campo = [&](long r, int k) {
        const char* p = byte.data() + (r - 1) * 25 + 9 + 2 * (k - 1);
        return (p[0] == ' ' ? 0 : p[0] - '0') * 10 + (p[1] - '0');
    };
    ArchivioEstrazioni a(c.Percorso());
    ASSERT_EQ(a.Apri(), EsitoArchivio::Ok);

    // The recount covers the newest 101 records and then the whole file, each time backwards from
    // record n, so record r has scan index n - r.
    for (const long al : {n - 100, 1L}) {
        const long scansionate = n - al + 1;
        std::vector<std::vector<long>> uscite(91);
        std::map<int, std::pair<long, long>> somme;  // total -> (draws, first scan index)
        // For each even count: the number of draws and the first scan index, -1 until seen.
        std::vector<std::pair<long, long>> pari(7, {0, -1});
        for (long r = n, i = 0; r >= al; --r, ++i) {
            int somma = 0, quantiPari = 0;
            for (int k = 1; k <= 6; ++k) {
                const int x = campo(r, k);
                ASSERT_TRUE(x >= 1 && x <= 90) << "record " << r;
                uscite[x].push_back(i);
                somma += x;
                quantiPari += x % 2 == 0;
            }
            // try_emplace stores the scan index only when the total is new; later draws with the
            // same total just raise the count.
            auto& s = somme.try_emplace(somma, 0, i).first->second;
            ++s.first;
            if (pari[quantiPari].second < 0) pari[quantiPari].second = i;
            ++pari[quantiPari].first;
        }

        const RisultatoNumeri numeri = StatisticaNumeri(a, {n, al}, PosizioniPredefinite());
        long totale = 0;
        for (int x = 1; x <= 90; ++x) {
            const auto& u = uscite[x];
            // The reference longest delay is the run before the first occurrence (the whole scan
            // if never drawn), then each gap between occurrences; the run after the last
            // occurrence is left out.
            long ritMax = u.empty() ? scansionate : u.front();
            for (size_t j = 1; j < u.size(); ++j) ritMax = std::max(ritMax, u[j] - u[j - 1] - 1);
            EXPECT_EQ(numeri.freq[x], static_cast<long>(u.size())) << x << " al " << al;
            EXPECT_EQ(numeri.RitMostrato(x), u.empty() ? scansionate : u.front()) << x << " al " << al;
            EXPECT_EQ(numeri.RitMaxMostrato(x), ritMax) << x << " al " << al;
            totale += numeri.freq[x];
        }
        // Every record holds six numbers in 1..90, so the frequencies add up to six per scanned
        // draw.
        EXPECT_EQ(totale, 6 * scansionate);

        const TabellaGriglia ts = TabellaSomma(StatisticaSomma(a, {n, al}, PosizioniPredefinite()));
        // std::map keeps the totals ascending, matching the table rows after the header.
        ASSERT_EQ(ts.righe, static_cast<int>(somme.size()) + 1);
        int riga = 1;
        for (const auto& [somma, conta] : somme) {
            EXPECT_EQ(ts.Cella(riga, 0), std::to_string(somma));
            EXPECT_EQ(ts.Cella(riga, 1), " " + std::to_string(conta.first));
            EXPECT_EQ(ts.Cella(riga, 2), " " + std::to_string(conta.second));
            ++riga;
        }

        const RisultatoClassi pd = StatisticaPariDispari(a, {n, al}, PosizioniPredefinite());
        for (int e = 0; e <= 6; ++e) {
            EXPECT_EQ(pd.conteggio.Freq(e), pari[e].first) << e;
            EXPECT_EQ(pd.conteggio.RitMostrato(e, scansionate),
                      pari[e].second < 0 ? scansionate : pari[e].second);
        }
    }
}
