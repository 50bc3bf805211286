// numerello-sistemi through its real binary: arguments in, text and exit code out.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "archive/archivio_estrazioni.h"
#include "esegui_cli.h"
#include "library/libreria_sistemi.h"

namespace fs = std::filesystem;

namespace {

using prova_cli::Cartella;
using prova_cli::Esegui;
using prova_cli::Esito;

std::string Sistema() { return std::string(NUMERELLO_SISTEMI); }

size_t Righe(const std::string& testo) { return static_cast<size_t>(std::count(testo.begin(), testo.end(), '\n')); }

}  // namespace

TEST(NumerelloSistemi, SviluppaStampaUnaColonnaPerRiga) {
    const Esito ridotto = Esegui("sviluppa --riduzione 2 1-10");
    EXPECT_EQ(ridotto.codice, 0) << ridotto.errori;
    EXPECT_EQ(ridotto.uscita, "1 2 3 4 5 6\n1 2 3 7 8 9\n1 4 5 7 8 10\n2 4 6 7 9 10\n3 5 6 8 9 10\n");
    // The TERNO pattern of eight numbers, in the order they were given.
    const Esito terno = Esegui("sviluppa --garanzia terno 5 9 14 22 31 40 47 53");
    EXPECT_EQ(terno.codice, 0) << terno.errori;
    // The TERNO pattern of eight positions (1 2 3 4 5 6; 1 2 3 5 6 7; ... 3 4 5 6 7 8), position p
    // played as the p-th number given.
    EXPECT_EQ(terno.uscita,
        "5 9 14 22 31 40\n"
        "5 9 14 31 40 47\n"
        "5 9 14 40 47 53\n"
        "5 14 22 31 40 47\n"
        "5 14 22 40 47 53\n"
        "5 22 31 40 47 53\n"
        "9 14 22 31 40 47\n"
        "9 14 22 40 47 53\n"
        "9 22 31 40 47 53\n"
        "14 22 31 40 47 53\n");
    // Conditions: only columns whose sum lies in the range.
    const Esito somme = Esegui("sviluppa --somma 21-22 1-8");
    EXPECT_EQ(somme.uscita, "1 2 3 4 5 6\n1 2 3 4 5 7\n");
    EXPECT_EQ(Righe(Esegui("sviluppa 1-7,40").uscita), 28u);
}

TEST(NumerelloSistemi, ArgomentiErratiDannoUnMessaggioEIlCodice2) {
    struct Caso {
        const char* argomenti;
        const char* messaggio;
    };
    for (const Caso& c : std::vector<Caso>{
             {"", "uso: numerello-sistemi"},
             {"gioca 1-10", "comando sconosciuto: gioca"},
             {"sviluppa 1-5", "servono almeno 6 numeri, ne sono stati dati 5"},
             {"sviluppa 0-10", "intervallo fuori da 1-90"},
             {"sviluppa 1-10 3", "numero ripetuto: 3"},
             {"sviluppa 1-10 x", "non e' un numero: \"x\""},
             {"sviluppa 10-1", "intervallo al contrario"},
             {"sviluppa --riduzione 4 1-10", "--riduzione vuole un numero intero da 0 a 3, non \"4\""},
             {"sviluppa --garanzia sestina 1-10", "garanzia sconosciuta: \"sestina\""},
             {"sviluppa --riduzione 1 --garanzia terno 1-10", "non vanno insieme"},
             {"sviluppa --riduzione", "manca il valore di --riduzione"},
             {"ottimizza 1-10", "ottimizza vuole --garanzia TseM"},
             {"ottimizza --garanzia 7se6 1-10", "garanzia non valida: \"7se6\""},
             {"ottimizza --garanzia 4se6 1-50", "per 4 se 6 ottimizza lavora su al massimo 45 numeri"},
             {"verifica --pippo 3", "opzione sconosciuta per verifica: --pippo"},
             {"verifica a.txt b.txt", "un solo FILE"},
         }) {
        const Esito e = Esegui(c.argomenti);
        EXPECT_EQ(e.codice, 2) << c.argomenti;
        EXPECT_NE(e.errori.find(c.messaggio), std::string::npos) << c.argomenti << "\n" << e.errori;
        EXPECT_NE(e.errori.find("uso: numerello-sistemi COMANDO"), std::string::npos) << c.argomenti;
        EXPECT_TRUE(e.uscita.empty()) << c.argomenti;
    }
    // A missing file is not an argument error.
    const Esito mancante = Esegui("verifica /non/esiste.txt");
    EXPECT_EQ(mancante.codice, 1);
    EXPECT_NE(mancante.errori.find("non riesco ad aprire /non/esiste.txt"), std::string::npos);
    EXPECT_EQ(Esegui("--help").codice, 0);
}

