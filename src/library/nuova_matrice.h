#pragma once
// The library's commands over the program-wide state: a new matrix typed position by position,
// its comments, the file to correct, and the save of a whole matrix with its questions. The
// window shows the lines these commands hand to its list.
#include <filesystem>
#include <optional>
#include <string>

#include "common/dialoghi.h"
#include "common/stato_programma.h"
#include "library/libreria_sistemi.h"

namespace numerello {

// The list of the new matrix: its file name, then one line per column, or the comments.
class VistaNuovaMatrice {
public:
    virtual ~VistaNuovaMatrice() = default;
    virtual void Svuota() = 0;
    virtual void AggiungiRiga(const std::string& riga) = 0;
    // Scrolls so that this line (counted from 0) is the first one in view.
    virtual void PrimaRigaVisibile(int riga) = 0;
};

// The library window's own state: Q and C as typed in their boxes, the column size K, and the
// entry flag that lets "COMMENTO" work.
struct StatoNuovaMatrice {
    std::string testoQuantita;
    std::string testoBollette;
    long dimensione = 6;
    bool inserimento = false;
};

enum class EsitoComando { Fatto, Interrotto, Rifiutato };

// The program-wide name of the matrix entered last (by this window or by the systems window's
// library save); empty when none was entered since the start.
std::string& NomeUltimaMatrice(StatoProgramma& stato);

// "NUMERI": checks the sizes and the index, asks before replacing a matrix of the same sizes,
// writes the header and then each position as soon as it is typed, and lists the name in the index
// after the last position. A cancelled position ends the command and leaves the file as far as it
// was typed, not listed. A matrix that replaces another is typed into a file aside, which takes the
// old one's place only after the last position; a cancel leaves the old file as it was.
EsitoComando InserisciNuovaMatrice(StatoProgramma& stato, StatoNuovaMatrice& nuova, Dialoghi& dialoghi,
                                   VistaNuovaMatrice& vista);

// "COMMENTO": up to ten comments (UTF-8 as typed) for the matrix entered last, followed by empty
// lines up to ten; they replace the comment lines the matrix has. A matrix whose entry was cut
// short is refused before any comment is asked (comments after its last position would be read as
// positions); a damaged matrix is left alone. The message says why.
EsitoComando InserisciCommenti(StatoProgramma& stato, const StatoNuovaMatrice& nuova, Dialoghi& dialoghi,
                               VistaNuovaMatrice& vista);

// "CORREGGE": the matrix entered last, when there is one whose name is a bare file name.
std::optional<std::filesystem::path> FileDaCorreggere(StatoProgramma& stato);

// The save of a whole matrix into the library, with its questions: the index is checked first, a
// matrix of the same sizes is replaced only when the user agrees, the file is written whole and
// listed, and it becomes the matrix entered last. Every failure is told in Italian and leaves the
// library as it was. True when saved.
bool SalvaMatriceConDomande(StatoProgramma& stato, const MatriceSistema& m, Dialoghi& dialoghi);

// The question asked before a matrix of the same sizes is replaced.
std::string DomandaSostituzione(const std::string& nome);

}  // namespace numerello
