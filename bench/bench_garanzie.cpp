// The full guarantee table of large systems: the "n - 2" reduction of 30 numbers (1,005 columns)
// and a full-wheel-sized system of 40 numbers.
#include <benchmark/benchmark.h>

#include "sistemi_ridotti.h"
#include "systems/garanzia.h"

using namespace numerello;

namespace {

// Built on first call and kept in a function-local static, so the 1,005 columns are developed
// once, shared by both benchmarks and never inside a timed loop.
const ColonneSistema& Ridotto30() {
    static const ColonneSistema s = SistemaRidotto(30, 2);
    return s;
}

void TabellaRidotto30(benchmark::State& state) {
    const ColonneSistema& s = Ridotto30();
    std::string enunciato;
    for (auto _ : state) {
        // The callback returns true for every value it is given.
        auto t = CalcolaGaranzia(s, [](double) { return true; });
        benchmark::DoNotOptimize(t);
        // The statement is rebuilt from each iteration's table, inside the timing; only the last
        // one survives to become the label.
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
        // Overwritten on each iteration, so the counter shows the total of the last run only.
        state.counters["scoperti"] = static_cast<double>(scoperti->totale);
    }
}
BENCHMARK(Scoperti30)->Unit(benchmark::kMillisecond);

// 40 numbers, "n - 3" thinning: C(40, 6) = 3,838,380 ways for six winners.
void TabellaRidotto40(benchmark::State& state) {
    // The static is filled on the first run, before the timed loop.
    static const ColonneSistema s = SistemaRidotto(40, 3);
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaGaranzia(s));
    state.counters["colonne"] = static_cast<double>(s.size());
}
BENCHMARK(TabellaRidotto40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
