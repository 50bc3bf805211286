/*
 * Computes the binomial counts of one row of the combinations table, plus the +JOLLY figure
 * derived from its sestine.
 */
#include "common/combinazioni.h"

namespace numerello {

long long Combinazioni(int n, int k) {
    if (k < 0 || n < k) return 0;
    long long c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;  // exact at every step
    return c;
}

// Adding 3 before dividing rounds halves up: 9 sestine give 2, 8 give 1.
long long ConteggioJolly(long long sestine) { return (sestine + 3) / 6; }

RigaCombinazioni RigaTabellaCombinazioni(int n) {
    RigaCombinazioni r;
    r.n = n;
    for (int k = 3; k <= 6; ++k) r.conteggi[k - 3] = Combinazioni(n, k);
    r.jolly = n >= 6 ? ConteggioJolly(r.conteggi[3]) : 0;
    return r;
}

}  // namespace numerello
