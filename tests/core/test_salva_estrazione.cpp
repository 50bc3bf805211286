/*
 * Tests the entry of a draw and its saving into an archive of 25-byte records. FonteScriptata
 * plays the entry window for InserisciEstrazione, which asks positions 1 to 8 one at a time and,
 * in every case here, changes the slot only when all eight are accepted. The SalvaProva fixture
 * writes 200 synthetic records and sets the current numbers. Each test then calls SalvaEstrazione
 * with DialoghiScriptati answering its yes/no questions in order, and compares the archive bytes
 * with those ConRecord builds. Further tests damage the file, change it while a question waits,
 * cap the file size or take the folder away, and check that the file stays as it was and which
 * message is shown.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "archive/importa_archivio.h"
#include "archive/inserimento_estrazione.h"
#include "archive/salva_estrazione.h"
#include "archivio_prova.h"
#include "common/dialoghi_scriptati.h"

using namespace numerello;
using prova::CartellaProva;
using prova::E;

namespace {

// Answers of the entry window in order: a value, or nothing for "CANCEL" / the close box.
class FonteScriptata : public FonteNumeri {
public:
    // The answers are consumed front first, one for each question.
    explicit FonteScriptata(std::deque<std::optional<double>> valori) : valori_(std::move(valori)) {}
    // Every position asked is recorded, so the tests can see a position asked again. Once the
    // queue is empty, the answer is nothing, as from the close box.
    std::optional<double> ChiediNumero(int posizione) override {
        posizioniChieste.push_back(posizione);
        if (valori_.empty()) return std::nullopt;
        auto v = valori_.front();
        valori_.pop_front();
        return v;
    }
    // Each value the entry puts on screen is recorded with its position.
    void MostraNumero(int posizione, int valore) override { mostrati.emplace_back(posizione, valore); }

    std::vector<int> posizioniChieste;
    std::vector<std::pair<int, int>> mostrati;

private:
    std::deque<std::optional<double>> valori_;
};

// Fills positions 1 onward in order; index 0 is left as constructed.
EstrazioneCorrenteSlot SlotCon(std::initializer_list<int> numeri) {
    EstrazioneCorrenteSlot s;
    int k = 1;
    for (int n : numeri) s.numeri[k++] = n;
    return s;
}

}  // namespace

// Each case starts from a slot holding 81..88. It checks the positions asked, the slot afterwards,
// how many positions were accepted and whether the entry completed.
TEST(Inserimento, ChiedeDiNuovoFuoriIntervalloERipetizioni) {
    struct Caso {
        const char* nome;
        std::deque<std::optional<double>> valori;
        std::vector<int> posizioniChieste;
        std::array<int, 9> attesi;  // positions 1..8 afterwards (the slot held 81..88)
        int inserite;
        bool completa;
    };
    // A cancelled entry (0, an empty answer, the close box) leaves the slot as it was: 81..88.
    const std::array<int, 9> invariato{0, 81, 82, 83, 84, 85, 86, 87, 88};
    // 91 is out of range, so position 1 is asked again. -5, 7.5 and 0.5 are all refused before 7
    // is taken. A repeated number asks its position again. A 0 or nothing ends the entry, and a
    // Jolly equal to one of the six asks position 7 again.
    const Caso casi[] = {
        {"91 sul primo", {91, 5, 0}, {1, 1, 2}, invariato, 1, false},
        {"-5 e 7.5 come 91", {-5, 7.5, 0.5, 7, 0}, {1, 1, 1, 1, 2}, invariato, 1, false},
        {"12 ripetuto", {12, 12, 0}, {1, 2, 2}, invariato, 1, false},
        {"5, 5 e poi una risposta vuota", {5, 5, 0}, {1, 2, 2}, invariato, 1, false},
        {"0 sul quarto", {1, 2, 3, 0}, {1, 2, 3, 4}, invariato, 3, false},
        {"chiusura sul secondo", {40, std::nullopt}, {1, 2}, invariato, 1, false},
        // The SuperStar comes from an urn of its own: it may repeat any of the six or the Jolly.
        {"SuperStar uguale a uno dei sei",
         {1, 2, 3, 4, 5, 7, 60, 7},
         {1, 2, 3, 4, 5, 6, 7, 8},
         {0, 1, 2, 3, 4, 5, 7, 60, 7},
         8,
         true},
        {"SuperStar uguale al Jolly", {1, 2, 3, 4, 5, 6, 60, 60}, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 60, 60}, 8, true},
        {"27APR2006", {30, 78, 69, 23, 53, 8, 36, 78}, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 30, 78, 69, 23, 53, 8, 36, 78}, 8, true},
        {"Jolly uguale a uno dei sei", {10, 20, 30, 40, 50, 60, 30, 0}, {1, 2, 3, 4, 5, 6, 7, 7}, invariato, 6, false},
    };
    // A fresh slot and source for each case, so no answer leaks into the next.
    for (const Caso& c : casi) {
        EstrazioneCorrenteSlot slot = SlotCon({81, 82, 83, 84, 85, 86, 87, 88});
        FonteScriptata fonte(c.valori);
        const EsitoInserimento esito = InserisciEstrazione(slot, fonte);
        EXPECT_EQ(fonte.posizioniChieste, c.posizioniChieste) << c.nome;
        // Only positions 1 to 8 are compared; attesi[0] is unused.
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(slot.numeri[k], c.attesi[k]) << c.nome << " posizione " << k;
        EXPECT_EQ(esito.posizioniInserite, c.inserite) << c.nome;
        EXPECT_EQ(esito.completa, c.completa) << c.nome;
    }
}

TEST(Inserimento, MostraOgniValoreMemorizzatoAncheLaRipetizione) {
    EstrazioneCorrenteSlot slot;
    // 12, then 12 again, is refused as a repeat. 95 is refused as out of range, 13 is accepted,
    // and nothing then ends the entry at position 3.
    FonteScriptata fonte({12, 12, 95, 13, std::nullopt});
    InserisciEstrazione(slot, fonte);
    // The repeat is shown under column II until 13 replaces it; 95 is never shown.
    EXPECT_EQ(fonte.mostrati, (std::vector<std::pair<int, int>>{{1, 12}, {2, 12}, {2, 13}}));
}

namespace {

// Each test gets its own folder holding 200 synthetic records, with the current draw set to the
// numbers RecordNuovo writes.
struct SalvaProva : ::testing::Test {
    CartellaProva cartella;
    StatoProgramma stato{cartella.Percorso()};
    DialoghiScriptati dialoghi;

    // Tests call SetUp again inside their loops to bring the archive and the current numbers back
    // before each case.
    void SetUp() override {
        cartella.ScriviArchivio(prova::EstrazioniSintetiche(200));
        stato.EstrazioneCorrente.ImpostaNumeri(NumeriEstrazione{0, 45, 3, 90, 12, 33, 7, 60, 8});
    }
    // The 25-byte record the save should write for data with the fixture's numbers.
    std::string RecordNuovo(const std::string& data) const {
        return ComponiRecord(data, NumeriEstrazione{0, 45, 3, 90, 12, 33, 7, 60, 8});
    }
    // The bytes of the archive with record r replaced (or appended when r = N+1).
    static std::string ConRecord(std::string byte, long r, const std::string& record) {
        // Padding lets the replace append: 200 records are 5000 bytes, so r = 201 resizes to 5025
        // and writes at 5000. For r = 150 the size stays, and bytes 3725..3749 are swapped.
        byte.resize(std::max<size_t>(byte.size(), static_cast<size_t>(r) * 25));
        byte.replace((r - 1) * 25, 25, record);
        return byte;
    }
};

}  // namespace

// A date not in the archive is appended as record 201 without any question.
TEST_F(SalvaProva, UnaDataNuovaAggiungeUnRecordInFondo) {
    const std::string prima = cartella.LeggiByte();
    const EsitoSalvataggio esito = SalvaEstrazione(stato, "29AGO2026", dialoghi);
    EXPECT_EQ(esito.tipo, EsitoSalvataggio::Tipo::Aggiunta);
    EXPECT_EQ(esito.record, 201);
    EXPECT_EQ(esito.totale, 201);
    EXPECT_EQ(stato.TotaleEstrazioni, 201);
    EXPECT_EQ(stato.EstrazioneCorrente.data, "29AGO2026");
    EXPECT_EQ(cartella.LeggiByte(), prima + RecordNuovo("29AGO2026"));
    EXPECT_EQ(dialoghi.domande.size(), 0u);
}

TEST_F(SalvaProva, UnaDataPresenteChiedeESostituisceOAggiunge) {
    // Record 150 is among the newest 105 (96..200); 95 is just outside.
    const std::string data150 = prova::EstrazioniSintetiche(200)[149].data;
    const std::string data95 = prova::EstrazioniSintetiche(200)[94].data;
    ASSERT_NE(data150, data95);
    struct Caso {
        std::string data;
        std::deque<bool> risposte;
        size_t domande;
        EsitoSalvataggio::Tipo tipo;
        long record;
    };
    // Yes on record 150 replaces it in place, while No keeps it and appends the entry as 201.
    // Record 95 lies beyond the range searched, so no question is asked and the entry is appended.
    const Caso casi[] = {
        {data150, {true}, 1, EsitoSalvataggio::Tipo::Sovrascrittura, 150},
        {data150, {false}, 1, EsitoSalvataggio::Tipo::Aggiunta, 201},
        {data95, {}, 0, EsitoSalvataggio::Tipo::Aggiunta, 201},
    };
    for (const Caso& c : casi) {
        // The previous case wrote to the archive, so it is rebuilt first.
        SetUp();
        const std::string prima = cartella.LeggiByte();
        dialoghi = DialoghiScriptati{};
        dialoghi.risposteSiNo = c.risposte;
        const EsitoSalvataggio esito = SalvaEstrazione(stato, c.data, dialoghi);
        EXPECT_EQ(esito.tipo, c.tipo) << c.data;
        EXPECT_EQ(esito.record, c.record) << c.data;
        ASSERT_EQ(dialoghi.domande.size(), c.domande) << c.data;
        if (c.domande) {
            EXPECT_EQ(dialoghi.domande[0].tipo, "sino");
            EXPECT_EQ(dialoghi.domande[0].testo, "LA DATA E' GIA' PRESENTE !!!!  SOSTITUISCO ?");
            EXPECT_EQ(dialoghi.domande[0].titolo, "ATTENZIONE !");
            EXPECT_EQ(dialoghi.domande[0].icona, IconaMessaggio::Domanda);
        }
        // With record 201, ConRecord gives the appended file; with 150, the file with that record
        // swapped.
        EXPECT_EQ(cartella.LeggiByte(), ConRecord(prima, c.record, RecordNuovo(c.data))) << c.data;
    }
}

// Records 120 and 190 share the date, and the second question is about 120. Yes then No appends
// the entry as 201. A final Yes replaces 120, whatever the first answer was.
TEST_F(SalvaProva, DueRecordConLaStessaDataChiedonoDueVolteEDecideLUltimaRisposta) {
    auto v = prova::EstrazioniSintetiche(200);
    v[189].data = "01GEN2026";  // record 190
    v[119].data = "01GEN2026";  // record 120
    cartella.ScriviArchivio(v);
    struct Caso {
        std::deque<bool> risposte;
        long record;
    };
    for (const Caso& c : {Caso{{true, false}, 201}, Caso{{false, true}, 120}, Caso{{true, true}, 120}}) {
        // The archive is rewritten for each case, undoing the previous save.
        cartella.ScriviArchivio(v);
        const std::string prima = cartella.LeggiByte();
        dialoghi = DialoghiScriptati{};
        dialoghi.risposteSiNo = c.risposte;
        const EsitoSalvataggio esito = SalvaEstrazione(stato, "01GEN2026", dialoghi);
        EXPECT_EQ(dialoghi.Conta("sino"), 2u);
        EXPECT_EQ(esito.record, c.record);
        EXPECT_EQ(cartella.LeggiByte(), ConRecord(prima, c.record, RecordNuovo("01GEN2026")));
    }
}

TEST_F(SalvaProva, SiSalvaSoloUnaDataVeraESeiNumeriDiversiConUnJollyDiverso) {
    const NumeriEstrazione buoni{0, 45, 3, 90, 12, 33, 7, 60, 8};
    struct Caso {
        std::string data;
        NumeriEstrazione numeri;
        std::string scritta;  // the date written; empty: refused
        std::string detto;    // refused: a piece of the message that says why
    };
    // Dates are trimmed and uppercased before the checks. A 29 February passes only in a leap
    // year. 31APR fails, and so do a one-digit day, a five-digit year, a slash form and a month
    // beyond ASCII. Numbers fail on a repeat, a zero, a value outside 1..90, or a Jolly among the
    // six.
    const Caso casi[] = {
        {"29AGO2026", buoni, "29AGO2026", ""},
        {" 29ago2026 ", buoni, "29AGO2026", ""},
        {"29FEB2028", buoni, "29FEB2028", ""},
        // A draw from before the SuperStar keeps a SuperStar of 0.
        {"03DIC1997", {0, 76, 41, 20, 72, 36, 7, 88, 0}, "03DIC1997", ""},
        {"29/08/2026", buoni, "", "La data \"29/08/2026\" non e' una data vera"},
        {"1GEN2027", buoni, "", "\"1GEN2027\""},
        {"01GEN20277", buoni, "", "\"01GEN20277\""},
        {"31APR2026", buoni, "", "\"31APR2026\""},
        {"29FEB2027", buoni, "", "\"29FEB2027\""},
        {"01日本2027", buoni, "", "\"01日本2027\""},
        {"", buoni, "", "Manca la data"},
        {"30AGO2026", {0, 5, 5, 3, 4, 5, 6, 7, 8}, "", "Il secondo numero, 5, ripete"},
        {"30AGO2026", {0, 1, 2, 3, 4, 5, 0, 7, 8}, "", "Manca il sesto numero"},
        {"30AGO2026", {0, 1, 2, 3, 4, 5, 91, 7, 8}, "", "Il sesto numero, 91, non e' tra 1 e 90"},
        {"30AGO2026", {0, 1, 2, 3, 4, 5, 6, 3, 8}, "", "Il Jolly, 3, e' uguale a uno dei sei"},
        {"30AGO2026", {0, 1, 2, 3, 4, 5, 6, 0, 8}, "", "Manca il Jolly"},
        {"30AGO2026", {0, 1, 2, 3, 4, 5, 6, 7, 95}, "", "Il SuperStar, 95"},
    };
    for (const Caso& c : casi) {
        SetUp();
        dialoghi = DialoghiScriptati{};
        // A marker date shows whether a refusal left the current draw untouched.
        stato.EstrazioneCorrente.data = "PRIMA    ";
        stato.EstrazioneCorrente.ImpostaNumeri(c.numeri);
        const std::string prima = cartella.LeggiByte();
        const EsitoSalvataggio esito = SalvaEstrazione(stato, c.data, dialoghi);
        if (!c.scritta.empty()) {
            ASSERT_TRUE(esito.Riuscito()) << c.data;
            // The record written uses the normalized date, so " 29ago2026 " lands as 29AGO2026.
            EXPECT_EQ(cartella.LeggiByte(), prima + ComponiRecord(c.scritta, c.numeri)) << c.data;
            EXPECT_EQ(stato.EstrazioneCorrente.data, c.scritta);
            continue;
        }
        EXPECT_FALSE(esito.Riuscito()) << c.data;
        EXPECT_EQ(esito.esito, EsitoArchivio::NonUnEstrazione) << c.data;
        EXPECT_EQ(cartella.LeggiByte(), prima) << c.data;
        EXPECT_EQ(stato.EstrazioneCorrente.data, "PRIMA    ") << c.data;
        ASSERT_EQ(dialoghi.Conta("messaggio"), 1u) << c.data;
        EXPECT_EQ(dialoghi.Conta("sino"), 0u) << c.data;
        const std::string& testo = dialoghi.domande[0].testo;
        EXPECT_NE(testo.find(c.detto), std::string::npos) << testo;
        // The text shown is exactly what MotivoNonSalvabile gives for the same date and numbers.
        EXPECT_EQ(testo, MotivoNonSalvabile(c.data, c.numeri));
    }
}

TEST_F(SalvaProva, UnRestoInFondoSiTaglieSeLUtenteVuoleEDomandaMostraICaratteri) {
    const std::string intero = cartella.LeggiByte();
    struct Caso {
        std::string resto;
        bool taglia;
        std::string mostrato;
    };
    // Tails after the last whole record; the question lists each byte in bracketed form.
    const Caso casi[] = {
        {"\r\n", true, "[CR][LF]"},
        {"\n", false, "[LF]"},
        {" \r\n\x1a", true, "[spazio][CR][LF][0x1A]"},
    };
    for (const Caso& c : casi) {
        cartella.ScriviByte(intero + c.resto);
        dialoghi = DialoghiScriptati{};
        dialoghi.risposteSiNo = {c.taglia};
        const EsitoSalvataggio esito = SalvaEstrazione(stato, "29AGO2026", dialoghi);
        ASSERT_EQ(dialoghi.Conta("sino"), 1u) << c.mostrato;
        const std::string& domanda = dialoghi.domande[0].testo;
        // The question gives the tail's length, for example 4 for the third tail.
        EXPECT_NE(domanda.find(std::to_string(c.resto.size()) + " CARATTER"), std::string::npos) << domanda;
        EXPECT_NE(domanda.find(": " + c.mostrato + "\n"), std::string::npos) << domanda;
        // It also names record 200 by its date, as the last whole draw.
        EXPECT_NE(domanda.find("la n. 200 del " + prova::EstrazioniSintetiche(200)[199].data), std::string::npos)
            << domanda;
        EXPECT_EQ(dialoghi.Conta("messaggio"), 0u) << c.mostrato;
        // Yes cuts only the tail and the entry is appended as 201. No leaves the file exactly as
        // it was, tail included.
        if (c.taglia) {
            // Only the tail goes; the save then goes on as usual.
            EXPECT_EQ(esito.tipo, EsitoSalvataggio::Tipo::Aggiunta);
            EXPECT_EQ(esito.record, 201);
            EXPECT_EQ(cartella.LeggiByte(), intero + RecordNuovo("29AGO2026"));
        } else {
            EXPECT_FALSE(esito.Riuscito());
            EXPECT_EQ(cartella.LeggiByte(), intero + c.resto);
        }
    }
}

TEST(SalvaArchivioGuasto, UnCarattereTroppoPocoNegliUltimiRecordNonSembraUnResto) {
    // The shipped archive with one byte gone from the numbers of the third record from the end, or
    // from the last one, or with an append cut short: every question answered Yes, nothing is cut,
    // nothing is written, and the message says where.
    CartellaProva cartella;
    cartella.CopiaArchivioReale();
    const std::string reale = cartella.LeggiByte();
    const long n = static_cast<long>(reale.size() / 25);
    std::string terzultimo = reale;
    // Byte 14 of record n-2 is removed. That record and the two after it shift by one, and the
    // message points at n-2.
    terzultimo.erase((n - 3) * 25 + 14, 1);
    std::string ultimo = reale;
    // Byte 20 of the last record is removed. The file then holds n-1 whole records and 24 bytes,
    // which must not be taken for a tail to cut.
    ultimo.erase((n - 1) * 25 + 20, 1);
    struct Caso {
        const char* nome;
        std::string byte;
        std::string dove;
    };
    const Caso casi[] = {
        {"terzultimo", terzultimo, "n. " + std::to_string(n - 2)},
        {"ultimo", ultimo, "dopo l'ultima estrazione intera, la n. " + std::to_string(n - 1) + " del 27AGO2026"},
        {"aggiunta interrotta", reale + ComponiRecord("29AGO2026", {0, 1, 2, 3, 4, 5, 6, 7, 8}).substr(0, 12),
         "\"29AGO2026 1 \""},
    };
    for (const Caso& c : casi) {
        cartella.ScriviByte(c.byte);
        StatoProgramma stato(cartella.Percorso());
        stato.EstrazioneCorrente.ImpostaNumeri(NumeriEstrazione{0, 45, 3, 90, 12, 33, 7, 60, 8});
        DialoghiScriptati dialoghi;
        // Ten Yes answers are ready, so any question would be accepted; none may be asked.
        dialoghi.risposteSiNo = std::deque<bool>(10, true);
        const EsitoSalvataggio esito = SalvaEstrazione(stato, "30AGO2026", dialoghi);
        EXPECT_EQ(esito.esito, EsitoArchivio::Danneggiato) << c.nome;
        EXPECT_EQ(cartella.LeggiByte(), c.byte) << c.nome;
        EXPECT_EQ(dialoghi.Conta("sino"), 0u) << c.nome;
        ASSERT_EQ(dialoghi.Conta("messaggio"), 1u) << c.nome;
        const std::string& testo = dialoghi.domande[0].testo;
        EXPECT_NE(testo.find(c.dove), std::string::npos) << testo;
        EXPECT_NE(testo.find("L'estrazione non e' stata salvata."), std::string::npos) << testo;
        // The import refuses it in the same words.
        std::ofstream(cartella.Percorso() / "archivio.txt") << "01GEN2000 1 2 3 4 5 6 7 8\n";
        DialoghiScriptati perImport;
        perImport.risposteSiNo = std::deque<bool>(10, true);
        const EsitoImportazione importazione = ImportaArchivioTesto(cartella.Percorso(), perImport);
        EXPECT_EQ(importazione.esito, EsitoArchivio::Danneggiato) << c.nome;
        EXPECT_NE(MessaggioImportazione(importazione).find(c.dove), std::string::npos) << c.nome;
        EXPECT_EQ(cartella.LeggiByte(), c.byte) << c.nome;
    }
}

TEST_F(SalvaProva, UnArchivioFuoriRigaNonVieneToccatoEIlMessaggioDiceComeRipararlo) {
    // One byte gone from record 150: every later record is out of line.
    std::string danneggiato = cartella.LeggiByte();
    // 149 x 25 = 3725 bytes come before record 150, so it starts at byte 3726 counting from 1. The
    // removed byte lies inside it, and every later record shifts by one.
    danneggiato.erase(149 * 25 + 3, 1);
    cartella.ScriviByte(danneggiato);
    // A date that matches record 200 would be a replacement: refused in the same words, without asking.
    dialoghi.risposteSiNo = {true, true};
    for (const std::string& data : {std::string("29AGO2026"), prova::EstrazioniSintetiche(200)[199].data}) {
        const EsitoSalvataggio esito = SalvaEstrazione(stato, data, dialoghi);
        EXPECT_FALSE(esito.Riuscito());
        EXPECT_EQ(esito.esito, EsitoArchivio::Danneggiato);
    }
    EXPECT_EQ(cartella.LeggiByte(), danneggiato);
    EXPECT_EQ(dialoghi.Conta("sino"), 0u);
    ASSERT_EQ(dialoghi.Conta("messaggio"), 2u);
    const std::string& testo = dialoghi.domande[0].testo;
    // The message is the damage report for this file, followed by the note that nothing was saved.
    // It carries the backup hint, not the line about no draw being added.
    EXPECT_EQ(testo, MessaggioGuasto(EsaminaArchivio(danneggiato)) + "\nL'estrazione non e' stata salvata.");
    EXPECT_NE(testo.find("L'estrazione n. 150 (dal carattere 3726 del file)"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("nessuna estrazione viene aggiunta"), std::string::npos);
    EXPECT_NE(testo.find("copia di riserva"), std::string::npos);
    EXPECT_EQ(dialoghi.domande[0].titolo, "ATTENZIONE !!!");
}

namespace {

// Scripted answers that first do something to the archive, as a second copy of the program could
// while the question waits; and note whether the archive was open at that moment.
class DialoghiConAzione : public DialoghiScriptati {
public:
    // Runs before each question is answered, playing the other copy of the program.
    std::function<void()> azione;
    std::filesystem::path archivio;
    bool archivioApertoDuranteUnaDomanda = false;
    bool ChiediSiNo(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override {
        // Once any question finds the archive open, the flag stays true.
        archivioApertoDuranteUnaDomanda = archivioApertoDuranteUnaDomanda || prova::FileAperto(archivio);
        if (azione) azione();
        return DialoghiScriptati::ChiediSiNo(testo, titolo, icona);
    }
};

}  // namespace

TEST_F(SalvaProva, UnArchivioCambiatoMentreLaDomandaAspettaNonVienePerso) {
    const std::string data150 = prova::EstrazioniSintetiche(200)[149].data;
    const std::string originale = cartella.LeggiByte();
    const std::string altro = ComponiRecord("30AGO2026", {0, 1, 2, 3, 4, 5, 6, 7, 8});
    struct Caso {
        const char* nome;
        std::string cambiato;  // what the other copy leaves in the file
    };
    std::string sostituito = originale;
    // Record 11 is overwritten by another draw. The length is unchanged; only the content differs.
    sostituito.replace(10 * 25, 25, altro);
    const Caso casi[] = {
        {"allungato", originale + altro},
        {"accorciato", originale.substr(0, 120 * 25)},
        {"sostituito", sostituito},
    };
    for (const Caso& c : casi) {
        // Each change is tried with both answers. The save must notice it either way and write
        // nothing.
        for (bool risposta : {true, false}) {
            cartella.ScriviByte(originale);
            DialoghiConAzione d;
            d.archivio = cartella.FileArchivio();
            d.azione = [&] { cartella.ScriviByte(c.cambiato); };
            d.risposteSiNo = {risposta};
            const EsitoSalvataggio esito = SalvaEstrazione(stato, data150, d);
            EXPECT_FALSE(d.archivioApertoDuranteUnaDomanda) << c.nome;
            EXPECT_FALSE(esito.Riuscito()) << c.nome << risposta;
            EXPECT_EQ(esito.esito, EsitoArchivio::Modificato) << c.nome;
            // The file is left exactly as the other copy wrote it.
            EXPECT_EQ(cartella.LeggiByte(), c.cambiato) << c.nome << risposta;
            ASSERT_EQ(d.Conta("messaggio"), 1u) << c.nome;
            EXPECT_EQ(d.domande.back().testo, MessaggioArchivio(EsitoArchivio::Modificato));
        }
    }
    // Left alone while the question waits, the same save goes through.
    cartella.ScriviByte(originale);
    DialoghiConAzione d;
    d.archivio = cartella.FileArchivio();
    d.risposteSiNo = {true};
    // With nothing changed while the question waits, record 150 is replaced.
    EXPECT_EQ(SalvaEstrazione(stato, data150, d).record, 150);
    EXPECT_FALSE(d.archivioApertoDuranteUnaDomanda);
    EXPECT_EQ(cartella.LeggiByte(), ConRecord(originale, 150, RecordNuovo(data150)));

    // The question about a tail is asked with the archive closed too, and a tail that changed
    // meanwhile is not cut.
    cartella.ScriviByte(originale + "\n");
    DialoghiConAzione coda;
    coda.archivio = cartella.FileArchivio();
    // The tail grows from one LF to two while the question waits, so the Yes must not cut it.
    coda.azione = [&] { cartella.ScriviByte(originale + "\n\n"); };
    coda.risposteSiNo = {true};
    EXPECT_EQ(SalvaEstrazione(stato, "29AGO2026", coda).esito, EsitoArchivio::Modificato);
    EXPECT_FALSE(coda.archivioApertoDuranteUnaDomanda);
    EXPECT_EQ(cartella.LeggiByte(), originale + "\n\n");
}

TEST_F(SalvaProva, UnAggiuntaInterrottaDalLimiteDiDimensioneVieneTolta) {
    const std::string prima = cartella.LeggiByte();
    // The limit lets 10 bytes of the new record through: the rest of the write fails.
    const std::optional<int> uscita = prova::ConLimiteDimensione(prima.size() + 10, [&] {
        const EsitoSalvataggio esito = SalvaEstrazione(stato, "29AGO2026", dialoghi);
        const bool detto = dialoghi.Conta("messaggio") == 1 &&
                           dialoghi.domande[0].testo == MessaggioArchivio(EsitoArchivio::NonScrivibile);
        return esito.esito == EsitoArchivio::NonScrivibile && detto ? 0 : 1;
    });
    EXPECT_EQ(uscita, 0) << "no exit code: the program was killed mid-write";
    // The 10 partial bytes are gone: the archive is back to its 200 records.
    EXPECT_EQ(cartella.LeggiByte(), prima);
}

TEST_F(SalvaProva, UnaSostituzioneInterrottaDalLimiteDiDimensioneLasciaIlRecordComEra) {
    const std::string prima = cartella.LeggiByte();
    const std::string data150 = prova::EstrazioniSintetiche(200)[149].data;
    // The limit falls inside record 150: a write there gets 10 bytes through, then fails.
    const std::optional<int> uscita = prova::ConLimiteDimensione(149 * 25 + 10, [&] {
        dialoghi.risposteSiNo = {true};
        const EsitoSalvataggio esito = SalvaEstrazione(stato, data150, dialoghi);
        const bool detto = dialoghi.Conta("messaggio") == 1 &&
                           dialoghi.domande.back().testo == MessaggioArchivio(EsitoArchivio::NonScrivibile);
        return esito.esito == EsitoArchivio::NonScrivibile && detto ? 0 : 1;
    });
    EXPECT_EQ(uscita, 0) << "no exit code: the program was killed mid-write";
    EXPECT_EQ(cartella.LeggiByte(), prima);
    // Nothing is left beside it either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.Percorso() / "dati"), {}), 1);

    // Without the limit the same replacement goes through, and only that record changes.
    dialoghi.risposteSiNo = {true};
    EXPECT_EQ(SalvaEstrazione(stato, data150, dialoghi).record, 150);
    EXPECT_EQ(cartella.LeggiByte(), ConRecord(prima, 150, RecordNuovo(data150)));
}

TEST_F(SalvaProva, UnArchivioNonScrivibileLasciaLEstrazioneDaSalvare) {
    const std::string prima = cartella.LeggiByte();
    const auto file = cartella.FileArchivio();
    const auto copia = cartella.Percorso() / "copia.txt";
    // Something that cannot be opened for writing stands where the archive should be.
    std::filesystem::rename(file, copia);
    std::filesystem::create_directory(file);
    const EsitoSalvataggio fallito = SalvaEstrazione(stato, "29AGO2026", dialoghi);
    EXPECT_FALSE(fallito.Riuscito());
    ASSERT_EQ(dialoghi.Conta("messaggio"), 1u);
    EXPECT_EQ(dialoghi.domande[0].testo, MessaggioArchivio(fallito.esito));
    EXPECT_EQ(dialoghi.domande[0].titolo, "ATTENZIONE !!!");
    // The current numbers survive the failure, so the same entry can be saved again without
    // retyping.
    EXPECT_EQ(stato.EstrazioneCorrente.Numeri(), (NumeriEstrazione{0, 45, 3, 90, 12, 33, 7, 60, 8}));

    // Once the archive is back, the same entry saves.
    std::filesystem::remove(file);
    std::filesystem::rename(copia, file);
    EXPECT_TRUE(SalvaEstrazione(stato, "29AGO2026", dialoghi).Riuscito());
    EXPECT_EQ(cartella.LeggiByte(), prima + RecordNuovo("29AGO2026"));

    // Without the dati folder there is nothing to write into.
    std::filesystem::remove_all(cartella.Percorso() / "dati");
    // With the folder gone, the failure is reported as a missing folder, with its own message.
    const EsitoSalvataggio senzaCartella = SalvaEstrazione(stato, "30AGO2026", dialoghi);
    EXPECT_EQ(senzaCartella.esito, EsitoArchivio::CartellaMancante);
    EXPECT_EQ(dialoghi.domande.back().testo, MessaggioArchivio(EsitoArchivio::CartellaMancante));
}

// An archive of only two records. The same-date search stays within them, record 1 matches, and
// the queued Yes replaces it, so the total stays 2.
TEST(Salva, UnArchivioCortoGuardaSoloIRecordEsistenti) {
    CartellaProva cartella;
    cartella.ScriviArchivio({E("01GEN2000", {1, 2, 3, 4, 5, 6, 7, 8}), E("04GEN2000", {9, 10, 11, 12, 13, 14, 15, 16})});
    StatoProgramma stato(cartella.Percorso());
    stato.EstrazioneCorrente.ImpostaNumeri(NumeriEstrazione{0, 45, 3, 90, 12, 33, 7, 60, 8});
    DialoghiScriptati dialoghi;
    dialoghi.risposteSiNo = {true};
    const EsitoSalvataggio esito = SalvaEstrazione(stato, "01GEN2000", dialoghi);
    EXPECT_EQ(esito.record, 1);
    EXPECT_EQ(esito.totale, 2);
    // An empty archive takes the first record.
    std::filesystem::remove(cartella.FileArchivio());
    EXPECT_EQ(SalvaEstrazione(stato, "01GEN2000", dialoghi).record, 1);
    EXPECT_EQ(cartella.LeggiByte().size(), 25u);
}

TEST(SalvaMutazioni, UnArchivioGuastoACasoNonVieneMaiRovinatoDalSalvataggio) {
    // Bytes inserted, removed or changed anywhere in a small archive: the save either refuses and
    // leaves the file as it was, or writes one whole record in line (after cutting a tail).
    std::string sano;
    // sano is twelve whole records, 300 bytes.
    for (const auto& e : prova::EstrazioniSintetiche(12)) sano += ComponiRecord(e.data, e.numeri);
    // A fixed seed makes the 400 rounds the same on every run.
    std::mt19937 rng(1997);
    CartellaProva cartella;
    StatoProgramma stato(cartella.Percorso());
    stato.EstrazioneCorrente.ImpostaNumeri(NumeriEstrazione{0, 45, 3, 90, 12, 33, 7, 60, 8});
    const std::string nuovo = ComponiRecord("29AGO2026", stato.EstrazioneCorrente.Numeri());
    // The 24 bytes are the digits, a space, the month letters, CR, LF, 0x1A and 0xFF.
    const std::string alfabeto = std::string("0123456789 AGOSETDIC\r\n\x1a\xff", 24);
    for (int giro = 0; giro < 400; ++giro) {
        std::string byte = sano;
        // One to three faults per round.
        const int guasti = 1 + static_cast<int>(rng() % 3);
        for (int g = 0; g < guasti; ++g) {
            // i can equal the size, so an insert may go at the very end; erase and change first
            // check that i is inside.
            const size_t i = byte.empty() ? 0 : rng() % (byte.size() + 1);
            const char c = alfabeto[rng() % alfabeto.size()];
            switch (rng() % 4) {
                case 0: byte.insert(byte.begin() + static_cast<long>(i), c); break;
                case 1: if (i < byte.size()) byte.erase(i, 1); break;
                case 2: if (i < byte.size()) byte[i] = c; break;
                case 3: byte += c; break;
            }
        }
        cartella.ScriviByte(byte);
        DialoghiScriptati dialoghi;
        // Enough Yes answers that every question, whether a tail to cut or a date to replace, is
        // accepted.
        dialoghi.risposteSiNo = std::deque<bool>(300, true);
        const EsitoSalvataggio esito = SalvaEstrazione(stato, "29AGO2026", dialoghi);
        const std::string dopo = cartella.LeggiByte();
        if (!esito.Riuscito()) {
            // A refusal must leave the bytes as they were, and EsaminaArchivio must call that file
            // damaged.
            EXPECT_EQ(dopo, byte) << "giro " << giro;
            EXPECT_EQ(EsaminaArchivio(byte).danno, DannoArchivio::Guasto) << "giro " << giro;
            continue;
        }
        // On success any tail was cut, so the expected file starts from the whole records only:
        // 301 bytes leave 300.
        std::string base = byte.substr(0, byte.size() - byte.size() % 25);
        ASSERT_GE(esito.record, 1);
        // A record past the end extends base, so the replace appends it.
        base.resize(std::max<size_t>(base.size(), static_cast<size_t>(esito.record) * 25));
        base.replace((esito.record - 1) * 25, 25, nuovo);
        EXPECT_EQ(dopo, base) << "giro " << giro;
    }
}
