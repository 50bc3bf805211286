/*
 * Reads and writes the systems library: a folder holding an index of quoted names closed by a
 * "STOP" line, and one matrix file per system. A matrix file holds three header counts, then its
 * positions, then its comment lines. Readers split the bytes with Righe, take quoted text with
 * TestoTraVirgolette and check each field against the limits. They return an EsitoLibreria that
 * MessaggioLibreria turns into the player's text. Writers that change the index or put a matrix in
 * place take the BloccoLibreria lock first, re-check the index under it through ControllaIndice,
 * and write through FileProvvisorio or ScriviFileSicuro. The index's first line is a header that
 * name searches skip and rebuilt indexes replace with an empty quoted line.
 */
#include "library/libreria_sistemi.h"

#include <cerrno>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "common/testo_numeri.h"
#include "common/scrittura_sicura.h"

namespace numerello {

namespace {

// The lines of a file: a line ends at CR LF, LF or a lone CR; a last line without its end counts.
std::vector<std::string_view> Righe(std::string_view byte) {
    // A CR directly followed by LF is one line end, so "A\r\nB\rC\n" gives "A", "B" and "C".
    // "\n\r" gives two empty lines. A final line end adds no empty line, since the loop stops at
    // the last byte.
    std::vector<std::string_view> righe;
    size_t inizio = 0;
    while (inizio < byte.size()) {
        size_t fine = byte.find_first_of("\r\n", inizio);
        if (fine == std::string_view::npos) fine = byte.size();
        righe.push_back(byte.substr(inizio, fine - inizio));
        size_t dopo = fine + 1;
        if (fine < byte.size() && byte[fine] == '\r' && dopo < byte.size() && byte[dopo] == '\n') ++dopo;
        inizio = dopo;
    }
    return righe;
}

// Where line n starts (the size of the bytes when there are fewer lines).
size_t InizioRiga(std::string_view byte, size_t n) {
    // Uses the same line ends as Righe. For "A\r\nB\r\nC", n 2 gives 6, where "C" starts; n 0
    // gives 0. For "A\r\nB", n 2 runs out of line ends and gives 4.
    size_t inizio = 0;
    for (size_t i = 0; i < n && inizio < byte.size(); ++i) {
        size_t fine = byte.find_first_of("\r\n", inizio);
        if (fine == std::string_view::npos) return byte.size();
        inizio = fine + 1;
        if (byte[fine] == '\r' && inizio < byte.size() && byte[inizio] == '\n') ++inizio;
    }
    return std::min(inizio, byte.size());
}

// The text of a quoted line: what stands between the first quote and the next (or the line's
// end). A line edited by hand without quotes gives its text without the blanks around it.
std::string TestoTraVirgolette(std::string_view riga) {
    // A quoted line keeps the blanks inside its quotes. A line with an opening quote and no
    // closing one gives the rest of the line. A blank line gives an empty string.
    const size_t apri = riga.find('"');
    if (apri == std::string_view::npos) {
        const size_t a = riga.find_first_not_of(" \t");
        if (a == std::string_view::npos) return {};
        const size_t b = riga.find_last_not_of(" \t");
        return std::string(riga.substr(a, b - a + 1));
    }
    const size_t chiudi = riga.find('"', apri + 1);
    const size_t fine = chiudi == std::string_view::npos ? riga.size() : chiudi;
    return std::string(riga.substr(apri + 1, fine - apri - 1));
}

// The bytes of a library file; a file larger than any the library holds is refused unread.
struct FileLetto {
    std::optional<std::string> byte;
    bool troppoGrande = false;
};
FileLetto LeggiFile(const std::filesystem::path& file) {
    // The file is read in 64 KiB blocks, and the size is checked after each block, so an oversized
    // file is dropped after at most one block past the limit. An unopenable file or a read error
    // yields no bytes, which callers report as a missing file.
    std::ifstream f(file, std::ios::binary);
    if (!f) return {};
    std::string byte;
    char blocco[65536];
    while (f.read(blocco, sizeof blocco) || f.gcount() > 0) {
        byte.append(blocco, static_cast<size_t>(f.gcount()));
        if (byte.size() > static_cast<size_t>(kMassimoByteFileLibreria)) return {std::nullopt, true};
    }
    if (f.bad()) return {};
    return {std::move(byte), false};
}

std::string TestoCifre(long long n, size_t cifre) {
    std::string t = std::to_string(n);
    // Pads with leading zeros to the width asked: (12, 3) gives "012". A longer number is kept
    // whole.
    if (t.size() < cifre) t.insert(0, cifre - t.size(), '0');
    return t;
}

bool CartellaPresente(const std::filesystem::path& cartella) {
    std::error_code ec;
    return std::filesystem::is_directory(cartella, ec);
}

}  // namespace

std::string MessaggioLibreria(EsitoLibreria esito, std::string_view nome) {
    // With no name the messages speak of the system's file in general.
    const std::string file = nome.empty() ? std::string("IL FILE DEL SISTEMA") : "IL FILE " + std::string(nome);
    switch (esito) {
        case EsitoLibreria::Ok:
            return {};
        case EsitoLibreria::CartellaMancante:
            return "MANCA LA CARTELLA DELLA LIBRERIA \"sistena\" NELLA CARTELLA DEL PROGRAMMA";
        case EsitoLibreria::IndiceMancante:
            return "MANCA L'INDICE DELLA LIBRERIA SISTEMI.TXT NELLA CARTELLA \"sistena\"";
        case EsitoLibreria::IndiceSenzaStop:
            return "L'INDICE SISTEMI.TXT E' DANNEGGIATO: MANCA LA RIGA \"STOP\" CHE LO CHIUDE. "
                   "NON LO MODIFICO: CORREGGILO CON UN EDITOR DI TESTO";
        case EsitoLibreria::IndicePieno:
            // The count leaves out the index's two lines that are not system names: the header and
            // "STOP".
            return "L'INDICE SISTEMI.TXT E' PIENO: CONTIENE GIA' " +
                   std::to_string(kRigheIndiceMassime - 2) + " SISTEMI. IL NUOVO SISTEMA NON E' STATO AGGIUNTO";
        case EsitoLibreria::NomeNonValido:
            return "NOME DI SISTEMA NON VALIDO: " + std::string(nome);
        case EsitoLibreria::MatriceMancante:
            return file + " NON ESISTE NELLA CARTELLA \"sistena\"";
        case EsitoLibreria::MatriceNonValida:
            return file + " E' DANNEGGIATO: QUANTITA' DI NUMERI, BOLLETTE O NUMERI PER BOLLETTA NON VALIDI";
        case EsitoLibreria::MatriceCorta:
            return file + " E' INCOMPLETO: FINISCE PRIMA DELL'ULTIMA POSIZIONE";
        case EsitoLibreria::PosizioneNonValida:
            return file + " CONTIENE UNA POSIZIONE FUORI DALLA QUANTITA' DI NUMERI DEL SISTEMA";
        case EsitoLibreria::ScritturaFallita:
            return "SCRITTURA NON RIUSCITA (DISCO PIENO O PROTETTO?): I FILE DELLA LIBRERIA SONO RIMASTI COM'ERANO";
        case EsitoLibreria::FileTroppoGrande:
            return (nome.empty() ? std::string("UN FILE DELLA LIBRERIA") : "IL FILE " + std::string(nome)) +
                   " E' TROPPO GRANDE: NESSUN FILE DELLA LIBRERIA SUPERA " +
                   std::to_string(kMassimoByteFileLibreria / 1024) + " KB. NON L'HO LETTO";
    }
    return {};
}

std::filesystem::path CartellaLibreria(const std::filesystem::path& cartellaProgramma) {
    return cartellaProgramma / kCartellaLibreria;
}

BloccoLibreria::BloccoLibreria(const std::filesystem::path& cartellaLibreria) {
#if defined(__unix__)
    // The lock file is created if missing, and the exclusive lock waits for any other holder. A
    // call cut short by a signal is retried.
    fd_ = ::open((cartellaLibreria / kFileBlocco).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return;
    int r;
    do {
        r = ::flock(fd_, LOCK_EX);
    } while (r != 0 && errno == EINTR);
    // When the lock cannot be taken, the descriptor is closed and fd_ becomes -1.
    if (r != 0) {
        ::close(fd_);
        fd_ = -1;
    }
#else
    (void)cartellaLibreria;
    // Without flock no lock is taken, and fd_ is 0.
    fd_ = 0;
#endif
}

BloccoLibreria::~BloccoLibreria() {
#if defined(__unix__)
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
#endif
}

// --- Index ---

LetturaIndice LeggiIndiceDaByte(std::string_view byte) {
    LetturaIndice l;
    for (std::string_view riga : Righe(byte)) {
        std::string testo = TestoTraVirgolette(riga);
        if (testo == "STOP") return l;
        l.righe.push_back(std::move(testo));
    }
    l.esito = EsitoLibreria::IndiceSenzaStop;
    return l;
}

LetturaIndice LeggiIndice(const std::filesystem::path& cartellaLibreria) {
    // The checks run in order: folder, size, presence.
    if (!CartellaPresente(cartellaLibreria)) return {EsitoLibreria::CartellaMancante, {}};
    const FileLetto letto = LeggiFile(cartellaLibreria / kFileIndice);
    if (letto.troppoGrande) return {EsitoLibreria::FileTroppoGrande, {}};
    if (!letto.byte) return {EsitoLibreria::IndiceMancante, {}};
    return LeggiIndiceDaByte(*letto.byte);
}

std::string ParolaColonne(std::string_view codice) {
    static constexpr std::array<const char*, 10> parole = {"AMBATE",   "AMBI",    "TERZINE", "QUARTINE", "CINQUINE",
                                                           "SESTINE",  "SETTINE", "OTTINE",  "NOVINE",   "DECINE"};
    // Only "01" to "10" name a word: "03" gives TERZINE and "10" gives DECINE. "00", "11" to "19"
    // or any other text give an empty string.
    if (codice.size() != 2 || codice[0] < '0' || codice[0] > '1' || codice[1] < '0' || codice[1] > '9') return {};
    const int n = (codice[0] - '0') * 10 + (codice[1] - '0');
    return n >= 1 && n <= 10 ? parole[static_cast<size_t>(n - 1)] : std::string();
}

std::string DidascaliaMatrice(std::string_view nome) {
    auto pezzo = [&](size_t da, size_t quanti) { return da < nome.size() ? nome.substr(da, quanti) : std::string_view(); };
    // Pieces past the name's end are empty rather than read out of range. "25N01203.SIS" reads as
    // 25 NUMERI, then the number from "012" and the word for "03".
    return std::string(pezzo(0, 2)) + " NUMERI " + TestoNumero(LeggiNumero(pezzo(3, 3))) + " " +
           ParolaColonne(pezzo(6, 2));
}

std::vector<VoceLibreria> MatriciPerQuantita(const std::vector<std::string>& righeIndice, long q) {
    std::vector<VoceLibreria> voci;
    if (q < 1) return voci;
    // Index 0, the header, is skipped, and a name is listed when its first two characters read as
    // q. A q below 1 lists nothing.
    for (size_t i = 1; i < righeIndice.size(); ++i) {
        const std::string& nome = righeIndice[i];
        if (LeggiNumero(std::string_view(nome).substr(0, 2)) != q) continue;
        voci.push_back({nome, DidascaliaMatrice(nome)});
    }
    return voci;
}

std::optional<std::string> NomeMatrice(long q, long c, long k) {
    if (q < 1 || q > 99 || c < 1 || c > kColonneMassime || k < 1 || k > 99) return std::nullopt;
    // q 25, c 12 and k 3 give "25N01203.SIS".
    return TestoCifre(q, 2) + "N" + TestoCifre(c, 3) + TestoCifre(k, 2) + ".SIS";
}

bool NomeSicuro(std::string_view nome) {
    // A name without separators, NUL, "." or ".." makes cartella / nome a file directly inside the
    // library folder.
    if (nome.empty() || nome == "." || nome == "..") return false;
    return std::none_of(nome.begin(), nome.end(), [](char ch) { return ch == '/' || ch == '\\' || ch == '\0'; });
}

std::string ComponiIndice(const std::vector<std::string>& righe, const std::string& nome) {
    // The index is rebuilt as an empty quoted header, the old names from entry 1 on, the new name
    // and "STOP". Whatever stood after the old "STOP" is not carried over.
    std::string byte = RigaTesto("");
    for (size_t i = 1; i < righe.size(); ++i) byte += RigaTesto(righe[i]);
    byte += RigaTesto(nome);
    byte += RigaTesto("STOP");
    return byte;
}

namespace {
// The index as it stands, or why a name cannot be added to it.
struct IndiceControllato {
    EsitoLibreria esito = EsitoLibreria::Ok;
    std::vector<std::string> righe;
    bool giaPresente = false;
};

IndiceControllato ControllaIndice(const std::filesystem::path& cartella, const std::string& nome) {
    if (!NomeSicuro(nome)) return {EsitoLibreria::NomeNonValido, {}, false};
    LetturaIndice l = LeggiIndice(cartella);
    if (l.esito != EsitoLibreria::Ok) return {l.esito, {}, false};
    IndiceControllato r;
    // The search skips entry 0, so a name equal to the header line does not count as listed.
    r.giaPresente = std::find(l.righe.begin() + (l.righe.empty() ? 0 : 1), l.righe.end(), nome) != l.righe.end();
    // Header, the names, the new one and "STOP".
    const size_t righeDopo = std::max<size_t>(l.righe.size(), 1) + 2;
    // A name already listed never makes the index full. With a header and 10 names, righeDopo is
    // 13. An empty read is counted as if it held the header.
    if (!r.giaPresente && righeDopo > static_cast<size_t>(kRigheIndiceMassime)) r.esito = EsitoLibreria::IndicePieno;
    r.righe = std::move(l.righe);
    return r;
}
}  // namespace

EsitoLibreria IndicePronto(const std::filesystem::path& cartellaLibreria, const std::string& nome) {
    // Checked without the lock: SalvaMatriceInLibreria uses it only as an early answer, and
    // MettiAlPosto checks again under the lock.
    return ControllaIndice(cartellaLibreria, nome).esito;
}

AggiuntaIndice AggiungiAIndice(const std::filesystem::path& cartellaLibreria, const std::string& nome) {
    if (!NomeSicuro(nome)) return {EsitoLibreria::NomeNonValido, false};
    if (!CartellaPresente(cartellaLibreria)) return {EsitoLibreria::CartellaMancante, false};
    // The index is re-read under the lock, so two writers cannot both rebuild it from the same old
    // copy.
    const BloccoLibreria blocco(cartellaLibreria);
    if (!blocco.Preso()) return {EsitoLibreria::ScritturaFallita, false};
    IndiceControllato c = ControllaIndice(cartellaLibreria, nome);
    if (c.esito != EsitoLibreria::Ok) return {c.esito, false};
    // A name already listed returns Ok with the second field true and writes nothing.
    if (c.giaPresente) return {EsitoLibreria::Ok, true};
    if (!ScriviFileSicuro(cartellaLibreria / kFileIndice, ComponiIndice(c.righe, nome)))
        return {EsitoLibreria::ScritturaFallita, false};
    return {EsitoLibreria::Ok, false};
}

// --- Matrices ---

namespace {
LetturaMatrice LeggiMatriceFino(std::string_view byte, bool soloIntestazione) {
    LetturaMatrice l;
    MatriceSistema& m = l.matrice;
    const std::vector<std::string_view> righe = Righe(byte);
    // Fewer than three lines means even the header is incomplete.
    if (righe.size() < 3) {
        l.esito = EsitoLibreria::MatriceCorta;
        return l;
    }
    const long long q = LeggiNumero(righe[0]);
    const long long c = LeggiNumero(righe[1]);
    const long long k = LeggiNumero(righe[2]);
    // c and k are bounded before their product is taken, and the product must fit
    // kPosizioniMassime.
    if (q < 1 || q > kQuantitaMassima || c < 1 || c > kColonneMassime || k < 1 || k > kQuantitaMassima ||
        c * k > kPosizioniMassime) {
        l.esito = EsitoLibreria::MatriceNonValida;
        return l;
    }
    m.quantita = static_cast<long>(q);
    m.colonne = static_cast<long>(c);
    m.dimensione = static_cast<long>(k);
    // Header-only reads stop here, with no positions read or checked.
    if (soloIntestazione) return l;

    const size_t totale = static_cast<size_t>(c * k);
    if (righe.size() < 3 + totale) {
        l.esito = EsitoLibreria::MatriceCorta;
        return l;
    }
    m.posizioni.reserve(totale);
    for (size_t i = 0; i < totale; ++i) {
        const long long p = LeggiNumero(righe[3 + i]);
        // Each position must lie in 1..q. On the first one outside that range the positions read
        // so far are dropped, while the header fields stay set.
        if (p < 1 || p > q) {
            l.esito = EsitoLibreria::PosizioneNonValida;
            m.posizioni.clear();
            return l;
        }
        m.posizioni.push_back(static_cast<int>(p));
    }
    for (size_t n = 1; n <= kCommentiMatrice && 3 + totale + n - 1 < righe.size(); ++n)
        m.commenti[n] = TestoTraVirgolette(righe[3 + totale + n - 1]);
    return l;
}

LetturaMatrice LeggiMatriceDaFile(const std::filesystem::path& cartella, const std::string& nome, bool soloIntestazione) {
    if (!NomeSicuro(nome)) return {EsitoLibreria::NomeNonValido, {}};
    if (!CartellaPresente(cartella)) return {EsitoLibreria::CartellaMancante, {}};
    const FileLetto letto = LeggiFile(cartella / nome);
    if (letto.troppoGrande) return {EsitoLibreria::FileTroppoGrande, {}};
    if (!letto.byte) return {EsitoLibreria::MatriceMancante, {}};
    return LeggiMatriceFino(*letto.byte, soloIntestazione);
}
}  // namespace

LetturaMatrice LeggiMatriceDaByte(std::string_view byte) { return LeggiMatriceFino(byte, false); }

LetturaMatrice LeggiMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome) {
    return LeggiMatriceDaFile(cartellaLibreria, nome, false);
}

LetturaMatrice LeggiIntestazioneMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome) {
    return LeggiMatriceDaFile(cartellaLibreria, nome, true);
}

