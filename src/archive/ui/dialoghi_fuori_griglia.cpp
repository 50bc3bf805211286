/*
 * Wraps another Dialoghi. Yes/no questions and messages run under an application-wide event filter
 * that moves each dialog window, as it is shown, clear of the grid. Input, open and save dialogs
 * go straight through. Sorveglianza installs the filter for one call, and its destructor removes
 * it even when the call throws.
 */
#include "archive/ui/dialoghi_fuori_griglia.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <algorithm>

namespace numerello {

namespace {
// Watches the application while one box is asked, and lets it go however the call ends.
class Sorveglianza {
public:
    explicit Sorveglianza(QObject* filtro) : filtro_(filtro) { qApp->installEventFilter(filtro_); }
    ~Sorveglianza() { qApp->removeEventFilter(filtro_); }
    Sorveglianza(const Sorveglianza&) = delete;
    Sorveglianza& operator=(const Sorveglianza&) = delete;

private:
    QObject* filtro_;
};
}  // namespace

bool DialoghiFuoriGriglia::ChiediSiNo(const std::string& testo, const std::string& titolo, IconaMessaggio icona) {
    Sorveglianza s(this);
    return dialoghi_.ChiediSiNo(testo, titolo, icona);
}

void DialoghiFuoriGriglia::Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) {
    Sorveglianza s(this);
    dialoghi_.Messaggio(testo, titolo, icona);
}

bool DialoghiFuoriGriglia::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::Show) {
        // Only top-level QDialog windows are moved. The event is then passed on, so the box still
        // shows normally.
        if (auto* box = qobject_cast<QDialog*>(oggetto); box && box->isWindow()) Sposta(box);
    }
    return QObject::eventFilter(oggetto, evento);
}

// When the grid was destroyed (the QPointer becomes null) or is hidden, the box keeps the place it
// was given.
void DialoghiFuoriGriglia::Sposta(QWidget* box) const {
    if (!griglia_ || !griglia_->isVisible()) return;
    const QRect griglia(griglia_->mapToGlobal(QPoint(0, 0)), griglia_->size());
    const QScreen* schermo = griglia_->screen();
    const QRect area = schermo ? schermo->availableGeometry() : QRect();
    // Sizes and places count the window frame.
    const QSize dimensione = box->frameGeometry().size();
    constexpr int kMargine = 12;
    const QWidget* finestra = griglia_->window();
    const int centro = finestra->mapToGlobal(QPoint(finestra->width() / 2, 0)).x();
    // The box is centred on the grid's window and placed 12 px under the grid. A grid ending at y
    // 500 puts the box at 513.
    int x = centro - dimensione.width() / 2;
    int y = griglia.bottom() + 1 + kMargine;
    // The box goes above the grid only when it would run past the screen bottom and there is room
    // above.
    if (area.isValid() && y + dimensione.height() > area.bottom() && griglia.top() - kMargine - dimensione.height() >= area.top())
        y = griglia.top() - kMargine - dimensione.height();
    // Keeps the frame within the screen width. The max keeps the range valid when the box is wider
    // than the screen.
    if (area.isValid()) x = std::clamp(x, area.left(), std::max(area.left(), area.right() - dimensione.width()));
    box->move(x, y);
}

}  // namespace numerello