TEST(NumerelloSistemi, VerificaLeggeLeColonneDaUnTubo) {
    const Esito e = Esegui("verifica", Sistema() + " sviluppa --riduzione 2 1-30 | ");
    EXPECT_EQ(e.codice, 0) << e.errori;
    EXPECT_NE(e.uscita.find("SISTEMA DI 30 NUMERI IN 1005 COLONNE"), std::string::npos) << e.uscita;
    EXPECT_NE(e.uscita.find("garanzia: 4 se 6, 5 se 6 nel 25%, 6 se 6 nel 0,2%; 3 se 3"), std::string::npos) << e.uscita;
    {
        // The statement's figures counted here from the developed columns alone: a set of six
        // winners has a column with h of them when one of its h-subsets lies in a column.
        const Esito colonne = Esegui("sviluppa --riduzione 2 1-30");
        std::vector<uint32_t> maschere;
        std::istringstream righe(colonne.uscita);
        for (std::string riga; std::getline(righe, riga);) {
            std::istringstream r(riga);
            uint32_t m = 0;
            for (int n; r >> n;) m |= 1u << (n - 1);
            maschere.push_back(m);
        }
        ASSERT_EQ(maschere.size(), 1005u);
        std::unordered_set<uint32_t> coperti[7];
        for (uint32_t m : maschere)
            for (uint32_t sotto = m; sotto; sotto = (sotto - 1) & m) coperti[std::popcount(sotto)].insert(sotto);
        const auto haSottoinsieme = [&](uint32_t insieme, int h) {
            for (uint32_t sotto = insieme; sotto; sotto = (sotto - 1) & insieme)
                if (std::popcount(sotto) == h && coperti[h].count(sotto)) return true;
            return false;
        };
        long casi = 0, con4 = 0, con5 = 0, con6 = 0, terni = 0, terniCoperti = 0;
        std::vector<int> c = {0, 1, 2, 3, 4, 5};
        do {
            uint32_t m = 0;
            for (int x : c) m |= 1u << x;
            ++casi;
            con4 += haSottoinsieme(m, 4);
            con5 += haSottoinsieme(m, 5);
            con6 += coperti[6].count(m) > 0;
            int i = 5;
            while (i >= 0 && c[static_cast<size_t>(i)] == 30 - 6 + i) --i;
            if (i < 0) break;
            ++c[static_cast<size_t>(i)];
            for (int j = i + 1; j < 6; ++j) c[static_cast<size_t>(j)] = c[static_cast<size_t>(j - 1)] + 1;
        } while (true);
        for (int a = 0; a < 30; ++a)
            for (int b = a + 1; b < 30; ++b)
                for (int d = b + 1; d < 30; ++d) {
                    ++terni;
                    terniCoperti += coperti[3].count((1u << a) | (1u << b) | (1u << d)) > 0;
                }
        EXPECT_EQ(casi, 593775);
        EXPECT_EQ(con4, casi);                                    // 4 se 6
        EXPECT_EQ(std::lround(100.0 * con5 / casi), 25);          // 5 se 6 nel 25%
        EXPECT_EQ(std::lround(1000.0 * con6 / casi), 2);          // 6 se 6 nel 0,2%
        EXPECT_EQ(con6, 1005);
        EXPECT_EQ(terniCoperti, terni);                           // 3 se 3
    }
    // The uncovered cases of a small system, listed after the table.
    const Esito s = Esegui("verifica --scoperti 5se6", "printf '1 2 3 4 5 6\\n1 2 3 7 8 9\\n4 5 6 7 8 9\\n' | ");
    EXPECT_EQ(s.codice, 0) << s.errori;
    EXPECT_NE(s.uscita.find("garanzia: 4 se 5, 5 se 6 nel 68%, 6 se 6 nel 3,6%; 2 se 2"), std::string::npos) << s.uscita;
    // Listed as they are found, the count last (only the odds follow); --limite 0 gives the count alone.
    const auto prima = [](const std::string& u) { return u.substr(0, u.find("QUOTE PER ESTRAZIONE")); };
    EXPECT_NE(s.uscita.find("scoperti 5 se 6:\n1 2 4 5 7 8\n"), std::string::npos) << s.uscita;
    EXPECT_TRUE(prima(s.uscita).ends_with("2 3 5 6 8 9\nscoperti 5 se 6: 27\n")) << s.uscita;
    const Esito pochi = Esegui("verifica --scoperti 5se6 --limite 2", "printf '1 2 3 4 5 6\\n1 2 3 7 8 9\\n4 5 6 7 8 9\\n' | ");
    EXPECT_TRUE(prima(pochi.uscita).ends_with("scoperti 5 se 6:\n1 2 4 5 7 8\n1 2 4 5 7 9\n... e altri 25 non elencati (--limite 2)\n"
                                       "scoperti 5 se 6: 27\n"))
        << pochi.uscita;
    const Esito nessuno = Esegui("verifica --scoperti 5se6 --limite 0", "printf '1 2 3 4 5 6\\n1 2 3 7 8 9\\n4 5 6 7 8 9\\n' | ");
    EXPECT_TRUE(prima(nessuno.uscita).ends_with("3,6%; 2 se 2\nscoperti 5 se 6: 27\n")) << nessuno.uscita;
    const Esito brutta = Esegui("verifica", "printf '1 2 3 4 5 6\\n1 2 3 99\\n' | ");
    EXPECT_EQ(brutta.codice, 1);
    EXPECT_NE(brutta.errori.find("riga 2: numero fuori da 1-90: 99"), std::string::npos) << brutta.errori;
}

