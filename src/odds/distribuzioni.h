#pragma once
// What chance alone gives for the figures of the statistics, the game's size a parameter: the
// exact count of the draws in each class of even numbers, total and interruptions over the
// positions counted; for one number, how often it is counted per draw, its expected frequency and
// the band where 95% of the frequencies fall over a run of draws, and how likely a delay at least
// this long is; and the chi-square comparison of counts per class with a distribution.
//
// A draw counts eight positions as the statistics do: 1..6 the six numbers in ascending order,
// 7 the Jolly (one of the numbers left after the six) and 8 the SuperStar (drawn on its own
// among all the numbers). A position not counted has the value 0.
#include <array>
#include <functional>
#include <vector>

#include "odds/frazione.h"
#include "odds/probabilita.h"

namespace numerello {

using PosizioniContate = std::array<bool, 9>;  // index 1..8; index 0 unused
constexpr int kPosJolly = 7;
constexpr int kPosSuperStar = 8;

// How many equally likely draws the positions give: C(N, D), times the N - D possible Jollies
// when the Jolly is counted, times the N possible SuperStars when the SuperStar is counted.
Intero128 EstrazioniPossibili(const Gioco& gioco, const PosizioniContate& posizioni);

// The exact count of the draws in each class; each adds up to EstrazioniPossibili. The classes are
// those of the statistics, a position not counted being 0:
// [e] e even values among positions 1..6 (a position not counted is 0, so even);
std::vector<Intero128> DistribuzionePariPosizioni(const Gioco& gioco, const PosizioniContate& posizioni);
// [s] the eight values adding up to s;
std::vector<Intero128> DistribuzioneSommaPosizioni(const Gioco& gioco, const PosizioniContate& posizioni);
// [b] b places k in 1..5 where value k + 1 is not value k + 1 (0..5).
std::vector<Intero128> DistribuzioneInterruzioniPosizioni(const Gioco& gioco, const PosizioniContate& posizioni);

// Per draw, number x is counted in one of the positions 1..7 (at most one: the Jolly is not among
// the six) with probability `traISette`, and as the SuperStar with probability `superStar`, the
// two independent of each other.
struct PresenzaNumero {
    Frazione traISette;
    Frazione superStar;
    // The probability that x is not counted at all in one draw.
    Frazione Assenza() const;
};
PresenzaNumero ProbabilitaNumero(const Gioco& gioco, const PosizioniContate& posizioni, int x);

struct FasciaFrequenza {
    double attesa = 0;
    long minimo = 0;
    long massimo = 0;
    double fuori = 0;
};

// The distribution of a number's frequency over `estrazioni` draws: P(frequency = f) for
// f = 0 .. 2 × estrazioni (doubles; the sum of two binomials).
std::vector<double> DistribuzioneFrequenza(double traISette, double superStar, long estrazioni);
// The same for a sum of binomials, each (probability per draw, draws): runs of draws where the
// number is counted with different chances (draws of old that had no SuperStar, say).
struct ParteBinomiale {
    double probabilita = 0;
    long estrazioni = 0;
};
std::vector<double> DistribuzioneFrequenza(const std::vector<ParteBinomiale>& parti);
// The band of such a distribution (attesa is its mean).
FasciaFrequenza FasciaDi(const std::vector<double>& distribuzione);

// The frequency a number has on average over the draws, and the band [minimo, massimo] with at
// most 2.5% of chance below it and at most 2.5% above it; `fuori` is the exact chance of a
// frequency outside the band.
FasciaFrequenza CalcolaFascia(const PresenzaNumero& presenza, long estrazioni);

// The chance of a delay of at least d draws for a number absent from a draw with probability
// `assenza`: assenza^d (1 for d <= 0).
double ProbabilitaRitardoAlmeno(double assenza, long d);
// The shortest delay (at most `estrazioni`) whose chance is at most `soglia`, or -1 when none in
// the run is that rare; and the chance of a delay at least that long. `almeno(d)` is the chance
// of a delay of at least d, falling as d grows (ProbabilitaRitardoAlmeno for a number counted
// alike in every draw).
struct RitardoRaro {
    long ritardo = -1;
    double probabilita = 0;
};
RitardoRaro RitardoRaroDa(const std::function<double(long)>& almeno, double soglia, long estrazioni);

// Counts per class against a distribution (counts per class, any total): classes run into groups
// from the left until each group expects at least 5 draws (a short last group joins the one
// before), and the chi-square statistic is taken over the groups.
struct ChiQuadro {
    double statistica = 0;
    int gradiLiberta = 0;  // groups - 1; 0 when there is nothing to compare
    double pValore = 1;    // the chance of a statistic at least this large by chance alone
};
ChiQuadro ConfrontaChiQuadro(const std::vector<long>& osservati, const std::vector<Intero128>& teorici);
// The same against the draws expected in each class (adding up to the draws observed).
ChiQuadro ConfrontaChiQuadroAttesi(const std::vector<long>& osservati, const std::vector<double>& attesi);

// P(X >= x) for a chi-square with the given degrees of freedom (regularised upper incomplete gamma).
double CodaChiQuadro(double x, int gradi);

}  // namespace numerello
