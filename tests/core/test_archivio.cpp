/*
 * Tests the draw archive, a flat file of 25-byte records: a 9-byte date followed by eight
 * two-character fields, six numbers, Jolly and SuperStar, with index 0 of the numbers unused. It
 * covers composing and decoding records, opening the archive and reading or writing by 1-based
 * record number, and EsaminaArchivio telling a cuttable tail (Coda) from damage (Guasto) along
 * with its messages. It also covers the text import, which fills records from 1428 downward, and
 * checks that the shipped archive equals the one generated from tools/dati. Each test builds its
 * own temporary program folder through CartellaProva.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "archive/archivio_estrazioni.h"
#include "archive/generazione_archivio.h"
#include "archive/importa_archivio.h"
#include "archivio_prova.h"
#include "common/cp1252.h"

using namespace numerello;
using prova::CartellaProva;
using prova::E;

TEST(Record, ComponeEDecodificaICampi) {
    // Each of the eight fields is right-aligned in two characters, so 7 becomes " 7" and 0 becomes
    // " 0": 9 + 8 x 2 = 25 bytes.
    const std::string r = ComponiRecord("03DIC1997", {0, 76, 41, 20, 72, 36, 7, 88, 0});
    EXPECT_EQ(r, "03DIC19977641207236 788 0");
    ASSERT_EQ(r.size(), 25u);
    const Estrazione e = DecodificaRecord(r);
    EXPECT_EQ(e.data, "03DIC1997");
    EXPECT_EQ(e.numeri, (NumeriEstrazione{0, 76, 41, 20, 72, 36, 7, 88, 0}));
    // A field of blanks reads as 0; a short record reads as blanks.
    EXPECT_EQ(DecodificaRecord("03DIC1997              12").numeri[8], 12);
    EXPECT_EQ(DecodificaRecord("03DIC1997              12").numeri[1], 0);
    EXPECT_EQ(DecodificaRecord("abc"), Estrazione{});
}

TEST(Record, LaDataOccupaSempreNoveByte) {
    struct Caso {
        std::string digitata;
        std::optional<std::string> byte;
    };
    // The date is converted to CP-1252 and then padded with blanks or cut to exactly nine bytes. A
    // character with no CP-1252 byte makes the whole date nullopt.
    const Caso casi[] = {
        {"3DIC1997", "3DIC1997 "},
        {"03DIC19977", "03DIC1997"},
        {"", "         "},
        {"01GIÙ2009", std::string("01GI\xD9" "2009")},  // one character, one byte
        {"01GEN€", std::string("01GEN\x80   ")},
        {"日本", std::nullopt},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(AdattaData(c.digitata), c.byte) << c.digitata;
        if (c.byte) {
            // The numbers always start at byte 10.
            EXPECT_EQ(ComponiRecord(*c.byte, {0, 12}).substr(9, 2), "12") << c.digitata;
        }
    }
    EXPECT_EQ(Cp1252InUtf8(std::string("01GI\xD9")), "01GIÙ");
}

TEST(OrdinaSestina, OrdinaSoloISei) {
    // Only positions 1 to 6 are sorted, and duplicates are kept; index 0, the Jolly (60) and the
    // SuperStar (8) stay in place.
    EXPECT_EQ(OrdinaSestina(NumeriEstrazione{0, 45, 3, 90, 12, 3, 7, 60, 8}),
              (NumeriEstrazione{0, 3, 3, 7, 12, 45, 90, 60, 8}));
}

TEST(Archivio, LeggeOltreLaFineComeRecordVuoti) {
    CartellaProva c;
    c.ScriviArchivio({E("01GEN2000", {1, 2, 3, 4, 5, 6, 7, 8}), E("04GEN2000", {10, 20, 30, 40, 50, 60, 70, 80})});
    ArchivioEstrazioni a(c.Percorso());
    ASSERT_EQ(a.Apri(), EsitoArchivio::Ok);
    EXPECT_EQ(a.Totale(), 2);
    // Records are numbered from 1, so 2 is the second draw.
    EXPECT_EQ(a.LeggiEstrazione(2).numeri[6], 60);
    // Reading past the end, at 0 or at a negative number gives an empty Estrazione, not an error.
    EXPECT_EQ(a.LeggiEstrazione(7), Estrazione{});
    EXPECT_EQ(a.LeggiEstrazione(0), Estrazione{});
    EXPECT_EQ(a.LeggiEstrazione(-3), Estrazione{});
}

TEST(Archivio, AggiungeESovrascriveUnRecordSoltanto) {
    CartellaProva c;
    c.ScriviArchivio(prova::EstrazioniSintetiche(10));
    const std::string prima = c.LeggiByte();
    {
        ArchivioEstrazioni a(c.Percorso());
        ASSERT_EQ(a.Apri(ArchivioEstrazioni::Modo::Scrittura), EsitoArchivio::Ok);
        // Writing at N + 1 (here 11 after 10 records) appends one record.
        ASSERT_EQ(a.ScriviEstrazione(11, ComponiRecord("28AGO2026", {0, 4, 8, 27, 62, 70, 79, 60, 55})),
                  EsitoArchivio::Ok);
        EXPECT_EQ(a.Totale(), 11);
        EXPECT_EQ(a.LeggiEstrazione(11).data, "28AGO2026");
    }
    const std::string dopo = c.LeggiByte();
    ASSERT_EQ(dopo.size(), 11u * 25);
    // The first 250 bytes, the ten earlier records, are untouched.
    EXPECT_EQ(dopo.substr(0, 250), prima);

    {
        ArchivioEstrazioni a(c.Percorso());
        ASSERT_EQ(a.Apri(ArchivioEstrazioni::Modo::Scrittura), EsitoArchivio::Ok);
        ASSERT_EQ(a.ScriviEstrazione(4, ComponiRecord("XXXXXXXXX", {0, 1, 2, 3, 4, 5, 6, 7, 8})), EsitoArchivio::Ok);
        // No record below 1 and none past N+1.
        EXPECT_EQ(a.ScriviEstrazione(0, std::string(25, ' ')), EsitoArchivio::RecordNonValido);
        EXPECT_EQ(a.ScriviEstrazione(13, std::string(25, ' ')), EsitoArchivio::RecordNonValido);
    }
    const std::string sovrascritto = c.LeggiByte();
    ASSERT_EQ(sovrascritto.size(), dopo.size());
    for (size_t i = 0; i < dopo.size(); ++i) {
        // Bytes 75 to 99 (i / 25 == 3) are record 4, the only one allowed to differ.
        if (i / 25 == 3) continue;
        ASSERT_EQ(sovrascritto[i], dopo[i]) << "byte " << i;
    }
    EXPECT_EQ(sovrascritto.substr(75, 25), "XXXXXXXXX 1 2 3 4 5 6 7 8");
}

TEST(Archivio, DanneggiatoNonSiAllunga) {
    CartellaProva c;
    // 25 + 5 = 30 bytes: the trailing partial record opens fine but marks the archive damaged,
    // Totale counts only whole records, and the write is refused, so the file stays 30 bytes.
    c.ScriviByte(ComponiRecord("01GEN2000", {0, 1, 2, 3, 4, 5, 6, 7, 8}) + "01GEN");
    ArchivioEstrazioni a(c.Percorso());
    ASSERT_EQ(a.Apri(ArchivioEstrazioni::Modo::Scrittura), EsitoArchivio::Ok);
    EXPECT_TRUE(a.Danneggiato());
    EXPECT_EQ(a.Totale(), 1);
    EXPECT_EQ(a.ScriviEstrazione(2, std::string(25, ' ')), EsitoArchivio::Danneggiato);
    a.Chiudi();
    EXPECT_EQ(c.LeggiByte().size(), 30u);
    EXPECT_FALSE(MessaggioArchivio(EsitoArchivio::Danneggiato).empty());
}

TEST(Archivio, CartellaMancanteOArchivioMancante) {
    CartellaProva c;
    // Without dati the open fails and does not create the folder.
    std::filesystem::remove_all(c.Percorso() / "dati");
    ArchivioEstrazioni senzaCartella(c.Percorso());
    EXPECT_EQ(senzaCartella.Apri(), EsitoArchivio::CartellaMancante);
    EXPECT_FALSE(std::filesystem::exists(c.Percorso() / "dati"));

    std::filesystem::create_directories(c.Percorso() / "dati");
    ArchivioEstrazioni nuovo(c.Percorso());
    // With the folder present, a missing archive file is created empty.
    ASSERT_EQ(nuovo.Apri(), EsitoArchivio::Ok);  // created empty
    EXPECT_EQ(nuovo.Totale(), 0);
    EXPECT_TRUE(std::filesystem::exists(c.FileArchivio()));
}

TEST(Archivio, EsameDiUnArchivioDiceSeESanoEDoveEIlGuasto) {
    const std::string due = ComponiRecord("01GEN2000", {0, 1, 22, 3, 44, 5, 66, 7, 88}) +
                            ComponiRecord("08GEN2000", {0, 9, 10, 11, 12, 13, 14, 15, 0});
    const std::string terzo = ComponiRecord("29FEB2000", {0, 90, 2, 3, 4, 5, 6, 7, 8});
    const auto conRecord = [&](const std::string& data, NumeriEstrazione n) { return due + ComponiRecord(data, n); };
    // Removing byte 2 shifts every later byte by one, so record 1 takes the first byte of record
    // 2.
    std::string spostato = due;
    spostato.erase(2, 1);  // a byte gone from the first date: the records after it are out of line
    std::string numeriSpostati = due + terzo;
    // Byte 37 is offset 12 of record 2, inside its number fields, which start at offset 9.
    numeriSpostati.erase(25 + 12, 1);  // a byte gone from the numbers of record 2
    struct Caso {
        const char* nome;
        std::string byte;
        DannoArchivio danno;
        long record;  // Guasto: where
    };
    // Coda means only a leftover after whole valid records (line ends, end-of-file byte, blank
    // records) that can be cut, and record stays 0. Guasto gives the 1-based number of the first
    // bad record. For "un carattere in testa", record 1 is 24 bytes plus the first '0' of the next
    // copy, which still reads as valid, so record 2, starting "1GEN2000", is the first bad one.
    const Caso casi[] = {
        {"sano", due + terzo, DannoArchivio::Nessuno, 0},
        {"vuoto", "", DannoArchivio::Nessuno, 0},
        {"a capo CR LF", due + "\r\n", DannoArchivio::Coda, 0},
        {"a capo LF e fine file", due + "\n\x1a", DannoArchivio::Coda, 0},
        {"solo un a capo", "\n", DannoArchivio::Coda, 0},
        // Blank records (padding of the import) are in line.
        {"record vuoti", std::string(50, ' ') + "\n", DannoArchivio::Coda, 0},
        {"ultima estrazione senza l'ultimo carattere", due + terzo.substr(0, 24), DannoArchivio::Guasto, 3},
        {"inizio di un'estrazione", due + "01GEN", DannoArchivio::Guasto, 3},
        {"un carattere in testa", due.substr(0, 24) + due, DannoArchivio::Guasto, 2},
        {"data spostata", spostato, DannoArchivio::Guasto, 1},
        {"numeri spostati", numeriSpostati, DannoArchivio::Guasto, 2},
        {"giorno che non esiste", conRecord("31APR2001", {0, 1, 2, 3, 4, 5, 6, 7, 8}), DannoArchivio::Guasto, 3},
        {"29 febbraio non bisestile", conRecord("29FEB1900", {0, 1, 2, 3, 4, 5, 6, 7, 8}), DannoArchivio::Guasto, 3},
        {"data con le barre", conRecord("29/08/202", {0, 1, 2, 3, 4, 5, 6, 7, 8}), DannoArchivio::Guasto, 3},
        {"mese minuscolo", conRecord("01gen2000", {0, 1, 2, 3, 4, 5, 6, 7, 8}), DannoArchivio::Guasto, 3},
        {"numero 91", conRecord("01GEN2000", {0, 91, 2, 3, 4, 5, 6, 7, 8}), DannoArchivio::Guasto, 3},
        {"numero 0", conRecord("01GEN2000", {0, 1, 2, 0, 4, 5, 6, 7, 8}), DannoArchivio::Guasto, 3},
        {"Jolly vuoto", conRecord("01GEN2000", {0, 1, 2, 3, 4, 5, 6, 0, 8}), DannoArchivio::Guasto, 3},
        {"una lettera tra i numeri", due + "01GEN2000 1 2 3 4 5 A 7 8", DannoArchivio::Guasto, 3},
        // The damage is reported also when the length is right (for a file brought in from elsewhere).
        {"fuori riga ma lungo giusto", spostato + " ", DannoArchivio::Guasto, 1},
    };
    for (const Caso& c : casi) {
        const EsameArchivio esame = EsaminaArchivio(c.byte);
        EXPECT_EQ(esame.danno, c.danno) << c.nome;
        EXPECT_EQ(esame.record, c.record) << c.nome;
        // Whatever the verdict, totale counts the whole 25-byte records and coda holds the bytes
        // after them.
        EXPECT_EQ(esame.totale, static_cast<long>(c.byte.size() / 25)) << c.nome;
        EXPECT_EQ(esame.coda, c.byte.substr(c.byte.size() / 25 * 25)) << c.nome;
        EXPECT_EQ(esame.Sano(), c.danno == DannoArchivio::Nessuno) << c.nome;
    }
    // The SuperStar of the draws before it existed is 0, stored as " 0" or as blanks.
    EXPECT_TRUE(RecordDiEstrazione("03DIC199776412072363988 0"));
    EXPECT_TRUE(RecordDiEstrazione("03DIC199776412072363988  "));
    EXPECT_TRUE(RecordDiEstrazione("29FEB2000 1 2 3 4 5 6 7 8"));
    // A first number of 0 is refused, while a SuperStar of 0 is accepted.
    EXPECT_FALSE(RecordDiEstrazione("03DIC1997 0 1 2 3 4 5 6 7"));
}

TEST(Archivio, IlMessaggioDelGuastoDiceDoveEMostraICaratteri) {
    const std::string due = ComponiRecord("27AGO2026", {0, 2, 27, 28, 50, 75, 84, 32, 40}) +
                            ComponiRecord("28AGO2026", {0, 4, 8, 27, 62, 70, 79, 60, 55});
    std::string manca = due;
    // Byte 30 is the first '2' of the year in record 2, so the last 24 bytes read "28AGO026 4
    // 8276270796055". The message shows them and names draw 1 as the last sound one.
    manca.erase(30, 1);
    EsameArchivio esame = EsaminaArchivio(manca);
    ASSERT_EQ(esame.danno, DannoArchivio::Guasto);
    std::string testo = MessaggioGuasto(esame);
    EXPECT_NE(testo.find("E' DANNEGGIATO"), std::string::npos) << testo;
    EXPECT_NE(testo.find("24 caratteri"), std::string::npos) << testo;
    EXPECT_NE(testo.find("\"28AGO026 4 8276270796055\""), std::string::npos) << testo;
    EXPECT_NE(testo.find("la n. 1 del 27AGO2026"), std::string::npos) << testo;

    std::string spostato = due + due;
    // Record 2 is read as bytes 26 to 50 (1-based), so the shown text ends with the first byte of
    // record 3.
    spostato.erase(25 + 12, 1);
    esame = EsaminaArchivio(spostato);
    testo = MessaggioGuasto(esame);
    EXPECT_NE(testo.find("L'estrazione n. 2 (dal carattere 26 del file) non e' un'estrazione: "
                         "\"28AGO2026 4 2762707960552\""),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find("la n. 1 del 27AGO2026"), std::string::npos) << testo;
    EXPECT_NE(testo.find("copia di riserva"), std::string::npos) << testo;

    // Control bytes are shown in brackets; with true, blanks and tabs are named as well.
    EXPECT_EQ(MostraByte("a\r\n \x1a"), "a[CR][LF] [0x1A]");
    EXPECT_EQ(MostraByte(" \t", true), "[spazio][TAB]");
}

TEST(Archivio, NessunCarattereToltoACasoSembraUnRestoDaTagliare) {
    // Any one byte taken away from a sound archive: never a leftover to cut, and the damage is
    // placed at the record that lost it or the one after it.
    std::string sano;
    for (const auto& e : prova::EstrazioniCasuali(100)) sano += ComponiRecord(e.data, e.numeri);
    ASSERT_TRUE(EsaminaArchivio(sano).Sano());
    std::mt19937 rng(2026);
    for (int giro = 0; giro < 10000; ++giro) {
        // The first 25 rounds remove each byte of the last record in turn, since a shortened final
        // record leaves 24 trailing bytes that could pass for a tail; the other rounds remove a
        // random byte.
        const size_t i = giro < 25 ? sano.size() - 1 - giro : rng() % sano.size();
        std::string byte = sano;
        byte.erase(i, 1);
        const EsameArchivio esame = EsaminaArchivio(byte);
        ASSERT_EQ(esame.danno, DannoArchivio::Guasto) << "tolto il byte " << i;
        // This is the record that held the removed byte. The damage can surface one record later
        // when the record still reads as valid with the next byte pulled in.
        const long record = static_cast<long>(i / 25) + 1;
        EXPECT_TRUE(esame.record == record || esame.record == record + 1) << "tolto il byte " << i << ": " << esame.record;
    }
}

TEST(Archivio, CrearloNonSvuotaMaiUnFileCheCE) {
    CartellaProva c;
    c.ScriviArchivio({E("01GEN2000", {1, 2, 3, 4, 5, 6, 7, 8})});
    const std::string prima = c.LeggiByte();
    // An existing file is left byte for byte as it was, and true is still returned.
    ASSERT_TRUE(CreaArchivioSeManca(c.FileArchivio()));
    EXPECT_EQ(c.LeggiByte(), prima);
    std::filesystem::remove(c.FileArchivio());
    ASSERT_TRUE(CreaArchivioSeManca(c.FileArchivio()));
    EXPECT_TRUE(std::filesystem::exists(c.FileArchivio()));
    EXPECT_EQ(c.LeggiByte(), "");
}

TEST(Importazione, ScriveDal1428InGiuEFermaAlRecordUno) {
    CartellaProva c;
    // 1430 records already there: the import leaves 1429 and 1430 alone.
    c.ScriviArchivio(prova::EstrazioniSintetiche(1430));
    const std::string prima = c.LeggiByte();
    {
        std::ofstream t(c.Percorso() / "archivio.txt", std::ios::binary);
        t << "\"28AGO2026 4 8276270796055\"\r\n";
        t << "  27AGO2026 22728507584324\n";
        for (int i = 3; i <= 1430; ++i) t << "LINEA" << i << "\n";
    }
    const EsitoImportazione esito = ImportaArchivioTesto(c.Percorso());
    EXPECT_EQ(esito.esito, EsitoArchivio::Ok);
    EXPECT_EQ(esito.recordScritti, 1428);
    EXPECT_EQ(esito.valoriIgnorati, 2);
    const std::string dopo = c.LeggiByte();
    ASSERT_EQ(dopo.size(), prima.size());
    // Offset 1427 x 25 is record 1428, which receives the first line of the text.
    EXPECT_EQ(dopo.substr(1427 * 25, 25), "28AGO2026 4 8276270796055");
    EXPECT_EQ(dopo.substr(1426 * 25, 25), "27AGO2026 22728507584324 ");
    EXPECT_EQ(dopo.substr(0, 25), "LINEA1428                ");
    EXPECT_EQ(dopo.substr(1428 * 25), prima.substr(1428 * 25));
}

TEST(Importazione, ArchivioCortoEFileMancante) {
    CartellaProva c;
    EXPECT_TRUE(ImportaArchivioTesto(c.Percorso()).fileMancante);
    { std::ofstream t(c.Percorso() / "archivio.txt"); t << "01GEN2000 1 2 3 4 5 6 7 8\n"; }
    const EsitoImportazione esito = ImportaArchivioTesto(c.Percorso());
    EXPECT_EQ(esito.recordScritti, 1);
    const std::string byte = c.LeggiByte();
    ASSERT_EQ(byte.size(), 1428u * 25);
    EXPECT_EQ(byte.substr(1427 * 25), "01GEN2000 1 2 3 4 5 6 7 8");
    EXPECT_EQ(byte.substr(0, 25), std::string(25, ' '));
}

TEST(Importazione, OgniFineRigaSeparaIValori) {
    struct Caso {
        const char* nome;
        std::string testo;
    };
    const Caso casi[] = {
        {"CR LF", "\"28AGO2026 4 8\"\r\n27AGO2026 2\r\n\r\n26AGO2026,x\r\n"},
        {"LF", "\"28AGO2026 4 8\"\n27AGO2026 2\n\n26AGO2026,x\n"},
        {"CR", "\"28AGO2026 4 8\"\r27AGO2026 2\r\r26AGO2026,x\r"},
    };
    // CR LF, LF and CR end lines alike, an empty line gives an empty value, quotes are dropped and
    // a comma splits a line into two values.
    const std::vector<std::string> attesi = {"28AGO2026 4 8", "27AGO2026 2", "", "26AGO2026", "x"};
    for (const Caso& c : casi) EXPECT_EQ(ValoriTesto(c.testo), attesi) << c.nome;
}

TEST(Importazione, UnArchivioDanneggiatoVieneRifiutato) {
    CartellaProva c;
    { std::ofstream t(c.Percorso() / "archivio.txt"); t << "01GEN2000 1 2 3 4 5 6 7 8\n"; }
    // The archive first made by the import gets one more record and a CR LF, which makes it
    // damaged; the import then writes nothing and leaves the bytes as they were.
    const std::string danneggiato = c.LeggiByte() + ComponiRecord("01GEN2000", {0, 1, 2, 3, 4, 5, 6, 7, 8}) + "\r\n";
    c.ScriviByte(danneggiato);
    const EsitoImportazione esito = ImportaArchivioTesto(c.Percorso());
    EXPECT_EQ(esito.esito, EsitoArchivio::Danneggiato);
    EXPECT_EQ(esito.recordScritti, 0);
    EXPECT_EQ(c.LeggiByte(), danneggiato);
    EXPECT_NE(MessaggioImportazione(esito).find("importata"), std::string::npos);
}

TEST(Importazione, UnaScritturaFallitaLasciaLArchivioComEra) {
    CartellaProva c;
    c.ScriviArchivio(prova::EstrazioniSintetiche(300));
    const std::string prima = c.LeggiByte();
    {
        std::ofstream t(c.Percorso() / "archivio.txt", std::ios::binary);
        for (int i = 0; i < 1428; ++i) t << "IMPORTATA" << i << "\r\n";
    }
    // The new archive (1428 records) cannot be written whole under this limit.
    const std::optional<int> uscita = prova::ConLimiteDimensione(prima.size() + 1000, [&] {
        const EsitoImportazione esito = ImportaArchivioTesto(c.Percorso());
        return esito.esito == EsitoArchivio::NonScrivibile && esito.recordScritti == 0 ? 0 : 1;
    });
    EXPECT_EQ(uscita, 0) << "no exit code: the program was killed mid-write";
    EXPECT_EQ(c.LeggiByte(), prima);
    // Nothing is left beside it either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.Percorso() / "dati"), {}), 1);

    EsitoImportazione fallita;
    fallita.esito = EsitoArchivio::NonScrivibile;
    const std::string messaggio = MessaggioImportazione(fallita);
    EXPECT_NE(messaggio.find("importazione"), std::string::npos);
    // A failed import reports the import, not the message used for saving one draw.
    EXPECT_EQ(messaggio.find("L'estrazione non e' stata salvata"), std::string::npos);

    // Without the limit the same import goes through.
    EXPECT_EQ(ImportaArchivioTesto(c.Percorso()).recordScritti, 1428);
    EXPECT_EQ(c.LeggiByte().substr(1427 * 25, 25), "IMPORTATA0               ");
}

TEST(ArchivioSpedito, CoincideConIRisultatiPubblicati) {
    // The archive rebuilt from the source data in tools/dati must hold 4257 draws and match the
    // shipped file byte for byte.
    const auto generato = GeneraArchivio(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "tools/dati");
    ASSERT_TRUE(generato.errore.empty()) << generato.errore;
    EXPECT_EQ(generato.estrazioni, 4257);
    const std::string spedito = prova::LeggiFile(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/dati/estraz09.txt");
    EXPECT_EQ(spedito, generato.contenuto);
    // The first draw in drawing order, the last ascending with its SuperStar.
    EXPECT_EQ(spedito.substr(0, 25), "03DIC199776412072363988 0");
    EXPECT_EQ(spedito.substr(spedito.size() - 25), "28AGO2026 4 8276270796055");
    // DataArchivio turns a year-month-day date into the 9-byte archive form.
    EXPECT_EQ(DataArchivio("2006-03-28"), "28MAR2006");
}
