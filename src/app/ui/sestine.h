#pragma once
// The main window: title strip with the settings, help and exit buttons, and the seven pages.
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "common/ui/controllore_animazioni.h"
#include "common/ui/pagina.h"

namespace numerello {

class NavigatoreProgramma;
class Schede;
class Setup;

class Sestine : public QWidget {
    Q_OBJECT
public:
    explicit Sestine(Contesto& contesto, QWidget* parent = nullptr);
    ~Sestine() override;

    // The load of the window, in its fixed order: grids, archive, bars, sound switches.
    void Carica();
    // After the window is shown: the settings window is loaded (which starts the music) and the
    // welcome is spoken.
    void Avvia();

    Schede* Tabella() const { return schede_; }
    ControlloreAnimazioni& Animazioni() { return animazioni_; }
    Setup* FinestraSetup() const;

    void ApriSetup();
    void ApriHelp();
    void Esci();

signals:
    void uscita();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CambioPagina(int indice);
    void CostruisciIntestazione();

    Contesto& contesto_;
    ControlloreAnimazioni animazioni_;
    std::unique_ptr<NavigatoreProgramma> navigatore_;
    AmbienteFinestra ambiente_;
    Schede* schede_ = nullptr;
    QPixmap sfondo_;
    QPointer<Setup> setup_;
};

}  // namespace numerello
