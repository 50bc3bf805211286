#pragma once
// What SVILUPPO leaves behind once the development has run: the column store, the column count of
// the current system, the printout and the message.
#include <optional>
#include <string>

#include "common/documento_stampa.h"
#include "common/stato_programma.h"
#include "systems/sviluppo.h"

namespace numerello {

constexpr const char* kNumeriNonSufficienti = "NUMERI NON SUFFICENTI ! ";
constexpr const char* kCombinazioniEccessive = "ATTENZIONE LE COMBINAZIONI CREATE SONO ECCESSIVE ";

// The heading of the printout.
struct IntestazioneSviluppo {
    std::string nomeSistema;    // names the system in a guarantee heading ("10 NUMERI")
    std::string testoGaranzia;  // the text of the guarantee box
    int ultimaRiduzione = -1;   // the reduction option clicked last, -1 when none since the start
};

// The accepted columns go into rows 1.. of the store (rows above keep what they held); a completed
// development also sets the column count of the current system, while one that failed or was
// stopped leaves the count it had.
void ApplicaSviluppo(StatoProgramma& stato, const RisultatoSviluppo& risultato);

// The printout of a development, or nothing when there were too few numbers (the heading then
// goes nowhere: no half printout is left waiting in the printer).
std::optional<DocumentoStampa> StampaDelloSviluppo(const RichiestaSviluppo& richiesta,
                                                    const RisultatoSviluppo& risultato,
                                                    const IntestazioneSviluppo& intestazione);

// The message box that ends a development, or nothing when it completed.
std::optional<std::string> MessaggioFineSviluppo(const RisultatoSviluppo& risultato);

}  // namespace numerello
