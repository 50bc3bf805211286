// numerello-sistemi through its real binary: arguments in, text and exit code out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "archive/archivio_estrazioni.h"
#include "library/libreria_sistemi.h"

namespace fs = std::filesystem;

namespace {

struct Esito {
    int codice = -1;
    std::string uscita;
    std::string errori;
};

class Cartella {
public:
    Cartella() {
        std::random_device caso;
        percorso_ = fs::temp_directory_path() / ("numerello_cli_" + std::to_string(caso()));
        fs::create_directories(percorso_);
    }
    ~Cartella() { fs::remove_all(percorso_); }
    const fs::path& operator()() const { return percorso_; }

private:
    fs::path percorso_;
};

// Runs the binary with these arguments (a shell line: pipes allowed before it with `prima`).
Esito Esegui(const std::string& argomenti, const std::string& prima = "") {
    static const Cartella cartella;
    const fs::path errori = cartella() / "errori.txt";
    const std::string comando = prima + std::string(NUMERELLO_SISTEMI) + " " + argomenti + " 2>" + errori.string();
    Esito e;
    FILE* tubo = popen(comando.c_str(), "r");
    if (!tubo) return e;
    char blocco[4096];
    size_t n;
    while ((n = fread(blocco, 1, sizeof blocco, tubo)) > 0) e.uscita.append(blocco, n);
    const int stato = pclose(tubo);
    e.codice = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    std::ifstream f(errori);
    e.errori.assign(std::istreambuf_iterator<char>(f), {});
    return e;
}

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
    EXPECT_EQ(Righe(terno.uscita), 10u);
    EXPECT_EQ(terno.uscita.substr(0, 33), "5 9 14 22 31 40\n5 9 14 31 40 47\n5");
    EXPECT_TRUE(terno.uscita.ends_with("\n22 31 40 47 53\n") || terno.uscita.ends_with("14 22 31 40 47 53\n"));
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
             {"ottimizza --garanzia 4se6 1-50", "ottimizza lavora su al massimo 40 numeri"},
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
    // The uncovered cases of a small system, listed after the table.
    const Esito s = Esegui("verifica --scoperti 5se6", "printf '1 2 3 4 5 6\\n1 2 3 7 8 9\\n4 5 6 7 8 9\\n' | ");
    EXPECT_EQ(s.codice, 0) << s.errori;
    EXPECT_NE(s.uscita.find("garanzia: 4 se 5, 5 se 6 nel 68%, 6 se 6 nel 3,6%; 2 se 2"), std::string::npos) << s.uscita;
    EXPECT_NE(s.uscita.find("scoperti 5 se 6: 27\n1 2 4 5 7 8\n"), std::string::npos) << s.uscita;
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
    const auto inizio = std::chrono::steady_clock::now();
    const Esito e = Esegui("ottimizza --garanzia 4se4 --secondi 600 1-16", "timeout --preserve-status -s INT 3 ");
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    EXPECT_EQ(e.codice, 0) << e.errori;
    EXPECT_NE(e.errori.find(", interrotto; garanzia: 4 se 4"), std::string::npos) << e.errori;
    EXPECT_GE(Righe(e.uscita), 144u);  // the lower bound
    EXPECT_LT(secondi, 300);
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
