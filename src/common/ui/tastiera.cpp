/*
 * Gives the program's windows keyboard use and screen-reader support. An accessibility factory,
 * installed once, answers for PulsanteAnimato and for widgets marked as board boxes; Rinnova drops
 * any plain interface already cached for them. AttivaAnelloFuoco hooks the application's focus
 * changes so that each window gets one AnelloFuoco ring that follows the focused control through
 * an event filter. The remaining helpers attach behaviour through event filters and QShortcut
 * objects: Esc and Enter actions, arrow keys for scroll bars and boards, tab switching, and
 * shortcuts whose key names, in Italian, are added to tooltips.
 */
#include "common/ui/tastiera.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>

#include "common/ui/pulsante_animato.h"

namespace numerello {

namespace {

// kCasella marks a widget for Fabbrica as a board box; kScelta holds the chosen state that Scelta
// reads.
const char* const kCasella = "numerello_casella";
const char* const kScelta = "numerello_scelta";

// A picture button as a screen reader knows it: a push button with its name, pressed by its action.
class AccessibilePulsante : public QAccessibleWidget {
public:
    explicit AccessibilePulsante(PulsanteAnimato* p) : QAccessibleWidget(p, QAccessible::Button) {}
    QStringList actionNames() const override {
        return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()};
    }
    void doAction(const QString& azione) override {
        // Pressing goes through Premi, the same rilasciato a click sends; other actions keep the
        // default handling.
        if (azione == QAccessibleActionInterface::pressAction())
            static_cast<PulsanteAnimato*>(widget())->Premi();
        else
            QAccessibleWidget::doAction(azione);
    }
};

// A box of a board as a screen reader knows it: a check box, checked while chosen.
class AccessibileCasella : public QAccessibleWidget {
public:
    explicit AccessibileCasella(QWidget* w) : QAccessibleWidget(w, QAccessible::CheckBox) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // The checked flag is read from kScelta each time the reader asks.
        s.checked = Scelta(widget());
        return s;
    }
    QStringList actionNames() const override {
        return {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::setFocusAction()};
    }
    void doAction(const QString& azione) override {
        if (azione != QAccessibleActionInterface::toggleAction()) return QAccessibleWidget::doAction(azione);
        // Choosing is the Space key of the board.
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // Sending a real Space press lets whatever handles the box's keys, such as a GruppoFrecce
        // filter, do the choosing.
        QApplication::sendEvent(widget(), &premuto);
    }
};

// Returning null for any other object leaves Qt to build its usual interface.
QAccessibleInterface* Fabbrica(const QString&, QObject* oggetto) {
    if (!oggetto || !oggetto->isWidgetType()) return nullptr;
    if (auto* p = qobject_cast<PulsanteAnimato*>(oggetto)) return new AccessibilePulsante(p);
    // isWidgetType was checked above, so the static cast holds for any marked object.
    if (oggetto->property(kCasella).toBool()) return new AccessibileCasella(static_cast<QWidget*>(oggetto));
    return nullptr;
}

// The ring: a see-through child of the window, over the control that holds the focus, drawn
// just outside it in black and yellow so that it shows on dark and light backgrounds alike.
class AnelloFuoco : public QWidget {
public:
    // The ring extends 3 pixels beyond the control on every side.
    static constexpr int kMargine = 3;

