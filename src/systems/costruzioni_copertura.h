#pragma once
// Systems built from smaller ones on disjoint parts of the numbers played. Split the v numbers
// into parts and give part i a system "t se j_i" on its own numbers. If m winners are among the
// v numbers and no part holds j_i of them, each part holds at most min(n_i, j_i - 1); so when
// those maxima add up to less than m, some part always holds enough winners and its system gives
// t hits: the union is a "t se m" system. With t = 2 and m = 6, five parts each covering its
// pairs ("2 se 2") do it; with t = 3, a "3 se 3" part beside a "3 se 4" part.
// These are starting points: the search then tries to shrink what they give.
#include <functional>
#include <vector>

#include "systems/garanzia.h"

namespace numerello {

struct ParteSistema {
    int numeri = 0;  // how many of the numbers played the part holds
    int soglia = 0;  // its system guarantees t hits when this many winners are in it
};

// Whether systems "t se soglia" on these parts make a "t se m" system of their union.
bool PartiGarantiscono(const std::vector<ParteSistema>& parti, int t, int m);

// The size of a system "t se soglia" on n numbers: the columns of a known or found system, an
// estimate (a lower bound) when none is known yet, or a negative value when none can be had.
using MisuraParte = std::function<long(int n, int soglia)>;

// The split of v numbers into two or more parts, each holding at least soglia numbers, whose
// systems make "t se m" with the least columns in all, by the sizes `misura` gives. Empty when
// no split works (for "t se t" none does). Parts of up to six numbers count one column.
std::vector<ParteSistema> PianoParti(int v, int t, int m, const MisuraParte& misura);

// The union of systems on disjoint parts: the columns of the i-th system (positions 1..n_i of its
// part) moved to the positions after those of the parts before it. A column of fewer than six
// numbers is filled up with the lowest positions it lacks (more numbers never lose a hit).
ColonneSistema UnisciParti(const std::vector<ColonneSistema>& sistemi, const std::vector<int>& numeriParti);

// A system on a part that is small enough for one column: its numbers, filled up as above.
ColonneSistema ColonnaUnica(int n);

// The 77 columns on 22 numbers that hold every three of them exactly once (no "3 se 3" system on
// 22 numbers can be smaller): the words of weight 8 of the extended binary Golay code of length
// 24 that hold its last two places, without those two places.
ColonneSistema TerneSuVentidue();

// A system kept to its first v numbers: positions above v leave, and a column left with fewer
// than six is filled up as above. Every set of the first v numbers that a column held, it still
// holds, so "t se m" on the v numbers holds when it held on all of them. Columns that are then
// repeated, or hold fewer than `minimo` of the v numbers (they can no longer give `minimo` hits),
// go.
ColonneSistema SuPrimiNumeri(const ColonneSistema& sistema, int v, int minimo);

}  // namespace numerello
