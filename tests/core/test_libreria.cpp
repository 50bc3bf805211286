#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "library/libreria_sistemi.h"
#include "libreria_prova.h"

using namespace numerello;
using namespace numerello::prova;

namespace {

struct Libreria {
    CartellaProva cartella;
    std::filesystem::path Cartella() const { return CartellaLibreria(cartella.Percorso()); }
    std::filesystem::path FileIndice() const { return Cartella() / kFileIndice; }
    void Indice(const std::string& byte) const { ScriviFile(FileIndice(), byte); }
    std::string Indice() const { return LeggiFile(FileIndice()); }
    // Files left in the folder, so that tests can see no temporary file stays behind.
    std::vector<std::string> File() const {
        std::vector<std::string> nomi;
        for (const auto& e : std::filesystem::directory_iterator(Cartella()))
            if (e.path().filename() != kFileBlocco) nomi.push_back(e.path().filename().string());
        std::sort(nomi.begin(), nomi.end());
        return nomi;
    }
};

// The library's answer from a child whose files cannot grow past limite bytes, the file-size
// signal ignored as both programs do; nothing when the child was killed.
template <typename Lavoro>
std::optional<EsitoLibreria> EsitoConLimite(rlim_t limite, Lavoro&& lavoro) {
    const std::optional<int> codice = ConLimiteDimensione(limite, [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        return static_cast<int>(lavoro());
    });
    if (!codice) return std::nullopt;
    return static_cast<EsitoLibreria>(*codice);
}

}  // namespace

TEST(IndiceSistemi, AggiuntaScriveIntestazioneVuotaNomiENuovoPrimaDiStop) {
    Libreria l;
    l.Indice(prova::Indice({}));
    EXPECT_TRUE(MatriciPerQuantita(LeggiIndice(l.Cartella()).righe, 10).empty());

    EXPECT_EQ(AggiungiAIndice(l.Cartella(), "10N03006.SIS").esito, EsitoLibreria::Ok);
    EXPECT_EQ(l.Indice(), "\"\"\r\n\"10N03006.SIS\"\r\n\"STOP\"\r\n");

    // A header that holds a name is written empty; what follows "STOP" is not read nor kept.
    l.Indice("\"12N10006.SIS\"\r\n\"05N01203.SIS\"\r\n\"STOP\"\r\n\"10N00706.SIS\"\r\n");
    EXPECT_EQ(AggiungiAIndice(l.Cartella(), "20N01510.SIS").esito, EsitoLibreria::Ok);
    EXPECT_EQ(l.Indice(), "\"\"\r\n\"05N01203.SIS\"\r\n\"20N01510.SIS\"\r\n\"STOP\"\r\n");
    EXPECT_EQ(LeggiIndice(l.Cartella()).righe, (std::vector<std::string>{"", "05N01203.SIS", "20N01510.SIS"}));
}

TEST(IndiceSistemi, NomeGiaElencatoNonVieneRipetuto) {
    Libreria l;
    l.Indice(prova::Indice({"10N03006.SIS"}));
    const AggiuntaIndice a = AggiungiAIndice(l.Cartella(), "10N03006.SIS");
    EXPECT_EQ(a.esito, EsitoLibreria::Ok);
    EXPECT_TRUE(a.giaPresente);
    EXPECT_EQ(l.Indice(), prova::Indice({"10N03006.SIS"}));
}

