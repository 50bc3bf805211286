// The plan of an import, its one write, the undo copy, and the real archive rebuilt from the real
// results file.
#include <gtest/gtest.h>

#include <fstream>

#include "archive/importazione_risultati.h"
#include "archivio_prova.h"

using namespace numerello;
using prova::E;

namespace {

// Joins the encoded record of each draw in vector order, with nothing between them. This is the
// same layout the tests later slice in 25-byte steps.
std::string Byte(const std::vector<Estrazione>& v) {
    std::string b;
    for (const auto& e : v) b += ComponiRecord(e.data, e.numeri);
    return b;
}

// An archive of four draws; the 05DIC2026 one keeps its drawing order.
const std::vector<Estrazione> kArchivio = {
    E("01DIC2026", {10, 20, 30, 40, 50, 60, 70, 80}),
    E("05DIC2026", {45, 3, 90, 12, 33, 7, 60, 8}),
    E("10DIC2026", {1, 2, 3, 4, 5, 6, 7, 0}),
    E("12DIC2026", {11, 22, 33, 44, 55, 66, 77, 88}),
};

// Present (other order), a conflict, a gap filled, a new last draw, a new first draw, a bad row.
const char* const kFile =
    "data;n1;n2;n3;n4;n5;n6;jolly;superstar\n"
    "2026-12-05;3;7;12;33;45;90;60;8\n"
    "2026-12-10;1;2;3;4;5;9;7;\n"
    "2026-12-08;8;18;28;38;48;58;68;78\n"
    "2026-12-15;15;25;35;45;55;65;75;85\n"
    "2026-11-28;1;11;21;31;41;51;61;\n"
    "2026-12-17;1;2;3;4;5;6;6;8\n";

}  // namespace

TEST(PianoImportazione, ContaPresentiConflittiNuoveERifiutate) {
    const std::string archivio = Byte(kArchivio);
    const PianoImportazione piano = PianificaImportazione(archivio, LeggiFileRisultati(kFile));
    EXPECT_EQ(piano.totaleArchivio, 4);
    EXPECT_EQ(piano.ultimaDataArchivio, "12DIC2026");
    EXPECT_EQ(piano.giaPresenti, 1);
    ASSERT_EQ(piano.conflitti.size(), 1u);
    EXPECT_EQ(piano.conflitti[0].record, 3);
    EXPECT_EQ(piano.conflitti[0].archivio.numeri, kArchivio[2].numeri);
    EXPECT_EQ(piano.conflitti[0].file.numeri[6], 9);
    // A conflict starts on the archive side until the caller sets prendiFile.
    EXPECT_FALSE(piano.conflitti[0].prendiFile);
    ASSERT_EQ(piano.nuove.size(), 3u);
    EXPECT_EQ(piano.nuove[0].data, (DataEstrazione{2026, 11, 28}));  // date order, not file order
    EXPECT_EQ(piano.nuove[1].data, (DataEstrazione{2026, 12, 8}));
    EXPECT_EQ(piano.nuove[2].data, (DataEstrazione{2026, 12, 15}));
    // Only 15DIC falls after the last archive date, 12DIC2026, so the other two new draws count as
    // inserted in the middle.
    EXPECT_EQ(piano.nuoveNelMezzo, 2);
    ASSERT_EQ(piano.rifiutate.size(), 1u);
    EXPECT_EQ(piano.rifiutate[0].riga, 7);
    EXPECT_FALSE(piano.NienteDaScrivere());
}

// ApplicaPiano returns a whole new byte string. New records go by date among the old ones, and a
// conflict changes its old record only when the file side is chosen.
TEST(PianoImportazione, LeNuoveVannoAlLoroPostoEIConflittiSoloSeScelti) {
    const std::string archivio = Byte(kArchivio);
    PianoImportazione piano = PianificaImportazione(archivio, LeggiFileRisultati(kFile));
    // The expected records put 0 before the eight numbers, and an empty SuperStar field becomes 0.
    const std::string r28 = ComponiRecord("28NOV2026", {0, 1, 11, 21, 31, 41, 51, 61, 0});
    const std::string r08 = ComponiRecord("08DIC2026", {0, 8, 18, 28, 38, 48, 58, 68, 78});
    const std::string r15 = ComponiRecord("15DIC2026", {0, 15, 25, 35, 45, 55, 65, 75, 85});
    const std::string a = archivio;
    // rec(i) is the i-th original record counting from 0, so rec(2) is the 10DIC2026 draw in
    // conflict.
    auto rec = [&](int i) { return a.substr(static_cast<size_t>(i) * 25, 25); };
    EXPECT_EQ(ApplicaPiano(archivio, piano), r28 + rec(0) + rec(1) + r08 + rec(2) + rec(3) + r15);
    // Choosing the file side replaces rec(2) in place with the file's 10DIC record, and no other
    // record moves.
    piano.conflitti[0].prendiFile = true;
    const std::string r10 = ComponiRecord("10DIC2026", {0, 1, 2, 3, 4, 5, 9, 7, 0});
    EXPECT_EQ(ApplicaPiano(archivio, piano), r28 + rec(0) + rec(1) + r08 + r10 + rec(3) + r15);

    // A record whose date reads as none stays in its place.
    std::string strano = archivio;
    // Blanks the 9-byte date field that opens the second record, so its date no longer parses.
    strano.replace(25, 9, "xx       ");
    const PianoImportazione p2 = PianificaImportazione(strano, LeggiFileRisultati(kFile));
    // 28NOV still goes first and shifts everything by one record, so the untouched second record
    // moves from byte 25 to byte 50.
    EXPECT_EQ(ApplicaPiano(strano, p2).substr(50, 25), strano.substr(25, 25));
}

