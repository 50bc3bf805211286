// The four statistics of the STATISTICHE page: the whole command (open the archive, scan, grid
// texts) on the shipped archive, and the scan alone on a synthetic archive of 100,000 draws.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>

#include "stats/statistiche.h"

using namespace numerello;

namespace {

// A program folder in the temporary directory, removed at exit.
class Cartella {
  public:
    explicit Cartella(const std::string& nome)
        : percorso_(std::filesystem::temp_directory_path() /
                    ("numerello_bench_" + nome + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(percorso_ / "dati");
    }
    ~Cartella() {
        std::error_code ec;
        std::filesystem::remove_all(percorso_, ec);
    }
    const std::filesystem::path& Percorso() const { return percorso_; }

  private:
    std::filesystem::path percorso_;
};

const Cartella& Reale() {
    static const Cartella c = [] {
        Cartella nuova("reale");
        std::filesystem::copy_file(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/dati/estraz09.txt",
                                   ArchivioEstrazioni::Percorso(nuova.Percorso()),
                                   std::filesystem::copy_options::overwrite_existing);
        return nuova;
    }();
    return c;
}

constexpr long kSintetiche = 100000;

const Cartella& Sintetica() {
    static const Cartella c = [] {
        Cartella nuova("sintetica");
        std::mt19937 rng(20091997);
        std::array<int, 90> urna;
        std::iota(urna.begin(), urna.end(), 1);
        std::string byte;
        byte.reserve(kSintetiche * kLunghezzaRecord);
        for (long r = 0; r < kSintetiche; ++r) {
            std::shuffle(urna.begin(), urna.end(), rng);
            NumeriEstrazione n{};
            for (int k = 1; k <= 8; ++k) n[k] = urna[k - 1];
            byte += ComponiRecord("01GEN2000", n);
        }
        std::ofstream(ArchivioEstrazioni::Percorso(nuova.Percorso()), std::ios::binary) << byte;
        return nuova;
    }();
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
