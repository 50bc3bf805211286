#pragma once
// Drives every image button of the main window: activates a button under the mouse, steps the
// active ones every 30 ms, stops them all when the mouse crosses a background.
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "common/animazione.h"
#include "common/ui/pulsante_animato.h"

namespace numerello {

class ControlloreAnimazioni : public QObject {
    Q_OBJECT
public:
    explicit ControlloreAnimazioni(QObject* parent = nullptr);

    // Creates a button; index is the page for the print and copy buttons that exist twice.
    PulsanteAnimato* Crea(PulsanteAnimazione tipo, QWidget* genitore, int indice = 0);
    // Mouse moves over this widget stop every animation.
    void RegistraSfondo(QWidget* sfondo);
    // Mouse moves over this widget stop every animation but the search one.
    void RegistraSchede(QWidget* schede);
    // Which page is current: print and copy animate only on their own page.
    void ImpostaPaginaCorrente(std::function<int()> pagina) { paginaCorrente_ = std::move(pagina); }

    void Avvia();  // the 30 ms timer, started at the first activation and never stopped
    void Tick();
    void FermaTutti(bool tranneCerca = false);

    const AnimazioniPulsanti& Stati() const { return animazioni_; }
    QTimer& Timer() { return timer_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Mostra(const AnimazioniPulsanti::Cambio& cambio);
    AnimazioniPulsanti animazioni_;
    std::vector<PulsanteAnimato*> pulsanti_;
    std::vector<QObject*> sfondi_;
    std::vector<QObject*> schede_;
    std::function<int()> paginaCorrente_;
    QTimer timer_;
};

}  // namespace numerello
