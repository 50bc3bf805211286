#include <gtest/gtest.h>

#include "common/dialoghi_scriptati.h"
#include "library/nuova_matrice.h"
#include "libreria_prova.h"

using namespace numerello;
using namespace numerello::prova;

namespace {

class VistaRegistrata : public VistaNuovaMatrice {
public:
    void Svuota() override { righe.clear(); }
    void AggiungiRiga(const std::string& riga) override { righe.push_back(riga); }
    void PrimaRigaVisibile(int riga) override { scorrimenti.push_back(riga); }
    std::vector<std::string> righe{"vecchia"};
    std::vector<int> scorrimenti;
};

struct Banco {
    CartellaProva cartella;
    StatoProgramma stato{cartella.Percorso()};
    DialoghiScriptati dialoghi;
    VistaRegistrata vista;
    StatoNuovaMatrice nuova;

    Banco(const char* q, const char* c, long k) {
        nuova.testoQuantita = q;
        nuova.testoBollette = c;
        nuova.dimensione = k;
        ScriviFile(Cartella() / kFileIndice, Indice({}));
    }
    std::filesystem::path Cartella() const { return CartellaLibreria(cartella.Percorso()); }
    std::string File(const std::string& nome) const { return LeggiFile(Cartella() / nome); }
    void Risposte(std::initializer_list<const char*> testi) {
        for (const char* t : testi) dialoghi.risposteInput.push_back(t ? std::optional<std::string>(t) : std::nullopt);
    }
    EsitoComando Numeri() { return InserisciNuovaMatrice(stato, nuova, dialoghi, vista); }
    EsitoComando Commenti() { return InserisciCommenti(stato, nuova, dialoghi, vista); }
};

std::string Vuote(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\"\"\r\n";
    return s;
}

}  // namespace

TEST(NuovaMatrice, PosizioniDigitateEFuoriIntervalloChiestaDiNuovo) {
    Banco b("10", "2", 3);
    b.Risposte({"1", "2", "3", "11", "0", "abc", "4", "5", "10"});
    ASSERT_EQ(b.Numeri(), EsitoComando::Fatto);
    EXPECT_EQ(b.vista.righe, (std::vector<std::string>{"FILE : 10N00203.SIS", "        1    2    3",
                                                        "        4    5  10"}));
    EXPECT_EQ(b.dialoghi.Conta("messaggio"), 3u);
    EXPECT_EQ(b.dialoghi.domande[4].testo, "I NUMERI DEVONO ESSERE DA 1 A  10");
    EXPECT_EQ(b.dialoghi.domande[0].titolo, "IMMETTI IL NUMERO ");
    EXPECT_EQ(b.File("10N00203.SIS"), "10\r\n2\r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 10 \r\n");
    EXPECT_EQ(b.File(kFileIndice), Indice({"10N00203.SIS"}));
    EXPECT_EQ(NomeUltimaMatrice(b.stato), "10N00203.SIS");

    b.Risposte({"UNO", ""});
    ASSERT_EQ(b.Commenti(), EsitoComando::Fatto);
    EXPECT_EQ(b.vista.righe, std::vector<std::string>{"UNO"});
    EXPECT_EQ(b.dialoghi.domande.back().testo, "IMMETTI IL COMMENTO N'  2");
    EXPECT_EQ(b.File("10N00203.SIS"),
              "10\r\n2\r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 10 \r\n\"UNO\"\r\n" + Vuote(9));
}

// A matrix whose entry was cancelled part-way is kept as typed and not listed. COMMENTO refuses it
// and writes nothing: comment lines after two of six positions would be read as positions, and the
// file could never be read as a matrix again. Once the entry is complete, the comments go in and the
// library reads them back.
TEST(NuovaMatrice, AnnullataAMetaLasciaIlFileNonElencatoECommentoLaRifiuta) {
    Banco b("10", "2", 3);
    b.Risposte({"1", "2", nullptr});
    EXPECT_EQ(b.Numeri(), EsitoComando::Interrotto);
    const std::string tagliata = "10\r\n2\r\n 3 \r\n 1 \r\n 2 \r\n";
    EXPECT_EQ(b.File("10N00203.SIS"), tagliata);
    EXPECT_EQ(b.File(kFileIndice), Indice({}));

    b.Risposte({"MAI SCRITTO", ""});
    EXPECT_EQ(b.Commenti(), EsitoComando::Rifiutato);
    EXPECT_EQ(b.File("10N00203.SIS"), tagliata);
    EXPECT_EQ(LeggiMatrice(b.Cartella(), "10N00203.SIS").esito, EsitoLibreria::MatriceCorta);
    EXPECT_EQ(b.dialoghi.Conta("input"), 3u) << "no comment is asked for";
    EXPECT_NE(b.dialoghi.domande.back().testo.find("INCOMPLETO"), std::string::npos) << b.dialoghi.domande.back().testo;

    b.dialoghi.risposteInput.clear();
    b.dialoghi.risposteSiNo = {true};  // the cut-short file is replaced
    b.Risposte({"1", "2", "3", "4", "5", "6"});
    ASSERT_EQ(b.Numeri(), EsitoComando::Fatto);
    b.Risposte({nullptr});  // the first comment cancelled: ten empty lines
    EXPECT_EQ(b.Commenti(), EsitoComando::Fatto);
    EXPECT_EQ(b.File("10N00203.SIS"), "10\r\n2\r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n" + Vuote(10));
    EXPECT_EQ(LeggiMatrice(b.Cartella(), "10N00203.SIS").esito, EsitoLibreria::Ok);
}