std::optional<std::vector<int>> NumeriDellaMatrice(const MatriceSistema& m, const std::vector<int>& numeriDaGiocare) {
    std::vector<int> numeri;
    numeri.reserve(m.posizioni.size());
    for (int p : m.posizioni) {
        // Entry 0 of numeriDaGiocare is never used, so 25 numbers to play need a vector of 26. A
        // single position outside it gives no result at all, never a partial list.
        if (p < 1 || static_cast<size_t>(p) >= numeriDaGiocare.size()) return std::nullopt;
        numeri.push_back(numeriDaGiocare[static_cast<size_t>(p)]);
    }
    return numeri;
}

std::string RigaNumero(long long n) { return NumeroStampato(n) + "\r\n"; }

std::string RigaTesto(std::string_view testo) {
    std::string t(testo);
    for (char& ch : t) {
        // Double quotes become single quotes and line ends become blanks, so the text stays one
        // quoted line that TestoTraVirgolette reads back whole.
        if (ch == '"') ch = '\'';
        else if (ch == '\r' || ch == '\n') ch = ' ';
    }
    return "\"" + t + "\"\r\n";
}

std::string ComponiMatrice(const MatriceSistema& m, bool conCommenti) {
    std::string byte = RigaNumero(m.quantita) + RigaNumero(m.colonne) + RigaNumero(m.dimensione);
    for (int p : m.posizioni) byte += RigaNumero(p);
    if (conCommenti)
        for (int n = 1; n <= kCommentiMatrice; ++n) byte += RigaTesto(m.commenti[static_cast<size_t>(n)]);
    return byte;
}