TEST(NumerelloSistemi, OttimizzaSalvaSistemaEMatriceCheSiRileggono) {
    const Cartella c;
    fs::create_directories(c() / "sistena");
    {
        std::ofstream indice(c() / "sistena" / "SISTEMI.TXT", std::ios::binary);
        indice << "\"\"\r\n\"STOP\"\r\n";
    }
    const fs::path ssi = c() / "nove.SSI";
    const Esito e = Esegui("ottimizza --garanzia 4se6 --secondi 3 --salva " + ssi.string() + " --libreria " +
                           (c() / "sistena").string() + " 11-19");
    EXPECT_EQ(e.codice, 0) << e.errori;
    EXPECT_EQ(Righe(e.uscita), 3u) << e.uscita;
    EXPECT_NE(e.errori.find("3 colonne"), std::string::npos) << e.errori;
    const Esito daFile = Esegui("verifica " + ssi.string());
    EXPECT_EQ(daFile.codice, 0) << daFile.errori;
    EXPECT_NE(daFile.uscita.find("SISTEMA DI 9 NUMERI IN 3 COLONNE"), std::string::npos) << daFile.uscita;
    EXPECT_NE(daFile.uscita.find("garanzia: 4 se"), std::string::npos) << daFile.uscita;
    // The matrix is in positions; played on 11..19 it is the same system.
    const fs::path matrice = c() / "sistena" / "09N00306.SIS";
    const Esito daMatrice = Esegui("verifica " + matrice.string() + " --numeri 11-19");
    EXPECT_EQ(daMatrice.uscita, daFile.uscita);
    const Esito numeriSbagliati = Esegui("verifica " + matrice.string() + " --numeri 1-8");
    EXPECT_EQ(numeriSbagliati.codice, 2);
    EXPECT_NE(numeriSbagliati.errori.find("la matrice vuole 9 numeri, --numeri ne da' 8"), std::string::npos);
    const auto indice = numerello::LeggiIndice(c() / "sistena");
    EXPECT_EQ(indice.righe.back(), "09N00306.SIS");
}

// Ctrl-C stops a long search; the best system found so far is printed and the run ends well.
TEST(NumerelloSistemi, OttimizzaInterrottoStampaIlMigliore) {
    // Without Ctrl-C the search would run its 600 s and end without "interrotto".
    const Esito e = Esegui("ottimizza --garanzia 4se4 --secondi 600 1-16", "timeout --preserve-status -s INT 3 ");
    EXPECT_EQ(e.codice, 0) << e.errori;
    EXPECT_NE(e.errori.find(", interrotto; garanzia: 4 se 4"), std::string::npos) << e.errori;
    EXPECT_GE(Righe(e.uscita), 144u);  // the lower bound
    const Esito verifica = Esegui("verifica", "printf '%s' '" + e.uscita + "' | ");
    EXPECT_NE(verifica.uscita.find("garanzia: 4 se 4"), std::string::npos) << verifica.uscita;
}

