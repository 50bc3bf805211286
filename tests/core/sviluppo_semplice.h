#pragma once
// The development done the plain way: every candidate in turn, each compared with every kept
// column. Slow, obviously right: the reference the fast development of the integral and reduced
// family is held to. The guarantee patterns are not copied here: their tests hold them to what
// they promise, through the exact guarantee table.
#include <functional>

#include "systems/sviluppo.h"

namespace numerello::prova {

// continua, when given, is asked every few thousand candidates; false stops the walk (the answer
// then says Annullato), so that a benchmark can give up on a walk that would take hours.
inline RisultatoSviluppo SviluppoSemplice(const RichiestaSviluppo& r, const std::function<bool()>& continua = {}) {
    RisultatoSviluppo ris;
    if (r.quantita < 6) {
        ris.esito = EsitoSviluppo::NumeriInsufficienti;
        return ris;
    }
    const long long n = r.quantita;
    const int livello = r.riduzione;
    bool finito = false;
    long candidati = 0;
    auto offri = [&](const ColonnaPosizioni& c) {
        if (continua && (++candidati & 4095) == 0 && !continua()) {
            ris.esito = EsitoSviluppo::Annullato;
            finito = true;
            return;
        }
        if (livello > 0) {
            for (const ColonnaPosizioni& k : ris.colonne) {
                int comuni = 0;
                for (int a = 1; a <= 6; ++a)
                    for (int b = 1; b <= 6; ++b)
                        if (k[b] == c[a]) ++comuni;
                if (comuni > 5 - livello) return;
            }
        }
        for (int i = 1; i <= 6; ++i)
            if (c[i] > 90) {
                ris.esito = EsitoSviluppo::Eccessive;
                finito = true;
                return;
            }
        if (r.condizioni && !VerificaCondizioni(*r.condizioni, r.gruppi, NumeriDellaColonna(r.numeri, c))) return;
        if (static_cast<long>(ris.colonne.size()) >= r.limiteColonne) {
            ris.esito = EsitoSviluppo::Eccessive;
            finito = true;
            return;
        }
        ris.colonne.push_back(c);
    };
    for (int c1 = 1; c1 <= n - 1 && !finito; ++c1)
        for (int c2 = c1 + 1; c2 <= n && !finito; ++c2)
            for (int c3 = c2 + 1; c3 <= n && !finito; ++c3)
                for (int c4 = c3 + 1; c4 <= n && !finito; ++c4)
                    for (int c5 = c4 + 1; c5 <= n && !finito; ++c5)
                        for (int c6 = c5 + 1; c6 <= n && !finito; ++c6) offri({0, c1, c2, c3, c4, c5, c6});
    return ris;
}

}  // namespace numerello::prova