bool EsisteMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome) {
    std::error_code ec;
    // An error while checking counts as absent.
    return NomeSicuro(nome) && std::filesystem::exists(cartellaLibreria / nome, ec);
}

namespace {
// Under the lock: puts a closed matrix written aside in place and lists its name. The new index
// is written aside before the matrix moves, so that a failure leaves both files as they were.
EsitoLibreria MettiAlPosto(const std::filesystem::path& cartella, const std::string& nome, FileProvvisorio& matrice) {
    const IndiceControllato c = ControllaIndice(cartella, nome);
    if (c.esito != EsitoLibreria::Ok) return c.esito;
    std::optional<FileProvvisorio> indice;
    if (!c.giaPresente) {
        indice.emplace(cartella / kFileIndice);
        if (!indice->Aggiungi(ComponiIndice(c.righe, nome)) || !indice->Chiudi()) return EsitoLibreria::ScritturaFallita;
    }
    std::error_code ec;
    // Whether the matrix is new is checked before it is replaced, since afterwards the file always
    // exists.
    const bool nuova = !std::filesystem::exists(cartella / nome, ec);
    if (!matrice.Sostituisci()) return EsitoLibreria::ScritturaFallita;
    if (indice && !indice->Sostituisci()) {
        // The message says the library was left as it was: a new matrix does not stay unlisted.
        if (nuova) std::filesystem::remove(cartella / nome, ec);
        return EsitoLibreria::ScritturaFallita;
    }
    return EsitoLibreria::Ok;
}
}  // namespace

