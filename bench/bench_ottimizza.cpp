// OTTIMIZZA against the published sizes of lottery designs: for each v, t, m the size found,
// the best known ("noto"; for "t se 6", the greedy max-coverage size, which from 14 numbers the
// row tries to beat), how far above it the size found is ("eccesso%"), the lower bound and the time. The rows "t se t" go to 25 numbers.
// Run by hand: the full table takes a while (rows that miss run to the time limit).
//   bench_ottimizza [--secondi=60] [--fino-al-noto] [--benchmark_filter=...]
// A row stops as soon as it reaches its target (see Obiettivo). The limit is processor time of
// each of the two search threads, so that other work on the machine does not count; the
// "Time" column is the clock.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "systems/ottimizza.h"

using namespace numerello;

namespace {

struct Riga {
    int v, t, m;
    long noto;    // best known covering size; for "t se 6" the greedy max-coverage size
    long limite;  // published lower bound
};

// From the published tables of covering designs C(v,6,t) and lottery designs L(v,6,6,t).
const Riga kRighe[] = {
    {7, 3, 3, 4, 4},
    {8, 3, 3, 4, 4},
    {9, 3, 3, 7, 6},
    {10, 3, 3, 10, 7},
    {11, 3, 3, 11, 11},
    {12, 3, 3, 15, 15},
    {13, 3, 3, 21, 20},
    {14, 3, 3, 25, 19},
    {15, 3, 3, 31, 30},
    {16, 3, 3, 38, 32},
    {17, 3, 3, 44, 37},
    {18, 3, 3, 48, 42},
    {19, 3, 3, 60, 57},
    {20, 3, 3, 71, 64},
    {21, 3, 3, 77, 70},
    {22, 3, 3, 77, 77},
    {23, 3, 3, 104, 104},
    {24, 3, 3, 116, 112},
    {25, 3, 3, 130, 121},
    {7, 4, 4, 5, 5},
    {8, 4, 4, 7, 7},
    {9, 4, 4, 12, 11},
    {10, 4, 4, 20, 19},
    {11, 4, 4, 32, 26},
    {12, 4, 4, 41, 40},
    {13, 4, 4, 66, 59},
    {14, 4, 4, 80, 75},
    {15, 4, 4, 117, 93},
    {16, 4, 4, 152, 144},
    {17, 4, 4, 188, 173},
    {18, 4, 4, 236, 204},
    {19, 4, 4, 325, 298},
    {20, 4, 4, 382, 344},
    {21, 4, 4, 484, 406},
    {22, 4, 4, 580, 539},
    {23, 4, 4, 716, 625},
    {24, 4, 4, 784, 720},
    {25, 4, 4, 992, 921},
    {7, 5, 5, 6, 6},
    {8, 5, 5, 12, 12},
    {9, 5, 5, 30, 27},
    {10, 5, 5, 50, 44},
    {11, 5, 5, 100, 96},
    {12, 5, 5, 132, 132},
    {13, 5, 5, 245, 245},
    {14, 5, 5, 371, 348},
    {15, 5, 5, 578, 548},
    {16, 5, 5, 808, 728},
    {17, 5, 5, 1202, 1125},
    {18, 5, 5, 1530, 1428},
    {19, 5, 5, 2167, 2087},
    {20, 5, 5, 2800, 2624},
    {21, 5, 5, 3863, 3598},
    {22, 5, 5, 4659, 4389},
    {23, 5, 5, 6156, 5938},
    {24, 5, 5, 7084, 7084},
    {25, 5, 5, 9321, 9321},
    {7, 3, 6, 1, 1},
    {8, 3, 6, 1, 1},
    {9, 3, 6, 1, 1},
    {10, 3, 6, 2, 2},
    {11, 3, 6, 2, 2},
    {12, 3, 6, 2, 2},
    {13, 3, 6, 2, 2},
    {14, 3, 6, 4, 2},
    {15, 3, 6, 4, 3},
    {16, 3, 6, 5, 3},
    {17, 3, 6, 6, 3},
    {18, 3, 6, 10, 4},
    {19, 3, 6, 12, 4},
    {20, 3, 6, 14, 5},
    {7, 4, 6, 1, 1},
    {8, 4, 6, 1, 1},
    {9, 4, 6, 3, 2},
    {10, 4, 6, 3, 2},
    {11, 4, 6, 5, 3},
    {12, 4, 6, 6, 4},
    {13, 4, 6, 12, 5},
    {14, 4, 6, 18, 7},
    {15, 4, 6, 23, 9},
    {16, 4, 6, 31, 11},
    {17, 4, 6, 43, 14},
    {18, 4, 6, 56, 18},
    {19, 4, 6, 71, 22},
    {20, 4, 6, 90, 27},
    {7, 5, 6, 1, 1},
    {8, 5, 6, 4, 3},
    {9, 5, 6, 9, 5},
    {10, 5, 6, 15, 9},
    {11, 5, 6, 29, 15},
    {12, 5, 6, 46, 25},
    {13, 5, 6, 79, 40},
    {14, 5, 6, 125, 62},
    {15, 5, 6, 190, 91},
    {16, 5, 6, 281, 132},
    {17, 5, 6, 402, 185},
    {18, 5, 6, 569, 255},
    {19, 5, 6, 783, 344},
    {20, 5, 6, 1073, 456},
    {18, 4, 6, 42, 0},  // a published construction of 42 columns
    // Published points on more numbers: five disjoint pairs systems, and the record of 6 of 49.
    {40, 2, 6, 15, 0},
    {49, 2, 6, 19, 0},
    {59, 2, 6, 27, 0},
    {49, 3, 6, 163, 0},
};

double secondi = 60;
bool finoAlNoto = false;  // --fino-al-noto: every row runs until the best known size (or the time)

// The size each row must reach: the best known covering up to 13 numbers, within 10% of it
// above; for "t se 6" from 14 numbers one column fewer than the greedy size, below 14 the greedy
// size, and the published points themselves. A row stops there.
long Obiettivo(const Riga& r) {
    if (r.m == r.t && r.v > 13 && !finoAlNoto) return r.noto + r.noto / 10;
    if (r.m > r.t && r.v >= 14 && r.v <= 20 && r.limite > 0) return r.noto - 1;
    return r.noto;
}

void Prova(benchmark::State& state, Riga r) {
    RisultatoOttimizza esito;
    for (auto _ : state) {
        RichiestaOttimizza q;
        q.v = r.v;
        q.t = r.t;
        q.m = r.m;
        q.secondi = secondi;
        q.obiettivo = Obiettivo(r);
        q.seme = 1;
        q.tempoProcessore = true;
        esito = Ottimizza(q);
    }
    const long trovato = static_cast<long>(esito.colonne.size());
    state.counters["trovato"] = static_cast<double>(trovato);
    state.counters["noto"] = static_cast<double>(r.noto);
    state.counters["obiettivo"] = static_cast<double>(Obiettivo(r));
    state.counters["limite"] = static_cast<double>(std::max(r.limite, esito.limiteInferiore));
    state.counters["avido"] = static_cast<double>(esito.iniziale);
    state.counters["secondi"] = esito.secondi;
    state.counters["eccesso%"] = 100.0 * static_cast<double>(trovato - r.noto) / static_cast<double>(r.noto);
    if (!esito.Verificato(r.t, r.m)) state.SkipWithError("la garanzia non regge");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--secondi=", 10) == 0)
            secondi = std::atof(argv[i] + 10);
        else if (std::strcmp(argv[i], "--fino-al-noto") == 0)
            finoAlNoto = true;
    for (const Riga& r : kRighe) {
        std::string nome = "v";
        nome += std::to_string(r.v);
        nome += '/';
        nome += std::to_string(r.t);
        nome += "se";
        nome += std::to_string(r.m);
        benchmark::RegisterBenchmark(nome.c_str(), Prova, r)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
