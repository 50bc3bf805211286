// The program folder: where it is, and how an installed program lays it out without ever
// overwriting the player's files.
#include <gtest/gtest.h>


#include "app/cartella_utente.h"
#include "archivio_prova.h"

using namespace numerello;
namespace fs = std::filesystem;

namespace {

using prova::LeggiFile;

// A file laid out with the folders it needs.
void Scrivi(const fs::path& file, const std::string& testo) {
    fs::create_directories(file.parent_path());
    prova::ScriviFile(file, testo);
}

}  // namespace

TEST(CartellaUtente, SceltaDellaCartella) {
    prova::CartellaProva t;
    const fs::path base = t.Percorso();
    const fs::path casa = base / "casa";
    // Laid out by run.sh: the executable's folder holds dati/.
    fs::create_directories(base / "posato" / "dati");
    // Installed: <prefix>/bin and <prefix>/share/numerello/dati.
    fs::create_directories(base / "usr" / "bin");
    fs::create_directories(base / "usr" / "share" / "numerello" / "dati");
    // A build folder: neither.
    fs::create_directories(base / "build");

    const SceltaCartella posato = ScegliCartellaProgramma(base / "posato", casa);
    EXPECT_EQ(posato.cartella, base / "posato");
    EXPECT_TRUE(posato.condivisa.empty());

    const SceltaCartella installato = ScegliCartellaProgramma(base / "usr" / "bin", casa);
    EXPECT_EQ(installato.cartella, casa / "Numerello");
    EXPECT_EQ(installato.condivisa, base / "usr" / "share" / "numerello");

    const SceltaCartella build = ScegliCartellaProgramma(base / "build", casa);
    EXPECT_EQ(build.cartella, base / "build");
    EXPECT_TRUE(build.condivisa.empty());
}

TEST(CartellaUtente, PrimoAvvioEPoiMaiSovrascrivere) {
    prova::CartellaProva t;
    const fs::path condivisa = t.Percorso() / "share";
    const fs::path cartella = t.Percorso() / "casa" / "Numerello";
    Scrivi(condivisa / "dati" / "estraz09.txt", "ARCHIVIO SPEDITO");
    Scrivi(condivisa / "sistena" / "SISTEMI.TXT", "INDICE SPEDITO");
    Scrivi(condivisa / "sistena" / "valori.tab", "SCHEDINA SPEDITA");
    Scrivi(condivisa / "Manuale.txt", "MANUALE 1");
    Scrivi(condivisa / "POP.WAV", "CLICK");

    ASSERT_EQ(PreparaCartellaProgramma(condivisa, cartella), "");
    EXPECT_EQ(LeggiFile(cartella / "dati" / "estraz09.txt"), "ARCHIVIO SPEDITO");
    EXPECT_EQ(LeggiFile(cartella / "sistena" / "SISTEMI.TXT"), "INDICE SPEDITO");
    EXPECT_EQ(LeggiFile(cartella / "sistena" / "valori.tab"), "SCHEDINA SPEDITA");
    EXPECT_EQ(LeggiFile(cartella / "Manuale.txt"), "MANUALE 1");
    EXPECT_EQ(LeggiFile(cartella / "POP.WAV"), "CLICK");
    ASSERT_TRUE(fs::exists(cartella / "Note.txt"));
    EXPECT_EQ(fs::file_size(cartella / "Note.txt"), 0u);

    // The player types draws and notes, edits the library and loses the slip layout; a new
    // version ships another manual and archive.
    Scrivi(cartella / "dati" / "estraz09.txt", "ARCHIVIO DEL GIOCATORE");
    Scrivi(cartella / "Note.txt", "LE MIE NOTE");
    Scrivi(cartella / "sistena" / "SISTEMI.TXT", "INDICE DEL GIOCATORE");
    fs::remove(cartella / "sistena" / "valori.tab");
    Scrivi(condivisa / "Manuale.txt", "MANUALE 2");
    Scrivi(condivisa / "dati" / "estraz09.txt", "ARCHIVIO NUOVO");

    ASSERT_EQ(PreparaCartellaProgramma(condivisa, cartella), "");
    EXPECT_EQ(LeggiFile(cartella / "dati" / "estraz09.txt"), "ARCHIVIO DEL GIOCATORE");
    EXPECT_EQ(LeggiFile(cartella / "Note.txt"), "LE MIE NOTE");
    EXPECT_EQ(LeggiFile(cartella / "sistena" / "SISTEMI.TXT"), "INDICE DEL GIOCATORE");
    EXPECT_EQ(LeggiFile(cartella / "sistena" / "valori.tab"), "SCHEDINA SPEDITA");
    EXPECT_EQ(LeggiFile(cartella / "Manuale.txt"), "MANUALE 2");
}

TEST(CartellaUtente, CartellaImpossibileDaCreare) {
    prova::CartellaProva t;
    Scrivi(t.Percorso() / "share" / "Manuale.txt", "M");
    // A file stands where the folder should be.
    Scrivi(t.Percorso() / "Numerello", "non una cartella");
    const std::string errore = PreparaCartellaProgramma(t.Percorso() / "share", t.Percorso() / "Numerello");
    EXPECT_NE(errore.find("NON RIESCO A CREARE LA CARTELLA DEL PROGRAMMA"), std::string::npos) << errore;
}
