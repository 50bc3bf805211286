#pragma once
// What the parts of the optimiser share: a set of numbers is a bit mask over the positions
// 0..v-1, and a set is found in a table by its rank among the sets of its size. Only the
// optimiser's own files include this.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "common/combinazioni.h"

namespace numerello::ottimizza_interno {

// The search holds a table of every case (m-set) and a bit per number in a mask: so it works on
// at most 64 numbers and this many cases (6 winners on 45 numbers).
constexpr int kMassimoNumeri = 64;
constexpr long long kMassimiCasi = 8200000;
constexpr int kDimensione = 6;
using Maschera = uint64_t;

class Binomiali {
  public:
    Binomiali() {
        for (int n = 0; n <= 64; ++n)
            for (int k = 0; k <= 7; ++k)
                c_[n][k] = static_cast<uint32_t>(std::min<long long>(Combinazioni(n, k), UINT32_MAX));
    }
    uint32_t operator()(int n, int k) const { return c_[n][k]; }

  private:
    uint32_t c_[65][8];
};
// One table for all the parts, filled before any search can start.
inline const Binomiali C;

// Colex rank of a set among the sets of its size.
inline uint32_t Rango(Maschera m) {
    uint32_t r = 0;
    for (int i = 1; m; ++i, m &= m - 1) r += C(std::countr_zero(m), i);
    return r;
}

inline Maschera Insieme(uint32_t r, int k) {
    Maschera m = 0;
    for (int i = k; i >= 1; --i) {
        int p = i - 1;
        while (C(p + 1, i) <= r) ++p;
        r -= C(p, i);
        m |= Maschera{1} << p;
    }
    return m;
}

// Every k-subset of the set x.
template <class F>
void PerCombinazioni(Maschera x, int k, F&& f) {
    std::array<Maschera, 64> bit{};
    int n = 0;
    for (; x; x &= x - 1) bit[static_cast<size_t>(n++)] = x & -x;
    if (k > n || k < 0) return;
    if (k == 0) {
        f(Maschera{0});
        return;
    }
    std::array<int, 8> idx{};
    for (int j = 0; j < k; ++j) idx[static_cast<size_t>(j)] = j;
    while (true) {
        Maschera s = 0;
        for (int j = 0; j < k; ++j) s |= bit[static_cast<size_t>(idx[static_cast<size_t>(j)])];
        f(s);
        int j = k - 1;
        while (j >= 0 && idx[static_cast<size_t>(j)] == n - k + j) --j;
        if (j < 0) return;
        ++idx[static_cast<size_t>(j)];
        for (int q = j + 1; q < k; ++q) idx[static_cast<size_t>(q)] = idx[static_cast<size_t>(q - 1)] + 1;
    }
}

}  // namespace numerello::ottimizza_interno
