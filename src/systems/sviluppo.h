#pragma once
// The development of a system: the columns of six positions drawn from the n chosen numbers,
// either every combination (optionally thinned by a reduction) or one of the four guarantee
// patterns, each column optionally filtered by the conditions.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/sistema_corrente.h"
#include "systems/condizioni_sviluppo.h"

namespace numerello {

// Guarantee codes: 1 every combination (with or without reduction), 2..5 the guarantees.
enum CodiceGaranzia { kIntegrale = 1, kAmbo = 2, kTerno = 3, kQuaterna = 4, kCinquina = 5 };

struct RichiestaSviluppo {
    long long quantita = 0;  // n; a count with a fraction is taken as its whole part
    int garanzia = kIntegrale;
    int riduzione = 0;  // 0 none, 1..3: kept columns share at most 5 - level positions
    std::array<int, 91> numeri{};  // the chosen numbers by position 1..90
    std::optional<CondizioniSviluppo> condizioni;  // nothing when the conditions are off
    TabellaGruppiDati gruppi;
    long limiteColonne = kRigheColonneSviluppate;  // room of the column store
};

enum class EsitoSviluppo {
    Completato,
    NumeriInsufficienti,  // fewer than six numbers
    Eccessive,            // a 30001st column, or a position above 90
    Annullato,            // stopped by the user
};

struct RisultatoSviluppo {
    EsitoSviluppo esito = EsitoSviluppo::Completato;
    std::vector<ColonnaPosizioni> colonne;  // the accepted columns, positions in places 1..6
};

// Called now and then with the count of columns accepted so far; returning false stops the
// development, which keeps what it has accepted.
using AvanzamentoSviluppo = std::function<bool(long accettate)>;

// Exactly the columns, in exactly the order, of walking every candidate in turn and comparing it
// with every kept column; but whole runs of candidates that a kept column already rules out are
// never visited, so the cost follows the columns kept rather than the candidates.
RisultatoSviluppo Sviluppa(const RichiestaSviluppo& richiesta, const AvanzamentoSviluppo& avanzamento = {});

// Grid rows after accepting `colonne` columns, starting from 400 rows (budget 399) and growing by
// 40 rows in the integral family and by 102 in the guarantee family.
int RigheGrigliaSviluppo(long colonne, int garanzia);

// The numbers of a column of positions.
NumeriColonna NumeriDellaColonna(const std::array<int, 91>& numeri, const ColonnaPosizioni& posizioni);

}  // namespace numerello
