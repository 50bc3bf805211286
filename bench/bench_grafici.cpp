// The charts window on the shipped archive, whole: its figures alone (the statistic and what
// chance gives beside it), and the window opened as the player opens it (built, figures worked
// out, shown and painted once), for every chart. Runs on the offscreen platform unless told otherwise.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <string>

#include "archivio_prova.h"
#include "common/dialoghi_scriptati.h"
#include "common/suoni.h"
#include "stats/dati_grafici.h"
#include "stats/ui/grafici.h"

using namespace numerello;

namespace {

const prova::CartellaProva& Reale() { return prova::CartellaArchivioReale(); }

long Totale() {
    ArchivioEstrazioni a(Reale().Percorso());
    a.Apri();
    return a.Totale();
}

PosizioniAttive Posizioni(bool tutte) {
    PosizioniAttive p = PosizioniPredefinite();
    if (tutte) p[7] = p[8] = true;
    return p;
}

const Statistica kStatistiche[4] = {Statistica::Numeri, Statistica::PariDispari, Statistica::Somma,
                                    Statistica::Interruzioni};
const char* const kNomi[4] = {"90 numeri", "pari e dispari", "somma", "interruzioni"};

// arg 0: the statistic; arg 1: the six only (0) or with Jolly and SuperStar (1).
void BM_FigureGrafici(benchmark::State& state) {
    const FinestraAnalisi finestra{Totale(), 1};
    const PosizioniAttive posizioni = Posizioni(state.range(1) == 1);
    long estrazioni = 0;
    for (auto _ : state) {
        const DatiGrafici d = CalcolaGrafici(kStatistiche[state.range(0)], Reale().Percorso(), finestra, posizioni);
        estrazioni = d.estrazioni;
        benchmark::DoNotOptimize(d.numeri.numeri.data());
    }
    state.SetLabel(std::string(kNomi[state.range(0)]) + (state.range(1) ? " con Jolly e SuperStar" : "") + " su " +
                   std::to_string(estrazioni) + " estrazioni");
}
BENCHMARK(BM_FigureGrafici)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

// The window from nothing to its first painting. arg: 0 frequency bars, 1 delay bars, 2 the
// board, 3..5 even/odd, sum, interruptions.
void BM_AperturaGrafici(benchmark::State& state) {
    StatoProgramma stato(Reale().Percorso());
    DialoghiScriptati dialoghi;
    StampanteRegistrata stampante;
    LettoreRegistrato click, voce, musica;
    Suoni suoni(stato, click, voce, musica);
    Contesto contesto{stato, dialoghi, stampante, suoni};
    const int vista = static_cast<int>(state.range(0));
    const Statistica statistica = vista <= 2 ? Statistica::Numeri : kStatistiche[vista - 2];
    const ParametriGrafici parametri{statistica, {Totale(), 1}, PosizioniPredefinite()};
    for (auto _ : state) {
        Grafici finestra(contesto);
        if (vista == 1 || vista == 2) {
            finestra.findChild<QAbstractButton*>(vista == 1 ? QStringLiteral("Ritardo") : QStringLiteral("Tabellone90"))
                ->setChecked(true);
        }
        finestra.Segui(parametri);
        finestra.AggiornaOra();
        finestra.show();
        const QPixmap dipinta = finestra.grab();
        benchmark::DoNotOptimize(dipinta.cacheKey());
    }
    const char* const nomi[6] = {"frequenza", "ritardo", "tabellone", "pari e dispari", "somma", "interruzioni"};
    state.SetLabel(nomi[vista]);
}
BENCHMARK(BM_AperturaGrafici)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
