// numerello-sistemi importa through its real binary: the plan printed, the write, and the exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "archive/archivio_estrazioni.h"
#include "esegui_cli.h"

namespace fs = std::filesystem;
using namespace numerello;

namespace {

using prova_cli::Cartella;
using prova_cli::LeggiFile;
using prova_cli::ScriviFile;
using prova_cli::Esegui;
using prova_cli::Esito;

const std::string kArchivio = ComponiRecord("01DIC2026", {0, 10, 20, 30, 40, 50, 60, 70, 80}) +
                              ComponiRecord("05DIC2026", {0, 45, 3, 90, 12, 33, 7, 60, 8});
// The 05/12 row uses other numbers than the archive's 05DIC2026 record, so it is a conflict. The
// 08/12 row is new and has an empty superstar field.
const char* const kFile =
    "data;n1;n2;n3;n4;n5;n6;jolly;superstar\n"
    "05/12/2026;1;2;3;4;5;6;7;8\n"     // conflict
    "08/12/2026;8;18;28;38;48;58;68;\n";  // new
// The record expected for the 08/12 row: the empty superstar field becomes 0 here.
const std::string kNuovo = ComponiRecord("08DIC2026", {0, 8, 18, 28, 38, 48, 58, 68, 0});

// Each test gets its own scratch folder, so the archive is that folder's dati/estraz09.txt. The
// `archivio` string starts with a space so it can be appended straight after the file argument.
class Importa : public ::testing::Test {
protected:
    Cartella c;
    std::string file = (c() / "risultati.csv").string();
    std::string archivio = " --archivio " + c().string();
    // Both files are rewritten before every test, so each test starts from the two-record archive
    // and the three-line file.
    void SetUp() override {
        ScriviFile(c.Archivio(), kArchivio);
        ScriviFile(file, kFile);
    }
};

}  // namespace

// The order matters. --prova only prints the plan. The real run appends the new record and saves
// the previous archive as estraz09.prec. A second run finds nothing to add. Only --sostituisci
// replaces the conflicting record.
TEST_F(Importa, StampaIlPianoEScriveLeNuoveTenendoIConflitti) {
    const Esito prova = Esegui("importa " + file + archivio + " --prova");
    EXPECT_EQ(prova.codice, 0) << prova.errori;
    EXPECT_NE(prova.uscita.find("NUOVE: 1"), std::string::npos) << prova.uscita;
    EXPECT_NE(prova.uscita.find("CONFLITTI: 1"), std::string::npos);
    // The planned line for the new draw: the superstar of 0 is printed as "--".
    EXPECT_NE(prova.uscita.find("08DIC2026    8 18 28 38 48 58  J 68  S --"), std::string::npos) << prova.uscita;
    EXPECT_EQ(LeggiFile(c.Archivio()), kArchivio);
    EXPECT_FALSE(fs::exists(c() / "dati" / "estraz09.prec"));

    const Esito vero = Esegui("importa " + file + archivio);
    EXPECT_EQ(vero.codice, 0) << vero.errori;
    EXPECT_EQ(LeggiFile(c.Archivio()), kArchivio + kNuovo);
    EXPECT_EQ(LeggiFile(c() / "dati" / "estraz09.prec"), kArchivio);

    // Again: nothing new, the conflict kept.
    const Esito ancora = Esegui("importa " + file + archivio);
    EXPECT_EQ(ancora.codice, 0);
    EXPECT_NE(ancora.uscita.find("niente di nuovo"), std::string::npos);
    EXPECT_EQ(LeggiFile(c.Archivio()), kArchivio + kNuovo);

    const Esito sostituisci = Esegui("importa " + file + archivio + " --sostituisci");
    EXPECT_EQ(sostituisci.codice, 0) << sostituisci.errori;
    // The result is the 01DIC record kept, then the 05DIC record rebuilt from the file's numbers
    // 1..8, then the 08DIC record added earlier.
    EXPECT_EQ(LeggiFile(c.Archivio()),
              kArchivio.substr(0, 25) + ComponiRecord("05DIC2026", {0, 1, 2, 3, 4, 5, 6, 7, 8}) + kNuovo);
}

TEST_F(Importa, LeRigheRifiutateDannoTreELeBuoneEntranoLoStesso) {
    ScriviFile(file, std::string(kFile) + "09/12/2026;1;2;3;4;5;95;7;8\n");
    const Esito prova = Esegui("importa " + file + archivio + " --prova");
    EXPECT_EQ(prova.codice, 3);
    EXPECT_NE(prova.uscita.find("riga 4: numero 6 fuori da 1..90: 95"), std::string::npos) << prova.uscita;
    EXPECT_EQ(LeggiFile(c.Archivio()), kArchivio);
    const Esito vero = Esegui("importa " + file + archivio);
    EXPECT_EQ(vero.codice, 3);
    EXPECT_EQ(LeggiFile(c.Archivio()), kArchivio + kNuovo);
}

// Usage mistakes exit with 2. An unreadable file or an --archivio folder without the archive exits
// with 1.
TEST_F(Importa, ArgomentiSbagliatiFileIllegibileEArchivioDanneggiato) {
    struct Caso {
        std::string argomenti;
        int codice;
        std::string messaggio;
    };
    const std::vector<Caso> casi = {
        {"importa" + archivio, 2, "vuole il FILE"},
        {"importa " + file, 2, "--archivio"},
        {"importa " + file + archivio + " --forza", 2, "opzione sconosciuta"},
        {"importa " + file + " altro.csv" + archivio, 2, "un solo FILE"},
        {"importa " + (c() / "manca.csv").string() + archivio, 1, "impossibile leggere"},
        {"importa " + file + " --archivio " + (c() / "altrove").string(), 1, "MANCA LA CARTELLA"},
    };
    for (const Caso& caso : casi) {
        const Esito e = Esegui(caso.argomenti);
        EXPECT_EQ(e.codice, caso.codice) << caso.argomenti;
        EXPECT_NE(e.errori.find(caso.messaggio), std::string::npos) << caso.argomenti << "\n" << e.errori;
    }
    // A tail shorter than a record, and a record out of line: refused, said where, never cut.
    for (const auto& [danneggiato, dove] :
         std::vector<std::pair<std::string, std::string>>{{kArchivio + "\r\n", "dopo l'estrazione 2"},
                                                          {kArchivio.substr(0, 30) + "x" + kArchivio.substr(30), "L'estrazione n. 2 (dal carattere 26"}}) {
        ScriviFile(c.Archivio(), danneggiato);
        const Esito e = Esegui("importa " + file + archivio);
        EXPECT_EQ(e.codice, 1);
        EXPECT_NE(e.errori.find(dove), std::string::npos) << e.errori;
        EXPECT_NE(e.errori.find("il programma Numerello"), std::string::npos);
        EXPECT_EQ(LeggiFile(c.Archivio()), danneggiato);
    }
}

// A non-empty directory stands at the undo copy's path, so writing the copy fails. The command
// exits with 1 and the archive stays unchanged.
TEST_F(Importa, UnaScritturaFallitaDaUnoELArchivioResta) {
    // Something that is no file stands where the undo copy goes.
    fs::create_directories(c() / "dati" / "estraz09.prec" / "x");
    const Esito e = Esegui("importa " + file + archivio);
    EXPECT_EQ(e.codice, 1);
    EXPECT_NE(e.errori.find("IMPOSSIBILE SCRIVERE"), std::string::npos) << e.errori;
    EXPECT_EQ(LeggiFile(c.Archivio()), kArchivio);
}
