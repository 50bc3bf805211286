#pragma once
// What chance alone gives a search of the archive: for chosen numbers, a sorte (how many of them
// must come out together) and the active positions of a draw, the probability per draw of a win,
// the groups of the sorte expected per draw, and how unusual a run of draws without a win is.
// The six come out of the urn together and are read in ascending order (position 1 the smallest);
// the Jolly is drawn from the numbers left; the SuperStar comes from an urn of its own of all the
// numbers. A chosen number counts once in a draw however many active positions hold it.
#include <array>
#include <string>
#include <vector>

#include "common/risultato_ricerca.h"
#include "odds/frazione.h"
#include "odds/probabilita.h"

namespace numerello {

// posizioni[1..6]: the six in ascending order (only 1..estratti are read); [7] the Jolly; [8] the SuperStar.
using PosizioniSorte = std::array<bool, 9>;

// [h]: the probability that exactly h of the chosen numbers come out at the active positions in one
// draw (h = 0 .. the count of chosen numbers). Numbers outside 1..gioco.numeri and repeats are ignored.
std::vector<Frazione> DistribuzioneUscite(const Gioco& gioco, const std::vector<int>& numeri,
                                          const PosizioniSorte& posizioni);

struct QuoteRicerca {
    Frazione vincita;            // a draw with `sorte` or more of the numbers: a winning draw
    Frazione gruppiAttesi;       // the groups of the sorte per draw on average (what FREQUENZA adds up)
};
QuoteRicerca CalcolaQuoteRicerca(const Gioco& gioco, const std::vector<int>& numeri, int sorte,
                                 const PosizioniSorte& posizioni);

// The chance that `estrazioni` draws in a row all go without a win, as the player reads it:
// "1 su 3,52", "1 su 1.234", "1 su piu' di un milione di miliardi"; "certo" for no draws, "-"
// when a win cannot happen.
std::string TestoRitardoUnoSu(const Frazione& vincita, long estrazioni);

// The two lines beside FREQUENZA and RITARDO after a search: the frequency chance alone gives on
// average over the draws examined, and how rare by chance the run of draws without a win is
// (a run at least that long).
// Nothing when no number was chosen.
std::vector<std::string> RigheQuoteRicerca(const RisultatoRicerca& ricerca, const PosizioniSorte& posizioni);

}  // namespace numerello
