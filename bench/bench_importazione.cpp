// The import of a results file: reading and planning 10,000 rows against the shipped archive, and
// the whole import of the real results (4,257 draws) into an empty archive, the write and its
// fsync included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "archive/importazione_risultati.h"

using namespace numerello;
namespace fs = std::filesystem;

namespace {

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// 10,000 rows, one every three or four days from 1990 on, numbers from a fixed seed.
std::string DiecimilaRighe() {
    std::mt19937 rng(12122026);
    std::string t = "date,n1,n2,n3,n4,n5,n6,jolly,superstar\n";
    int anno = 1990, mese = 1, giorno = 1;
    std::array<int, 90> urna;
    for (int k = 0; k < 90; ++k) urna[static_cast<size_t>(k)] = k + 1;
    for (int r = 0; r < 10000; ++r) {
        std::shuffle(urna.begin(), urna.end(), rng);
        char riga[96];
        std::snprintf(riga, sizeof riga, "%04d-%02d-%02d,%d,%d,%d,%d,%d,%d,%d,%d\n", anno, mese, giorno, urna[0], urna[1],
                      urna[2], urna[3], urna[4], urna[5], urna[6], urna[7]);
        t += riga;
        giorno += 3 + r % 2;
        if (giorno > 28) {
            giorno -= 28;
            if (++mese > 12) {
                mese = 1;
                ++anno;
            }
        }
    }
    return t;
}

void BM_LeggiEPianifica10000Righe(benchmark::State& state) {
    const std::string file = DiecimilaRighe();
    const std::string archivio = Leggi(fs::path(NUMERELLO_SOURCE_DIR) / "assets/dati/estraz09.txt");
    for (auto _ : state) {
        const PianoImportazione piano = PianificaImportazione(archivio, LeggiFileRisultati(file));
        benchmark::DoNotOptimize(piano.nuove.size());
    }
}
BENCHMARK(BM_LeggiEPianifica10000Righe)->Unit(benchmark::kMillisecond);

void BM_ImportazioneCompletaInArchivioVuoto(benchmark::State& state) {
    const fs::path cartella = fs::temp_directory_path() / ("numerello_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(cartella / "dati");
    const fs::path csv = cartella / "draws.csv";
    fs::copy_file(fs::path(NUMERELLO_SOURCE_DIR) / "tools/dati/draws.csv", csv);
    const fs::path archivio = cartella / "dati" / "estraz09.txt";
    long scritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(archivio, std::ios::binary | std::ios::trunc).flush();
        state.ResumeTiming();
        // The whole command: the file read from disk, the archive checked, planned, written.
        const FileLetto letto = LeggiFileDaImportare(csv);
        ArchivioEstrazioni a(cartella);
        a.Apri();
        const std::string prima = a.Contenuto();
        a.Chiudi();
        const PianoImportazione piano = PianificaImportazione(prima, LeggiFileRisultati(*letto.byte));
        const EsitoScritturaImportazione esito = ScriviImportazione(cartella, prima, piano);
        scritte = esito.totale;
    }
    state.counters["estrazioni"] = static_cast<double>(scritte);
    fs::remove_all(cartella);
}
BENCHMARK(BM_ImportazioneCompletaInArchivioVuoto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