TEST(IndiceSistemi, IndiceAssenteDanneggiatoOPienoNonVieneToccato) {
    std::vector<std::string> quattrocentonovantanove;
    for (int i = 1; i <= 499; ++i) quattrocentonovantanove.push_back(*NomeMatrice(10, i, 6));
    std::vector<std::string> quattrocentonovantotto(quattrocentonovantanove.begin(), quattrocentonovantanove.end() - 1);
    struct Caso {
        const char* nome;
        std::optional<std::string> indice;  // nothing: no index file
        bool cartella;
        EsitoLibreria esito;
    };
    const Caso casi[] = {
        {"cartella mancante", std::nullopt, false, EsitoLibreria::CartellaMancante},
        {"indice mancante", std::nullopt, true, EsitoLibreria::IndiceMancante},
        {"senza STOP", std::string("\"\"\r\n\"10N03006.SIS\"\r\n\"stop\"\r\n"), true, EsitoLibreria::IndiceSenzaStop},
        {"vuoto", std::string(), true, EsitoLibreria::IndiceSenzaStop},
        {"501 righe", prova::Indice(quattrocentonovantanove), true, EsitoLibreria::IndicePieno},
        {"500 righe", prova::Indice(quattrocentonovantotto), true, EsitoLibreria::Ok},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Libreria l;
        if (!c.cartella) std::filesystem::remove_all(l.Cartella());
        if (c.indice) l.Indice(*c.indice);
        EXPECT_EQ(IndicePronto(l.Cartella(), "12N10006.SIS"), c.esito);
        EXPECT_EQ(AggiungiAIndice(l.Cartella(), "12N10006.SIS").esito, c.esito);
        if (!c.cartella) {
            EXPECT_FALSE(std::filesystem::exists(l.Cartella()));
            continue;
        }
        if (c.esito == EsitoLibreria::Ok) {
            EXPECT_EQ(LeggiIndice(l.Cartella()).righe.size(), 501u - 1u);
            continue;
        }
        EXPECT_EQ(std::filesystem::exists(l.FileIndice()), c.indice.has_value());
        if (c.indice) {
            EXPECT_EQ(l.Indice(), *c.indice);
        }
        EXPECT_FALSE(MessaggioLibreria(c.esito).empty());
    }
    // The full index still takes a name it already lists (nothing to add).
    Libreria l;
    l.Indice(prova::Indice(quattrocentonovantanove));
    EXPECT_EQ(AggiungiAIndice(l.Cartella(), "10N00106.SIS").esito, EsitoLibreria::Ok);
}

TEST(IndiceSistemi, NomiEDidascalie) {
    struct Nome {
        long q, c, k;
        const char* atteso;
    };
    for (const Nome& n : {Nome{10, 30, 6, "10N03006.SIS"}, Nome{5, 12, 3, "05N01203.SIS"}, Nome{10, 7, 6, "10N00706.SIS"},
                          Nome{12, 100, 6, "12N10006.SIS"}, Nome{20, 15, 10, "20N01510.SIS"}}) {
        EXPECT_EQ(NomeMatrice(n.q, n.c, n.k), n.atteso);
    }
    EXPECT_EQ(NomeMatrice(10, 1000, 6), std::nullopt);
    EXPECT_EQ(NomeMatrice(0, 10, 6), std::nullopt);

    struct Didascalia {
        const char* nome;
        const char* attesa;
    };
    for (const Didascalia& d : {Didascalia{"10N03006.SIS", "10 NUMERI  30 SESTINE"},
                                Didascalia{"12N10006.SIS", "12 NUMERI  100 SESTINE"},
                                Didascalia{"20N01510.SIS", "20 NUMERI  15 DECINE"},
                                Didascalia{"05N01201.SIS", "05 NUMERI  12 AMBATE"},
                                Didascalia{"10N03011.SIS", "10 NUMERI  30 "},
                                Didascalia{"10N030", "10 NUMERI  30 "}}) {
        EXPECT_EQ(DidascaliaMatrice(d.nome), d.attesa) << d.nome;
    }

    // Only the leading digits of the first two characters count; the header never matches.
    const std::vector<std::string> righe = {"10N00106.SIS", "10N03006.SIS", "1XN00506.SIS", "12N10006.SIS",
                                            "10N03006.SIS"};
    const auto dieci = MatriciPerQuantita(righe, 10);
    ASSERT_EQ(dieci.size(), 2u);
    EXPECT_EQ(dieci[0].nome, "10N03006.SIS");
    EXPECT_EQ(dieci[1].didascalia, dieci[0].didascalia);
    const auto uno = MatriciPerQuantita(righe, 1);
    ASSERT_EQ(uno.size(), 1u);
    EXPECT_EQ(uno[0].nome, "1XN00506.SIS");
}

