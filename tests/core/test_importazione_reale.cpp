// The shipped archive cut after a draw and the real results file imported into it give the
// shipped archive back.
#include <gtest/gtest.h>

#include "archive/importazione_risultati.h"
#include "archivio_prova.h"

using namespace numerello;

namespace {

using prova::LeggiFile;

struct DatiReali {
    std::string archivio = LeggiFile(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/dati/estraz09.txt");
    LetturaRisultati csv = LeggiFileRisultati(LeggiFile(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "tools/dati/draws.csv"));
    long Totale() const { return static_cast<long>(archivio.size() / kLunghezzaRecord); }
    // The first record of a year.
    long PrimoDel(int anno) const {
        for (long r = 1; r <= Totale(); ++r)
            if (archivio.compare(static_cast<size_t>(r - 1) * 25 + 5, 4, std::to_string(anno)) == 0) return r;
        return 0;
    }
};

const DatiReali& Reali() {
    static const DatiReali d;
    return d;
}

}  // namespace

TEST(ImportazioneReale, IlFileRealeSiLeggeTuttoEInteroDaUnArchivioVuoto) {
    const DatiReali& d = Reali();
    if (d.csv.estrazioni.empty()) GTEST_SKIP() << "tools/dati/draws.csv is missing";
    EXPECT_EQ(d.csv.estrazioni.size(), 4257u);
    EXPECT_EQ(d.csv.rifiutateTotali, 0);
    const PianoImportazione piano = PianificaImportazione("", d.csv);
    ASSERT_EQ(piano.nuove.size(), static_cast<size_t>(d.Totale()));
    const std::string tutto = ApplicaPiano("", piano);
    ASSERT_EQ(tutto.size(), d.archivio.size());
    // Before July 2009 the archive keeps the drawing order, which the file does not have: the same
    // dates and the same sets there, the same bytes from then on.
    const long luglio2009 = d.PrimoDel(2010) - 1;
    for (long r = 1; r <= d.Totale(); ++r) {
        const std::string_view a = std::string_view(d.archivio).substr(static_cast<size_t>(r - 1) * 25, 25);
        const std::string_view b = std::string_view(tutto).substr(static_cast<size_t>(r - 1) * 25, 25);
        if (r > luglio2009) {
            ASSERT_EQ(a, b) << "record " << r;
        } else {
            ASSERT_EQ(a.substr(0, 9), b.substr(0, 9)) << "record " << r;
            ASSERT_TRUE(StessiNumeri(DecodificaRecord(a).numeri, DecodificaRecord(b).numeri)) << "record " << r;
        }
    }
}

TEST(ImportazioneReale, ConIlFileInOrdineDelleRuotePrimaTornaTuttoByteperByte) {
    // The draws up to June 2009 in drawing order (columns bari..roma, jolly_venezia,
    // superstar_nazionale), then the whole results file: the shipped archive from its first byte.
    const DatiReali& d = Reali();
    if (d.csv.estrazioni.empty()) GTEST_SKIP() << "tools/dati/draws.csv is missing";
    const LetturaRisultati ruote =
        LeggiFileRisultati(LeggiFile(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "tools/dati/draws_wheel_order_1997-2009.csv"));
    EXPECT_EQ(ruote.rifiutateTotali, 0);
    const std::string prima = ApplicaPiano("", PianificaImportazione("", ruote));
    const PianoImportazione resto = PianificaImportazione(prima, d.csv);
    EXPECT_EQ(resto.giaPresenti, static_cast<long>(ruote.estrazioni.size()));
    EXPECT_TRUE(resto.conflitti.empty());
    EXPECT_TRUE(ApplicaPiano(prima, resto) == d.archivio);
}

TEST(ImportazioneReale, TagliatoDopoOgniEstrazioneDal2010TornaByteperByte) {
    const DatiReali& d = Reali();
    if (d.csv.estrazioni.empty()) GTEST_SKIP() << "tools/dati/draws.csv is missing";
    const long dal2010 = d.PrimoDel(2010);
    ASSERT_GT(dal2010, 1);
    // Cuts spread over every year since 2010 (a prime step meets every weekday and month), and
    // each of the newest draws.
    std::vector<long> tagli;
    for (long t = dal2010 - 1; t <= d.Totale(); t += 41) tagli.push_back(t);
    for (long t = d.Totale() - 30; t <= d.Totale(); ++t) tagli.push_back(t);
    for (const long taglio : tagli) {
        const std::string_view tagliato = std::string_view(d.archivio).substr(0, static_cast<size_t>(taglio) * 25);
        const PianoImportazione piano = PianificaImportazione(tagliato, d.csv);
        ASSERT_EQ(piano.giaPresenti, taglio) << "cut after " << taglio;
        ASSERT_TRUE(piano.conflitti.empty()) << "cut after " << taglio;
        ASSERT_EQ(piano.nuoveNelMezzo, 0);
        ASSERT_TRUE(ApplicaPiano(tagliato, piano) == d.archivio) << "cut after " << taglio;
    }
}

TEST(ImportazioneReale, LImportazioneScrittaSuDiscoRidaLArchivioSpedito) {
    const DatiReali& d = Reali();
    if (d.csv.estrazioni.empty()) GTEST_SKIP() << "tools/dati/draws.csv is missing";
    prova::CartellaProva cartella;
    const std::string tagliato = d.archivio.substr(0, static_cast<size_t>(d.PrimoDel(2020)) * 25);
    cartella.ScriviByte(tagliato);
    const PianoImportazione piano = PianificaImportazione(tagliato, d.csv);
    const EsitoScritturaImportazione esito = ScriviImportazione(cartella.Percorso(), tagliato, piano);
    ASSERT_EQ(esito.esito, EsitoArchivio::Ok);
    EXPECT_EQ(esito.totale, d.Totale());
    EXPECT_TRUE(cartella.LeggiByte() == d.archivio);
}
