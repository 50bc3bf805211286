/*
 * Connects the animated buttons to one shared animation state. A mouse move over a button
 * activates its type, a 30 ms timer steps the active animations, and mouse moves over registered
 * backgrounds or tab controls stop them. Mostra pushes each change that the state returns to every
 * button of that type; print and copy buttons, which exist once per page, get it only on the
 * current page. The constructor sets the interval but does not start the timer; Avvia does.
 */
#include "common/ui/controllore_animazioni.h"

#include <QEvent>
#include <algorithm>

namespace numerello {

ControlloreAnimazioni::ControlloreAnimazioni(QObject* parent) : QObject(parent) {
    // The main window and its pages take their pictures right after building this.
    RegistraImmagini();
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, &ControlloreAnimazioni::Tick);
}

PulsanteAnimato* ControlloreAnimazioni::Crea(PulsanteAnimazione tipo, QWidget* genitore, int indice) {
    auto* p = new PulsanteAnimato(tipo, indice, genitore);
    pulsanti_.push_back(p);
    connect(p, &PulsanteAnimato::mosso, this, [this, tipo] { animazioni_.Attiva(tipo); });
    // Removing the button from pulsanti_ when it is destroyed keeps Mostra from reaching a deleted
    // widget.
    connect(p, &QObject::destroyed, this,
            [this, p] { pulsanti_.erase(std::remove(pulsanti_.begin(), pulsanti_.end(), p), pulsanti_.end()); });
    return p;
}

void ControlloreAnimazioni::RegistraSfondo(QWidget* sfondo) {
    sfondo->setMouseTracking(true);
    sfondo->installEventFilter(this);
    sfondi_.push_back(sfondo);
}

void ControlloreAnimazioni::RegistraSchede(QWidget* schede) {
    schede->setMouseTracking(true);
    schede->installEventFilter(this);
    schede_.push_back(schede);
}

bool ControlloreAnimazioni::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove) {
        if (std::find(sfondi_.begin(), sfondi_.end(), oggetto) != sfondi_.end())
            FermaTutti(false);
        else if (std::find(schede_.begin(), schede_.end(), oggetto) != schede_.end())
            FermaTutti(true);
    }
    // The event is never consumed, so the background still receives its mouse move.
    return QObject::eventFilter(oggetto, evento);
}

void ControlloreAnimazioni::Avvia() {
    if (!timer_.isActive()) timer_.start();
}

void ControlloreAnimazioni::Mostra(const AnimazioniPulsanti::Cambio& cambio) {
    const bool doppio =
        cambio.pulsante == PulsanteAnimazione::Stampante || cambio.pulsante == PulsanteAnimazione::Copia;
    // Without a page callback, every doubled button is matched against page 0.
    const int pagina = paginaCorrente_ ? paginaCorrente_() : 0;
    for (PulsanteAnimato* p : pulsanti_) {
        if (p->Tipo() != cambio.pulsante) continue;
        if (doppio && p->Indice() != pagina) continue;
        p->MostraCella(cambio.cella);
    }
}

void ControlloreAnimazioni::Tick() {
    for (const auto& c : animazioni_.Tick()) Mostra(c);
}

void ControlloreAnimazioni::FermaTutti(bool tranneCerca) {
    for (const auto& c : animazioni_.FermaTutti(tranneCerca)) Mostra(c);
}

}  // namespace numerello
