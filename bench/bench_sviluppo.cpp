// The development engine against the plain walk (every candidate compared with every kept
// column), side by side on the reductions of n = 6..90 numbers. The plain walk is given up after
// a minute of processor time. Times are this thread's processor time. At the end a table gives, for n from 30 up, the columns kept, both times and the ratio.
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <map>

#include "sviluppo_semplice.h"
#include "systems/sviluppo.h"

using namespace numerello;
using prova::SviluppoSemplice;

namespace {

constexpr double kMinuto = 60.0;

// The processor time of this thread: the machine is shared, and the wall clock counts the others.
double Secondi() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

RichiestaSviluppo Richiesta(int n, int livello) {
    RichiestaSviluppo r;
    r.quantita = n;
    r.riduzione = livello;
    for (int p = 1; p <= 90; ++p) r.numeri[static_cast<size_t>(p)] = p;
    return r;
}

struct Misura {
    long tenute = 0;
    double motore = 0;        // seconds, best run
    double semplice = -1;     // seconds; -1 when not measured, -2 when over a minute
};
std::map<std::pair<int, int>, Misura> misure;
std::map<int, bool> oltreUnMinuto;  // by level: a smaller n already took over a minute

void Motore(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int livello = static_cast<int>(state.range(1));
    const RichiestaSviluppo r = Richiesta(n, livello);
    Misura& m = misure[{n, livello}];
    m.motore = 1e9;
    for (auto _ : state) {
        const double t0 = Secondi();
        const RisultatoSviluppo ris = Sviluppa(r);
        const double s = Secondi() - t0;
        m.motore = std::min(m.motore, s);
        m.tenute = static_cast<long>(ris.colonne.size());
        benchmark::DoNotOptimize(ris.colonne.data());
    }
    state.counters["tenute"] = static_cast<double>(m.tenute);
}

void Semplice(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int livello = static_cast<int>(state.range(1));
    Misura& m = misure[{n, livello}];
    for (auto _ : state) {
        if (oltreUnMinuto[livello]) {
            m.semplice = -2;
            state.SetIterationTime(0);
            state.SkipWithError("oltre un minuto (gia' con meno numeri)");
            break;
        }
        const double t0 = Secondi();
        const RisultatoSviluppo ris = SviluppoSemplice(Richiesta(n, livello), [&] { return Secondi() - t0 < kMinuto; });
        const double s = Secondi() - t0;
        state.SetIterationTime(s);
        if (ris.esito == EsitoSviluppo::Annullato) {
            m.semplice = -2;
            oltreUnMinuto[livello] = true;
            state.SkipWithError("oltre un minuto");
            break;
        }
        m.semplice = s;
        state.counters["tenute"] = static_cast<double>(ris.colonne.size());
    }
}

const int kNSemplice[] = {30, 32, 34, 36, 38, 40, 45, 50, 55, 60, 70, 80, 90};

void Tabella() {
    std::printf("\n%4s %7s %8s %12s %14s %10s\n", "n", "livello", "tenute", "motore (s)", "semplice (s)", "rapporto");
    for (int livello = 1; livello <= 3; ++livello)
        for (int n : kNSemplice) {
            const Misura& m = misure[{n, livello}];
            char semplice[32], rapporto[32];
            if (m.semplice >= 0) {
                std::snprintf(semplice, sizeof semplice, "%.3f", m.semplice);
                std::snprintf(rapporto, sizeof rapporto, "%.0f", m.semplice / m.motore);
            } else {
                std::snprintf(semplice, sizeof semplice, "oltre un minuto");
                std::snprintf(rapporto, sizeof rapporto, "> %.0f", kMinuto / m.motore);
            }
            std::printf("%4d %7d %8ld %12.6f %14s %10s\n", n, livello, m.tenute, m.motore, semplice, rapporto);
        }
    double peggiore = 0;
    for (const auto& [chiave, m] : misure) peggiore = std::max(peggiore, m.motore);
    std::printf("\nmotore, caso piu' lento fra n = 6..90 e livelli 1..3: %.4f s\n", peggiore);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int livello = 1; livello <= 3; ++livello)
        for (int n = 6; n <= 90; ++n)
            benchmark::RegisterBenchmark("Motore", Motore)->Args({n, livello})->Iterations(3)->Unit(benchmark::kMillisecond);
    for (int livello = 3; livello >= 1; --livello)
        for (int n : kNSemplice)
            benchmark::RegisterBenchmark("Semplice", Semplice)
                ->Args({n, livello})
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Tabella();
    return 0;
}