TEST(PianoImportazione, UnFileGiaTuttoInArchivioNonScriveNulla) {
    prova::CartellaProva cartella;
    cartella.ScriviArchivio(kArchivio);
    const std::string prima = cartella.LeggiByte();
    // Ascending order, the SuperStar 0 written as empty, CR LF: the same draws.
    const char* file = "01/12/2026,10,20,30,40,50,60,70,80\r\n05/12/2026,3,7,12,33,45,90,60,8\r\n"
                       "10/12/2026,1,2,3,4,5,6,7,\r\n";
    // Three rows with slashes, commas, no header and CR LF all match archive draws 1 to 3, so
    // nothing is new and nothing conflicts.
    const PianoImportazione piano = PianificaImportazione(prima, LeggiFileRisultati(file));
    EXPECT_EQ(piano.giaPresenti, 3);
    EXPECT_TRUE(piano.NienteDaScrivere());
    // With nothing to write, the call reports Ok but writes neither the archive nor an undo copy.
    const EsitoScritturaImportazione esito = ScriviImportazione(cartella.Percorso(), prima, piano);
    EXPECT_EQ(esito.esito, EsitoArchivio::Ok);
    EXPECT_FALSE(esito.scritto);
    EXPECT_FALSE(std::filesystem::exists(PercorsoCopiaPrecedente(cartella.Percorso())));
    EXPECT_EQ(cartella.LeggiByte(), prima);
}

// The undo copy holds the archive bytes from before the write. Undo puts them back and uses the
// copy up, so a second undo finds none.
TEST(ImportazioneScrittura, ScriveUnaVoltaTieneLaCopiaEAnnullaByteperByte) {
    prova::CartellaProva cartella;
    cartella.ScriviArchivio(kArchivio);
    const std::string prima = cartella.LeggiByte();
    EXPECT_EQ(ControllaAnnullamento(cartella.Percorso()), EsitoAnnullamento::Nessuna);
    const PianoImportazione piano = PianificaImportazione(prima, LeggiFileRisultati(kFile));
    const EsitoScritturaImportazione esito = ScriviImportazione(cartella.Percorso(), prima, piano);
    ASSERT_EQ(esito.esito, EsitoArchivio::Ok);
    EXPECT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.annullabile);
    // Seven records are the four old ones plus the three new. The conflict stays on the archive
    // side, and the refused row adds nothing.
    EXPECT_EQ(esito.totale, 7);
    EXPECT_EQ(cartella.LeggiByte(), ApplicaPiano(prima, piano));
    EXPECT_EQ(prova::LeggiFile(PercorsoCopiaPrecedente(cartella.Percorso())), prima);
    // No temporary file is left in the folder.
    for (const auto& f : std::filesystem::directory_iterator(cartella.Percorso() / "dati"))
        EXPECT_EQ(f.path().extension() == ".tmp", false) << f.path();

    EXPECT_EQ(ControllaAnnullamento(cartella.Percorso()), EsitoAnnullamento::Ok);
    const Annullamento a = AnnullaImportazione(cartella.Percorso());
    EXPECT_EQ(a.esito, EsitoAnnullamento::Ok);
    EXPECT_EQ(a.totale, 4);
    EXPECT_EQ(cartella.LeggiByte(), prima);
    EXPECT_EQ(AnnullaImportazione(cartella.Percorso()).esito, EsitoAnnullamento::Nessuna);
}