TEST(MatriceSistema, GiocataConINumeriScelti) {
    Libreria l;
    ScriviFile(l.Cartella() / "10N00306.SIS", Matrice(10, 3, 6, kPosizioni10N00306, {"PRIMO", "", "TERZO"}));
    const LetturaMatrice m = LeggiMatrice(l.Cartella(), "10N00306.SIS");
    ASSERT_EQ(m.esito, EsitoLibreria::Ok);
    EXPECT_EQ(m.matrice.quantita, 10);
    EXPECT_EQ(m.matrice.colonne, 3);
    EXPECT_EQ(m.matrice.dimensione, 6);
    EXPECT_EQ(m.matrice.commenti[1], "PRIMO");
    EXPECT_EQ(m.matrice.commenti[3], "TERZO");
    EXPECT_EQ(m.matrice.commenti[10], "");  // a matrix whose comments end early reads with empty ones

    const std::vector<int> numeri = {0, 5, 9, 14, 22, 31, 40, 47, 53, 68, 90};
    EXPECT_EQ(NumeriDellaMatrice(m.matrice, numeri),
              (std::vector<int>{5, 9, 14, 22, 31, 40, 31, 40, 47, 53, 68, 90, 5, 9, 14, 53, 68, 90}));
    // Fewer numbers to play than the positions ask for: nothing.
    EXPECT_EQ(NumeriDellaMatrice(m.matrice, std::vector<int>(numeri.begin(), numeri.end() - 1)), std::nullopt);

    // The header as the program writes it (number form) reads the same as the typed one; an LF-only
    // file edited by hand reads too.
    ScriviFile(l.Cartella() / "10N00306.SIS", " 10 \n 3 \n 6 \n 1\n2\n3\n4\n5\n6\n5\n6\n7\n8\n9\n10\n1\n2\n3\n8\n9\n10\n");
    const LetturaMatrice lf = LeggiMatrice(l.Cartella(), "10N00306.SIS");
    ASSERT_EQ(lf.esito, EsitoLibreria::Ok);
    EXPECT_EQ(lf.matrice.posizioni, kPosizioni10N00306);
}

TEST(MatriceSistema, FileMancanteCortoODanneggiatoRifiutato) {
    struct Caso {
        const char* nome;
        std::string byte;
        EsitoLibreria esito;
    };
    const Caso casi[] = {
        {"solo intestazione", Matrice(10, 3, 6, {}), EsitoLibreria::MatriceCorta},
        {"finisce a meta'", Matrice(10, 3, 6, {1, 2, 3, 4, 5, 6, 5}), EsitoLibreria::MatriceCorta},
        {"due righe", "10\r\n3\r\n", EsitoLibreria::MatriceCorta},
        {"posizione 0", Matrice(10, 1, 3, {1, 0, 3}), EsitoLibreria::PosizioneNonValida},
        {"posizione oltre Q", Matrice(10, 1, 3, {1, 11, 3}), EsitoLibreria::PosizioneNonValida},
        {"testo per posizione", "10\r\n1\r\n2\r\n 1 \r\nabc\r\n", EsitoLibreria::PosizioneNonValida},
        {"quantita' 0", Matrice(0, 1, 1, {1}), EsitoLibreria::MatriceNonValida},
        {"quantita' 91", Matrice(91, 1, 1, {1}), EsitoLibreria::MatriceNonValida},
        {"colonne negative", Matrice(10, -3, 6, {}), EsitoLibreria::MatriceNonValida},
        {"troppe posizioni", Matrice(90, 999, 90, {}), EsitoLibreria::MatriceNonValida},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(LeggiMatriceDaByte(c.byte).esito, c.esito);
        EXPECT_FALSE(MessaggioLibreria(c.esito, "10N00306.SIS").empty());
    }
    Libreria l;
    EXPECT_EQ(LeggiMatrice(l.Cartella(), "10N00306.SIS").esito, EsitoLibreria::MatriceMancante);
    EXPECT_EQ(LeggiMatrice(l.Cartella(), "../dati/estraz09.txt").esito, EsitoLibreria::NomeNonValido);
    EXPECT_EQ(LeggiMatrice(l.Cartella(), "").esito, EsitoLibreria::NomeNonValido);
}

