#pragma once
// The keyboard and the screen reader in every window: a focus ring drawn over whatever control
// holds the focus, Esc routed to the window's own close command, shortcuts told in tooltips,
// boards of boxes walked with the arrows, and the names and states a screen reader announces.
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QScrollBar;
class QTabBar;

namespace numerello {

class PulsanteAnimato;

// What every window calls once it is built: the focus ring follows the focus in it; Esc presses
// `esci` (the window's close command, question included) when given; the focus starts on `primo`.
void PreparaTastiera(QWidget* finestra, QWidget* primo, QAbstractButton* esci = nullptr);

// Esc, wherever the focus is inside the window, runs `azione` (the close command's own path).
void EscEsegue(QWidget* finestra, std::function<void()> azione);

// The ring drawn around the control that holds the focus, in every window of the program.
void AttivaAnelloFuoco();

// A shortcut for a command, added to the control's tooltip as "(Ctrl+S)". The shortcut works
// while the control is shown, wherever the focus is in its window.
void Scorciatoia(QAbstractButton* pulsante, const QKeySequence& tasti);
void Scorciatoia(PulsanteAnimato* pulsante, const QKeySequence& tasti);
// The tooltip text for a command with its keys: "CERCA (Ctrl+F)".
QString TestoConTasti(const QString& testo, const QKeySequence& tasti);

// A bar the Tab key reaches, named for a screen reader, moved with the arrows (left and up go to
// lower values, as the bar is drawn), Page Up / Page Down, Home and End.
void BarraDaTastiera(QScrollBar* barra, const QString& nome);

// Enter (either key) on this control runs `azione`, as a click on it does (a list, a grid).
void InvioEsegue(QWidget* controllo, std::function<void()> azione);

// A picture button is heard as a button (called once it is built).
void PreparaAccessibile(PulsanteAnimato* pulsante);

// A widget drawn as a box a player chooses (a number of a board): a screen reader hears a check
// box with its name and whether it is chosen.
void RendiCasella(QWidget* casella, const QString& nome);
void ImpostaScelta(QWidget* casella, bool scelta);
bool Scelta(const QWidget* casella);

// A board of boxes walked with the arrows: Tab reaches it once (on the box last visited), the
// arrows move across it, Space (or Enter) chooses through `alterna`.
class GruppoFrecce : public QObject {
    Q_OBJECT
public:
    GruppoFrecce(std::vector<QWidget*> caselle, int colonne, std::function<void(int)> alterna,
                 QObject* parent = nullptr);
    int Corrente() const { return corrente_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Vai(int indice);
    std::vector<QWidget*> caselle_;
    int colonne_;
    std::function<void(int)> alterna_;
    int corrente_ = 0;
};

// The main window's page tabs from the keyboard: Ctrl+Tab / Ctrl+Shift+Tab and Ctrl+PgDown /
// Ctrl+PgUp step through them, Ctrl+1..Ctrl+9 go to a page.
void ScorciatoieLinguette(QWidget* finestra, QTabBar* linguette);

}  // namespace numerello
