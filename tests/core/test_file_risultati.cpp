// The reader of downloaded results files: every accepted form reads to the same draws, and every
// bad row is refused with its line and reason while the good ones are still read.
#include <gtest/gtest.h>

#include <algorithm>

#include "archive/file_risultati.h"

using namespace numerello;

namespace {

// The two draws every fixture below holds, in some form.
const RigaRisultati kDieci{0, {2026, 12, 10}, {0, 3, 14, 27, 45, 66, 81, 12, 40}};
// Slot 0 of numeri stays zero, slots 1 to 6 hold the six numbers, 7 the Jolly and 8 the SuperStar.
// The leading 0 is never compared, since the checks look only at data and numeri.
const RigaRisultati kDodici{0, {2026, 12, 12}, {0, 5, 9, 22, 31, 60, 88, 1, 5}};  // the SuperStar repeats one of the six

// One byte image of a results file; nome goes to SCOPED_TRACE so that a failure names the form it
// came from.
struct Formato {
    const char* nome;
    std::string byte;
};

// Seven spellings of the same two draws, differing in separator, line end, quoting, date form, row
// order and extra columns. The BOM form puts its columns out of order, so its first row,
// 12,27,3,2026-12-10,14,45,66,81,40, can only be read by header name: NUMBER1 3, number2 14,
// Number3 27 and so on, Jolly 12, Star 40, which is kDieci.
std::vector<Formato> Formati() {
    return {
        {"csv del progetto", "date,n1,n2,n3,n4,n5,n6,jolly,superstar\n2026-12-10,3,14,27,45,66,81,12,40\n"
                             "2026-12-12,5,9,22,31,60,88,1,5\n"},
        {"punto e virgola, CR LF, titolo, intestazione italiana in windows-1252, concorso ignorato",
         "Estrazioni del SuperEnalotto 2026\r\n\r\nConcorso;Data;1\xB0;2\xB0;3\xB0;4\xB0;5\xB0;6\xB0;Jolly;SuperStar;Montepremi\r\n"
         "148;12/12/2026;05;09;22;31;60;88;01;05;1.234.567,89\r\n147;10/12/2026;03;14;27;45;66;81;12;40;99,5\r\n"},
        {"tabulazioni, solo CR, senza intestazione, date col trattino",
         "12-12-2026\t5\t9\t22\t31\t60\t88\t1\t5\r10-12-2026\t3\t14\t27\t45\t66\t81\t12\t40\r"},
        {"spazi, mesi per esteso e abbreviati, giorno della settimana, piu' recente prima",
         "  sabato 12 dicembre 2026   5  9 22 31 60 88  1  5\n10 DIC 2026  3 14 27 45 66 81 12 40\n"},
        {"BOM UTF-8, nomi inglesi in un altro ordine e maiuscoli",
         "\xEF\xBB\xBFJOLLY,Number3,NUMBER1,Date,number2,number4,n5,N6,Star\n"
         "12,27,3,2026-12-10,14,45,66,81,40\n1,22,5,2026-12-12,9,31,60,88,5\n"},
        {"sei colonne senza nome dopo la data, virgolette, date col punto",
         "\"Data\",,,,,,,\"Jolly\",\"SuperStar\"\n\"10.12.2026\",\"3\",\"14\",\"27\",\"45\",\"66\",\"81\",\"12\",\"40\"\n"
         "\"12.12.2026\",5,9,22,31,60,88,1,5\n"},
        {"la forma dell'archivio, intestazione numero1.., righe vuote e commenti",
         "# risultati scaricati\n\ndata;numero1;numero2;numero3;numero4;numero5;numero6;jolly;superstar\n\n"
         "10DIC2026;3;14;27;45;66;81;12;40\n   \n12dic2026;5;9;22;31;60;88;1;5\n"},
    };
}

}  // namespace

