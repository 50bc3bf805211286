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

// The heading of the printout names what was developed: the guarantee (with its text) for a
// guarantee development, otherwise the reduction level of the request (0: integral).
struct IntestazioneSviluppo {
    std::string nomeSistema;    // names the system ("10 NUMERI")
    std::string testoGaranzia;  // the text of the guarantee box
};

// The system a development leaves in the grid: quantity n, every accepted column (also when the
// development stopped at the column limit or was cancelled), six numbers each.
SistemaCorrenteDati SistemaSviluppato(const RichiestaSviluppo& richiesta, const RisultatoSviluppo& risultato);

// The accepted columns go into rows 1.. of the store (rows above keep what they held), and the
// current system becomes what the grid shows: every accepted column, complete or not.
void ApplicaSviluppo(StatoProgramma& stato, const RichiestaSviluppo& richiesta, const RisultatoSviluppo& risultato);

// The printout of a development, or nothing when there were too few numbers (the heading then
// goes nowhere: no half printout is left waiting in the printer).
std::optional<DocumentoStampa> StampaDelloSviluppo(const RichiestaSviluppo& richiesta,
                                                    const RisultatoSviluppo& risultato,
                                                    const IntestazioneSviluppo& intestazione);

// The message box that ends a development, or nothing when it completed.
std::optional<std::string> MessaggioFineSviluppo(const RisultatoSviluppo& risultato);

}  // namespace numerello
