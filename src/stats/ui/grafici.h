#pragma once
// GRAFICI: the statistic on show on STATISTICHE drawn as a chart, over the page's range and
// positions, beside what chance alone gives; it follows the page while it is open. STAMPA prints
// the chart, SALVA writes it as a PNG picture or a PDF page.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <filesystem>

#include "common/contesto.h"
#include "stats/dati_grafici.h"

namespace numerello {

class MappaNumeri;
class VistaGrafico;

struct ParametriGrafici {
    Statistica statistica = Statistica::Numeri;
    FinestraAnalisi finestra;
    PosizioniAttive posizioni{};
};

class Grafici : public QDialog {
    Q_OBJECT
  public:
    Grafici(Contesto& contesto, QWidget* parent = nullptr);

    // The page changed what it shows: the chart follows once the events of the moment are done
    // (a bar being dragged asks many times).
    void Segui(const ParametriGrafici& parametri);
    // Draws now what was last asked.
    void AggiornaOra();

    const DatiGrafici& Dati() const { return dati_; }
    const ParametriGrafici& Parametri() const { return parametri_; }
    // What is printed and saved: the title, the chart and its sentence.
    QWidget* Foglio() const { return foglio_; }
    QString Frase() const { return frase_->text(); }

    // The chart as a picture (twice the screen's pixels) or as a PDF page; false when it failed.
    bool SalvaPng(const QString& file) const;
    bool SalvaPdf(const QString& file) const;

  private:
    void Stampa();
    void Salva();
    void Disegna();
    void ScegliVista();

    Contesto& contesto_;
    ParametriGrafici parametri_;
    DatiGrafici dati_;
    QTimer attesa_;
    QWidget* foglio_;
    QLabel* titolo_;
    QLabel* frase_;
    QStackedWidget* pila_;
    VistaGrafico* vista_;
    MappaNumeri* mappa_;
    QPushButton* frequenza_;
    QPushButton* ritardo_;
    QPushButton* barre_;
    QPushButton* tabellone_;
};

}  // namespace numerello
