// The odds per draw that `numerello-sistemi verifica` prints after its table, through the binary.
#include <gtest/gtest.h>

#include <string>

#include "esegui_cli.h"

namespace {

// Exit code and output of one run; codice starts at -1, but Esegui always fills it from the run.
struct Uscita {
    int codice = -1;
    std::string testo;
};

// What the command printed, its error stream after its output.
Uscita Esegui(const std::string& prima, const std::string& argomenti) {
    const prova_cli::Esito e = prova_cli::Esegui(argomenti, prima);
    return {e.codice, e.uscita + e.errori};
}

bool HaRiga(const std::string& testo, const std::string& riga) {
    // The leading newline lets the first line match, and the trailing one makes only a whole line
    // count, so a row is not found inside a longer line; the last line of the text must end with a
    // newline.
    return ("\n" + testo).find("\n" + riga + "\n") != std::string::npos;
}

// One column and the full system of seven numbers: exact reduced fractions, percentages and
// "1 su N" after the table, which stays as it was and comes first.
TEST(QuoteVerifica, RigheDopoLaTabella) {
    const Uscita una = Esegui("printf '1 2 3 4 5 6\\n' | ", "verifica");
    ASSERT_EQ(una.codice, 0) << una.testo;
    // rfind from position 0 returns 0 only when the text starts with the heading, so the table
    // comes first.
    EXPECT_EQ(una.testo.rfind("SISTEMA DI 6 NUMERI IN 1 COLONNE\n", 0), 0u) << una.testo;
    EXPECT_LT(una.testo.find("garanzia: 6 se 6\n"), una.testo.find("QUOTE PER ESTRAZIONE"));
    // Worked row: five right is 6 x 84 = 504 of the 622614630 sixes, less the 6 counted as 5+1, so
    // 498/622614630, which reduces by 6 to 83/103769105.
    for (const char* riga : {"2  1929501/41507642  4,649%  1 su 21,51", "3  190568/62261463  0,3061%  1 su 327",
                             "4  1743/20753821  0,008398%  1 su 11.907", "5  83/103769105  0,00007999%  1 su 1.250.230",
                             "5+1  1/103769105  0,0000009637%  1 su 103.769.105",
                             "6  1/622614630  0,0000001606%  1 su 622.614.630"})
        EXPECT_TRUE(HaRiga(una.testo, riga)) << riga << "\n" << una.testo;
    // Without --prezzo no cost line is printed.
    EXPECT_EQ(una.testo.find("costo"), std::string::npos);

    const Uscita sette = Esegui(std::string(NUMERELLO_SISTEMI) + " sviluppa 1-7 | ", "verifica --prezzo 1");
    ASSERT_EQ(sette.codice, 0) << sette.testo;
    // Seven columns multiply the one-column chance by 7, and 622614630 / 7 = 88944947.14 is shown
    // rounded as 88.944.947.
    EXPECT_TRUE(HaRiga(sette.testo, "6  7/622614630  0,000001124%  1 su 88.944.947")) << sette.testo;
    EXPECT_TRUE(HaRiga(sette.testo, "5+1  83/1245229260  0,000006665%  1 su 15.002.762")) << sette.testo;
    EXPECT_TRUE(HaRiga(sette.testo, "costo per estrazione: 7 colonne x 1,00 \xE2\x82\xAC = 7,00 \xE2\x82\xAC"))
        << sette.testo;
    EXPECT_NE(sette.testo.find("colonne vincenti attese per estrazione: 2 = 0,3254, 3 = 0,02143"), std::string::npos)
        << sette.testo;
}

TEST(QuoteVerifica, Prezzi) {
    struct Caso {
        const char* prezzo;
        const char* atteso;  // the cost line, or the error
        int codice;
    };
    // Three decimals, a bare comma and a number too long to read are malformed, while 0 and
    // 1000,01 are well formed but out of range. Every rejection exits with 2.
    for (const Caso& c : {Caso{"0,50", "costo per estrazione: 1 colonna x 0,50 \xE2\x82\xAC = 0,50 \xE2\x82\xAC", 0},
                          Caso{"2.5", "costo per estrazione: 1 colonna x 2,50 \xE2\x82\xAC = 2,50 \xE2\x82\xAC", 0},
                          Caso{"1,234", "non e' un prezzo in euro", 2}, Caso{"abc", "non e' un prezzo in euro", 2},
                          Caso{"1,", "non e' un prezzo in euro", 2}, Caso{"0", "va da 0,01 a 1000,00 euro", 2},
                          Caso{"1000,01", "va da 0,01 a 1000,00 euro", 2},
                          Caso{"99999999999999999999", "non e' un prezzo in euro", 2}}) {
        // The price goes in single quotes so the shell passes it as one argument.
        const Uscita u = Esegui("printf '1 2 3 4 5 6\\n' | ", std::string("verifica --prezzo '") + c.prezzo + "'");
        EXPECT_EQ(u.codice, c.codice) << c.prezzo << "\n" << u.testo;
        EXPECT_NE(u.testo.find(c.atteso), std::string::npos) << c.prezzo << "\n" << u.testo;
    }
}

}  // namespace