    explicit AnelloFuoco(QWidget* finestra) : QWidget(finestra) {
        setObjectName(QStringLiteral("AnelloFuoco"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        hide();
    }

    void Segui(QWidget* bersaglio) {
        // The previous target loses this filter and its tab connection before the new one is
        // followed.
        if (bersaglio_) bersaglio_->removeEventFilter(this);
        QObject::disconnect(linguetta_);
        bersaglio_ = bersaglio;
        if (bersaglio_) {
            bersaglio_->installEventFilter(this);
            if (auto* barra = qobject_cast<QTabBar*>(bersaglio_.data()))
                linguetta_ = connect(barra, &QTabBar::currentChanged, this, [this] { Aggiorna(); });
        }
        Aggiorna();
    }

    void Aggiorna() {
        // bersaglio_ is a QPointer, so a destroyed control reads as null and the ring hides.
        if (!bersaglio_ || !bersaglio_->isVisible()) {
            hide();
            return;
        }
        QRect area = bersaglio_->rect();
        // On a strip of tabs the ring goes round the current tab.
        if (auto* barra = qobject_cast<QTabBar*>(bersaglio_.data()); barra && barra->currentIndex() >= 0)
            area = barra->tabRect(barra->currentIndex());
        // The ring is a child of the window, so the control's rectangle is mapped into window
        // coordinates.
        const QPoint origine = bersaglio_->mapTo(parentWidget(), area.topLeft());
        QRect r(origine, area.size());
        r.adjust(-kMargine, -kMargine, kMargine, kMargine);
        // Clipped to the window, so a control at the window's edge gets a ring cut off there.
        r &= parentWidget()->rect();
        setGeometry(r);
        show();
        // Raised so that widgets created after the ring do not cover it.
        raise();
        update();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == bersaglio_) {
            switch (evento->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                    Aggiorna();
                    break;
                default:
                    break;
            }
        }
        // Events are only watched, never swallowed.
        return QWidget::eventFilter(oggetto, evento);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        p.setPen(QPen(Qt::black, 1));
        // A 1-pixel black frame on the outer edge and a 2-pixel yellow frame just inside it.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QPen(QColor(0xff, 0xd0, 0x00), 2));
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }

private:
    QPointer<QWidget> bersaglio_;
    QMetaObject::Connection linguetta_;
};

AnelloFuoco* AnelloDi(QWidget* finestra) {
    // While a window is being destroyed its list of children holds empty places.
    for (QObject* figlio : finestra->children())
        if (auto* a = dynamic_cast<AnelloFuoco*>(figlio)) return a;
    // One ring per window: the first found is reused, so none is ever added twice.
    return nullptr;
}

// The ring follows the focus into the window that now has it. A window that loses the focus keeps
// its ring where it was (it shows where the focus will be back); nothing is asked of the control
// that lost the focus, which may be on its way out.
void FuocoCambiato(QWidget*, QWidget* ora) {
    // Focus moving to nothing is ignored, and so is the ring itself, which never takes focus.
    if (!ora || dynamic_cast<AnelloFuoco*>(ora)) return;
    QWidget* finestra = ora->window();
    // Popups and a top-level widget that holds the focus itself get no ring, as the ring would
    // have to be that widget's own child.
    if (finestra->windowType() == Qt::Popup || finestra == ora) return;
    AnelloFuoco* a = AnelloDi(finestra);
    // The ring is made on first need and belongs to the window, dying with it.
    if (!a) a = new AnelloFuoco(finestra);
    a->Segui(ora);
}

class FiltroEsc : public QObject {
public:
    FiltroEsc(QObject* finestra, std::function<void()> azione) : QObject(finestra), azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Only a plain Esc is taken and consumed; Esc with modifiers and every other key pass on.
        if (tasto->key() != Qt::Key_Escape || tasto->modifiers() != Qt::NoModifier) return false;
        azione_();
        return true;
    }

private:
    std::function<void()> azione_;
};

// A widget asked about while it was being built (its words set in its constructor, with a screen
// reader listening) has a plain interface kept for it: it is dropped, so that the next question
// gets the one of this file.
void Rinnova(QWidget* w) {
    // Querying returns the cached interface, or creates one through the installed factories.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    // Only a plain interface is deleted; one from this file is kept, so calling twice does no
    // harm.
    if (i && !dynamic_cast<AccessibilePulsante*>(i) && !dynamic_cast<AccessibileCasella*>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

// The keys of a bar: a scroll bar reverses its controls for the wheel, which would make the left
// arrow move a horizontal bar to the right.
class TastiBarra : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        // This filter is installed only by BarraDaTastiera, on a QScrollBar.
        auto* barra = static_cast<QScrollBar*>(oggetto);
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Ctrl and Alt combinations keep the bar's default handling.
        if (tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        QAbstractSlider::SliderAction azione = QAbstractSlider::SliderNoAction;
        switch (tasto->key()) {
            case Qt::Key_Left:
            // Left and Up both lower the value and Right and Down both raise it, whatever the
            // bar's orientation.
            case Qt::Key_Up: azione = QAbstractSlider::SliderSingleStepSub; break;
            case Qt::Key_Right:
            case Qt::Key_Down: azione = QAbstractSlider::SliderSingleStepAdd; break;
            case Qt::Key_PageUp: azione = QAbstractSlider::SliderPageStepSub; break;
            case Qt::Key_PageDown: azione = QAbstractSlider::SliderPageStepAdd; break;
            case Qt::Key_Home: azione = QAbstractSlider::SliderToMinimum; break;
            case Qt::Key_End: azione = QAbstractSlider::SliderToMaximum; break;
            default: return false;
        }
        // triggerAction moves the value as a click on the bar's controls would.
        barra->triggerAction(azione);
        return true;
    }
};

void InstallaFabbrica() {
    // A function-local static is initialised once, so the factory is installed exactly once
    // however many callers run this.
    static const bool fatto = (QAccessible::installFactory(&Fabbrica), true);
    (void)fatto;
}

}  // namespace

