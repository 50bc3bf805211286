// The AGGIORNA address: kept in the program folder's settings file, only http and https.
#include <gtest/gtest.h>

#include <fstream>

#include "archive/indirizzo_aggiornamento.h"
#include "archivio_prova.h"

using namespace numerello;

// Saving trims the spaces around the address, replaces the earlier value instead of adding a line,
// keeps other lines, and rewrites the file with LF line ends. Saving "" reads back as no address.
TEST(IndirizzoAggiornamento, SiSalvaSiRileggeENonToccaLeAltreRighe) {
    prova::CartellaProva c;
    // A folder with no settings file yet reads as an empty address.
    EXPECT_EQ(LeggiIndirizzoAggiornamento(c.Percorso()), "");
    std::ofstream(PercorsoImpostazioni(c.Percorso())) << "altra=1\r\n";
    ASSERT_TRUE(SalvaIndirizzoAggiornamento(c.Percorso(), "  https://esempio.it/risultati.csv "));
    EXPECT_EQ(LeggiIndirizzoAggiornamento(c.Percorso()), "https://esempio.it/risultati.csv");
    ASSERT_TRUE(SalvaIndirizzoAggiornamento(c.Percorso(), "http://127.0.0.1:8080/a.txt"));
    EXPECT_EQ(LeggiIndirizzoAggiornamento(c.Percorso()), "http://127.0.0.1:8080/a.txt");
    const std::string testo = prova::LeggiFile(PercorsoImpostazioni(c.Percorso()));
    EXPECT_EQ(testo, "altra=1\nindirizzo_aggiornamento=http://127.0.0.1:8080/a.txt\n");
    ASSERT_TRUE(SalvaIndirizzoAggiornamento(c.Percorso(), ""));
    EXPECT_EQ(LeggiIndirizzoAggiornamento(c.Percorso()), "");
}

// An empty address raises no problem. The scheme matches in any letter case, a host must follow
// it, and spaces or control characters are refused.
TEST(IndirizzoAggiornamento, SoloHttpEHttpsConUnSito) {
    for (const char* buono : {"", "http://a.it", "HTTPS://esempio.it/x.csv?anno=2026", "https://127.0.0.1:8443/r"})
        EXPECT_FALSE(ProblemaIndirizzo(buono)) << buono;
    for (const char* cattivo : {"file:///etc/passwd", "ftp://esempio.it/a", "esempio.it/a.csv", "https://", "http:///x",
                                "https://esempio.it/a b.csv", "javascript:alert(1)", "https://a.it/\x01"})
        EXPECT_TRUE(ProblemaIndirizzo(cattivo)) << cattivo;
}
