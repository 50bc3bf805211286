// The odds per draw beside VERIFICA: the guarantee table alone, and the table with the Jolly
// counted plus the exact odds and expected columns, and the coverage table of six winners, on the
// same systems in the same run.
#include <benchmark/benchmark.h>

#include "odds/probabilita.h"
#include "sistemi_ridotti.h"
#include "systems/copertura.h"
#include "systems/garanzia.h"

using namespace numerello;

namespace {

// 0: 30 numbers, n - 2 (1,005 columns); 1: 20 numbers, n - 1 (many sixes with a best of 5);
// 2: 40 numbers, n - 3.
const ColonneSistema& Sistema(int quale) {
    static const ColonneSistema sistemi[3] = {SistemaRidotto(30, 2), SistemaRidotto(20, 1), SistemaRidotto(40, 3)};
    return sistemi[quale];
}

void SoloTabella(benchmark::State& state) {
    const ColonneSistema& s = Sistema(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaGaranzia(s, [](double) { return true; }));
    state.counters["colonne"] = static_cast<double>(s.size());
}
BENCHMARK(SoloTabella)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void TabellaEQuote(benchmark::State& state) {
    const ColonneSistema& s = Sistema(static_cast<int>(state.range(0)));
    std::vector<int> dimensioni(s.size(), 6);
    for (auto _ : state) {
        auto t = CalcolaGaranzia(s, [](double) { return true; }, true);
        auto quote = QuoteMiglioreColonna(Gioco{}, ConteggiPerQuote(*t));
        auto attese = ColonneVincentiAttese(Gioco{}, dimensioni);
        benchmark::DoNotOptimize(quote);
        benchmark::DoNotOptimize(attese);
    }
    state.counters["colonne"] = static_cast<double>(s.size());
}
BENCHMARK(TabellaEQuote)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The coverage table of the most winners (six), which walks every set of six as the table does;
// Verifica works it out on its own, at once for small systems and on request for large ones.
void Copertura6(benchmark::State& state) {
    const ColonneSistema& s = Sistema(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaCopertura(s, 6));
    state.counters["colonne"] = static_cast<double>(s.size());
}
BENCHMARK(Copertura6)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
