#pragma once
// One page of the main window's tab control. Places inside a page are given in twips from the
// top-left corner of the tab control, tab strip included, as the window's layout is drawn.
#include <QPixmap>
#include <QWidget>

#include "common/ui/controllore_animazioni.h"
#include "common/contesto.h"
#include "common/ui/navigatore.h"

namespace numerello {

// What the pages of the main window share.
struct AmbienteFinestra {
    Contesto& contesto;
    ControlloreAnimazioni& animazioni;
    Navigatore& navigatore;
};

// Height of the strip of page captions, in twips.
constexpr int kAltezzaLinguette = 375;

class Pagina : public QWidget {
    Q_OBJECT
public:
    Pagina(int indice, AmbienteFinestra& ambiente, QWidget* parent = nullptr);

    int Indice() const { return indice_; }

    // Load of the main window: the archive holds n draws; set the page's bars to their start values.
    virtual void Carica(long /*totale*/) {}
    // The page has just become the current one.
    virtual void Mostrata() {}
    // The main window has become the active window again.
    virtual void Attivata() {}

protected:
    void paintEvent(QPaintEvent* evento) override;
    Contesto& Ctx() { return ambiente_.contesto; }
    StatoProgramma& Stato() { return ambiente_.contesto.stato; }
    ControlloreAnimazioni& Animazioni() { return ambiente_.animazioni; }
    Navigatore& Nav() { return ambiente_.navigatore; }
    AmbienteFinestra& Ambiente() { return ambiente_; }

private:
    int indice_;
    AmbienteFinestra& ambiente_;
    QPixmap sfondo_;
};

}  // namespace numerello
