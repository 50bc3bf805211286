#pragma once
// The result of the last archive search, kept for its printout.
#include <string>
#include <vector>

namespace numerello {

struct RisultatoRicerca {
    long long frequenza = 0;       // FREQUENZA: groups of the sorte that came out together
    long ritardo = 0;              // RITARDO: scan index of the first win met
    long ritardoMassimo = 0;       // RIT. MAX: largest gap between wins
    long vincite = 0;              // winning draws (M)
    long esaminate = 0;            // draws examined (the months skipped left out)
    long senzaVinciteIniziali = 0; // draws examined before the first win met (all of them without one)
    std::vector<std::string> righe;  // RigaRicerca of every win, in scan order
    std::vector<int> numeriScelti;   // ascending
    int sorte = 0;                   // 1..6; 0 before any search
    bool tutteLeRuote = false;       // set by every search
};

}  // namespace numerello
