#pragma once
// A range bar of the main window (DAL or AL) with its date label, and the weeks label of a page.
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "stats/finestra_analisi.h"

namespace numerello {

class BarraFinestra : public QScrollBar {
    Q_OBJECT
public:
    // dal: true for the bar where the scan starts. The label is updated on every change of value.
    BarraFinestra(const QString& nome, bool dal, QLabel* etichetta, const std::filesystem::path& cartellaProgramma,
                  QWidget* parent = nullptr);

    // Maximum = n draws, value = v (changes of value refresh the label, as the user's moves do).
    void Imposta(long n, long v);
    // The archive now holds n draws: the maximum follows, the value stays where it is.
    void ImpostaMassimo(long n) { setMaximum(static_cast<int>(std::max(1L, n))); }
    bool Dal() const { return dal_; }

signals:
    void limiteCambiato(long valore);

private:
    void Aggiorna(int valore);
    bool dal_;
    QLabel* etichetta_;
    std::filesystem::path cartella_;
};

// Keeps a weeks label ("SETT. : " and the distance) in step with a page's two bars.
void CollegaSettimane(BarraFinestra* dal, BarraFinestra* al, QLabel* settimane);

// The analysis window of a page as its two bars show it now.
inline FinestraAnalisi LeggiFinestra(const QScrollBar* dal, const QScrollBar* al) {
    return FinestraAnalisi{dal->value(), al->value()};
}

// A range label (or weeks label) with its name and look: red bold text on a transparent background.
QLabel* NuovaEtichettaLimite(const QString& nome, double punti, QWidget* genitore,
                             Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace numerello
