// The archive search over the whole real archive and over a large synthetic one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "archive/archivio_estrazioni.h"
#include "archivio_prova.h"
#include "search/ricerca.h"

using namespace numerello;

namespace {

using prova::CartellaProva;

const CartellaProva& ArchivioReale() { return prova::CartellaArchivioReale(); }

// Written once: the static lambda runs on first call only, so every later benchmark run reuses the
// same folder of 100,000 draws from seed 42.
const CartellaProva& ArchivioSintetico() {
    static const CartellaProva c;
    static const bool pronta = [] {
        auto estrazioni = prova::EstrazioniCasuali(100000, 42);
        // Dates of every month, for the month filter.
        const auto date = prova::EstrazioniSintetiche(100000);
        // Both calls ask for 100,000 draws, so every index of the random draws exists in the
        // dates.
        for (size_t r = 0; r < estrazioni.size(); ++r) estrazioni[r].data = date[r].data;
        c.ScriviArchivio(estrazioni);
        return true;
    }();
    (void)pronta;
    return c;
}

// Gives the newest draw number, so a window of {Totale, 1} spans the whole archive.
long Totale(const std::filesystem::path& cartella) {
    ArchivioEstrazioni a(cartella);
    a.Apri();
    return a.Totale();
}

void Cerca(benchmark::State& state, const CartellaProva& cartella) {
    StatoProgramma stato(cartella.Percorso());
    CriteriRicerca c;
    c.finestra = {Totale(cartella.Percorso()), 1};
    // Numbers step by 4: arg 6 gives 1, 5, 9, 13, 17, 21; arg 20 ends at 1 + 19·4 = 77, within 90.
    for (int k = 0; k < state.range(0); ++k) c.numeri.push_back(1 + k * 4);  // spread over the board
    c.sorte = state.range(0) >= 6 ? 2 : 1;
    for (auto _ : state) {
        const RisultatoRicerca& r = Ricerca(c, stato);
        benchmark::DoNotOptimize(r.frequenza);
    }
    // Read from the state the last search left behind.
    state.counters["vincite"] = static_cast<double>(stato.UltimaRicerca.vincite);
    state.counters["estrazioni"] = static_cast<double>(c.finestra.Estrazioni());
}

void BM_RicercaArchivioReale(benchmark::State& state) { Cerca(state, ArchivioReale()); }
void BM_RicercaCentomila(benchmark::State& state) { Cerca(state, ArchivioSintetico()); }

}  // namespace

// The argument is how many numbers are searched.
BENCHMARK(BM_RicercaArchivioReale)->Arg(1)->Arg(6)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RicercaCentomila)->Arg(1)->Arg(6)->Arg(20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
