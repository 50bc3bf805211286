#pragma once
// The systems library: the folder "sistena" under the program folder, its index SISTEMI.TXT and
// one matrix file per system. A matrix is written in positions: position p stands for the p-th of
// the numbers the player chooses to play. Every file is 8-bit text with CR LF line ends; the
// readers work on bytes so that they can be tried on anything.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerello {

constexpr const char* kCartellaLibreria = "sistena";
constexpr const char* kFileIndice = "SISTEMI.TXT";
// The lock file beside the index: whoever changes the library holds it while the index is read,
// changed and written, so that two programs (or two commands) never lose each other's entry.
constexpr const char* kFileBlocco = ".SISTEMI.LCK";
// No library file (index or matrix) is larger than this; a larger one is refused unread.
constexpr long kMassimoByteFileLibreria = 1L << 20;
// The index holds at most 501 lines, header and "STOP" included.
constexpr int kRigheIndiceMassime = 501;
constexpr int kCommentiMatrice = 10;
// Sizes a matrix may have: numbers are chosen among 1..90, and a played matrix must fit the
// room of the current system.
constexpr long kQuantitaMassima = 90;
constexpr long kColonneMassime = 999;
constexpr long kPosizioniMassime = 10000;

enum class EsitoLibreria {
    Ok,
    CartellaMancante,
    IndiceMancante,
    IndiceSenzaStop,
    IndicePieno,
    NomeNonValido,
    MatriceMancante,
    MatriceNonValida,
    MatriceCorta,
    PosizioneNonValida,
    ScritturaFallita,
    FileTroppoGrande,
};

// The Italian message for a failure; the name of the file concerned is put in where it helps.
std::string MessaggioLibreria(EsitoLibreria esito, std::string_view nome = {});

// The library folder of a program folder.
std::filesystem::path CartellaLibreria(const std::filesystem::path& cartellaProgramma);

// The library's lock, taken (waiting for another holder) on construction and let go on
// destruction. Preso() is false when the lock file cannot be made (a missing or read-only folder).
class BloccoLibreria {
public:
    explicit BloccoLibreria(const std::filesystem::path& cartellaLibreria);
    ~BloccoLibreria();
    BloccoLibreria(const BloccoLibreria&) = delete;
    BloccoLibreria& operator=(const BloccoLibreria&) = delete;
    bool Preso() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// --- Index ---

// The texts of the index lines before the terminator, header included, in file order.
struct LetturaIndice {
    EsitoLibreria esito = EsitoLibreria::Ok;
    std::vector<std::string> righe;
};
// Reads the lines up to the first whose text is exactly "STOP"; nothing after it counts.
// Without that line the answer is IndiceSenzaStop (with the lines read).
LetturaIndice LeggiIndiceDaByte(std::string_view byte);
LetturaIndice LeggiIndice(const std::filesystem::path& cartellaLibreria);

// One matrix offered for a quantity: its file name and its caption ("10 NUMERI  30 SESTINE").
struct VoceLibreria {
    std::string nome;
    std::string didascalia;
};

// The word that names the columns for characters 7-8 of a name ("06" is "SESTINE"); empty for
// any other code.
std::string ParolaColonne(std::string_view codice);
// The caption of a name: characters 1-2, " NUMERI ", the column count in number form, a blank,
// the column word.
std::string DidascaliaMatrice(std::string_view nome);
// In index order, the lines whose first two characters read leniently as a number equal q.
// The header line never counts.
std::vector<VoceLibreria> MatriciPerQuantita(const std::vector<std::string>& righeIndice, long q);

// Twelve characters: Q in two digits, "N", C in three, K in two, ".SIS" (10N03006.SIS). Nothing
// when a size does not fit its digits or is below 1.
std::optional<std::string> NomeMatrice(long q, long c, long k);

// A bare file name inside the library folder: not empty, no folder part, not "." or "..".
bool NomeSicuro(std::string_view nome);

// Adds a name before "STOP", writing the header line empty. The whole index is written to a
// temporary file and renamed over the old one; on any failure it stays as it was. A name that is
// already listed is not listed again (it would open the same file twice); giaPresente tells.
struct AggiuntaIndice {
    EsitoLibreria esito = EsitoLibreria::Ok;
    bool giaPresente = false;
};
AggiuntaIndice AggiungiAIndice(const std::filesystem::path& cartellaLibreria, const std::string& nome);
// Whether a name could be added now: the folder and index are there, the index ends in "STOP" and
// has room (or already lists the name).
EsitoLibreria IndicePronto(const std::filesystem::path& cartellaLibreria, const std::string& nome);
// The index bytes after adding a name to these lines (header and names, without "STOP").
std::string ComponiIndice(const std::vector<std::string>& righe, const std::string& nome);

// --- Matrices ---

struct MatriceSistema {
    long quantita = 0;  // Q: how many numbers the player chooses
    long colonne = 0;   // C
    long dimensione = 0;  // K: positions in each column
    std::vector<int> posizioni;  // C*K positions 1..Q, column by column
    std::array<std::string, kCommentiMatrice + 1> commenti{};  // 1..10; 0 unused
};

struct LetturaMatrice {
    EsitoLibreria esito = EsitoLibreria::Ok;
    MatriceSistema matrice;
};
// Q, C, K, the C*K positions, then up to ten comment lines (a matrix whose comments were never
// entered has none, and reads with empty comments). Sizes outside 1..90 numbers, 1..999 columns
// or 1..10000 positions are refused; a position 0 or above Q is refused; a file that ends before
// its last position is refused.
LetturaMatrice LeggiMatriceDaByte(std::string_view byte);
LetturaMatrice LeggiMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome);
// Only Q, C and K, for the callers that show the sizes before the numbers are typed.
LetturaMatrice LeggiIntestazioneMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome);

