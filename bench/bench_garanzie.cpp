// The full guarantee table of large systems: the "n - 2" reduction of 30 numbers (1,005 columns)
// and a full-wheel-sized system of 40 numbers.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>

#include "systems/garanzia.h"

using namespace numerello;

namespace {

// The lexicographic first-fit thinning of every six of n numbers: a column is kept when it
// shares at most `condivisi` numbers with every column kept before it.
ColonneSistema Riduzione(int n, int condivisi) {
    std::vector<uint64_t> tenute;
    ColonneSistema colonne;
    int c[6];
    for (c[0] = 0; c[0] < n; ++c[0])
        for (c[1] = c[0] + 1; c[1] < n; ++c[1])
            for (c[2] = c[1] + 1; c[2] < n; ++c[2])
                for (c[3] = c[2] + 1; c[3] < n; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < n; ++c[4])
                        for (c[5] = c[4] + 1; c[5] < n; ++c[5]) {
                            uint64_t m = 0;
                            for (int x : c) m |= uint64_t{1} << x;
                            bool ok = true;
                            for (uint64_t t : tenute)
                                if (std::popcount(t & m) > condivisi) {
                                    ok = false;
                                    break;
                                }
                            if (!ok) continue;
                            tenute.push_back(m);
                            colonne.push_back({c[0] + 1, c[1] + 1, c[2] + 1, c[3] + 1, c[4] + 1, c[5] + 1});
                        }
    return colonne;
}

const ColonneSistema& Ridotto30() {
    static const ColonneSistema s = Riduzione(30, 3);
    return s;
}

void TabellaRidotto30(benchmark::State& state) {
    const ColonneSistema& s = Ridotto30();
    std::string enunciato;
    for (auto _ : state) {
        auto t = CalcolaGaranzia(s, [](double) { return true; });
        benchmark::DoNotOptimize(t);
        enunciato = EnunciatoGaranzia(*t);
    }
    state.counters["colonne"] = static_cast<double>(s.size());
    state.SetLabel(enunciato);
}
BENCHMARK(TabellaRidotto30)->Unit(benchmark::kMillisecond);

void Scoperti30(benchmark::State& state) {
    const ColonneSistema& s = Ridotto30();
    for (auto _ : state) {
        auto scoperti = TrovaScoperti(s, 4, 6, 1000);
        benchmark::DoNotOptimize(scoperti);
        state.counters["scoperti"] = static_cast<double>(scoperti->totale);
    }
}
BENCHMARK(Scoperti30)->Unit(benchmark::kMillisecond);

// 40 numbers, "n - 3" thinning: C(40, 6) = 3,838,380 ways for six winners.
void TabellaRidotto40(benchmark::State& state) {
    static const ColonneSistema s = Riduzione(40, 2);
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaGaranzia(s));
    state.counters["colonne"] = static_cast<double>(s.size());
}
BENCHMARK(TabellaRidotto40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