EsitoLibreria SalvaMatriceInLibreria(const std::filesystem::path& cartellaLibreria, const std::string& nome,
                                     const MatriceSistema& m) {
    // The index is checked before any bytes are built, so a full or damaged index stops the save
    // early.
    const EsitoLibreria pronto = IndicePronto(cartellaLibreria, nome);
    if (pronto != EsitoLibreria::Ok) return pronto;
    const std::string byte = ComponiMatrice(m, true);
    // What is written must read back: the library never holds a matrix its own reader refuses.
    if (const LetturaMatrice riletta = LeggiMatriceDaByte(byte); riletta.esito != EsitoLibreria::Ok) return riletta.esito;
    const BloccoLibreria blocco(cartellaLibreria);
    if (!blocco.Preso()) return EsitoLibreria::ScritturaFallita;
    // The matrix is written aside and closed under the lock. MettiAlPosto then lists its name and
    // moves it in.
    FileProvvisorio matrice(cartellaLibreria / nome);
    if (!matrice.Aggiungi(byte) || !matrice.Chiudi()) return EsitoLibreria::ScritturaFallita;
    return MettiAlPosto(cartellaLibreria, nome, matrice);
}

EsitoLibreria SostituisciMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome,
                                 FileProvvisorio& nuova) {
    if (!NomeSicuro(nome)) return EsitoLibreria::NomeNonValido;
    if (!CartellaPresente(cartellaLibreria)) return EsitoLibreria::CartellaMancante;
    // The caller has written the new content into nuova; it is closed before the lock is taken.
    if (!nuova.Chiudi()) return EsitoLibreria::ScritturaFallita;
    const BloccoLibreria blocco(cartellaLibreria);
    if (!blocco.Preso()) return EsitoLibreria::ScritturaFallita;
    return MettiAlPosto(cartellaLibreria, nome, nuova);
}