// Some forms list the newer draw first, so the draws are sorted by date before comparing, and the
// check holds whatever order the reader keeps.
TEST(FileRisultati, OgniFormatoAccettatoLeggeLeStesseEstrazioni) {
    for (const Formato& f : Formati()) {
        SCOPED_TRACE(f.nome);
        LetturaRisultati l = LeggiFileRisultati(f.byte);
        EXPECT_EQ(l.rifiutateTotali, 0) << (l.rifiutate.empty() ? "" : l.rifiutate[0].motivo);
        ASSERT_EQ(l.estrazioni.size(), 2u);
        std::sort(l.estrazioni.begin(), l.estrazioni.end(),
                  [](const RigaRisultati& a, const RigaRisultati& b) { return a.data < b.data; });
        EXPECT_EQ(l.estrazioni[0].data, kDieci.data);
        EXPECT_EQ(l.estrazioni[0].numeri, kDieci.numeri);
        EXPECT_EQ(l.estrazioni[1].data, kDodici.data);
        EXPECT_EQ(l.estrazioni[1].numeri, kDodici.numeri);
    }
}

// All fifteen mean 12 December 2026: numeric forms with one separator throughout, two of them year
// first, and month names whole, abbreviated, dotted or glued to the digits in any case, with an
// optional weekday in front.
TEST(FileRisultati, LeDateNelleFormeAmmesseEQuelleRifiutate) {
    const DataEstrazione d{2026, 12, 12};
    for (const char* testo : {"2026-12-12", "12/12/2026", "12-12-2026", "12.12.2026", "12DIC2026", "12dic2026",
                              "12 dicembre 2026", "12 Dicembre 2026", "12 dic 2026", "12 dic. 2026", "2026/12/12",
                              "sabato 12 dicembre 2026", "Sab, 12/12/2026", "sab. 12DIC2026", "Sabato 12 Dic 2026"}) {
        EXPECT_EQ(LeggiData(testo), d) << testo;
    }
    // Numeric dates are read day first and need no leading zeros; 29 February is accepted in 2024
    // and refused in 2026.
    EXPECT_EQ(LeggiData("3/1/1998"), (DataEstrazione{1998, 1, 3}));
    EXPECT_EQ(LeggiData("29/02/2024"), (DataEstrazione{2024, 2, 29}));
    // Refused: empty text, impossible dates, a two-digit year, spaces or mixed separators, a
    // weekday or day with no full date, an unknown leading word, digits run together, a trailing
    // time and leading markup.
    for (const char* testo : {"", "2026-13-01", "31/04/2026", "29/02/2026", "12/12/26", "12 12 2026", "12/12-2026",
                              "12XYZ2026", "2026-12-12x", "sabato", "sabato 12", "festa 12/12/2026", "12 dicembre",
                              "20261212", "12-12-2026 21:00", "<td>12/12/2026"}) {
        EXPECT_FALSE(LeggiData(testo)) << testo;
    }
    // Day padded to two digits, month abbreviated in capitals, four-digit year: the form the
    // seventh fixture spells as 10DIC2026.
    EXPECT_EQ(TestoDataArchivio({2026, 8, 3}), "03AGO2026");
}

