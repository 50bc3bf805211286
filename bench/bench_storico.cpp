// A large system against every draw of the real archive: the back test, and the win check run draw
// by draw for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "archivio_prova.h"
#include "check/storico_sistema.h"

using namespace numerello;

namespace {

const std::filesystem::path& Cartella() { return prova::CartellaArchivioReale().Percorso(); }

std::vector<Estrazione> Archivio() {
    ArchivioEstrazioni a(Cartella());
    a.Apri();
    std::vector<Estrazione> v;
    for (long r = a.Totale(); r >= 1; --r) v.push_back(a.LeggiEstrazione(r));
    return v;
}

// Columns of k distinct numbers drawn at random from the 90.
SistemaCorrenteDati SistemaCasuale(long colonne, int k) {
    std::mt19937 rng(1997);
    std::array<int, 90> urna;
    std::iota(urna.begin(), urna.end(), 1);
    SistemaCorrenteDati s;
    s.colonne = colonne;
    s.dimensione = k;
    for (long c = 0; c < colonne; ++c) {
        std::shuffle(urna.begin(), urna.end(), rng);
        s.numeri.insert(s.numeri.end(), urna.begin(), urna.begin() + k);
    }
    return s;
}

// Every column of six of the first q numbers: a full system, whose columns share numbers and so
// win far more often than random ones.
SistemaCorrenteDati SistemaIntegrale(int q) {
    SistemaCorrenteDati s;
    s.dimensione = 6;
    std::array<int, 6> c{1, 2, 3, 4, 5, 6};
    while (true) {
        s.numeri.insert(s.numeri.end(), c.begin(), c.end());
        int i = 5;
        while (i >= 0 && c[i] == q - 5 + i) --i;
        if (i < 0) break;
        ++c[i];
        for (int j = i + 1; j < 6; ++j) c[j] = c[j - 1] + 1;
    }
    s.colonne = static_cast<long>(s.numeri.size() / 6);
    return s;
}

SistemaCorrenteDati Sistema(int quale) {
    switch (quale) {
        case 0: return SistemaCasuale(30000, 6);
        case 1: return SistemaIntegrale(19);  // 27132 columns
        default: return SistemaCasuale(30000, 8);
    }
}

const char* Nome(int quale) {
    static const char* const nomi[] = {"30000 colonne casuali da 6", "integrale di 19 numeri (27132 colonne)",
                                       "30000 colonne casuali da 8"};
    return nomi[quale];
}

void BM_StoricoSistema(benchmark::State& state) {
    const auto estrazioni = Archivio();
    const auto sistema = Sistema(static_cast<int>(state.range(0)));
    state.SetLabel(Nome(static_cast<int>(state.range(0))));
    RisultatoStorico r;
    for (auto _ : state) {
        r = StoricoSistema(sistema, estrazioni, static_cast<long>(estrazioni.size()), -1);
        benchmark::DoNotOptimize(r.totali.tre);
    }
    state.counters["estrazioni"] = static_cast<double>(estrazioni.size());
    state.counters["colonne"] = static_cast<double>(sistema.colonne);
    state.counters["terni"] = static_cast<double>(r.totali.tre);
}

// As the window runs it: the archive read from disk, then the back test.
void BM_StoricoArchivio(benchmark::State& state) {
    const auto sistema = Sistema(0);
    ArchivioEstrazioni a(Cartella());
    a.Apri();
    const FinestraAnalisi tutto{a.Totale(), 1};
    a.Chiudi();
    for (auto _ : state) {
        const auto s = StoricoArchivio(Cartella(), sistema, tutto);
        benchmark::DoNotOptimize(s.risultato.totali.tre);
    }
}

// The win check on every draw in turn, the way a player would do it by hand.
void BM_ControlloEstrazionePerEstrazione(benchmark::State& state) {
    const auto estrazioni = Archivio();
    const auto sistema = Sistema(static_cast<int>(state.range(0)));
    state.SetLabel(Nome(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        ConteggiVincite totali;
        for (const auto& e : estrazioni) totali += ControllaVincite(sistema, e.numeri).conteggi;
        benchmark::DoNotOptimize(totali.tre);
    }
}

}  // namespace

BENCHMARK(BM_StoricoSistema)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoricoArchivio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlloEstrazionePerEstrazione)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