EsitoLibreria CreaMatrice(const std::filesystem::path& cartellaLibreria, const std::string& nome, long q, long c,
                          long k) {
    if (!NomeSicuro(nome)) return EsitoLibreria::NomeNonValido;
    if (!CartellaPresente(cartellaLibreria)) return EsitoLibreria::CartellaMancante;
    // Only the three header lines are written. The file reads as MatriceCorta until
    // AccodaPosizione has appended all c × k positions.
    const std::string intestazione = std::to_string(q) + "\r\n" + std::to_string(c) + "\r\n" + RigaNumero(k);
    return ScriviFileSicuro(cartellaLibreria / nome, intestazione) ? EsitoLibreria::Ok : EsitoLibreria::ScritturaFallita;
}

EsitoLibreria AccodaPosizione(const std::filesystem::path& cartellaLibreria, const std::string& nome, long p) {
    if (!NomeSicuro(nome)) return EsitoLibreria::NomeNonValido;
    return AccodaAFile(cartellaLibreria / nome, RigaNumero(p)) ? EsitoLibreria::Ok : EsitoLibreria::ScritturaFallita;
}

EsitoLibreria AccodaCommenti(const std::filesystem::path& cartellaLibreria, const std::string& nome,
                             const std::vector<std::string>& commenti) {
    if (!NomeSicuro(nome)) return EsitoLibreria::NomeNonValido;
    if (!EsisteMatrice(cartellaLibreria, nome)) return EsitoLibreria::MatriceMancante;
    std::string byte;
    // Exactly kCommentiMatrice lines are always appended, with commenti read from index 0: missing
    // ones become empty quoted lines and extra ones are dropped.
    for (size_t n = 0; n < kCommentiMatrice; ++n) byte += RigaTesto(n < commenti.size() ? commenti[n] : std::string());
    return AccodaAFile(cartellaLibreria / nome, byte) ? EsitoLibreria::Ok : EsitoLibreria::ScritturaFallita;
}