TEST(MatriceSistema, SalvataggioScriveTuttoEDElencaIlNome) {
    Libreria l;
    l.Indice(prova::Indice({}));
    MatriceSistema m;
    m.quantita = 10;
    m.colonne = 3;
    m.dimensione = 6;
    m.posizioni = kPosizioni10N00306;
    m.commenti[1] = " SISTEMA DI 10 NUMERI IN  3 ";
    m.commenti[2] = "con \"virgolette\"";
    ASSERT_EQ(SalvaMatriceInLibreria(l.Cartella(), "10N00306.SIS", m), EsitoLibreria::Ok);
    const std::string byte = LeggiFile(l.Cartella() / "10N00306.SIS");
    EXPECT_EQ(byte.substr(0, 21), " 10 \r\n 3 \r\n 6 \r\n 1 \r\n");
    const LetturaMatrice letta = LeggiMatriceDaByte(byte);
    ASSERT_EQ(letta.esito, EsitoLibreria::Ok);
    EXPECT_EQ(letta.matrice.posizioni, m.posizioni);
    EXPECT_EQ(letta.matrice.commenti[1], m.commenti[1]);
    EXPECT_EQ(letta.matrice.commenti[2], "con 'virgolette'");
    EXPECT_EQ(LeggiIndice(l.Cartella()).righe, (std::vector<std::string>{"", "10N00306.SIS"}));
    EXPECT_EQ(l.File(), (std::vector<std::string>{"10N00306.SIS", "SISTEMI.TXT"}));

    // A damaged index: the matrix is not written at all.
    l.Indice("\"\"\r\n");
    EXPECT_EQ(SalvaMatriceInLibreria(l.Cartella(), "12N10006.SIS", m), EsitoLibreria::IndiceSenzaStop);
    EXPECT_FALSE(std::filesystem::exists(l.Cartella() / "12N10006.SIS"));
}

TEST(MatriceSistema, InserimentoPerPosizioniECommentiAccodati) {
    Libreria l;
    ASSERT_EQ(CreaMatrice(l.Cartella(), "10N00203.SIS", 10, 2, 3), EsitoLibreria::Ok);
    for (int p : {1, 2, 3, 4, 5, 10}) ASSERT_EQ(AccodaPosizione(l.Cartella(), "10N00203.SIS", p), EsitoLibreria::Ok);
    ASSERT_EQ(AccodaCommenti(l.Cartella(), "10N00203.SIS", {"UNO"}), EsitoLibreria::Ok);
    std::string atteso = "10\r\n2\r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 10 \r\n\"UNO\"\r\n";
    for (int i = 0; i < 9; ++i) atteso += "\"\"\r\n";
    EXPECT_EQ(LeggiFile(l.Cartella() / "10N00203.SIS"), atteso);
    EXPECT_EQ(AccodaCommenti(l.Cartella(), "10N00999.SIS", {}), EsitoLibreria::MatriceMancante);
}