TEST(NumerelloSistemi, StoricoControllaIlSistemaSuOgniEstrazione) {
    const Cartella c;
    fs::create_directories(c() / "dati");
    {
        std::ofstream archivio(numerello::ArchivioEstrazioni::Percorso(c()), std::ios::binary);
        archivio << numerello::ComponiRecord("07GEN2026", {0, 1, 2, 3, 40, 50, 60, 70, 5});
        archivio << numerello::ComponiRecord("10GEN2026", {0, 1, 2, 3, 4, 5, 60, 6, 7});
    }
    const Esito e = Esegui("storico --archivio " + c().string(), "printf '1 2 3 4 5 6\\n' | ");
    EXPECT_EQ(e.codice, 0) << e.errori;
    EXPECT_NE(e.uscita.find("10GEN2026"), std::string::npos) << e.uscita;
    const Esito ultima = Esegui("storico --ultime 1 --archivio " + c().string(), "printf '1 2 3 4 5 6\\n' | ");
    EXPECT_EQ(ultima.uscita.find("07GEN2026"), std::string::npos) << ultima.uscita;
    const Esito senzaArchivio = Esegui("storico --archivio /non/esiste", "printf '1 2 3 4 5 6\\n' | ");
    EXPECT_EQ(senzaArchivio.codice, 1);
}

namespace {

using prova_cli::LeggiFile;
using prova_cli::ScriviFile;

// Names of the temporary files left in a folder.
std::vector<std::string> Temporanei(const fs::path& cartella) {
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella))
        if (e.path().extension() == ".tmp") nomi.push_back(e.path().filename().string());
    return nomi;
}

}  // namespace

// Hostile text and arguments: each gets an Italian word with the line at fault, never a silent
// result, and bytes from the file never reach the terminal as control characters.
TEST(NumerelloSistemi, TestiEArgomentiOstiliHannoUnaRisposta) {
    const Cartella c;
    std::string dieciCommenti;
    for (int i = 0; i < 10; ++i) dieciCommenti += "\"\"\r\n";
    ScriviFile(c() / "sei.SSI", "6\r\n1\r\n6\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n" + dieciCommenti);
    fs::create_directories(c() / "dati");
    ScriviFile(numerello::ArchivioEstrazioni::Percorso(c()), numerello::ComponiRecord("07GEN2026", {0, 1, 2, 3, 40, 50, 60, 70, 5}));

    struct Caso {
        std::string prima;
        std::string argomenti;
        int codice;
        const char* messaggio;
    };
    for (const Caso& k : std::vector<Caso>{
             {"printf '1 2 3 4 5 6\\n1 2 3\\n' | ", "verifica", 1, "riga 2: una colonna ha 6 numeri, questa ne ha 3"},
             {"printf '1 2 3 4 5 6 7\\n' | ", "verifica", 1, "riga 1: una colonna ha 6 numeri, questa ne ha 7"},
             {"printf '1 2 \\033[31mx\\n' | ", "verifica", 1, "riga 1: non e' un numero: \"?[31mx\""},
             {"", "verifica " + c().string(), 1, "e' una cartella, non un file"},
             {"", "storico --archivio " + c().string() + " " + c().string(), 1, "e' una cartella, non un file"},
             {"", "verifica " + (c() / "sei.SSI").string() + " --numeri 1-6", 2, "--numeri vale solo per una matrice"},
             {"printf '1 2 3 4 5 6\\n' | ", "verifica --numeri 1-6", 2, "--numeri vale solo per una matrice"},
             {"", "sviluppa --pari '' 1-10", 2, "--pari vuole uno o piu' conteggi da 0 a 6"},
             {"", "sviluppa --somma 1-2 1-10", 1, "nessuna colonna: le condizioni date scartano tutte le colonne"},
             {"printf '\\n# solo un commento\\n' | ", "verifica", 1, "nessuna colonna da leggere"},
         }) {
        const Esito e = Esegui(k.argomenti, k.prima);
        EXPECT_EQ(e.codice, k.codice) << k.argomenti << "\n" << e.errori;
        EXPECT_NE(e.errori.find(k.messaggio), std::string::npos) << k.argomenti << "\n" << e.errori;
        EXPECT_EQ(e.errori.find('\033'), std::string::npos) << k.argomenti;
        EXPECT_TRUE(e.uscita.empty()) << k.argomenti << "\n" << e.uscita;
    }
    // A developed system of no columns is refused by storico as by verifica.
    ScriviFile(c() / "vuoto.SSI", "6\r\n0\r\n6\r\n" + dieciCommenti);
    for (const char* comando : {"verifica ", "storico --archivio "}) {
        const std::string argomenti =
            std::string(comando) + (std::string(comando) == "verifica " ? "" : c().string() + " ") + (c() / "vuoto.SSI").string();
        const Esito e = Esegui(argomenti);
        EXPECT_EQ(e.codice, 1) << argomenti << "\n" << e.uscita;
        EXPECT_NE(e.errori.find("NESSUNA COLONNA"), std::string::npos) << argomenti << "\n" << e.errori;
    }
}

