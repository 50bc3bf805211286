/*
 * Shows one cell at a time of a picture strip held in Qt resources. The file is chosen by button
 * type and index, and the strip's grid of columns and rows comes from Definizione(tipo). Mouse
 * moves become the mosso signal, and a release over the label becomes rilasciato; which cell to
 * show is chosen outside.
 */
#include "app/ui/pulsante_animato.h"

#include <QMouseEvent>

#include "common/ui/twips_qt.h"

// Q_INIT_RESOURCE is called from a function outside the namespace, as the macro requires.
static void InizializzaRisorse() { Q_INIT_RESOURCE(immagini); }

namespace numerello {

void RegistraImmagini() {
    // A function-local static is initialised once, so the resources are registered on the first
    // call only, however many buttons are built.
    static const bool fatto = (InizializzaRisorse(), true);
    (void)fatto;
}

QString PulsanteAnimato::FileStriscia(PulsanteAnimazione tipo, int indice) {
    static const char* nomi[kNumeroPulsanti] = {"uscita", "info",  "setup", "stampante",
                                                "copia",  "cerca", "nuova", "salva"};
    QString nome = QStringLiteral(":/immagini/clip_%1").arg(QLatin1String(nomi[static_cast<int>(tipo)]));
    // Only printer and copy have one strip per index, e.g. Copia with 2 gives
    // ":/immagini/clip_copia2.png"; the other types ignore the index.
    if (tipo == PulsanteAnimazione::Stampante || tipo == PulsanteAnimazione::Copia)
        nome += QString::number(indice);
    return nome + QStringLiteral(".png");
}

PulsanteAnimato::PulsanteAnimato(PulsanteAnimazione tipo, int indice, QWidget* parent)
    : QLabel(parent), tipo_(tipo), indice_(indice) {
    RegistraImmagini();
    striscia_ = QPixmap(FileStriscia(tipo, indice));
    setMouseTracking(true);
    setObjectName(QStringLiteral("pulsante"));
    const auto& d = Definizione(tipo);
    setFixedSize(DimensioneTwips(d.larghezzaCella, d.altezzaCella));
    setScaledContents(false);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    MostraRiposo();
}

void PulsanteAnimato::MostraCella(int cella) {
    // The last cell shown is remembered, and asking for it again does nothing; the cell is
    // recorded even when the strip failed to load.
    if (cella == cella_) return;
    cella_ = cella;
    const auto& d = Definizione(tipo_);
    if (striscia_.isNull()) return;
    const int w = striscia_.width() / d.colonne;
    const int h = striscia_.height() / d.righe;
    // Cells count row by row: with 4 columns, cell 5 is column 1 of row 1.
    const QPixmap cellaPixmap = striscia_.copy((cella % d.colonne) * w, (cella / d.colonne) * h, w, h);
    setPixmap(cellaPixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void PulsanteAnimato::mouseMoveEvent(QMouseEvent* evento) {
    emit mosso();
    evento->accept();
}

void PulsanteAnimato::mouseReleaseEvent(QMouseEvent* evento) {
    // A release off the label emits nothing, so dragging away before letting go cancels the press.
    if (rect().contains(evento->position().toPoint())) emit rilasciato();
    evento->accept();
}

}  // namespace numerello