void PreparaAccessibile(PulsanteAnimato* pulsante) {
    InstallaFabbrica();
    // The factory must be in place before Rinnova, so that the next query builds this file's
    // interface.
    Rinnova(pulsante);
}

void AttivaAnelloFuoco() {
    InstallaFabbrica();
    // Remembers which application is hooked: repeated calls do nothing, while a new QApplication
    // gets hooked again, the QPointer having cleared when the old one died.
    static QPointer<QApplication> collegata;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || collegata == app) return;
    collegata = app;
    QObject::connect(app, &QApplication::focusChanged, app, &FuocoCambiato);
}

void EscEsegue(QWidget* finestra, std::function<void()> azione) {
    // The filter is a child of the window and goes with it.
    finestra->installEventFilter(new FiltroEsc(finestra, std::move(azione)));
}

void PreparaTastiera(QWidget* finestra, QWidget* primo, QAbstractButton* esci) {
    AttivaAnelloFuoco();
    if (esci) {
        // Held through QPointer, so Esc does nothing once the button is gone or disabled.
        QPointer<QAbstractButton> pulsante(esci);
        EscEsegue(finestra, [pulsante] {
            if (pulsante && pulsante->isEnabled()) pulsante->click();
        });
    }
    // Focus is set after the ring is active, so the first control shows its ring at once.
    if (primo) primo->setFocus(Qt::OtherFocusReason);
}

QString TestoConTasti(const QString& testo, const QKeySequence& tasti) {
    // PortableText gives English key names such as "Ctrl+Shift+PgDown".
    QString nome = tasti.toString(QKeySequence::PortableText);
    // The keys as an Italian keyboard names them.
    static const std::pair<const char*, const char*> nomi[] = {
        {"Shift", "Maiusc"}, {"PgUp", "Pag su"}, {"PgDown", "Pag giù"}, {"Left", "Sinistra"}, {"Right", "Destra"}};
    // E.g. "Ctrl+PgDown" becomes "Ctrl+Pag giù", and the tooltip reads like "CERCA (Ctrl+Pag
    // giù)"; Ctrl is left as it is.
    for (const auto& [inglese, italiano] : nomi) nome.replace(QLatin1String(inglese), QString::fromUtf8(italiano));
    return testo + QStringLiteral(" (") + nome + QLatin1Char(')');
}

void Scorciatoia(QAbstractButton* pulsante, const QKeySequence& tasti) {
    pulsante->setShortcut(tasti);
    // The existing tooltip, or else the button text, is the base; each call appends another key in
    // brackets.
    const QString base = pulsante->toolTip().isEmpty() ? pulsante->text() : pulsante->toolTip();
    pulsante->setToolTip(TestoConTasti(base, tasti));
}

void Scorciatoia(PulsanteAnimato* pulsante, const QKeySequence& tasti) {
    // The shortcut is a child of the button and presses it through Premi, like Enter or a click.
    auto* s = new QShortcut(tasti, pulsante);
    QObject::connect(s, &QShortcut::activated, pulsante, &PulsanteAnimato::Premi);
    // The accessible name is the base, as a picture button has no text of its own.
    const QString base = pulsante->toolTip().isEmpty() ? pulsante->accessibleName() : pulsante->toolTip();
    pulsante->setToolTip(TestoConTasti(base, tasti));
}

void BarraDaTastiera(QScrollBar* barra, const QString& nome) {
    // StrongFocus puts the bar in the Tab order so the filter below can get its keys.
    barra->setFocusPolicy(Qt::StrongFocus);
    barra->setAccessibleName(nome);
    barra->installEventFilter(new TastiBarra(barra));
}

