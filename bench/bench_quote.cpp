// The odds per draw beside VERIFICA: the guarantee table alone, and the table with the Jolly
// counted plus the exact odds and expected columns, on the same systems in the same run.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>

#include "odds/probabilita.h"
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

// 0: 30 numbers, n - 2 (1,005 columns); 1: 20 numbers, n - 1 (many sixes with a best of 5);
// 2: 40 numbers, n - 3.
const ColonneSistema& Sistema(int quale) {
    static const ColonneSistema sistemi[3] = {Riduzione(30, 3), Riduzione(20, 4), Riduzione(40, 2)};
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

}  // namespace

BENCHMARK_MAIN();