// A record saved after the import makes undo refuse with Modificato, and the archive keeps its
// extra 25 bytes.
TEST(ImportazioneScrittura, UnArchivioCambiatoDopoLImportazioneNonSiAnnulla) {
    prova::CartellaProva cartella;
    cartella.ScriviArchivio(kArchivio);
    const std::string prima = cartella.LeggiByte();
    ScriviImportazione(cartella.Percorso(), prima, PianificaImportazione(prima, LeggiFileRisultati(kFile)));
    // A draw saved after the import.
    const std::string importato = cartella.LeggiByte();
    cartella.ScriviByte(importato + ComponiRecord("19DIC2026", {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ControllaAnnullamento(cartella.Percorso()), EsitoAnnullamento::Modificato);
    EXPECT_EQ(AnnullaImportazione(cartella.Percorso()).esito, EsitoAnnullamento::Modificato);
    EXPECT_EQ(cartella.LeggiByte().size(), importato.size() + 25);
}

TEST(ImportazioneScrittura, OgniFallimentoLasciaLArchivioComEra) {
    prova::CartellaProva cartella;
    cartella.ScriviArchivio(kArchivio);
    const std::string prima = cartella.LeggiByte();
    const PianoImportazione piano = PianificaImportazione(prima, LeggiFileRisultati(kFile));

    // The archive changed between the plan and the write.
    cartella.ScriviByte(prima + ComponiRecord("19DIC2026", {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The bytes passed in are the ones the plan was made from, but the file on disk has one more
    // record, so the write is refused and that record survives.
    EXPECT_EQ(ScriviImportazione(cartella.Percorso(), prima, piano).esito, EsitoArchivio::Modificato);
    EXPECT_EQ(cartella.LeggiByte().size(), prima.size() + 25);
    cartella.ScriviByte(prima);

    // The file-size limit lets the undo copy through and stops the new archive.
    const std::optional<int> uscita = prova::ConLimiteDimensione(prima.size() + 10, [&] {
        const auto e = ScriviImportazione(cartella.Percorso(), prima, piano);
        return e.esito == EsitoArchivio::NonScrivibile && !e.scritto ? 0 : 1;
    });
    EXPECT_EQ(uscita, 0) << "no exit code: the program was killed mid-write";
    EXPECT_EQ(cartella.LeggiByte(), prima);
    // A failed write leaves no undo to offer.
    EXPECT_EQ(ControllaAnnullamento(cartella.Percorso()), EsitoAnnullamento::Nessuna);

    // The undo copy cannot be written (something that is no file stands in its place).
    std::filesystem::remove(PercorsoCopiaPrecedente(cartella.Percorso()));
    // Puts a non-empty folder at the copy's path, and the write stops before the archive is
    // touched.
    std::filesystem::create_directories(PercorsoCopiaPrecedente(cartella.Percorso()) / "x");
    EXPECT_EQ(ScriviImportazione(cartella.Percorso(), prima, piano).esito, EsitoArchivio::NonScrivibile);
    EXPECT_EQ(cartella.LeggiByte(), prima);
    EXPECT_NE(MessaggioScritturaImportazione(EsitoArchivio::NonScrivibile).find("com'era"), std::string::npos);
}

TEST(ImportazioneScrittura, IlDannoDellArchivioSiTrovaESiDiceDove) {
    const std::string archivio = Byte(kArchivio);
    EXPECT_TRUE(EsaminaArchivio(archivio).Sano());
    // Two bytes after four whole records are damage at the end. The message names draw 4 and
    // character 101 (4 × 25 + 1).
    const EsameArchivio coda = EsaminaArchivio(archivio + "\r\n");
    EXPECT_EQ(coda.danno, DannoArchivio::Coda);
    const std::string messaggioCoda = MessaggioDannoRigaDiComando(coda);
    EXPECT_NE(messaggioCoda.find("dopo l'estrazione 4"), std::string::npos) << messaggioCoda;
    EXPECT_NE(messaggioCoda.find("(dal carattere 101)"), std::string::npos) << messaggioCoda;
    EXPECT_NE(messaggioCoda.find("offre di togliere"), std::string::npos) << messaggioCoda;
    std::string spostato = archivio;
    // Offset 60 lies inside record 3 (bytes 50 to 74), so the message points at character 51,
    // which is 2 × 25 + 1.
    spostato.insert(60, "x");  // inside record 3
    const EsameArchivio dentro = EsaminaArchivio(spostato);
    EXPECT_EQ(dentro.danno, DannoArchivio::Guasto);
    EXPECT_EQ(dentro.record, 3);
    const std::string messaggioDentro = MessaggioDannoRigaDiComando(dentro);
    EXPECT_NE(messaggioDentro.find("L'estrazione n. 3 (dal carattere 51"), std::string::npos) << messaggioDentro;
    EXPECT_NE(messaggioDentro.find("La riga di comando non ripara"), std::string::npos) << messaggioDentro;
}

TEST(ImportazioneScrittura, UnFileTroppoGrandeNonSiLegge) {
    prova::CartellaProva cartella;
    const auto file = cartella.Percorso() / "grande.csv";
    // The comma expression first creates the empty file through a temporary ofstream, then passes
    // the path on to be grown one byte past the limit.
    std::filesystem::resize_file((std::ofstream(file), file), kMassimoFileRisultati + 1);
    const FileLetto l = LeggiFileDaImportare(file);
    EXPECT_FALSE(l.byte);
    EXPECT_NE(l.errore.find("troppo grande"), std::string::npos);
    // A missing file also yields no bytes.
    EXPECT_FALSE(LeggiFileDaImportare(cartella.Percorso() / "manca.csv").byte);
}