void InvioEsegue(QWidget* controllo, std::function<void()> azione) {
    for (const QKeySequence& tasto : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // WidgetShortcut makes both Return and the keypad's Enter act only while controllo itself
        // has the focus.
        auto* invio = new QShortcut(tasto, controllo, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(invio, &QShortcut::activated, controllo, azione);
    }
}

void RendiCasella(QWidget* casella, const QString& nome) {
    InstallaFabbrica();
    // The property must be set before Rinnova, so the rebuilt interface is the check-box one.
    casella->setProperty(kCasella, true);
    casella->setAccessibleName(nome);
    Rinnova(casella);
}

void ImpostaScelta(QWidget* casella, bool scelta) {
    // An unchanged state sends no event to screen readers.
    if (Scelta(casella) == scelta) return;
    casella->setProperty(kScelta, scelta);
    QAccessible::State cambiato;
    // In this event a true flag means "checked changed", not the new value.
    cambiato.checked = true;
    QAccessibleStateChangeEvent evento(casella, cambiato);
    QAccessible::updateAccessibility(&evento);
}

bool Scelta(const QWidget* casella) { return casella->property(kScelta).toBool(); }

GruppoFrecce::GruppoFrecce(std::vector<QWidget*> caselle, int colonne, std::function<void(int)> alterna,
                           QObject* parent)
    : QObject(parent), caselle_(std::move(caselle)), colonne_(colonne), alterna_(std::move(alterna)) {
    for (size_t i = 0; i < caselle_.size(); ++i) {
        // Only one box at a time is a Tab stop, the first to begin with; the others take focus by
        // click or arrows.
        caselle_[i]->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        caselle_[i]->installEventFilter(this);
    }
}

void GruppoFrecce::Vai(int indice) {
    const int n = static_cast<int>(caselle_.size());
    // Moves off the board are ignored: Left on box 0, or Up from the first row, stays put.
    if (indice < 0 || indice >= n) return;
    // The old box leaves the Tab order and the new one joins it, so Tab later comes back to the
    // new box.
    caselle_[static_cast<size_t>(corrente_)]->setFocusPolicy(Qt::ClickFocus);
    corrente_ = indice;
    caselle_[static_cast<size_t>(corrente_)]->setFocusPolicy(Qt::StrongFocus);
    caselle_[static_cast<size_t>(corrente_)]->setFocus(Qt::OtherFocusReason);
}

bool GruppoFrecce::eventFilter(QObject* oggetto, QEvent* evento) {
    const auto it = std::find(caselle_.begin(), caselle_.end(), oggetto);
    if (it == caselle_.end()) return false;
    const int i = static_cast<int>(it - caselle_.begin());
    // Focus gained by a click also moves the Tab stop; the event itself goes on unchanged.
    if (evento->type() == QEvent::FocusIn && i != corrente_) {
        // A click gives the focus too: the board is reached again on that box.
        caselle_[static_cast<size_t>(corrente_)]->setFocusPolicy(Qt::ClickFocus);
        corrente_ = i;
        caselle_[static_cast<size_t>(i)]->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    if (tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int n = static_cast<int>(caselle_.size());
    switch (tasto->key()) {
        // Left and Right step by one index, so they wrap from a row's end onto the next row.
        case Qt::Key_Left: Vai(i - 1); return true;
        case Qt::Key_Right: Vai(i + 1); return true;
        // With 5 columns, Up from box 7 goes to 2, while from box 3 it asks for -2 and is ignored.
        case Qt::Key_Up: Vai(i - colonne_); return true;
        case Qt::Key_Down: Vai(i + colonne_); return true;
        case Qt::Key_Home: Vai(0); return true;
        case Qt::Key_End: Vai(n - 1); return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Space, Return and Enter all hand the box's index to the callback given at
            // construction.
            alterna_(i);
            return true;
        default:
            return false;
    }
}

void ScorciatoieLinguette(QWidget* finestra, QTabBar* linguette) {
    auto passo = [linguette](int d) {
        const int n = linguette->count();
        // Adding n keeps the sum non-negative before the modulo: with 4 tabs, going back from tab
        // 0 gives tab 3.
        if (n > 0) linguette->setCurrentIndex((linguette->currentIndex() + d + n) % n);
    };
    // These shortcuts belong to the window, so they work wherever the focus is in it.
    for (const QKeySequence& tasti : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        QObject::connect(new QShortcut(tasti, finestra), &QShortcut::activated, linguette, [passo] { passo(1); });
    for (const QKeySequence& tasti :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        QObject::connect(new QShortcut(tasti, finestra), &QShortcut::activated, linguette, [passo] { passo(-1); });
    // Ctrl+1 to Ctrl+9 reach the first nine tabs present now; tabs added later get no shortcut.
    for (int i = 0; i < linguette->count() && i < 9; ++i) {
        const QKeySequence tasti(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i));
        QObject::connect(new QShortcut(tasti, finestra), &QShortcut::activated, linguette,
                         [linguette, i] { linguette->setCurrentIndex(i); });
        const QString base = linguette->tabToolTip(i).isEmpty() ? linguette->tabText(i) : linguette->tabToolTip(i);
        linguette->setTabToolTip(i, TestoConTasti(base, tasti));
    }
}

}  // namespace numerello
