#pragma once
// The drawings of the charts window: a chart of Qt Charts for bars and lines, and the 90-number
// board as a heat map.
#include <QWidget>
#include <array>

#include "stats/dati_grafici.h"

namespace numerello {

// The colours of the charts: navy and gold as the windows, red for the rarest.
namespace colori_grafici {
inline constexpr const char* kBlu = "#163a6e";
inline constexpr const char* kOro = "#c8921c";
inline constexpr const char* kRosso = "#b3261e";
inline constexpr const char* kCarta = "#fffdf3";
inline constexpr const char* kInchiostro = "#0e2245";
}  // namespace colori_grafici

// A chart view that draws one of the charts of the window (Qt Charts kept inside its source).
class VistaGrafico : public QWidget {
    Q_OBJECT
  public:
    explicit VistaGrafico(QWidget* parent = nullptr);
    // The 90 numbers: frequency with the expected line and the band, or the delays coloured by
    // how rare they are; for the other statistics the classes beside their expected draws.
    void Mostra(const DatiGrafici& dati, bool ritardo);
    // How many bars and lines the chart now holds (what the tests look at).
    int Serie() const;

  private:
    QWidget* vista_;  // the QChartView
};

// The board 1..90 in nine rows of ten, each number coloured by its figure from the lowest (pale)
// to the highest (dark), with the figure written under the number; a gold border marks a
// frequency outside its band or a delay chance gives under 5 times in 100, a red one under 1.
class MappaNumeri : public QWidget {
    Q_OBJECT
  public:
    explicit MappaNumeri(QWidget* parent = nullptr);
    void Mostra(const DatiGrafici& dati, bool ritardo);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::array<long, 91> valori_{};
    std::array<RaritaRitardo, 91> segno_{};
    bool ritardo_ = false;
    long minimo_ = 0, massimo_ = 0;
};

}  // namespace numerello
