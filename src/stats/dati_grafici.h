#pragma once
// What the charts window draws for the statistic on show: the figures of the STATISTICHE page over
// the same range and positions, beside what chance alone gives, and the plain sentence under each
// chart. Draws of old that have no Jolly or no SuperStar are expected as they were drawn.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/archivio_estrazioni.h"
#include "odds/distribuzioni.h"
#include "stats/finestra_analisi.h"
#include "stats/statistiche.h"

namespace numerello {

// How likely a delay at least this long is by chance: 5% or more, under 5%, under 1%.
enum class RaritaRitardo { Comune, Raro, MoltoRaro };
constexpr double kSogliaRaro = 0.05;
constexpr double kSogliaMoltoRaro = 0.01;

struct NumeroGrafico {
    long freq = 0;
    long rit = 0;             // as the page shows it
    double attesa = 0;        // frequency expected by chance
    long fasciaMin = 0;       // the 95% band of the frequency
    long fasciaMax = 0;
    double probRitardo = 1;   // chance of a delay at least rit
    RaritaRitardo rarita = RaritaRitardo::Comune;
};

struct GraficoNumeri {
    std::array<NumeroGrafico, 91> numeri{};  // 1..90
    int fuoriFascia = 0;                     // numbers outside their band
    double fuoriFasciaAttesi = 0;            // ... on average by chance
    int rari = 0, moltoRari = 0;             // delays under 5% (those under 1% included) and under 1%
    double rariAttesi = 0, moltoRariAttesi = 0;
    long minimo = 0, massimo = 0;            // of the frequencies, of the delays
    long ritMinimo = 0, ritMassimo = 0;
};

struct ClasseGrafico {
    std::string etichetta;
    long osservate = 0;
    double attese = 0;
};

struct GraficoClassi {
    std::vector<ClasseGrafico> classi;  // as the chart groups them
    ChiQuadro chi;
};

struct DatiGrafici {
    EsitoArchivio esito = EsitoArchivio::Ok;
    Statistica statistica = Statistica::Numeri;
    long estrazioni = 0;
    GraficoNumeri numeri;  // Statistica::Numeri
    GraficoClassi classi;  // the other three
};

// Opens the archive of the program folder, runs the page's statistic over the window and the
// positions, and sets what chance alone gives beside it.
DatiGrafici CalcolaGrafici(Statistica statistica, const std::filesystem::path& cartellaProgramma,
                           const FinestraAnalisi& finestra, const PosizioniAttive& attive);

// The chart's title, its axes and the sentence under it.
std::string TitoloGrafico(const DatiGrafici& dati, bool ritardo);
std::string FraseFrequenza(const DatiGrafici& dati);
std::string FraseRitardo(const DatiGrafici& dati);
std::string FraseClassi(const DatiGrafici& dati);
// The probability as the player reads it: "12,3%", "0,04%", "1 su 2.345" for the very small.
std::string TestoProbabilita(double p);

}  // namespace numerello