EsitoLibreria ScriviCommenti(const std::filesystem::path& cartellaLibreria, const std::string& nome,
                             const std::vector<std::string>& commenti) {
    if (!NomeSicuro(nome)) return EsitoLibreria::NomeNonValido;
    if (!CartellaPresente(cartellaLibreria)) return EsitoLibreria::CartellaMancante;
    const FileLetto letto = LeggiFile(cartellaLibreria / nome);
    if (letto.troppoGrande) return EsitoLibreria::FileTroppoGrande;
    if (!letto.byte) return EsitoLibreria::MatriceMancante;
    const LetturaMatrice m = LeggiMatriceFino(*letto.byte, false);
    if (m.esito != EsitoLibreria::Ok) return m.esito;
    // Header and positions as they are, then the new comment lines in place of the old ones.
    const size_t righePosizioni = 3 + static_cast<size_t>(m.matrice.colonne * m.matrice.dimensione);
    std::string byte = letto.byte->substr(0, InizioRiga(*letto.byte, righePosizioni));
    // When the last position has no line end, the kept bytes end on a digit, so CR LF is added
    // before the first comment.
    if (!byte.empty() && byte.back() != '\n' && byte.back() != '\r') byte += "\r\n";
    for (size_t n = 0; n < kCommentiMatrice; ++n) byte += RigaTesto(n < commenti.size() ? commenti[n] : std::string());
    return ScriviFileSicuro(cartellaLibreria / nome, byte) ? EsitoLibreria::Ok : EsitoLibreria::ScritturaFallita;
}

}  // namespace numerello