// A write cut short by the file-size limit (as a full disk would) leaves the old file whole and no
// temporary file behind. The write runs in a child process whose size limit is tiny.
TEST(MatriceSistema, ScritturaInterrottaLasciaIlVecchioFile) {
    Libreria l;
    std::vector<std::string> nomi;
    for (int i = 1; i <= 40; ++i) nomi.push_back(*NomeMatrice(10, i, 6));
    const std::string indice = prova::Indice(nomi);
    l.Indice(indice);
    const std::string vecchiaMatrice = Matrice(10, 3, 6, kPosizioni10N00306);
    ScriviFile(l.Cartella() / "10N00306.SIS", vecchiaMatrice);

    MatriceSistema grande;
    grande.quantita = 10;
    grande.colonne = 3;
    grande.dimensione = 6;
    grande.posizioni = kPosizioni10N00306;
    for (int n = 1; n <= 10; ++n) grande.commenti[static_cast<size_t>(n)] = std::string(60, 'x');

    // The file-size signal ignored, as both programs do: the write fails with an error.
    const auto nelFiglio = [&](auto&& lavoro) { return EsitoConLimite(64, lavoro); };
    EXPECT_EQ(nelFiglio([&] { return AggiungiAIndice(l.Cartella(), "12N10006.SIS").esito; }),
              EsitoLibreria::ScritturaFallita);
    EXPECT_EQ(nelFiglio([&] { return SalvaMatriceInLibreria(l.Cartella(), "10N00306.SIS", grande); }),
              EsitoLibreria::ScritturaFallita);
    EXPECT_EQ(l.Indice(), indice);
    EXPECT_EQ(LeggiFile(l.Cartella() / "10N00306.SIS"), vecchiaMatrice);
    EXPECT_EQ(l.File(), (std::vector<std::string>{"10N00306.SIS", "SISTEMI.TXT"}));
}

// Appending a position or the comment lines under a file-size limit fails with an error, and the
// file loses no byte and gains none (no piece of a line stays).
TEST(MatriceSistema, AccodareSottoUnLimiteNonLasciaMezzeRighe) {
    Libreria l;
    const std::string prima = "10\r\n2\r\n 3 \r\n 1 \r\n";
    ScriviFile(l.Cartella() / "10N00203.SIS", prima);
    const auto conLimite = [&](rlim_t limite, auto&& lavoro) { return EsitoConLimite(limite, lavoro); };
    // Room for two bytes of the five of " 10 \r\n".
    EXPECT_EQ(conLimite(prima.size() + 2, [&] { return AccodaPosizione(l.Cartella(), "10N00203.SIS", 10); }),
              EsitoLibreria::ScritturaFallita);
    EXPECT_EQ(LeggiFile(l.Cartella() / "10N00203.SIS"), prima);
    EXPECT_EQ(conLimite(prima.size() + 20,
                        [&] { return AccodaCommenti(l.Cartella(), "10N00203.SIS", {"UN COMMENTO PIU' LUNGO DEL POSTO"}); }),
              EsitoLibreria::ScritturaFallita);
    EXPECT_EQ(LeggiFile(l.Cartella() / "10N00203.SIS"), prima);
}

// A new matrix whose index entry cannot be written does not stay on disk: the message says the
// library was left as it was, and so it is.
TEST(MatriceSistema, NuovaMatriceTolteSeLIndiceNonSiScrive) {
    Libreria l;
    std::vector<std::string> nomi;
    for (int i = 1; i <= 40; ++i) nomi.push_back(*NomeMatrice(12, i, 6));
    l.Indice(prova::Indice(nomi));
    MatriceSistema m;
    m.quantita = 10;
    m.colonne = 1;
    m.dimensione = 3;
    m.posizioni = {1, 2, 3};
    // The matrix (under 200 bytes) fits the limit, the index (over 600) does not.
    EXPECT_EQ(EsitoConLimite(200, [&] { return SalvaMatriceInLibreria(l.Cartella(), "10N00103.SIS", m); }),
              EsitoLibreria::ScritturaFallita);
    EXPECT_EQ(l.Indice(), prova::Indice(nomi));
    EXPECT_EQ(l.File(), std::vector<std::string>{"SISTEMI.TXT"});
}