// Every line end is a line end: CR alone, LF, CR LF.
TEST(NumerelloSistemi, TestoConOgniFineRiga) {
    for (const char* fine : {"\\r", "\\n", "\\r\\n"}) {
        const std::string f(fine);
        const Esito e = Esegui("verifica", "printf '1 2 3 4 5 6" + f + "1 2 3 7 8 9" + f + "4 5 6 7 8 9" + f + "' | ");
        EXPECT_EQ(e.codice, 0) << fine << e.errori;
        EXPECT_NE(e.uscita.find("SISTEMA DI 9 NUMERI IN 3 COLONNE"), std::string::npos) << fine << e.uscita;
        EXPECT_NE(e.uscita.find("garanzia: 4 se 5"), std::string::npos) << fine << e.uscita;
    }
}

// What no reader accepts is refused at once: an endless pipe of columns stops at the column limit,
// an endless line at the line limit, and a huge file is not read at all.
TEST(NumerelloSistemi, IngressiSenzaFineOEnormiRifiutatiSubito) {
    const Esito colonne = Esegui("verifica", "yes '1 2 3 4 5 6' | ");
    EXPECT_EQ(colonne.codice, 1);
    EXPECT_NE(colonne.errori.find("riga 30001: troppe colonne (al massimo 30000)"), std::string::npos) << colonne.errori;
    const Esito riga = Esegui("verifica", "tr '\\0' '7' < /dev/zero | ");
    EXPECT_EQ(riga.codice, 1);
    EXPECT_NE(riga.errori.find("riga 1: riga troppo lunga"), std::string::npos) << riga.errori;
    const Cartella c;
    for (const char* nome : {"grande.SSI", "grande.SIS", "grande.txt"}) {
        // Sparse: 2 GB on the file system's word, almost nothing on disk.
        { std::ofstream(c() / nome) << "1 2 3 4 5 6\n"; }
        fs::resize_file(c() / nome, 2ULL << 30);
        const Esito e = Esegui(std::string("verifica ") + (c() / nome).string());
        EXPECT_EQ(e.codice, 1) << nome;
        EXPECT_TRUE(e.errori.find("TROPPO GRANDE") != std::string::npos || e.errori.find("troppo grande") != std::string::npos ||
                    e.errori.find("riga 2: riga troppo lunga") != std::string::npos)
            << nome << "\n" << e.errori;
    }
}

// A search whose system no reader would take (71,031 columns) neither prints nor saves it; a start
// that the time limit cuts short is no system. Either way the command fails with a word.
TEST(NumerelloSistemi, OttimizzaNonConsegnaQuelloCheILettoriRifiutano) {
    const Cartella c;
    const Esito e = Esegui("ottimizza --garanzia 5se6 --secondi 1 --salva " + (c() / "o.SSI").string() + " 1-40");
    EXPECT_EQ(e.codice, 1) << e.errori;
    EXPECT_TRUE(e.uscita.empty());
    EXPECT_FALSE(fs::exists(c() / "o.SSI"));
    EXPECT_TRUE(e.errori.find("nessun sistema completo trovato nel tempo dato") != std::string::npos ||
                e.errori.find("nessun lettore ne accetta piu' di 30000") != std::string::npos)
        << e.errori;
}

