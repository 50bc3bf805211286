/*
 * Shows one animated image button as a label, cut from a strip picture of cells with one cell per
 * frame. Cells are cut and scaled on first use and cached until the button is resized. The button
 * emits mosso on every mouse move over it and rilasciato when the mouse is released inside it. It
 * also presses itself on Enter or Space; the controller turns mosso into animation.
 */
#include "common/ui/pulsante_animato.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "common/ui/tastiera.h"

#include "common/ui/twips_qt.h"

// Q_INIT_RESOURCE has to run from a function in the global namespace, so this helper sits outside
// numerello.
static void InizializzaRisorse() { Q_INIT_RESOURCE(immagini); }

namespace numerello {

void RegistraImmagini() {
    // The static's initialiser runs once, so the resources are registered only on the first call,
    // however many buttons and controllers call this.
    static const bool fatto = (InizializzaRisorse(), true);
    (void)fatto;
}

QString PulsanteAnimato::FileStriscia(PulsanteAnimazione tipo, int indice) {
    static const char* nomi[kNumeroPulsanti] = {"uscita", "info",  "setup", "stampante",
                                                "copia",  "cerca", "nuova", "salva"};
    QString nome = QStringLiteral(":/immagini/clip_%1").arg(QLatin1String(nomi[static_cast<int>(tipo)]));
    // Print and copy exist once per page, so their strip name carries the page index.
    if (tipo == PulsanteAnimazione::Stampante || tipo == PulsanteAnimazione::Copia)
        nome += QString::number(indice);
    return nome + QStringLiteral(".png");
}

QString PulsanteAnimato::Nome(PulsanteAnimazione tipo) {
    static const char* nomi[kNumeroPulsanti] = {"ESCI DAL PROGRAMMA", "AIUTO", "SETUP", "STAMPA",
                                                "COPIA", "CERCA", "NUOVA ESTRAZIONE", "SALVA"};
    return QString::fromLatin1(nomi[static_cast<int>(tipo)]);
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
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(Nome(tipo));
    setToolTip(Nome(tipo));
    AttivaAnelloFuoco();
    MostraRiposo();
    PreparaAccessibile(this);
}

void PulsanteAnimato::MostraCella(int cella) {
    // Asking again for the cell already shown does nothing; resizeEvent sets cella_ to -1 to force
    // a redraw.
    if (cella == cella_) return;
    cella_ = cella;
    const auto& d = Definizione(tipo_);
    // A missing strip or an out-of-range cell is recorded as current but leaves the picture
    // unchanged.
    if (striscia_.isNull() || cella < 0 || cella >= d.righe * d.colonne) return;
    if (celle_.empty()) celle_.resize(static_cast<size_t>(d.righe * d.colonne));
    QPixmap& pronta = celle_[static_cast<size_t>(cella)];
    if (pronta.isNull()) {
        // The strips are drawn at twice the button's size: cut the cell, then scale it down smoothly.
        const int w = striscia_.width() / d.colonne;
        const int h = striscia_.height() / d.righe;
        // Cell n sits at column n % colonne and row n / colonne; with 4 columns, cell 6 is the
        // third cell of the second row.
        pronta = striscia_.copy((cella % d.colonne) * w, (cella / d.colonne) * h, w, h)
                     .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    setPixmap(pronta);
}

void PulsanteAnimato::resizeEvent(QResizeEvent* evento) {
    // A page may give the button another size: cut the cells again at the new size.
    QLabel::resizeEvent(evento);
    celle_.clear();
    const int cella = cella_;
    cella_ = -1;
    if (cella >= 0) MostraCella(cella);
}

void PulsanteAnimato::mouseMoveEvent(QMouseEvent* evento) {
    emit mosso();
    evento->accept();
}

void PulsanteAnimato::mouseReleaseEvent(QMouseEvent* evento) {
    // A release outside the button, after the press was dragged off, emits nothing.
    if (rect().contains(evento->position().toPoint())) emit rilasciato();
    evento->accept();
}

void PulsanteAnimato::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // With Ctrl or Alt held, the key goes on to the label's own handling instead of
            // pressing the button.
            if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
            evento->accept();
            Premi();
            return;
        default:
            break;
    }
    QLabel::keyPressEvent(evento);
}

}  // namespace numerello