// Two writers at once (two processes, 50 matrices each): every name is listed.
TEST(IndiceSistemi, DueScrittoriInsiemeNonPerdonoNomi) {
    Libreria l;
    l.Indice(prova::Indice({}));
    const auto scrittore = [&](long q) {
        const pid_t figlio = fork();
        if (figlio == 0) {
            int falliti = 0;
            for (long c = 1; c <= 50; ++c) {
                MatriceSistema m;
                m.quantita = q;
                m.colonne = c;
                m.dimensione = 1;
                m.posizioni.assign(static_cast<size_t>(c), 1);
                if (SalvaMatriceInLibreria(l.Cartella(), *NomeMatrice(q, c, 1), m) != EsitoLibreria::Ok) ++falliti;
            }
            _exit(falliti);
        }
        return figlio;
    };
    const pid_t a = scrittore(10), b = scrittore(20);
    for (pid_t p : {a, b}) {
        int stato = 0;
        ASSERT_EQ(waitpid(p, &stato, 0), p);
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    }
    const LetturaIndice indice = LeggiIndice(l.Cartella());
    ASSERT_EQ(indice.esito, EsitoLibreria::Ok);
    EXPECT_EQ(MatriciPerQuantita(indice.righe, 10).size(), 50u);
    EXPECT_EQ(MatriciPerQuantita(indice.righe, 20).size(), 50u);
    EXPECT_EQ(l.File().size(), 101u);  // the matrices and the index: no temporary file
}

// The lock holds across the whole read-modify-write: a second writer waits for the first, whose
// entry it then keeps.
TEST(IndiceSistemi, IlBloccoFaAttendereIlSecondoScrittore) {
    Libreria l;
    l.Indice(prova::Indice({}));
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t figlio = fork();
    if (figlio == 0) {
        const BloccoLibreria blocco(l.Cartella());
        const LetturaIndice letto = LeggiIndice(l.Cartella());
        const char pronto = blocco.Preso() ? 'x' : '-';
        (void)!write(tubo[1], &pronto, 1);
        usleep(300000);  // the other writer tries now
        ScriviFile(l.FileIndice(), ComponiIndice(letto.righe, "10N00103.SIS"));
        _exit(0);
    }
    char pronto = 0;
    ASSERT_EQ(read(tubo[0], &pronto, 1), 1);
    EXPECT_EQ(pronto, 'x');
    EXPECT_EQ(AggiungiAIndice(l.Cartella(), "20N00103.SIS").esito, EsitoLibreria::Ok);
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "the first writer did not end well";
    close(tubo[0]);
    close(tubo[1]);
    EXPECT_EQ(LeggiIndice(l.Cartella()).righe, (std::vector<std::string>{"", "10N00103.SIS", "20N00103.SIS"}));
}

// The temporary files of a writer killed mid-write go at the next write to the folder; those of a
// writer still at work, and files not the program's, stay.
TEST(IndiceSistemi, TemporaneiOrfaniTolti) {
    Libreria l;
    l.Indice(prova::Indice({}));
    const pid_t morto = fork();
    if (morto == 0) _exit(0);
    waitpid(morto, nullptr, 0);
    const std::string orfano = ".SISTEMI.TXT.numerello." + std::to_string(morto) + ".3.tmp";
    const std::string vivo = ".10N00103.SIS.numerello." + std::to_string(getppid()) + ".1.tmp";
    for (const std::string& nome : {orfano, vivo, std::string(".mio.tmp"), std::string("APPUNTI.numerello.1.tmp")})
        ScriviFile(l.Cartella() / nome, "x");
    EXPECT_EQ(AggiungiAIndice(l.Cartella(), "10N00103.SIS").esito, EsitoLibreria::Ok);
    EXPECT_EQ(l.File(), (std::vector<std::string>{".10N00103.SIS.numerello." + std::to_string(getppid()) + ".1.tmp",
                                                  ".mio.tmp", "APPUNTI.numerello.1.tmp", "SISTEMI.TXT"}));
}

