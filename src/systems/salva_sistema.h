#pragma once
// SALVA and CARICA of the systems window without the window: the comment lines that describe a
// developed system, the run test that offers the library, the system to write, and what a loaded
// file puts back into the program-wide state.
#include <array>
#include <optional>
#include <string>

#include "common/stato_programma.h"

namespace numerello {

// How the system was developed, as the window shows it.
struct SceltaSviluppo {
    int garanzia = 1;            // 1 integral or reduced, 2..5 the guarantees
    std::string testoGaranzia;   // the text of the guarantee box (typed text included)
    int opzioneRiduzione = 0;    // the ticked reduction option 0..3, -1 when none is ticked
};

// The caption of reduction option i: "    n - " and the digit.
std::string DidascaliaRiduzione(int i);

// Ten comment lines (1..10; 0 unused) of a saved system. testoQuantita is the count box as typed;
// a library matrix ends line 1 with a blank where a file says " SESTINE".
std::array<std::string, 11> CommentiSalvataggio(const std::string& testoQuantita, long colonne, bool matrice,
                                                const SceltaSviluppo& scelta);

// True when numbers 1..n, in the order entered, rise by one each time (1 to 10, 31 to 40...).
bool NumeriInSequenza(const std::array<int, 91>& numeri, long n);
// The run that a library matrix can hold: 1, 2, .., n (a matrix is written in positions).
bool SequenzaDaUno(const std::array<int, 91>& numeri, long n);

// A shown system can also be kept as a library matrix, which holds positions 1..Q: columns of six
// whose numbers all lie in 1..Q (so numbers and positions agree), Q from 2 to 90.
bool PuoEssereMatrice(const SistemaCorrenteDati& sistema);

// The system SALVA writes: quantity n, the column count of the current system, columns of six, and
// for each column of the store the numbers at its positions.
SistemaCorrenteDati SistemaDaSalvare(const StatoProgramma& stato, long n, const std::array<std::string, 11>& commenti);

// A loaded file becomes the current system; with columns of six its numbers (ascending, each once)
// also become NumeriSistema and its columns the column store, so that SALVA writes it again.
// Returns how many numbers NumeriSistema now holds (0 when it was left alone).
int ApplicaCaricamento(StatoProgramma& stato, const SistemaCorrenteDati& caricato);

// The draw picker: record r of the archive becomes the current draw, its six numbers ascending.
// Nothing happens for a record outside 1..the archive's count. Returns the date for the label.
std::optional<std::string> PrendiEstrazioneScelta(StatoProgramma& stato, long r);

// Grid rows of a load of `colonne` columns: 400, growing by 102 once past the budget minus 2.
int RigheGrigliaCaricamento(long colonne);

}  // namespace numerello