// The numbers of the columns: position p becomes numeriDaGiocare[p] (entry 0 unused). Every
// position must lie in 1..numeriDaGiocare.size()-1, else nothing.
std::optional<std::vector<int>> NumeriDellaMatrice(const MatriceSistema& m, const std::vector<int>& numeriDaGiocare);

// File lines in the library's forms.
std::string RigaNumero(long long n);           // " 7 " CR LF
std::string RigaTesto(std::string_view testo);  // "abc" in double quotes, CR LF; quotes and line
                                                // breaks inside the text are made harmless

// The whole matrix file in number form: header, positions and, with conCommenti, the ten
// comment lines.
std::string ComponiMatrice(const MatriceSistema& m, bool conCommenti);

bool EsisteMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome);

// Writes the whole matrix (header, positions, ten comments) safely, then lists it in the index,
// all under the library's lock. The matrix and the new index are both written aside first and put
// in place only when both are on disk, so a full or damaged index, a full disk or a file-size
// limit leaves the library as it was (a matrix that was not there before is not left behind).
EsitoLibreria SalvaMatriceInLibreria(const std::filesystem::path& cartellaLibreria, const std::string& nome,
                                     const MatriceSistema& m);

// The entry of a matrix one position at a time: the header replaces any file of that name
// (safely), each position is appended as soon as it is typed, the comments are appended later.
// The header's Q and C are written as plain digits, K in number form.
EsitoLibreria CreaMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome, long q,
                          long c, long k);
EsitoLibreria AccodaPosizione(const std::filesystem::path& cartellaLibreria, const std::string& nome, long p);
// Appends the texts as quoted lines and then empty ones up to ten lines in all.
EsitoLibreria AccodaCommenti(const std::filesystem::path& cartellaLibreria, const std::string& nome,
                             const std::vector<std::string>& commenti);
// The comments of a complete matrix: any comment lines it has are replaced by the texts and then
// empty lines up to ten; the header and positions stay byte for byte. The file is rewritten
// safely. A matrix that does not read (short, damaged) is left alone and the answer says why.
EsitoLibreria ScriviCommenti(const std::filesystem::path& cartellaLibreria, const std::string& nome,
                             const std::vector<std::string>& commenti);
// Puts a complete matrix written aside (a FileProvvisorio of cartellaLibreria / nome, closed) in
// place of the matrix of that name and lists the name, under the library's lock. On failure the
// old matrix and the index stay as they were.
class FileProvvisorio;
EsitoLibreria SostituisciMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome,
                                 FileProvvisorio& nuova);

}  // namespace numerello