// Row 1 is the header. Row 11 holds row 9's six numbers in another order, with a SuperStar of 0
// where row 9 has none, and it counts in ripetuteNelFile instead of being refused. Row 12 keeps
// row 9's date but has 9 in place of 6, so it is refused and the refusal names row 9.
TEST(FileRisultati, OgniRigaSbagliataHaRigaEMotivoELeBuoneSiLeggonoLoStesso) {
    const std::string byte =
        "date,n1,n2,n3,n4,n5,n6,jolly,superstar\n"
        "2026-12-01,1,2,3,4,5,91,7,8\n"      // 2
        "2026-12-02,1,2,3,4,5,5,7,8\n"       // 3
        "2026-12-03,1,2,3,4,5,6,6,8\n"       // 4
        "2026-31-12,1,2,3,4,5,6,7,8\n"       // 5
        "2026-12-05,1,2,3,4,5,6,,8\n"        // 6
        "2026-12-06,1,2,3,4,5,x,7,8\n"       // 7
        "2026-12-07,1,2,3,4,5,6,7,99\n"      // 8
        "2026-12-08,1,2,3,4,5,6,7,\n"        // 9  good, no SuperStar
        "2026-12-09,1,2,3,4,5\n"             // 10
        "2026-12-08,6,5,4,3,2,1,7,0\n"       // 11 the same draw again: read once
        "2026-12-08,1,2,3,4,5,9,7,\n"        // 12 the same date with other numbers
        "2026-12-10,0,2,3,4,5,6,7,8\n";      // 13
    const LetturaRisultati l = LeggiFileRisultati(byte);
    ASSERT_EQ(l.estrazioni.size(), 1u);
    // The SuperStar missing from row 9 is read as 0 in slot 8.
    EXPECT_EQ(l.estrazioni[0].riga, 9);
    EXPECT_EQ(l.estrazioni[0].numeri[8], 0);
    EXPECT_EQ(l.ripetuteNelFile, 1);
    // Refusals come out in file order, one per bad row, each quoting the text or number at fault;
    // no entry names row 11.
    const std::vector<std::pair<long, std::string>> attesi = {
        {2, "numero 6 fuori da 1..90: 91"}, {3, "il numero 5 compare due volte"},
        {4, "il Jolly 6 e' tra i sei numeri"}, {5, "data non riconosciuta: \"2026-31-12\""},
        {6, "manca il Jolly"}, {7, "numero 6 non valido: \"x\""}, {8, "SuperStar fuori da 1..90: 99"},
        {10, "manca il numero 6"}, {12, "la data 08/12/2026 e' gia' alla riga 9 con altri numeri"},
        {13, "numero 1 fuori da 1..90: 0"}};
    ASSERT_EQ(l.rifiutate.size(), attesi.size());
    EXPECT_EQ(l.rifiutateTotali, static_cast<long>(attesi.size()));
    for (size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_EQ(l.rifiutate[i].riga, attesi[i].first);
        EXPECT_EQ(l.rifiutate[i].motivo, attesi[i].second);
    }
}

// Empty input, blank lines and an HTML page all fail as a table, and the HTML lines are still
// counted as refused.
TEST(FileRisultati, UnaPaginaWebOUnFileVuotoNonSonoUnaTabella) {
    EXPECT_TRUE(LeggiFileRisultati("").NonETabella());
    EXPECT_TRUE(LeggiFileRisultati("\r\n\n  \n").NonETabella());
    const LetturaRisultati html = LeggiFileRisultati(
        "<!DOCTYPE html>\n<html><head><title>Risultati</title></head>\n<body><table><tr><td>12/12/2026</td>"
        "<td>5</td></tr></table></body></html>\n");
    EXPECT_TRUE(html.NonETabella());
    EXPECT_GT(html.rifiutateTotali, 0);
    // A header that names only some of the six numbers is refused as a whole, on its own line.
    const LetturaRisultati parziale = LeggiFileRisultati("data,n1,n2,n3,jolly\n2026-12-12,1,2,3,4\n");
    EXPECT_TRUE(parziale.NonETabella());
    ASSERT_EQ(parziale.rifiutate.size(), 1u);
    EXPECT_EQ(parziale.rifiutate[0].riga, 1);
    // Without a header, more fields than a draw has are not guessed at.
    const LetturaRisultati lunga = LeggiFileRisultati("2026-12-12,1,2,3,4,5,6,7,8,1234\n");
    EXPECT_TRUE(lunga.NonETabella());
}

// Three thousand rows, none of which reads as a draw: every one is counted, while the listed
// refusals stop at kMassimoRifiutateElencate.
TEST(FileRisultati, LeRigheRifiutateElencateHannoUnLimiteMaSonoTutteContate) {
    std::string byte;
    for (int i = 0; i < 3000; ++i) byte += "riga senza senso " + std::to_string(i) + "\n";
    const LetturaRisultati l = LeggiFileRisultati(byte);
    EXPECT_EQ(l.rifiutateTotali, 3000);
    EXPECT_EQ(static_cast<long>(l.rifiutate.size()), kMassimoRifiutateElencate);
}