// Ctrl-C stops a long check at once; a stopped check prints no table.
TEST(NumerelloSistemi, VerificaLungaSiFermaConCtrlC) {
    std::string colonne;
    for (int c = 0; c < 15; ++c) {
        for (int k = 1; k <= 6; ++k) colonne += std::to_string(c * 6 + k) + (k < 6 ? " " : "\\n");
    }
    const Esito e = Esegui("verifica --scoperti 6se6", "printf '" + colonne + "' | timeout --preserve-status -s INT 2 ");
    EXPECT_EQ(e.codice, 1) << e.errori;
    EXPECT_NE(e.errori.find("verifica interrotta"), std::string::npos) << e.errori;
    EXPECT_TRUE(e.uscita.empty()) << e.uscita;
}

// Under a file-size limit the write fails with an Italian message and status 1, not by the
// signal; no temporary file stays, the old file and the library are as they were.
TEST(NumerelloSistemi, LimiteDiDimensioneDaUnMessaggioENonLasciaNiente) {
    const Cartella c;
    fs::create_directories(c() / "sistena");
    const std::string indice = "\"\"\r\n\"STOP\"\r\n";
    ScriviFile(c() / "sistena" / "SISTEMI.TXT", indice);
    ScriviFile(c() / "vecchio.SSI", "vecchio");
    // 2 blocks of 512 bytes: the columns fit, the developed-system file and the matrix do not.
    const Esito salva = Esegui("sviluppa --salva " + (c() / "vecchio.SSI").string() + " 1-9", "ulimit -f 2; ");
    EXPECT_EQ(salva.codice, 1) << salva.errori;
    EXPECT_NE(salva.errori.find("IMPOSSIBILE SCRIVERE IL FILE vecchio.SSI"), std::string::npos) << salva.errori;
    EXPECT_EQ(LeggiFile(c() / "vecchio.SSI"), "vecchio");
    const Esito libreria = Esegui("sviluppa --libreria " + (c() / "sistena").string() + " 1-9", "ulimit -f 2; ");
    EXPECT_EQ(libreria.codice, 1) << libreria.errori;
    EXPECT_NE(libreria.errori.find("SCRITTURA NON RIUSCITA"), std::string::npos) << libreria.errori;
    EXPECT_EQ(LeggiFile(c() / "sistena" / "SISTEMI.TXT"), indice);
    EXPECT_FALSE(fs::exists(c() / "sistena" / "09N08406.SIS"));
    EXPECT_TRUE(Temporanei(c()).empty());
    EXPECT_TRUE(Temporanei(c() / "sistena").empty());
}

// --salva onto a symbolic link writes the file it points to, keeps the link and the file's mode.
TEST(NumerelloSistemi, SalvaAttraversoUnCollegamento) {
    const Cartella c;
    fs::create_directories(c() / "vero");
    ScriviFile(c() / "vero" / "s.SSI", "vecchio");
    fs::permissions(c() / "vero" / "s.SSI", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(c() / "vero" / "s.SSI", c() / "collegamento.SSI");
    const Esito e = Esegui("sviluppa --salva " + (c() / "collegamento.SSI").string() + " 1-7");
    EXPECT_EQ(e.codice, 0) << e.errori;
    EXPECT_TRUE(fs::is_symlink(c() / "collegamento.SSI"));
    EXPECT_EQ(LeggiFile(c() / "vero" / "s.SSI").substr(0, 9), "7\r\n7\r\n6\r\n");
    EXPECT_EQ(fs::status(c() / "vero" / "s.SSI").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(Temporanei(c() / "vero").empty());
}

// The program itself, under a file-size limit, is not killed at start by the signal: it is still
// running when it is told to stop (the status 124 of timeout). A signal, a crash or an early exit
// all give another answer.
TEST(NumerelloSistemi, IlProgrammaNonMuoreSottoUnLimiteDiDimensione) {
    const fs::path programma = fs::path(NUMERELLO_SISTEMI).parent_path() / "numerello";
    if (!fs::exists(programma)) GTEST_SKIP() << "programma non compilato";
    const std::optional<int> codice = numerello::prova::ConLimiteDimensione(512, [&] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const int nulla = ::open("/dev/null", O_WRONLY);
        ::dup2(nulla, STDOUT_FILENO);
        ::dup2(nulla, STDERR_FILENO);
        ::execlp("timeout", "timeout", "-s", "TERM", "6", programma.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
    EXPECT_EQ(codice, 124) << "the program ended before it was told to";
}