TEST(NuovaMatrice, RifiutiPrimaDiScrivere) {
    struct Caso {
        const char* nome;
        const char* q;
        const char* c;
        std::string indice;
        const char* messaggio;  // start of the message
    };
    std::vector<std::string> pieno;
    for (int i = 1; i <= 499; ++i) pieno.push_back(*NomeMatrice(12, i, 6));
    const Caso casi[] = {
        {"bollette vuote", "10", "", Indice({}), "    MANCA QUALCHE PARAMETRO"},
        {"quantita' testo", "dieci", "3", Indice({}), "    MANCA QUALCHE PARAMETRO"},
        {"quantita' 91", "91", "3", Indice({}), "LA QUANTITA' DI NUMERI DEVE"},
        {"sestine di 5 numeri", "5", "3", Indice({}), "LA QUANTITA' DI NUMERI DEVE"},
        {"1000 bollette", "10", "1000", Indice({}), "LA QUANTITA' DI NUMERI DEVE"},
        {"indice pieno", "10", "3", Indice(pieno), "L'INDICE SISTEMI.TXT E' PIENO"},
        {"indice senza STOP", "10", "3", "\"\"\r\n", "L'INDICE SISTEMI.TXT E' DANNEGGIATO"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b(c.q, c.c, 6);
        ScriviFile(b.Cartella() / kFileIndice, c.indice);
        EXPECT_EQ(b.Numeri(), EsitoComando::Rifiutato);
        ASSERT_EQ(b.dialoghi.domande.size(), 1u);
        EXPECT_EQ(b.dialoghi.domande[0].testo.rfind(c.messaggio, 0), 0u) << b.dialoghi.domande[0].testo;
        EXPECT_EQ(b.vista.righe, std::vector<std::string>{"vecchia"});
        EXPECT_FALSE(b.nuova.inserimento);
        EXPECT_EQ(b.File(kFileIndice), c.indice);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(b.Cartella()), {}), 1);
    }
    // "COMMENTO" before any entry.
    Banco b("10", "3", 6);
    EXPECT_EQ(b.Commenti(), EsitoComando::Rifiutato);
    EXPECT_EQ(b.dialoghi.domande[0].testo, " PRIMA DEVI IMMETTERE TUTTI I NUMERI ");
}

TEST(NuovaMatrice, StesseMisureChiedePrimaDiSostituire) {
    Banco b("10", "1", 3);
    ScriviFile(b.Cartella() / kFileIndice, Indice({"10N00103.SIS"}));
    ScriviFile(b.Cartella() / "10N00103.SIS", Matrice(10, 1, 3, {7, 8, 9}));
    b.dialoghi.risposteSiNo = {false};
    EXPECT_EQ(b.Numeri(), EsitoComando::Rifiutato);
    EXPECT_EQ(b.File("10N00103.SIS"), Matrice(10, 1, 3, {7, 8, 9}));
    EXPECT_EQ(b.dialoghi.Conta("input"), 0u);

    b.dialoghi.risposteSiNo = {true};
    b.Risposte({"1", "2", "3"});
    EXPECT_EQ(b.Numeri(), EsitoComando::Fatto);
    EXPECT_EQ(LeggiMatrice(b.Cartella(), "10N00103.SIS").matrice.posizioni, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b.File(kFileIndice), Indice({"10N00103.SIS"}));

    // The whole-matrix save asks the same, and makes its matrix the one entered last.
    MatriceSistema m;
    m.quantita = 10;
    m.colonne = 1;
    m.dimensione = 3;
    m.posizioni = {4, 5, 6};
    b.dialoghi.risposteSiNo = {false};
    EXPECT_FALSE(SalvaMatriceConDomande(b.stato, m, b.dialoghi));
    NomeUltimaMatrice(b.stato).clear();
    b.dialoghi.risposteSiNo = {true};
    EXPECT_TRUE(SalvaMatriceConDomande(b.stato, m, b.dialoghi));
    EXPECT_EQ(LeggiMatrice(b.Cartella(), "10N00103.SIS").matrice.posizioni, m.posizioni);
    EXPECT_EQ(NomeUltimaMatrice(b.stato), "10N00103.SIS");
    EXPECT_EQ(FileDaCorreggere(b.stato), b.Cartella() / "10N00103.SIS");
}

