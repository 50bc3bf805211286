// numerello-sistemi: the systems of the program from the command line, as plain text a player can
// pipe. Columns are printed one per line, their numbers separated by one blank; the commands that
// read a system take a developed-system file (.SSI), a library matrix (.SIS) or such lines.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "archive/archivio_estrazioni.h"
#include "check/storico_sistema.h"
#include "cli/argomenti_cli.h"
#include "cli/comando_importa.h"
#include "cli/quote_cli.h"
#include "cli/testo_colonne.h"
#include "library/libreria_sistemi.h"
#include "systems/file_sistema_sviluppato.h"
#include "systems/garanzia.h"
#include "systems/garanzia_libreria.h"
#include "systems/ottimizza.h"
#include "systems/ottimizza_libreria.h"
#include "systems/sviluppo.h"

using namespace numerello;
using cli::ErroreArgomenti;

namespace {

// Exit statuses chosen in main: 2 after an ErroreArgomenti, with the usage text printed, and 1
// after a Fallimento or any other caught exception.
constexpr int kArgomentiErrati = 2;
constexpr int kFallito = 1;

const char* const kUsoComandi =
    "uso: numerello-sistemi COMANDO [OPZIONI] [NUMERI]\n"
    "\n"
    "I numeri si scrivono come elenco con intervalli: 1-30 oppure 5 9 14 22 oppure 3,7,10-12.\n"
    "Le colonne sono stampate una per riga, i numeri separati da uno spazio.\n"
    "\n"
    "comandi:\n"
    "  sviluppa [--riduzione 0-3 | --garanzia ambo|terno|quaterna|cinquina]\n"
    "           [--somma DA-A]... [--pari N,N..] [--consecutivi N,N..] [--interruzioni N,N..]\n"
    "           [--salva FILE.SSI] [--libreria CARTELLA] NUMERI\n"
    "      sviluppa il sistema dei numeri: tutte le sestine (con riduzione n - 1, n - 2, n - 3)\n"
    "      o lo schema di una garanzia; le condizioni filtrano le colonne.\n"
    "  verifica [FILE] [--numeri NUMERI] [--scoperti TseK] [--limite N] [--prezzo EURO]\n"
    "      la tabella della garanzia del sistema: per 2..6 vincenti tra i numeri giocati, il\n"
    "      peggiore e il migliore punteggio e la quota dei casi con almeno 2..6 punti;\n"
    "      poi le probabilita' esatte per estrazione di 2, 3, 4, 5, 5+1, 6 della migliore\n"
    "      colonna, le colonne vincenti attese e, con --prezzo 1,00, il costo per estrazione;\n"
    "      con --scoperti 4se6 elenca (i primi N, man mano che li trova) i casi di 6 vincenti\n"
    "      senza una colonna da 4 punti, poi quanti sono. Ctrl-C ferma la verifica.\n"
    "  ottimizza --garanzia TseM [--secondi S] [--seme N] [--salva FILE.SSI] [--libreria CARTELLA] NUMERI\n"
    "      cerca il sistema piu' piccolo che dia T punti quando M vincenti sono tra i numeri\n"
    "      (fino a 90), partendo dal piu' piccolo della libreria (--libreria, o quella del\n"
    "      programma); Ctrl-C ferma la ricerca e stampa il migliore trovato.\n"
    "  storico [FILE] [--archivio CARTELLA] [--dal R --al R | --ultime N]\n"
    "      il sistema controllato su ogni estrazione dell'archivio (dati/estraz09.txt).\n"
    ;
const char* const kUsoFine =
    "\n"
    "FILE e' un sistema sviluppato (.SSI), una matrice della libreria (.SIS, giocata sui numeri\n"
    "di --numeri o su 1..Q) o un testo con una colonna di sei numeri per riga (al massimo 30000);\n"
    "senza FILE, o con -, si legge il testo dall'ingresso standard. --libreria salva anche come\n"
    "matrice in quella cartella (sistena, con il suo SISTEMI.TXT).\n";

// The full usage text is the general commands, then the importa lines kept in that command's file,
// then the FILE notes. It goes to stdout on --help and to stderr on argument errors.
const std::string kUso = std::string(kUsoComandi) + cli::kUsoImporta + kUsoFine;

// Argument errors are thrown and caught in main, which adds the usage text and exits 2. Fallisci
// below is for work that fails, and exits 1 with no usage.
[[noreturn]] void Sbaglio(const std::string& messaggio) { throw ErroreArgomenti{messaggio}; }

// A command that cannot be done: an Italian message, exit status 1.
struct Fallimento {
    std::string messaggio;
};
[[noreturn]] void Fallisci(const std::string& messaggio) { throw Fallimento{messaggio}; }

// Ctrl-C stops the long work (a search, a check); what can still be told is told.
std::atomic<bool> interrotto{false};
// The handler only sets the atomic flag. Long work notices it when Avanzamento::Mostra returns
// false and its callback passes that back.
extern "C" void SuInterruzione(int) { interrotto = true; }

// Progress on the error stream, only on a terminal (a pipe of the columns is left alone), a few
// times a second.
class Avanzamento {
public:
    // Each object resets the flag and installs the handler, so each Avanzamento covers one
    // interruptible piece of work. The destructor restores the default so that a later Ctrl-C ends
    // the program at once.
    Avanzamento() : terminale_(isatty(fileno(stderr)) != 0) {
        interrotto = false;
        std::signal(SIGINT, SuInterruzione);
    }
    ~Avanzamento() {
        std::signal(SIGINT, SIG_DFL);
        Pulisci();
    }
    // Returns false once Ctrl-C was pressed, whether or not the text was drawn. Drawing is limited
    // to once every 250 ms. "\r" with %-78s overwrites the previous line in place, padded so a
    // shorter text hides a longer one.
    bool Mostra(const std::string& testo) {
        const auto ora = std::chrono::steady_clock::now();
        if (terminale_ && ora - ultimo_ > std::chrono::milliseconds(250)) {
            ultimo_ = ora;
            std::fprintf(stderr, "\r%-78s", testo.c_str());
            scritto_ = true;
        }
        return !interrotto;
    }
    bool Quota(const std::string& cosa, double quota) {
        // For example, quota 0.437 gives "verifica: 43% (Ctrl-C ferma)". The clamp holds values to
        // 0..100 and the cast truncates.
        return Mostra(cosa + ": " + std::to_string(static_cast<int>(std::clamp(quota, 0.0, 1.0) * 100)) +
                      "% (Ctrl-C ferma)");
    }
    void Pulisci() {
        // Blanks the 78-column progress line and returns the cursor, but only if something was
        // drawn, so results printed next don't land on top of it.
        if (scritto_) std::fprintf(stderr, "\r%78s\r", "");
        scritto_ = false;
    }

private:
    bool terminale_;
    bool scritto_ = false;
    std::chrono::steady_clock::time_point ultimo_{};
};

// Options of a command: "--nome valore" pairs (a repeated option keeps every value) and the
// remaining words.
struct Argomenti {
    // In a multimap, equal keys keep their insertion order, so Valori returns repeated options in
    // command-line order.
    std::multimap<std::string, std::string> opzioni;
    std::vector<std::string> parole;

