#include "app/ui/scala_finestre.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLayout>
#include <QtMath>
#include <QScreen>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <vector>
#include <unistd.h>

#include "app/dimensione.h"
#include "common/dialoghi.h"

namespace numerello {

namespace {
// Handed from a start to the one that replaces it: the reduced size to draw at.
constexpr const char* kScalaPassata = "NUMERELLO_SCALA_RIDOTTA";
int scalaInUso = 100;

bool NelLayout(const QLayout* layout, const QWidget* w) {
    if (!layout) return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* voce = layout->itemAt(i);
        if (voce->widget() == w || NelLayout(voce->layout(), w)) return true;
    }
    return false;
}

void RiduciLayout(QLayout* layout, double quota) {
    if (!layout) return;
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(qRound(m.left() * quota), qRound(m.top() * quota), qRound(m.right() * quota),
                               qRound(m.bottom() * quota));
    if (auto* griglia = qobject_cast<QGridLayout*>(layout)) {
        if (griglia->horizontalSpacing() > 0) griglia->setHorizontalSpacing(qRound(griglia->horizontalSpacing() * quota));
        if (griglia->verticalSpacing() > 0) griglia->setVerticalSpacing(qRound(griglia->verticalSpacing() * quota));
    } else if (layout->spacing() > 0) {
        layout->setSpacing(qRound(layout->spacing() * quota));
    }
    for (int i = 0; i < layout->count(); ++i) RiduciLayout(layout->itemAt(i)->layout(), quota);
}

void RiduciIntestazione(QHeaderView* intestazione, double quota) {
    // A new default size resizes every section, so their own sizes are taken first.
    std::vector<int> sezioni;
    for (int i = 0; i < intestazione->count(); ++i) sezioni.push_back(intestazione->sectionSize(i));
    intestazione->setMinimumSectionSize(std::max(1, qRound(intestazione->minimumSectionSize() * quota)));
    intestazione->setDefaultSectionSize(std::max(1, qRound(intestazione->defaultSectionSize() * quota)));
    for (int i = 0; i < intestazione->count(); ++i)
        if (intestazione->sectionResizeMode(i) == QHeaderView::Interactive ||
            intestazione->sectionResizeMode(i) == QHeaderView::Fixed)
            intestazione->resizeSection(i, std::max(1, qRound(sezioni[static_cast<size_t>(i)] * quota)));
}

// Watches windows opening and draws smaller those too large for their screen.
class AdattaFinestre : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Show || !oggetto->isWidgetType()) return false;
        auto* finestra = static_cast<QWidget*>(oggetto);
        if (!finestra->isWindow() || finestra->property("numerello_adattata").toBool()) return false;
        finestra->setProperty("numerello_adattata", true);
        const QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
        if (!schermo || finestra->width() <= 0 || finestra->height() <= 0) return false;
        const QRect area = schermo->availableGeometry();
        // The frame is drawn by the desktop in the screen's own pixels, whatever the size in force.
        const double pixel = std::max(1.0, finestra->devicePixelRatioF());
        const double quota = std::min({1.0, (area.width() - kCornice.larghezza / pixel) / finestra->width(),
                                       (area.height() - kCornice.altezza / pixel) / finestra->height()});
        if (quota >= 0.995 || quota <= 0.2) return false;
        // A window the player can resize only needs a smaller frame, when what it holds still fits:
        // its letters keep the size chosen.
        const QSize spazio(qFloor(area.width() - kCornice.larghezza / pixel), qFloor(area.height() - kCornice.altezza / pixel));
        const QSize minimo = finestra->minimumSize().expandedTo(finestra->minimumSizeHint());
        if (finestra->minimumSize() != finestra->maximumSize() && minimo.width() <= spazio.width() &&
            minimo.height() <= spazio.height())
            finestra->resize(finestra->size().boundedTo(spazio));
        else
            RiduciFinestra(finestra, quota);
        finestra->move(area.center() - QPoint(finestra->width() / 2, finestra->height() / 2));
        return false;
    }
};
}  // namespace

ScalaAvvio ImpostaScala(const std::filesystem::path& cartellaProgramma) {
    ScalaAvvio scala;
    scala.scelta = LeggiDimensione(cartellaProgramma);
    scala.usata = scala.scelta;
    bool numero = false;
    const int passata = qEnvironmentVariableIntValue(kScalaPassata, &numero);
    if (numero && passata >= 50 && passata <= scala.scelta) {
        scala.usata = passata;
        scala.riavviato = true;
    }
    qunsetenv(kScalaPassata);
    if (!scala.riavviato && qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        scala.dallAmbiente = true;
        scala.usata = 100;
        return scala;
    }
    // At 100% Qt is left as the desktop set it up, unless a reduced start handed its factor over.
    if (scala.usata != 100 || scala.riavviato) qputenv("QT_SCALE_FACTOR", QByteArray::number(scala.usata / 100.0));
    scalaInUso = scala.usata;
    return scala;
}

