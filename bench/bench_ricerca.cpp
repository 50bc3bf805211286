// The archive search over the whole real archive and over a large synthetic one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "archive/archivio_estrazioni.h"
#include "search/ricerca.h"

using namespace numerello;

namespace {

// A program folder in the temporary directory, removed at the end of the run.
class Cartella {
public:
    explicit Cartella(const std::string& nome) {
        percorso_ = std::filesystem::temp_directory_path() / (nome + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(percorso_ / "dati");
    }
    ~Cartella() {
        std::error_code ec;
        std::filesystem::remove_all(percorso_, ec);
    }
    Cartella(const Cartella&) = delete;
    Cartella& operator=(const Cartella&) = delete;
    const std::filesystem::path& Percorso() const { return percorso_; }

private:
    std::filesystem::path percorso_;
};

const Cartella& ArchivioReale() {
    static const Cartella c("numerello_bench_reale_");
    static const bool pronta = [] {
        std::filesystem::copy_file(std::filesystem::path(NUMERELLO_SOURCE_DIR) / "assets/dati/estraz09.txt",
                                   ArchivioEstrazioni::Percorso(c.Percorso()));
        return true;
    }();
    (void)pronta;
    return c;
}

const Cartella& ArchivioSintetico() {
    static const Cartella c("numerello_bench_sintetico_");
    static const bool pronta = [] {
        static const char* mesi[12] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                       "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
        std::mt19937 rng(42);
        std::string byte;
        for (long r = 1; r <= 100000; ++r) {
            char data[16];
            std::snprintf(data, sizeof data, "%02ld%s%04ld", r % 28 + 1, mesi[r % 12], 1990 + (r / 156) % 100);
            NumeriEstrazione n{};
            for (int k = 1; k <= 8; ++k) n[k] = static_cast<int>(rng() % 90) + 1;
            byte += ComponiRecord(data, n);
        }
        std::ofstream(ArchivioEstrazioni::Percorso(c.Percorso()), std::ios::binary) << byte;
        return true;
    }();
    (void)pronta;
    return c;
}

long Totale(const std::filesystem::path& cartella) {
    ArchivioEstrazioni a(cartella);
    a.Apri();
    return a.Totale();
}

void Cerca(benchmark::State& state, const Cartella& cartella) {
    StatoProgramma stato(cartella.Percorso());
    CriteriRicerca c;
    c.finestra = {Totale(cartella.Percorso()), 1};
    for (int k = 0; k < state.range(0); ++k) c.numeri.push_back(1 + k * 4);  // spread over the board
    c.sorte = state.range(0) >= 6 ? 2 : 1;
    for (auto _ : state) {
        const RisultatoRicerca& r = Ricerca(c, stato);
        benchmark::DoNotOptimize(r.frequenza);
    }
    state.counters["vincite"] = static_cast<double>(stato.UltimaRicerca.vincite);
    state.counters["estrazioni"] = static_cast<double>(c.finestra.Estrazioni());
}

void BM_RicercaArchivioReale(benchmark::State& state) { Cerca(state, ArchivioReale()); }
void BM_RicercaCentomila(benchmark::State& state) { Cerca(state, ArchivioSintetico()); }

}  // namespace

BENCHMARK(BM_RicercaArchivioReale)->Arg(1)->Arg(6)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RicercaCentomila)->Arg(1)->Arg(6)->Arg(20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