// Every line end counts: a matrix and an index with lone CRs read as with CR LF.
TEST(MatriceSistema, OgniFineRigaELetta) {
    for (const char* fine : {"\r", "\n", "\r\n"}) {
        const std::string f(fine);
        const LetturaMatrice m = LeggiMatriceDaByte("10" + f + "1" + f + " 3 " + f + "1" + f + "2" + f + "10" + f + "\"UNO\"" + f);
        ASSERT_EQ(m.esito, EsitoLibreria::Ok) << fine;
        EXPECT_EQ(m.matrice.posizioni, (std::vector<int>{1, 2, 10}));
        EXPECT_EQ(m.matrice.commenti[1], "UNO");
        EXPECT_EQ(LeggiIndiceDaByte("\"\"" + f + "\"10N00103.SIS\"" + f + "\"STOP\"" + f).righe,
                  (std::vector<std::string>{"", "10N00103.SIS"}));
    }
}

// A library file larger than any the library holds is refused unread.
TEST(MatriceSistema, FileEnormeRifiutato) {
    Libreria l;
    l.Indice(prova::Indice({}));
    ScriviFile(l.Cartella() / "10N00103.SIS", "10\r\n1\r\n3\r\n");
    std::filesystem::resize_file(l.Cartella() / "10N00103.SIS", 2ULL << 30);  // sparse
    EXPECT_EQ(LeggiMatrice(l.Cartella(), "10N00103.SIS").esito, EsitoLibreria::FileTroppoGrande);
    std::filesystem::resize_file(l.FileIndice(), kMassimoByteFileLibreria + 1);
    EXPECT_EQ(LeggiIndice(l.Cartella()).esito, EsitoLibreria::FileTroppoGrande);
    EXPECT_NE(MessaggioLibreria(EsitoLibreria::FileTroppoGrande, "10N00103.SIS").find("TROPPO GRANDE"), std::string::npos);
}

// New comments take the place of the old ones; header and positions stay byte for byte. A matrix
// that does not read is left alone.
TEST(MatriceSistema, CommentiSostituitiNonAccodati) {
    Libreria l;
    const std::string corpo = "10\r\n1\r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n";
    ScriviFile(l.Cartella() / "10N00103.SIS", corpo + "\"VECCHIO\"\r\n\"SECONDO\"\r\n");
    ASSERT_EQ(ScriviCommenti(l.Cartella(), "10N00103.SIS", {"NUOVO"}), EsitoLibreria::Ok);
    std::string atteso = corpo + "\"NUOVO\"\r\n";
    for (int i = 0; i < 9; ++i) atteso += "\"\"\r\n";
    EXPECT_EQ(LeggiFile(l.Cartella() / "10N00103.SIS"), atteso);
    EXPECT_EQ(LeggiMatrice(l.Cartella(), "10N00103.SIS").matrice.commenti[1], "NUOVO");
    // The last position without its line end.
    ScriviFile(l.Cartella() / "10N00103.SIS", "10\r\n1\r\n 3 \r\n 1 \r\n 2 \r\n 3 ");
    ASSERT_EQ(ScriviCommenti(l.Cartella(), "10N00103.SIS", {"A", "B"}), EsitoLibreria::Ok);
    EXPECT_EQ(LeggiMatrice(l.Cartella(), "10N00103.SIS").matrice.commenti[2], "B");
    const std::string danneggiata = "10\r\n1\r\n 3 \r\n 1 \r\n 12 \r\n 3 \r\n";
    ScriviFile(l.Cartella() / "10N00103.SIS", danneggiata);
    EXPECT_EQ(ScriviCommenti(l.Cartella(), "10N00103.SIS", {"X"}), EsitoLibreria::PosizioneNonValida);
    EXPECT_EQ(LeggiFile(l.Cartella() / "10N00103.SIS"), danneggiata);
}
