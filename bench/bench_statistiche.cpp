// The four statistics of the STATISTICHE page: the whole command (open the archive, scan, grid
// texts) on the shipped archive, and the scan alone on a synthetic archive of 100,000 draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>

#include "archivio_prova.h"
#include "stats/statistiche.h"

using namespace numerello;

namespace {

using prova::CartellaProva;

const CartellaProva& Reale() { return prova::CartellaArchivioReale(); }

constexpr long kSintetiche = 100000;

const CartellaProva& Sintetica() {
    static const CartellaProva c;
    static const bool pronta = [] {
        c.ScriviArchivio(prova::EstrazioniCasuali(kSintetiche));
        return true;
    }();
    (void)pronta;
    return c;
}

const Statistica kStatistiche[4] = {Statistica::Numeri, Statistica::PariDispari, Statistica::Somma,
                                    Statistica::Interruzioni};
const char* const kNomi[4] = {"90_NUMERI", "PARI_E_DISPARI", "SOMMA", "INTERRUZIONI"};

// The whole command of a button on the shipped archive: arg 0 the statistic, arg 1 the window
// (0 the newest 101 draws, 1 the whole archive).
void BM_ArchivioReale(benchmark::State& state) {
    StatoProgramma stato(Reale().Percorso());
    const Statistica statistica = kStatistiche[state.range(0)];
    ArchivioEstrazioni a(stato.cartellaProgramma);
    a.Apri();
    const long n = a.Totale();
    a.Chiudi();
    const FinestraAnalisi finestra{n, state.range(1) == 0 ? n - 100 : 1};
    long scansionate = 0;
    for (auto _ : state) {
        const EsitoStatistica e = CalcolaStatistica(statistica, stato, finestra, PosizioniPredefinite());
        scansionate = e.scansionate;
        benchmark::DoNotOptimize(e.tabella.celle.data());
    }
    state.SetLabel(std::string(kNomi[state.range(0)]) + " su " + std::to_string(scansionate) + " estrazioni");
}
BENCHMARK(BM_ArchivioReale)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The scan and the grid texts over an open archive of 100,000 draws, for growing windows.
template <Statistica S>
void BM_Sintetico(benchmark::State& state) {
    ArchivioEstrazioni a(Sintetica().Percorso());
    a.Apri();
    const FinestraAnalisi finestra{kSintetiche, kSintetiche - state.range(0) + 1};
    for (auto _ : state) {
        TabellaGriglia t;
        switch (S) {
            case Statistica::Numeri:
                t = TabellaNumeri(StatisticaNumeri(a, finestra, PosizioniPredefinite()));
                break;
            case Statistica::PariDispari:
                t = TabellaPariDispari(StatisticaPariDispari(a, finestra, PosizioniPredefinite()));
                break;
            case Statistica::Somma:
                t = TabellaSomma(StatisticaSomma(a, finestra, PosizioniPredefinite()));
                break;
            case Statistica::Interruzioni:
                t = TabellaInterruzioni(StatisticaInterruzioni(a, finestra, PosizioniPredefinite()));
                break;
        }
        benchmark::DoNotOptimize(t.celle.data());
    }
    state.SetComplexityN(state.range(0));
}
#define SINTETICO(S)                    \
    BENCHMARK_TEMPLATE(BM_Sintetico, S) \
        ->RangeMultiplier(4)            \
        ->Range(1 << 10, kSintetiche)   \
        ->Unit(benchmark::kMicrosecond) \
        ->Complexity(benchmark::oN)
SINTETICO(Statistica::Numeri);
SINTETICO(Statistica::PariDispari);
SINTETICO(Statistica::Somma);
SINTETICO(Statistica::Interruzioni);

}  // namespace

BENCHMARK_MAIN();
