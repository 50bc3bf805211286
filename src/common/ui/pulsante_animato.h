#pragma once
// A picture button: shows one cell of a strip of frames, reports mouse moves and releases. It takes
// the focus like any button and acts on Enter and Space; a screen reader hears it as a button named
// by what the picture shows.
#include <QLabel>
#include <QPixmap>
#include <vector>

#include "common/animazione.h"

namespace numerello {

// Registers the program's pictures (":/immagini/..."). They are compiled into a static library,
// whose resource object the linker keeps only when something refers to it: every window that
// shows a picture calls this first.
void RegistraImmagini();

class PulsanteAnimato : public QLabel {
    Q_OBJECT
public:
    PulsanteAnimato(PulsanteAnimazione tipo, int indice, QWidget* parent = nullptr);

    PulsanteAnimazione Tipo() const { return tipo_; }
    int Indice() const { return indice_; }
    int Cella() const { return cella_; }
    void MostraCella(int cella);
    void MostraRiposo() { MostraCella(Definizione(tipo_).riposo); }

    // Name of the strip picture in the resources, e.g. ":/immagini/clip_stampante.png".
    static QString FileStriscia(PulsanteAnimazione tipo, int indice);
    // The word a sighted player reads under or in the picture ("CERCA", "ESCI", ...).
    static QString Nome(PulsanteAnimazione tipo);

    // The command, as a click, Enter, Space or a shortcut gives it.
    void Premi() { emit rilasciato(); }

signals:
    void mosso();
    void rilasciato();

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    PulsanteAnimazione tipo_;
    int indice_;
    int cella_ = -1;
    QPixmap striscia_;
    std::vector<QPixmap> celle_;  // cells cut and scaled once, on first show
};

}  // namespace numerello