    bool Ha(const std::string& nome) const { return opzioni.count(nome) > 0; }
    std::string Valore(const std::string& nome) const {
        // Callers check Ha first, since find on an absent name gives no entry to read.
        if (opzioni.count(nome) > 1) Sbaglio("l'opzione " + nome + " va data una volta sola");
        return opzioni.find(nome)->second;
    }
    std::vector<std::string> Valori(const std::string& nome) const {
        std::vector<std::string> v;
        for (auto [a, b] = opzioni.equal_range(nome); a != b; ++a) v.push_back(a->second);
        return v;
    }
};

// Every accepted option here takes the next word as its value; argv[1] is the command name used in
// the message. Words of two characters or less, such as "-" for standard input, stay plain words.
Argomenti Separa(int argc, char** argv, const std::vector<std::string>& ammesse) {
    Argomenti a;
    for (int i = 2; i < argc; ++i) {
        const std::string parola = argv[i];
        if (parola.size() > 2 && parola.rfind("--", 0) == 0) {
            if (std::find(ammesse.begin(), ammesse.end(), parola) == ammesse.end())
                Sbaglio("opzione sconosciuta per " + std::string(argv[1]) + ": " + parola);
            if (i + 1 >= argc) Sbaglio("manca il valore di " + parola);
            a.opzioni.emplace(parola, argv[++i]);
        } else {
            a.parole.push_back(parola);
        }
    }
    return a;
}

// For example, {3, 17, 42} gives "3 17 42", with no trailing blank.
std::string TestoColonna(const std::vector<int>& colonna) {
    std::string riga;
    for (int n : colonna) {
        if (!riga.empty()) riga += ' ';
        riga += std::to_string(n);
    }
    return riga;
}

void StampaColonne(const ColonneSistema& colonne) {
    std::string testo;
    // The whole text is built first and written with a single fwrite.
    for (const auto& c : colonne) testo += TestoColonna(c) + '\n';
    std::fwrite(testo.data(), 1, testo.size(), stdout);
}

std::string Decimale(double x) {
    char testo[32];
    // %.1f keeps one decimal: 7.06 gives "7.1".
    std::snprintf(testo, sizeof testo, "%.1f", x);
    return testo;
}

std::string Minuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Counts 0..6 such as "0,1" for the condition switches.
std::bitset<11> LeggiConteggi(const std::string& testo, const std::string& opzione) {
    // Each count 0..6 sets its bit, so "0,1" sets bits 0 and 1, and a repeated count sets the same
    // bit again. Each piece must pass LeggiIntero's 0..6 check. An empty text yields no pieces at
    // all, which is why none() is tested.
    std::bitset<11> b;
    std::stringstream s(testo);
    std::string pezzo;
    while (std::getline(s, pezzo, ',')) b.set(static_cast<size_t>(cli::LeggiIntero(pezzo, opzione, 0, 6)));
    if (b.none()) Sbaglio(opzione + " vuole uno o piu' conteggi da 0 a 6 separati da virgole, non \"" + testo + "\"");
    return b;
}

// A system read from a file or from standard input; Q is the count of its numbers.
struct SistemaLetto {
    // The columns as number lists, used for checks and printing.
    ColonneSistema colonne;
    // The same system in the program's record form, used by storico.
    SistemaCorrenteDati dati;
};

// Q is the count of distinct numbers over all columns, found by sort, unique and size. Columns {1
// 2 3 4 5 6} and {4 5 6 7 8 9} give Q = 9. The comments are left empty.
SistemaLetto DaColonne(ColonneSistema colonne) {
    SistemaLetto s;
    std::vector<int> tutti;
    for (const auto& c : colonne) tutti.insert(tutti.end(), c.begin(), c.end());
    std::sort(tutti.begin(), tutti.end());
    tutti.erase(std::unique(tutti.begin(), tutti.end()), tutti.end());
    s.dati = SistemaDalleColonne(colonne, static_cast<long>(tutti.size()), {});
    s.colonne = std::move(colonne);
    return s;
}

ColonneSistema LeggiTesto(std::istream& ingresso) {
    cli::LetturaTesto l = cli::LeggiTestoColonne(ingresso);
    // A reading error in text columns becomes a Fallimento (exit 1), not an argument error.
    if (!l.errore.empty()) Fallisci(l.errore);
    return std::move(l.colonne);
}

// The bytes of a small file, refused unread when larger than `limite`.
std::string LeggiFileLimitato(const std::filesystem::path& percorso, const std::string& nome, long limite) {
    std::error_code ec;
    // The size is checked before opening, to avoid reading a large file. When the size cannot be
    // known (ec set), reading goes on and the running check in the loop still enforces the limit.
    if (const auto dimensione = std::filesystem::file_size(percorso, ec); !ec && dimensione > static_cast<std::uintmax_t>(limite))
        Fallisci(nome + ": file troppo grande (al massimo " + std::to_string(limite / 1024) + " KB)");
    std::ifstream file(percorso, std::ios::binary);
    if (!file) Fallisci("non riesco ad aprire " + nome);
    std::string byte;
    char blocco[65536];
    // The condition also takes the last partial block: read reports failure on it, but gcount is
    // still above zero.
    while (file.read(blocco, sizeof blocco) || file.gcount() > 0) {
        byte.append(blocco, static_cast<size_t>(file.gcount()));
        if (byte.size() > static_cast<size_t>(limite))
            Fallisci(nome + ": file troppo grande (al massimo " + std::to_string(limite / 1024) + " KB)");
    }
    if (file.bad()) Fallisci("non riesco a leggere " + nome);
    return byte;
}

// The reader is chosen by extension, compared in lower case so .SSI and .ssi both match: .ssi is a
// developed-system file, .sis a library matrix, anything else text columns. No FILE, or "-", reads
// standard input.
SistemaLetto LeggiSistema(const Argomenti& a) {
    if (a.parole.size() > 1) Sbaglio("un solo FILE, non \"" + a.parole[1] + "\"");
    const std::string nome = a.parole.empty() ? "-" : a.parole[0];
    const std::filesystem::path percorso(nome);
    const std::string estensione = Minuscolo(percorso.extension().string());
    // The check comes before the "-" case, so --numeri together with standard input is refused
    // too.
    if (a.Ha("--numeri") && estensione != ".sis")
        Sbaglio("--numeri vale solo per una matrice della libreria (.SIS): un sistema sviluppato o un testo "
                "contiene gia' i suoi numeri");
    if (nome == "-") return DaColonne(LeggiTesto(std::cin));
    std::error_code ec;
    // is_directory with an error_code gives false on failure, so a missing file falls through to
    // the open and its message.
    if (std::filesystem::is_directory(percorso, ec)) Fallisci(nome + " e' una cartella, non un file");
    if (estensione == ".ssi") {
        const LetturaFileSistema letto = CaricaFileSistema(percorso);
        if (!letto.sistema) Fallisci(nome + ": " + letto.errore);
        SistemaLetto s;
        s.dati = *letto.sistema;
        s.colonne = ColonneDelSistema(s.dati);
        return s;
    }
    if (estensione == ".sis") {
        const std::string byte = LeggiFileLimitato(percorso, nome, kMassimoByteFileLibreria);
        const LetturaMatrice letta = LeggiMatriceDaByte(byte);
        if (letta.esito != EsitoLibreria::Ok) Fallisci(MessaggioLibreria(letta.esito, percorso.filename().string()));
        const MatriceSistema& m = letta.matrice;
        std::vector<int> numeri;
        if (a.Ha("--numeri")) {
            // --numeri is a single value, but LeggiNumeri still accepts ranges and commas, e.g.
            // "1-10" for a matrix of 10 positions. Its order is kept, so the first number plays
            // position 1.
            numeri = cli::LeggiNumeri({a.Valore("--numeri")});
            if (static_cast<long>(numeri.size()) != m.quantita)
                Sbaglio("la matrice vuole " + std::to_string(m.quantita) + " numeri, --numeri ne da' " +
                        std::to_string(numeri.size()));
        } else {
            // Without --numeri, position p plays number p.
            for (int p = 1; p <= m.quantita; ++p) numeri.push_back(p);
        }
        numeri.insert(numeri.begin(), 0);  // position p is numeri[p]
        const auto giocati = NumeriDellaMatrice(m, numeri);
        // An empty answer from NumeriDellaMatrice is reported as PosizioneNonValida.
        if (!giocati) Fallisci(MessaggioLibreria(EsitoLibreria::PosizioneNonValida, nome));
        ColonneSistema colonne;
        // The played numbers come flat, dimensione per column, so column c is the slice
        // [c*dimensione, (c+1)*dimensione). With dimensione 6, column 2 is elements 12..17.
        for (long c = 0; c < m.colonne; ++c)
            colonne.emplace_back(giocati->begin() + c * m.dimensione, giocati->begin() + (c + 1) * m.dimensione);
        SistemaLetto s = DaColonne(std::move(colonne));
        // quantita and the comments come from the matrix, replacing what DaColonne derived.
        // Comments 1..kCommentiMatrice are copied and slot 0 stays empty.
        s.dati.quantita = m.quantita;
        s.dati.commenti = {};
        for (int i = 1; i <= kCommentiMatrice; ++i) s.dati.commenti[static_cast<size_t>(i)] = m.commenti[static_cast<size_t>(i)];
        return s;
    }
    // Any other extension is read as text columns from the file.
    std::ifstream file(percorso, std::ios::binary);
    if (!file) Fallisci("non riesco ad aprire " + nome);
    return DaColonne(LeggiTesto(file));
}

// The saves shared by sviluppa and ottimizza: a developed-system file and a library matrix. What
// could not be read back is refused before anything is printed or written.
void ControllaSalvataggi(const Argomenti& a, const ColonneSistema& colonne, const std::vector<int>& numeri) {
    // The count limit applies even without a save, since it also guards printing.
    if (static_cast<long>(colonne.size()) > cli::kMassimoColonneTesto)
        Fallisci("il sistema ha " + std::to_string(colonne.size()) + " colonne: nessun lettore ne accetta piu' di " +
                 std::to_string(cli::kMassimoColonneTesto) + ", non lo stampo e non lo salvo");
    if (a.Ha("--salva")) {
        const auto problema =
            ProblemaFileSistema(SistemaDalleColonne(colonne, static_cast<long>(numeri.size()), CommentiSistema{}));
        if (problema) Fallisci(a.Valore("--salva") + ": " + *problema);
    }
    // An empty system is named with column size 6. The name lookup and the column limit share one
    // message.
    if (a.Ha("--libreria") &&
        (!NomeMatrice(static_cast<long>(numeri.size()), static_cast<long>(colonne.size()),
                      colonne.empty() ? 6 : static_cast<long>(colonne.front().size())) ||
         static_cast<long>(colonne.size()) > kColonneMassime))
        Fallisci("troppe colonne per una matrice della libreria (al massimo " + std::to_string(kColonneMassime) + ")");
}

void Salva(const Argomenti& a, const ColonneSistema& colonne, const std::vector<int>& numeri,
           const CommentiSistema& commenti) {
    // ControllaSalvataggi fails when NomeMatrice has no name, so *nome below always has one.
    ControllaSalvataggi(a, colonne, numeri);
    if (a.Ha("--salva")) {
        const auto errore =
            SalvaFileSistema(a.Valore("--salva"), SistemaDalleColonne(colonne, static_cast<long>(numeri.size()), commenti));
        if (errore) Fallisci(a.Valore("--salva") + ": " + *errore);
    }
    if (a.Ha("--libreria")) {
        const auto nome = NomeMatrice(static_cast<long>(numeri.size()), static_cast<long>(colonne.size()),
                                      colonne.empty() ? 6 : static_cast<long>(colonne.front().size()));
        const EsitoLibreria esito =
            SalvaMatriceInLibreria(a.Valore("--libreria"), *nome, MatriceDalleColonne(colonne, numeri, commenti));
        if (esito != EsitoLibreria::Ok) Fallisci(MessaggioLibreria(esito, *nome));
        // The confirmation goes to stderr so stdout keeps only the columns.
        std::fprintf(stderr, "matrice %s salvata in %s\n", nome->c_str(), cli::Stampabile(a.Valore("--libreria")).c_str());
    }
}

// Numbers are read in the given order, options turn into a request, the development gives column
// positions, those become numbers, then checks run and the columns print. Only when something is
// saved does a guarantee check run, and its table becomes the saved comments.
int Sviluppa(int argc, char** argv) {
    const Argomenti a = Separa(argc, argv,
                               {"--riduzione", "--garanzia", "--somma", "--pari", "--consecutivi", "--interruzioni",
                                "--salva", "--libreria"});
    const std::vector<int> numeri = cli::LeggiNumeri(a.parole);
    if (numeri.size() < 6) Sbaglio("servono almeno 6 numeri, ne sono stati dati " + std::to_string(numeri.size()));
    RichiestaSviluppo r;
    r.quantita = static_cast<long long>(numeri.size());
    // r.numeri is 1-based: numbers 5 9 14 go to r.numeri[1], [2], [3].
    for (size_t i = 0; i < numeri.size(); ++i) r.numeri[i + 1] = numeri[i];
    if (a.Ha("--riduzione") && a.Ha("--garanzia")) Sbaglio("--riduzione e --garanzia non vanno insieme");
    if (a.Ha("--riduzione")) r.riduzione = static_cast<int>(cli::LeggiIntero(a.Valore("--riduzione"), "--riduzione", 0, 3));
    if (a.Ha("--garanzia")) r.garanzia = cli::LeggiGaranziaSviluppo(a.Valore("--garanzia"));
    CondizioniSviluppo c;
    bool condizioni = false;
    const auto somme = a.Valori("--somma");
    // Up to four --somma ranges fill slots 0..3 of sommeDa and sommeA in the order given.
    if (somme.size() > 4) Sbaglio("--somma al massimo 4 volte");
    for (size_t i = 0; i < somme.size(); ++i) {
        const auto [da, al] = cli::LeggiIntervallo(somme[i], "--somma");
        c.sommeDa[i] = da;
        c.sommeA[i] = al;
        // Any condition given sets its own switch and the shared flag; r.condizioni stays unset
        // when none was given.
        c.interruttoreSomme = condizioni = true;
    }
    if (a.Ha("--pari")) {
        c.pari = LeggiConteggi(a.Valore("--pari"), "--pari");
        c.interruttorePari = condizioni = true;
    }
    if (a.Ha("--consecutivi")) {
        c.consecutivi = LeggiConteggi(a.Valore("--consecutivi"), "--consecutivi");
        c.interruttoreConsecutivi = condizioni = true;
    }
    if (a.Ha("--interruzioni")) {
        c.interruzioni = LeggiConteggi(a.Valore("--interruzioni"), "--interruzioni");
        c.interruttoreInterruzioni = condizioni = true;
    }
    if (condizioni) r.condizioni = c;
    const RisultatoSviluppo esito = Sviluppa(r);
    if (esito.esito == EsitoSviluppo::Eccessive)
        Fallisci("ATTENZIONE LE COMBINAZIONI CREATE SONO ECCESSIVE (piu' di " + std::to_string(kRigheColonneSviluppate) +
                 " colonne)");
    ColonneSistema colonne;
    for (const ColonnaPosizioni& p : esito.colonne) {
        const NumeriColonna x = NumeriDellaColonna(r.numeri, p);
        // NumeriDellaColonna also gives a 1-based array, so index 0 is skipped.
        colonne.emplace_back(x.begin() + 1, x.end());
    }
    if (colonne.empty())
        Fallisci("nessuna colonna: le condizioni date scartano tutte le colonne dello sviluppo");
    // Saves use the numbers sorted, while the development kept the given order.
    std::vector<int> ordinati = numeri;
    std::sort(ordinati.begin(), ordinati.end());
    ControllaSalvataggi(a, colonne, ordinati);
    StampaColonne(colonne);
    if (a.Ha("--salva") || a.Ha("--libreria")) {
        std::optional<TabellaGaranzia> tabella;
        {
            // The inner scope ends the Avanzamento before Salva, restoring the default Ctrl-C and
            // clearing the progress line before the save message.
            Avanzamento avanzamento;
            tabella = CalcolaGaranzia(colonne, [&](double q) { return avanzamento.Quota("verifica del sistema", q); });
        }
        // The columns are already printed, so an interrupted check only prevents the save.
        if (!tabella) Fallisci("verifica interrotta: il sistema non e' stato salvato");
        Salva(a, colonne, ordinati, CommentiGaranzia(*tabella, "SVILUPPATO DA NUMERELLO-SISTEMI"));
    }
    return 0;
}

int Verifica(int argc, char** argv) {
    const Argomenti a = Separa(argc, argv, {"--numeri", "--scoperti", "--limite", "--prezzo"});
    std::optional<long long> prezzo;
    // All options are read before the system, so a bad option fails before a long read.
    if (a.Ha("--prezzo")) prezzo = cli::LeggiPrezzo(a.Valore("--prezzo"));
    std::optional<cli::GaranziaRichiesta> scoperti;
    if (a.Ha("--scoperti")) scoperti = cli::LeggiGaranziaTSeM(a.Valore("--scoperti"));
    // The default lists 1000 cases; 0 lists none and prints only the header-free count.
    const long limite = a.Ha("--limite") ? cli::LeggiIntero(a.Valore("--limite"), "--limite", 0, 100000000) : 1000;
    const SistemaLetto s = LeggiSistema(a);
    const std::string problema = ProblemaColonne(s.colonne);
    if (!problema.empty()) Fallisci(problema);
    Avanzamento avanzamento;
    const auto tabella =
        CalcolaGaranzia(s.colonne, [&](double q) { return avanzamento.Quota("verifica", q); }, true);
    // Cleared before printing, so the table doesn't start on the progress line.
    avanzamento.Pulisci();
    if (!tabella) Fallisci("verifica interrotta");
    for (const std::string& riga : RigheTabellaGaranzia(*tabella)) std::printf("%s\n", riga.c_str());
    if (scoperti) {
        // The uncovered cases are printed as they are found, none kept; the count comes last.
        if (limite > 0) std::printf("scoperti %d se %d:\n", scoperti->t, scoperti->m);
        long long elencati = 0;
        const auto totale = CercaScoperti(
            s.colonne, scoperti->t, scoperti->m,
            [&](const std::vector<int>& insieme) {
                // Past the limit, CercaScoperti still counts cases, but they are no longer
                // printed. Before each printed case the progress line is cleared.
                if (elencati >= limite) return;
                ++elencati;
                avanzamento.Pulisci();
                std::printf("%s\n", TestoColonna(insieme).c_str());
            },
            [&](double q) { return avanzamento.Quota("scoperti", q); });
        avanzamento.Pulisci();
        if (!totale) {
            // Cases already listed are flushed to stdout before the error message goes to stderr.
            std::fflush(stdout);
            Fallisci("ricerca degli scoperti interrotta dopo " + std::to_string(elencati) + " casi elencati");
        }
        // For example, totale 1500 with limite 1000 prints "... e altri 500 non elencati".
        if (*totale > elencati && limite > 0)
            std::printf("... e altri %lld non elencati (--limite %ld)\n", *totale - elencati, limite);
        std::printf("scoperti %d se %d: %lld\n", scoperti->t, scoperti->m, *totale);
    }
    // The odds come last, so the lines above stay as they always were.
    for (const std::string& riga : cli::RigheQuote(*tabella, s.colonne, prezzo)) std::printf("%s\n", riga.c_str());
    return 0;
}

int Ottimizza(int argc, char** argv) {
    const Argomenti a = Separa(argc, argv, {"--garanzia", "--secondi", "--seme", "--salva", "--libreria"});
    if (!a.Ha("--garanzia")) Sbaglio("ottimizza vuole --garanzia TseM (per esempio --garanzia 4se6)");
    const cli::GaranziaRichiesta g = cli::LeggiGaranziaTSeM(a.Valore("--garanzia"));
    // Numbers are sorted, and ColonneSuNumeri later maps the search result onto this sorted list.
    std::vector<int> numeri = cli::LeggiNumeri(a.parole);
    std::sort(numeri.begin(), numeri.end());
    RichiestaOttimizza r;
    r.v = static_cast<int>(numeri.size());
    r.t = g.t;
    r.m = g.m;
    // Time defaults to 60 s. The seed keeps the request's own default unless --seme is given.
    r.secondi = a.Ha("--secondi") ? static_cast<double>(cli::LeggiIntero(a.Valore("--secondi"), "--secondi", 1, 86400)) : 60;
    if (a.Ha("--seme")) r.seme = static_cast<uint64_t>(cli::LeggiIntero(a.Valore("--seme"), "--seme", 0, 2000000000));
    const std::string problema = ProblemaOttimizza(r);
    // An invalid request is an argument error, with its message in lower case.
    if (!problema.empty()) Sbaglio(Minuscolo(problema));
    // The search starts from the smallest system the library has for the guarantee: the one of
    // --libreria, else the program's own.
    // The program's folder is the executable's when a dati folder is beside it, else (installed)
    // Numerello in the home folder.
    std::filesystem::path libreria;
    if (a.Ha("--libreria")) {
        libreria = a.Valore("--libreria");
    } else {
        std::error_code errore;
        // /proc/self/exe names the running executable on Linux. If it can't be read, errore is set
        // and the home folder is tried. HOME unset or empty leaves libreria empty, and no library
        // systems are offered to the search.
        const auto cartella = std::filesystem::read_symlink("/proc/self/exe", errore).parent_path();
        const char* casa = std::getenv("HOME");
        if (!errore && std::filesystem::is_directory(cartella / "dati", errore))
            libreria = CartellaLibreria(cartella);
        else if (casa && *casa)
            libreria = CartellaLibreria(std::filesystem::path(casa) / "Numerello");
    }
    if (!libreria.empty())
        r.noti = [libreria](int v, int t, int m) { return MiglioreDellaLibreria(libreria, v, t, m); };
    // Ctrl-C stops the search, and the final check of the system found: the best system so far is
    // still printed, and called verified only when its check ran to the end.
    RisultatoOttimizza esito;
    {
        Avanzamento avanzamento;
        esito = numerello::Ottimizza(
            r,
            [&](double quota, long migliore) {
                // migliore is above 0 once a complete system exists; before that, only the
                // building message shows.
                if (migliore > 0)
                    return avanzamento.Mostra(std::to_string(static_cast<int>(std::min(quota, 1.0) * 100)) +
                                              "%  migliore finora: " + std::to_string(migliore) +
                                              " colonne (Ctrl-C ferma e tiene il migliore)");
                return avanzamento.Mostra("  0%  sistema di partenza in costruzione");
            },
            [&](double quota) { return avanzamento.Quota("verifica del sistema trovato", quota); });
    }
    const ColonneSistema colonne = ColonneSuNumeri(esito.colonne, numeri);
    // An empty result means no complete system: the search was either stopped before one existed
    // or ran out of time.
    if (colonne.empty())
        Fallisci(std::string("nessun sistema completo trovato ") +
                 (esito.annullato ? "prima di Ctrl-C" : "nel tempo dato: aumenta --secondi"));
    // The save checks run only now because the column count is known only after the search.
    ControllaSalvataggi(a, colonne, numeri);
    // An unfinished check still prints the columns on stdout, then fails with exit 1 and saves
    // nothing.
    if (esito.verificaInterrotta) {
        StampaColonne(colonne);
        Fallisci(std::to_string(colonne.size()) + " colonne in " + Decimale(esito.secondi) +
                 " s: verifica del sistema fermata (" + (esito.annullato ? "Ctrl-C" : "limite di tempo") +
                 "), la garanzia non e' dimostrata" +
                 (a.Ha("--salva") || a.Ha("--libreria") ? "; il sistema non e' stato salvato" : ""));
    }
    if (!esito.Verificato(r.t, r.m)) Fallisci("il sistema trovato non regge la verifica");
    StampaColonne(colonne);
    std::fprintf(stderr, "%zu colonne (partenza %ld, limite inferiore %ld) in %.1f s%s; %s\n", colonne.size(),
                 esito.iniziale, esito.limiteInferiore, esito.secondi, esito.annullato ? ", interrotto" : "",
                 EnunciatoGaranzia(*esito.tabella).c_str());
    TabellaGaranzia tabella = *esito.tabella;
    // The table gets the numbers actually played, so the saved comments are built on them.
    tabella.numeri = numeri;
    Salva(a, colonne, numeri,
          CommentiGaranzia(tabella, "OTTIMIZZATO: " + std::to_string(r.t) + " SE " + std::to_string(r.m) + " IN " +
                                        std::to_string(colonne.size()) + " COLONNE"));
    return 0;
}

int Storico(int argc, char** argv) {
    const Argomenti a = Separa(argc, argv, {"--archivio", "--dal", "--al", "--ultime"});
    // Without --archivio, the current folder is used.
    const std::filesystem::path cartella = a.Ha("--archivio") ? a.Valore("--archivio") : ".";
    if ((a.Ha("--dal") || a.Ha("--al")) && a.Ha("--ultime")) Sbaglio("--ultime non va con --dal e --al");
    ArchivioEstrazioni archivio(cartella);
    const EsitoArchivio aperto = archivio.Apri();
    if (aperto != EsitoArchivio::Ok) Fallisci(MessaggioArchivio(aperto));
    const long totale = archivio.Totale();
    if (totale < 1) Fallisci("l'archivio non ha estrazioni");
    FinestraAnalisi finestra{1, totale};
    // --ultime N keeps the last N draws: with totale 500 and N 20, dal becomes 481 and al stays
    // 500.
    if (a.Ha("--ultime")) finestra.dal = totale - cli::LeggiIntero(a.Valore("--ultime"), "--ultime", 1, totale) + 1;
    if (a.Ha("--dal")) finestra.dal = cli::LeggiIntero(a.Valore("--dal"), "--dal", 1, totale);
    if (a.Ha("--al")) finestra.al = cli::LeggiIntero(a.Valore("--al"), "--al", 1, totale);
    const SistemaLetto s = LeggiSistema(a);
    if (const std::string problema = ProblemaColonne(s.colonne); !problema.empty()) Fallisci(problema);
    // StoricoArchivio reads the archive again from the folder; the object opened above supplied
    // the total and the bounds of the range options.
    const StoricoDaArchivio esito = StoricoArchivio(cartella, s.dati, finestra);
    if (esito.esito != EsitoArchivio::Ok) Fallisci(MessaggioArchivio(esito.esito));
    for (const std::string& riga : RigheStorico(esito.risultato)) std::printf("%s\n", riga.c_str());
    return 0;
}

// The commands, by name: a new one is one more line here.
struct Comando {
    const char* nome;
    int (*esegui)(int argc, char** argv);
};
// main walks this table in order and runs the entry whose name matches argv[1].
constexpr Comando kComandi[] = {
    {"sviluppa", Sviluppa},
    {"verifica", Verifica},
    {"ottimizza", Ottimizza},
    {"storico", Storico},
    {"importa", cli::ComandoImporta},
};

void Errore(const std::string& messaggio) {
    // Every message goes through Stampabile before reaching stderr.
    std::fprintf(stderr, "numerello-sistemi: %s\n", cli::Stampabile(messaggio).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit makes a write fail with an error, told like any other, instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    // With no command, the usage goes to stderr with exit 2.
    if (argc < 2) {
        std::fputs(kUso.c_str(), stderr);
        return kArgomentiErrati;
    }
    const std::string comando = argv[1];
    if (comando == "--help" || comando == "-h" || comando == "aiuto") {
        std::fputs(kUso.c_str(), stdout);
        return 0;
    }
    // Each catch turns an exception into an exit status. Argument errors also print the usage.
    // Memory, file-system and other std::exception errors give exit 1 with a short message.
    try {
        for (const Comando& c : kComandi)
            if (comando == c.nome) return c.esegui(argc, argv);
        // Sbaglio throws inside the try, so an unknown command is handled like any argument error.
        Sbaglio("comando sconosciuto: " + comando);
    } catch (const ErroreArgomenti& e) {
        Errore(e.messaggio);
        std::fputs("\n", stderr);
        std::fputs(kUso.c_str(), stderr);
        return kArgomentiErrati;
    } catch (const Fallimento& e) {
        Errore(e.messaggio);
        return kFallito;
    } catch (const std::bad_alloc&) {
        Errore("memoria esaurita: il lavoro chiesto e' troppo grande");
        return kFallito;
    } catch (const std::filesystem::filesystem_error& e) {
        Errore("errore del file system su " + e.path1().string());
        return kFallito;
    } catch (const std::exception&) {
        Errore("errore imprevisto: il lavoro non e' stato completato");
        return kFallito;
    }
}