Misura SchermoAl100() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo) return {};
    const QSize libero = schermo->availableGeometry().size();
    return {libero.width() * scalaInUso / 100, libero.height() * scalaInUso / 100};
}

std::optional<int> ScalaDaRidurre(const ScalaAvvio& scala) {
    // A start that already followed a reduction keeps its size: the program never starts in a loop.
    if (scala.riavviato || scala.dallAmbiente) return std::nullopt;
    const Misura schermo = SchermoAl100();
    if (schermo.larghezza <= 0 || schermo.altezza <= 0) return std::nullopt;
    const int entra = ScalaCheEntra(schermo, kFinestraPrincipale, scala.usata);
    if (entra >= scala.usata) return std::nullopt;
    return entra;
}

void RiavviaAllaScala(char** argv, int percento) {
    qputenv(kScalaPassata, QByteArray::number(percento));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percento / 100.0));
    execv("/proc/self/exe", argv);
    qunsetenv(kScalaPassata);
}

void AvvisaSeRidotta(const ScalaAvvio& scala, const std::filesystem::path& cartellaProgramma, Dialoghi& dialoghi) {
    if (scala.dallAmbiente) return;
    const Misura schermo = SchermoAl100();
    if (schermo.larghezza <= 0) return;
    const int tutte = ScalaCheEntra(schermo, kFinestraPiuGrande, scala.usata);
    if (!DimensioneDaAvvisare(scala.scelta, scala.usata, tutte)) return;
    const std::string avviso = std::to_string(scala.scelta) + "@" + std::to_string(schermo.larghezza) + "x" +
                               std::to_string(schermo.altezza);
    if (LeggiAvvisoDimensione(cartellaProgramma) == avviso) return;
    dialoghi.Messaggio(MessaggioDimensioneRidotta(scala.scelta, scala.usata, tutte), "DIMENSIONE",
                       IconaMessaggio::Informazione);
    SalvaAvvisoDimensione(cartellaProgramma, avviso);
}

std::filesystem::path CartellaEseguibile(const char* argv0) {
    std::error_code errore;
    const std::filesystem::path eseguibile = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (!errore && !eseguibile.empty()) return eseguibile.parent_path();
    return std::filesystem::absolute(argv0 ? argv0 : "", errore).parent_path();
}

void RiduciFinestra(QWidget* finestra, double quota) {
    QList<QWidget*> tutti = finestra->findChildren<QWidget*>();
    tutti.prepend(finestra);
    // Every widget gets its own letters, from what it showed before any change (a child that took
    // its parent's face is not made smaller twice).
    std::vector<QFont> caratteri;
    caratteri.reserve(static_cast<size_t>(tutti.size()));
    for (const QWidget* w : tutti) caratteri.push_back(w->font());
    // Letters drawn smaller do not narrow exactly in proportion (their strokes keep to whole
    // pixels): a few hundredths more leave the captions whole in their boxes.
    const double quotaLettere = quota * 0.95;
    for (qsizetype i = 0; i < tutti.size(); ++i) {
        QFont f = caratteri[static_cast<size_t>(i)];
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * quotaLettere);
        else if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, qFloor(f.pixelSize() * quotaLettere)));
        tutti[i]->setFont(f);
    }
    auto riduci = [quota](int v) { return qRound(v * quota); };
    for (QWidget* w : tutti) {
        const QSize minimo = w->minimumSize(), massimo = w->maximumSize();
        w->setMinimumSize(riduci(minimo.width()), riduci(minimo.height()));
        w->setMaximumSize(massimo.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : riduci(massimo.width()),
                          massimo.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : riduci(massimo.height()));
        RiduciLayout(w->layout(), quota);
        if (auto* tabella = qobject_cast<QTableView*>(w)) {
            RiduciIntestazione(tabella->horizontalHeader(), quota);
            RiduciIntestazione(tabella->verticalHeader(), quota);
        }
        if (auto* vista = qobject_cast<QAbstractItemView*>(w))
            if (vista->iconSize().isValid()) vista->setIconSize(vista->iconSize() * quota);
        if (w == finestra) continue;
        // A widget a layout places follows its layout; the others are placed by hand, and so here.
        if (w->parentWidget() && NelLayout(w->parentWidget()->layout(), w)) continue;
        const QRect g = w->geometry();
        w->setGeometry(riduci(g.x()), riduci(g.y()), riduci(g.width()), riduci(g.height()));
    }
    finestra->resize(riduci(finestra->width()), riduci(finestra->height()));
}

void AdattaFinestreAlloSchermo() {
    if (qApp) qApp->installEventFilter(new AdattaFinestre(qApp));
}

int ScalaInUso() { return scalaInUso; }

}  // namespace numerello
