#pragma once
// NUMERI of the systems window: the numbers of the system, asked one at a time.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/dialoghi.h"

namespace numerello {

// The title of the box asking for the p-th number: "INSERISCI IL  1' NUMERO ! ".
std::string TitoloNumero(long p);
// The question inside that box: which number of how many, "NUMERO 7 DI 30".
std::string DomandaNumero(long p, long n);

// A typed number stored whole, halves going to the even neighbour (2.5 is 2, 3.5 is 4).
int ArrotondaNumero(double valore);

// Asks for numbers 1..n (at most 90) into NumeriSistema: an answer that does not round into 0..90 is asked again
// with the same box, an empty answer (or a cancel) stops and leaves the later positions as they
// were. Returns the text of the numbers label: " NUMERI    :   " and each answer as typed
// followed by three blanks. mostra, when given, gets that text before the first question and after
// every answer taken, so that the window shows each number as it is typed.
std::string InserisciNumeriSistema(Dialoghi& dialoghi, long n, std::array<int, 91>& numeri,
                                   const std::function<void(const std::string&)>& mostra = {});

// SVILUPPO on positions 1..n (at most 90): the message naming the positions that hold no number
// 1..90 (never typed, or typed as 0), runs written as "9'-10'"; nothing when every one holds one.
std::optional<std::string> NumeriMancanti(const std::array<int, 91>& numeri, long n);

}  // namespace numerello
