#pragma once
// The table of combination counts of the COMBINAZIONI page: for n = 1..90 numbers, how many
// terni, quaterne, cinquine and sestine they make, and the sestine divided by six ("+JOLLY").
#include <array>

namespace numerello {

// C(n, k); 0 when n < k.
long long Combinazioni(int n, int k);

struct RigaCombinazioni {
    int n = 0;
    std::array<long long, 4> conteggi{};  // k = 3, 4, 5, 6
    long long jolly = 0;                  // sestine / 6, halves rounded up; 0 below six numbers
};

RigaCombinazioni RigaTabellaCombinazioni(int n);
// The "+JOLLY" figure of a sestine count: the nearest whole number, halves going up.
long long ConteggioJolly(long long sestine);

}  // namespace numerello