TEST(NuovaMatrice, OltreDieciColonneScorreSulleUltime) {
    Banco b("6", "12", 1);
    for (int i = 0; i < 12; ++i) b.Risposte({"1"});
    ASSERT_EQ(b.Numeri(), EsitoComando::Fatto);
    EXPECT_EQ(b.vista.scorrimenti, (std::vector<int>{2, 3}));
    EXPECT_EQ(b.vista.righe.size(), 13u);
}

// A matrix typed over one of the same sizes is written aside: a cancel part-way leaves the old
// file byte for byte and nothing else; only after the last position does the new one take its place.
TEST(NuovaMatrice, SostituzioneAnnullataLasciaLaVecchia) {
    Banco b("10", "2", 3);
    const std::string vecchia = Matrice(10, 2, 3, {7, 8, 9, 1, 2, 3}, {"VECCHIO"});
    ScriviFile(b.Cartella() / kFileIndice, Indice({"10N00203.SIS"}));
    ScriviFile(b.Cartella() / "10N00203.SIS", vecchia);
    b.dialoghi.risposteSiNo = {true};
    b.Risposte({"1", "2", "3", "4", nullptr});
    EXPECT_EQ(b.Numeri(), EsitoComando::Interrotto);
    EXPECT_EQ(b.File("10N00203.SIS"), vecchia);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(b.Cartella()), {}), 2);
    // COMMENTO does not touch the old matrix after a replacement given up.
    EXPECT_EQ(b.Commenti(), EsitoComando::Rifiutato);
    EXPECT_EQ(b.File("10N00203.SIS"), vecchia);

    b.dialoghi.risposteSiNo = {true};
    b.Risposte({"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(b.Numeri(), EsitoComando::Fatto);
    EXPECT_EQ(b.File("10N00203.SIS"), "10\r\n2\r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n");
    EXPECT_EQ(b.File(kFileIndice), Indice({"10N00203.SIS"}));
}

// COMMENTO on a matrix that has comment lines (a second COMMENTO, or a matrix saved whole from the
// systems window) replaces them, so the reader shows the new comments; a damaged matrix is told.
TEST(NuovaMatrice, CommentoSostituisceICommenti) {
    Banco b("10", "1", 3);
    b.Risposte({"1", "2", "3"});
    ASSERT_EQ(b.Numeri(), EsitoComando::Fatto);
    b.Risposte({"PRIMO", ""});
    ASSERT_EQ(b.Commenti(), EsitoComando::Fatto);
    b.Risposte({"SECONDO", "RIGA DUE", ""});
    ASSERT_EQ(b.Commenti(), EsitoComando::Fatto);
    const LetturaMatrice letta = LeggiMatrice(b.Cartella(), "10N00103.SIS");
    EXPECT_EQ(letta.matrice.commenti[1], "SECONDO");
    EXPECT_EQ(letta.matrice.commenti[2], "RIGA DUE");
    EXPECT_EQ(b.File("10N00103.SIS"), "10\r\n1\r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n\"SECONDO\"\r\n\"RIGA DUE\"\r\n" + Vuote(8));

    MatriceSistema m;
    m.quantita = 10;
    m.colonne = 1;
    m.dimensione = 3;
    m.posizioni = {4, 5, 6};
    m.commenti[1] = "DAL SALVATAGGIO";
    b.dialoghi.risposteSiNo = {true};
    ASSERT_TRUE(SalvaMatriceConDomande(b.stato, m, b.dialoghi));
    b.Risposte({"DOPO IL SALVATAGGIO", ""});
    ASSERT_EQ(b.Commenti(), EsitoComando::Fatto);
    EXPECT_EQ(LeggiMatrice(b.Cartella(), "10N00103.SIS").matrice.commenti[1], "DOPO IL SALVATAGGIO");
    EXPECT_EQ(LeggiMatrice(b.Cartella(), "10N00103.SIS").matrice.posizioni, m.posizioni);

    ScriviFile(b.Cartella() / "10N00103.SIS", Matrice(10, 1, 3, {4, 50, 6}));
    b.Risposte({"NO", ""});
    const size_t prima = b.dialoghi.domande.size();
    EXPECT_EQ(b.Commenti(), EsitoComando::Interrotto);
    EXPECT_NE(b.dialoghi.domande.back().testo.find("POSIZIONE FUORI"), std::string::npos);
    EXPECT_GT(b.dialoghi.domande.size(), prima);
    EXPECT_EQ(b.File("10N00103.SIS"), Matrice(10, 1, 3, {4, 50, 6}));
}
