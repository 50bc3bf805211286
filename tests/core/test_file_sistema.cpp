/*
 * Checks the .SSI text form of a developed system. ComponiFileSistema writes a quantity, a column
 * count, a column size, the numbers one per line and ten quoted comment lines, each ended by CR
 * LF. LeggiFileSistema reads that back, bears other separators and line ends, and refuses a
 * damaged file with its line number and a message starting with that line. SalvaFileSistema and
 * CaricaFileSistema add the disk, and SistemaDaSalvare and ApplicaCaricamento move a system
 * between StatoProgramma and this form, so a save after a load must give the same bytes. The
 * printouts, saving into the library as windows-1252, and the valori.tab layout file are checked
 * as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "archivio_prova.h"
#include "common/stato_programma.h"
#include "library/libreria_sistemi.h"
#include "systems/file_sistema_sviluppato.h"
#include "systems/libreria_sistema.h"
#include "systems/salva_sistema.h"
#include "slips/valori_tab.h"
#include "systems/stampa_sviluppo.h"
#include "systems/sviluppo.h"

using namespace numerello;

namespace {

// Ends every line, the last included, with CR LF, as the writer does, so results compare byte for
// byte.
std::string Righe(std::initializer_list<std::string> righe) {
    std::string s;
    for (const auto& r : righe) s += r + "\r\n";
    return s;
}

// Eighty dashes, the width of the separator comment lines.
const std::string kTrattini(80, '-');

FileSistemaSviluppato SeiNumeri() {
    FileSistemaSviluppato s;
    s.quantita = 6;
    s.colonne = 1;
    s.dimensione = 6;
    s.numeri = {5, 17, 23, 30, 41, 60};
    s.commenti = CommentiSalvataggio("6", 1, false, {1, "INTEGRALE", 0});
    return s;
}

}  // namespace

TEST(FileSistema, SistemaIntegraleDiSeiNumeri) {
    // Three header lines, the colonne × dimensione numbers, then ten comment lines, here five from
    // CommentiSalvataggio and five empty. The double space in IN  1 is part of the text and must
    // match byte for byte.
    const std::string atteso = Righe({"6", "1", "6", "5", "17", "23", "30", "41", "60",
                                      "\" SISTEMA DI 6 NUMERI IN  1 SESTINE\"", "\"" + kTrattini + "\"",
                                      "\" RIDOTTO     n - 0\"", "\" SISTEMA INTEGRALE \"", "\"" + kTrattini + "\"",
                                      "\"\"", "\"\"", "\"\"", "\"\"", "\"\""});
    EXPECT_EQ(ComponiFileSistema(SeiNumeri()), atteso);
    const auto letto = LeggiFileSistema(atteso);
    ASSERT_TRUE(letto.sistema) << letto.errore;
    EXPECT_EQ(letto.sistema->numeri, SeiNumeri().numeri);
    EXPECT_EQ(letto.sistema->commenti, SeiNumeri().commenti);
    EXPECT_EQ(letto.sistema->colonne, 1);
}

// Row 3 carries the guarantee when the last field is -1 and the reduction line otherwise; with -1
// and an empty guarantee name it stays empty.
TEST(FileSistema, RigheDiCommento) {
    const auto terno = CommentiSalvataggio("10", 35, true, {3, "TERNO", -1});
    EXPECT_EQ(terno[1], " SISTEMA DI 10 NUMERI IN  35 ");
    EXPECT_EQ(terno[3], "GARANZIA DEL TERNO");
    EXPECT_EQ(terno[4], "");
    EXPECT_EQ(terno[5], "");
    const auto ridotto = CommentiSalvataggio("10", 15, false, {1, "TERNO", 2});
    EXPECT_EQ(ridotto[1], " SISTEMA DI 10 NUMERI IN  15 SESTINE");
    EXPECT_EQ(ridotto[3], " RIDOTTO     n - 2");
    EXPECT_EQ(ridotto[4], "");
    EXPECT_EQ(ridotto[5], kTrattini);
    EXPECT_EQ(CommentiSalvataggio("10", 15, false, {1, "", -1})[3], "");
}

TEST(FileSistema, LetturaTollerante) {
    // Line feeds alone, commas, blanks around numbers, no line end at the very end.
    std::string s = "6,1, 6\n 1 \n2\n3\n4\n5\n6\n\"uno\",\"due, con virgola\"\n";
    for (int k = 3; k <= 10; ++k) s += "\"\"\n";
    s.pop_back();
    const auto l = LeggiFileSistema(s);
    ASSERT_TRUE(l.sistema) << l.errore;
    EXPECT_EQ(l.sistema->numeri, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(l.sistema->commenti[2], "due, con virgola");
    // windows-1252 bytes come back as UTF-8, and go out again as the same bytes.
    const std::string accentato = Righe({"6", "0", "6", "\"citt\xe0\""}) + Righe({"\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\""});
    const auto a = LeggiFileSistema(accentato);
    ASSERT_TRUE(a.sistema) << a.errore;
    EXPECT_EQ(a.sistema->commenti[1], "citt\u00e0");
    EXPECT_EQ(ComponiFileSistema(*a.sistema), accentato);
}

TEST(FileSistema, FileDifettosiDiconoCosaEDove) {
    const std::string commenti = Righe({"\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\""});
    struct Caso {
        std::string byte;
        long riga;
        std::string parola;
    } casi[] = {
        {"", 1, "MANCA LA QUANTITA'"},
        {Righe({"6", "abc"}), 2, "IL NUMERO DI COLONNE NON E' UN NUMERO INTERO"},
        {Righe({"6", "1", "0"}), 3, "FUORI MISURA"},
        {Righe({"6", "40000", "6"}), 2, "FUORI MISURA"},
        {Righe({"6", "2", "6", "1", "2", "3", "4", "5", "6", "7"}), 11, "MANCANO 5 NUMERI"},
        {Righe({"6", "1", "6", "1", "2", "91", "4", "5", "6"}) + commenti, 6, "NUMERO NON VALIDO"},
        {Righe({"6", "1", "6", "1", "2", "", "4", "5", "6"}) + commenti, 6, "NUMERO NON VALIDO"},
        {Righe({"6", "1", "6", "1", "2", "3", "4", "5", "6", "\"\""}), 11, "MANCA LA RIGA DI COMMENTO 2"},
        {Righe({"6", "1", "6", "1", "2", "3", "4", "5", "6", "commento"}), 10, "SENZA VIRGOLETTE"},
        {Righe({"6", "1", "6", "1", "2", "3", "4", "5", "6"}) + commenti + Righe({"7"}), 20, "RIGHE IN PIU'"},
    };
    for (const auto& c : casi) {
        const auto l = LeggiFileSistema(c.byte);
        EXPECT_FALSE(l.sistema) << c.parola;
        EXPECT_EQ(l.riga, c.riga) << c.parola << ": " << l.errore;
        EXPECT_NE(l.errore.find(c.parola), std::string::npos) << l.errore;
        // rfind at position 0 is a prefix test: the message must begin with RIGA and the line
        // number.
        EXPECT_EQ(l.errore.rfind("RIGA " + std::to_string(c.riga) + ": ", 0), 0u) << l.errore;
    }
    // Empty lines after the last comment are harmless.
    EXPECT_TRUE(LeggiFileSistema(Righe({"6", "1", "6", "1", "2", "3", "4", "5", "6"}) + commenti + "\r\n\r\n").sistema);
}

TEST(FileSistema, ScritturaSicura) {
    prova::CartellaProva cartella;
    const auto percorso = cartella.Percorso() / "PROVA.SSI";
    ASSERT_FALSE(SalvaFileSistema(percorso, SeiNumeri()));
    const auto letto = CaricaFileSistema(percorso);
    ASSERT_TRUE(letto.sistema) << letto.errore;
    EXPECT_EQ(letto.sistema->numeri, SeiNumeri().numeri);
    // A write that cannot land leaves what was there and no temporary file.
    const auto cartellaOccupata = cartella.Percorso() / "OCCUPATO.SSI";
    std::filesystem::create_directory(cartellaOccupata);
    std::ofstream(cartellaOccupata / "dentro") << "x";
    EXPECT_TRUE(SalvaFileSistema(cartellaOccupata, SeiNumeri()));
    EXPECT_TRUE(std::filesystem::exists(cartellaOccupata / "dentro"));
    EXPECT_TRUE(SalvaFileSistema(cartella.Percorso() / "manca" / "X.SSI", SeiNumeri()));
    for (const auto& e : std::filesystem::directory_iterator(cartella.Percorso()))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    EXPECT_FALSE(CaricaFileSistema(cartella.Percorso() / "NESSUNO.SSI").errore.empty());
}

// Ten numbers 9, 18, ... 90 are developed for a terno, saved from one state and loaded into
// another that still has numbers to play. Loading must clear those, restore the column count and
// comments and return 10, and saving the loaded state must give the very same bytes.
TEST(FileSistema, SalvaDopoCaricaRiscriveLoStessoSistema) {
    StatoProgramma stato{"."};
    for (int p = 1; p <= 10; ++p) stato.NumeriSistema[static_cast<size_t>(p)] = 9 * p;
    RichiestaSviluppo r;
    r.quantita = 10;
    r.garanzia = kTerno;
    r.numeri = stato.NumeriSistema;
    const auto sviluppo = Sviluppa(r);
    for (size_t k = 0; k < sviluppo.colonne.size(); ++k) stato.ColonneSviluppate[k + 1] = sviluppo.colonne[k];
    stato.SistemaCorrente.colonne = static_cast<long>(sviluppo.colonne.size());
    const auto commenti = CommentiSalvataggio("10", 35, false, {3, "TERNO", -1});
    const std::string byte = ComponiFileSistema(SistemaDaSalvare(stato, 10, commenti));

    StatoProgramma altro{"."};
    altro.NumeriDaGiocare = {0, 1, 2};
    const auto letto = LeggiFileSistema(byte);
    ASSERT_TRUE(letto.sistema) << letto.errore;
    EXPECT_EQ(ApplicaCaricamento(altro, *letto.sistema), 10);
    EXPECT_TRUE(altro.NumeriDaGiocare.empty());
    EXPECT_EQ(altro.SistemaCorrente.colonne, 35);
    EXPECT_EQ(altro.SistemaCorrente.commenti[3], "GARANZIA DEL TERNO");
    EXPECT_EQ(ComponiFileSistema(SistemaDaSalvare(altro, 10, commenti)), byte);
}

// The arrays are read from index 1 up to the count: 1..10 is a run from one, 3..8 a run not
// starting at one, and 5 17 23 30 41 60 no run.
TEST(FileSistema, ProvaDellaSequenza) {
    std::array<int, 91> n{};
    for (int p = 1; p <= 10; ++p) n[static_cast<size_t>(p)] = p;
    EXPECT_TRUE(NumeriInSequenza(n, 10));
    EXPECT_TRUE(SequenzaDaUno(n, 10));
    for (int p = 1; p <= 6; ++p) n[static_cast<size_t>(p)] = p + 2;  // 3..8
    EXPECT_TRUE(NumeriInSequenza(n, 6));
    EXPECT_FALSE(SequenzaDaUno(n, 6));
    n = {0, 5, 17, 23, 30, 41, 60};
    EXPECT_FALSE(NumeriInSequenza(n, 6));
    EXPECT_EQ(RigheGrigliaCaricamento(398), 400);
    EXPECT_EQ(RigheGrigliaCaricamento(399), 502);
}

TEST(StampeSistemi, SviluppoELoadPrintouts) {
    StampaSviluppo s;
    s.StampaIntestazione(3, "10 NUMERI", "TERNO", 0);
    std::array<int, 91> numeri{};
    for (int p = 1; p <= 6; ++p) numeri[static_cast<size_t>(p)] = p * 3;
    s.StampaNumeri(numeri, 6);
    // Each column prints slots 1 to 6 of its array as two digits. Three columns share a line,
    // split by bars, so the fourth opens a new line that ends in a bar.
    for (long k = 1; k <= 4; ++k) s.StampaColonna({0, 1, 2, 3, 4, 5, static_cast<int>(k) + 10}, k);
    s.ChiudiStampa();
    const std::string sotto(60, '_');  // as wide as a line of three columns
    EXPECT_EQ(s.Documento().Righe(),
              (std::vector<std::string>{"\x1bM", sotto, " ", "    SISTEMA  DI 10 NUMERI A GARANZIA DI TERNO", sotto, " ",
                                        "   I NUMERI :  3   6   9   12   15   18   ", sotto, " ",
                                        " 01 02 03 04 05 11 |  01 02 03 04 05 12 |  01 02 03 04 05 13",
                                        " 01 02 03 04 05 14 | "}));
    // Two headers go into one document: the one with reduction 2 gives the RIDOTTO line at row 3,
    // and the one with 0 and no guarantee gives the INTEGRALE line at row 9.
    StampaSviluppo r;
    r.StampaIntestazione(1, "10 NUMERI", "", 2);
    r.StampaIntestazione(1, "10 NUMERI", "", 0);
    EXPECT_EQ(r.Documento().Righe()[3], "    SISTEMA RIDOTTO N -  2 ");
    EXPECT_EQ(r.Documento().Righe()[9], "    SISTEMA INTEGRALE DI 10 NUMERI");

    SistemaCorrenteDati c;
    c.colonne = 1;
    c.dimensione = 3;
    c.numeri = {5, 12, 33};
    // The load printout leaves numbers unpadded, unlike the development printout.
    EXPECT_EQ(StampaCaricamento(c).Righe(), (std::vector<std::string>{"", " 5    12   33  "}));
}

// Damaged copies of a good file: the reader never fails badly, and whatever it accepts it can
// write back and read again to the same system.
TEST(FileSistema, CopieGuasteNonRomponoIlLettore) {
    FileSistemaSviluppato s = SeiNumeri();
    s.colonne = 3;
    s.numeri = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 60, 7, 8, 9, 11, 12, 90};
    const std::string buono = ComponiFileSistema(s);
    // A fixed seed gives the same damaged copies on every run, so a failure can be reproduced.
    std::mt19937 caso(11);
    // Edits draw from digits, line ends, separators, a quote, a letter and a high byte. The sizeof
    // minus 1 keeps the closing NUL out of the draw.
    const char alfabeto[] = "0123456789\r\n,\" -.x\xe0";
    for (int prova = 0; prova < 3000; ++prova) {
        std::string b = buono;
        const int ritocchi = 1 + static_cast<int>(caso() % 4);
        // One to four edits per copy: replace a byte, erase one to eight bytes, or insert one. An
        // erase that runs past the end stops at the end of the string.
        for (int k = 0; k < ritocchi && !b.empty(); ++k) {
            const size_t i = caso() % b.size();
            switch (caso() % 3) {
                case 0: b[i] = alfabeto[caso() % (sizeof alfabeto - 1)]; break;
                case 1: b.erase(i, 1 + caso() % 8); break;
                default: b.insert(i, 1, alfabeto[caso() % (sizeof alfabeto - 1)]); break;
            }
        }
        const auto l = LeggiFileSistema(b);
        if (!l.sistema) {
            EXPECT_FALSE(l.errore.empty());
            EXPECT_GE(l.riga, 1);
            continue;
        }
        // An accepted copy must be consistent and must survive a second write and read with the
        // same numbers and comments.
        EXPECT_EQ(l.sistema->numeri.size(), static_cast<size_t>(l.sistema->colonne * l.sistema->dimensione));
        const auto di_nuovo = LeggiFileSistema(ComponiFileSistema(*l.sistema));
        ASSERT_TRUE(di_nuovo.sistema) << di_nuovo.errore;
        EXPECT_EQ(di_nuovo.sistema->numeri, l.sistema->numeri);
        EXPECT_EQ(di_nuovo.sistema->commenti, l.sistema->commenti);
    }
}

// What the reader would refuse is never written: too many columns is said plainly and no file
// appears; a file larger than any system is refused before it is read.
TEST(FileSistema, NienteCheIlLettoreRifiuterebbe) {
    prova::CartellaProva cartella;
    FileSistemaSviluppato grande = SeiNumeri();
    // One column over the limit, which the message gives as 30000, must be refused in plain words
    // before any file is created.
    grande.colonne = kMassimoColonneFile + 1;
    grande.numeri.assign(static_cast<size_t>(grande.colonne) * 6, 7);
    const auto errore = SalvaFileSistema(cartella.Percorso() / "GRANDE.SSI", grande);
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("30001 COLONNE: UN FILE .SSI NE CONTIENE AL MASSIMO 30000"), std::string::npos) << *errore;
    EXPECT_FALSE(std::filesystem::exists(cartella.Percorso() / "GRANDE.SSI"));
    EXPECT_FALSE(ProblemaFileSistema(SeiNumeri()));

    const auto enorme = cartella.Percorso() / "ENORME.SSI";
    std::ofstream(enorme) << "6\r\n";
    // 2ULL << 30 is 2147483648 bytes. The size alone must get the file refused, without its
    // content being read.
    std::filesystem::resize_file(enorme, 2ULL << 30);  // sparse
    const auto letto = CaricaFileSistema(enorme);
    EXPECT_FALSE(letto.sistema);
    EXPECT_NE(letto.errore.find("TROPPO GRANDE"), std::string::npos) << letto.errore;
    EXPECT_NE(LeggiFileSistema(std::string(static_cast<size_t>(kMassimoByteFile) + 1, '\n')).errore.find("TROPPO GRANDE"),
              std::string::npos);
    const auto cartellaComeFile = CaricaFileSistema(cartella.Percorso());
    EXPECT_NE(cartellaComeFile.errore.find("CARTELLA"), std::string::npos) << cartellaComeFile.errore;
    // Lone CRs end lines as CR LF does.
    std::string conCr = Righe({"6", "1", "6", "1", "2", "3", "4", "5", "6"});
    for (int i = 0; i < 10; ++i) conCr += "\"\"\r\n";
    // Erasing every LF leaves each line ended by a lone CR.
    std::erase(conCr, '\n');
    const auto cr = LeggiFileSistema(conCr);
    ASSERT_TRUE(cr.sistema) << cr.errore;
    EXPECT_EQ(cr.sistema->numeri, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Saving a developed system to the library: a character windows-1252 lacks costs only itself; a
// system no matrix name can hold is refused with its reason and nothing is written.
TEST(FileSistema, SalvataggioInLibreria) {
    prova::CartellaProva cartella;
    // The library starts with an index holding an empty quoted line and STOP. Of the characters
    // saved below, those windows-1252 has become their single bytes, and only the check mark turns
    // into ?.
    const auto libreria = CartellaLibreria(cartella.Percorso());
    std::ofstream(libreria / kFileIndice, std::ios::binary) << "\"\"\r\n\"STOP\"\r\n";
    StatoProgramma stato{cartella.Percorso()};
    SistemaCorrenteDati s;
    s.quantita = 6;
    s.colonne = 1;
    s.dimensione = 6;
    s.numeri = {1, 2, 3, 4, 5, 6};
    s.commenti[1] = "Citt\u00e0 \u2713 ok \u20ac";  // a check mark has no place in windows-1252
    const EsitoSalvataggioLibreria esito = SalvaSistemaInLibreria(stato, s);
    ASSERT_TRUE(esito.errore.empty()) << esito.errore;
    EXPECT_EQ(LeggiMatrice(libreria, "06N00106.SIS").matrice.commenti[1], "Citt\xe0 ? ok \x80");
    // A byte that is not valid UTF-8 on its own also turns into ?.
    EXPECT_EQ(Cp1252PerCarattere("a\u2713b\xff"), "a?b?");

    SistemaCorrenteDati troppe = s;
    troppe.colonne = 1000;
    troppe.numeri.assign(6000, 1);
    const EsitoSalvataggioLibreria rifiuto = SalvaSistemaInLibreria(stato, troppe);
    EXPECT_NE(rifiuto.errore.find("1000 COLONNE): SALVALO COME FILE .SSI"), std::string::npos) << rifiuto.errore;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(libreria), {}), 3);  // index, lock, the first matrix
}

// The layout file reads with any line end: CR LF, LF, a lone CR.
TEST(FileSistema, ValoriTabConOgniFineRiga) {
    // Each CR LF pair becomes LF, or a lone CR, and ++i skips the LF already consumed. Near the
    // end, compare simply fails to match.
    const std::string crlf = ComponiValoriTab(ValoriPredefiniti()).byte;
    for (const char* fine : {"\n", "\r"}) {
        std::string altro;
        for (size_t i = 0; i < crlf.size(); ++i) {
            if (crlf.compare(i, 2, "\r\n") == 0) {
                altro += fine;
                ++i;
            } else {
                altro += crlf[i];
            }
        }
        const LetturaValori l = LeggiValoriTab(altro);
        EXPECT_EQ(l.esito, EsitoValori::Ok) << fine;
        EXPECT_EQ(l.testi, ValoriPredefiniti());
    }
}

// Messages name files with the separator of this system, never a backslash.
TEST(FileSistema, MessaggiSenzaBarraRovesciata) {
    // Every failing outcome is tried with 3 as the second argument, and each message must name the
    // file with a forward slash.
    for (EsitoValori e : {EsitoValori::Mancante, EsitoValori::NonLeggibile, EsitoValori::Malformato, EsitoValori::NonScrivibile}) {
        const std::string m = MessaggioValori(e, 3);
        EXPECT_EQ(m.find('\\'), std::string::npos) << m;
        EXPECT_NE(m.find("sistena/valori.tab"), std::string::npos) << m;
    }
}
