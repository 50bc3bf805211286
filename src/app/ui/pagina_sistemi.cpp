/*
 * Builds page 4: two buttons placed in twips, each with an Alt shortcut. A click plays the click
 * sound and asks the navigator to open Sistemi or the systems library over the top-level window.
 */
#include "app/ui/pagina_sistemi.h"

#include "common/ui/controlli_twips.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
// Both buttons are made with the same font size, 12.
QPushButton* Pulsante(const QString& testo, const QString& nome, QWidget* genitore) {
    return NuovoPulsante(testo, nome, genitore, 12);
}
}  // namespace

PaginaSistemi::PaginaSistemi(AmbienteFinestra& ambiente, QWidget* parent) : Pagina(4, ambiente, parent) {
    auto* riduzione = Pulsante(QStringLiteral("RIDUZIONE SISTEMI"), QStringLiteral("CommandButton1"), this);
    PosizionaTwips(riduzione, 2940, 1500, 3600, 900);
    auto* archivio = Pulsante(QStringLiteral("ARCHIVIO SISTEMI"), QStringLiteral("CommandButton6"), this);
    PosizionaTwips(archivio, 2940, 3000, 3600, 900);
    Scorciatoia(riduzione, QKeySequence(Qt::ALT | Qt::Key_R));
    Scorciatoia(archivio, QKeySequence(Qt::ALT | Qt::Key_A));
    connect(riduzione, &QPushButton::clicked, this, [this] {
        Ctx().suoni.Click();
        // window(), not the page, is passed, so the modal window is centred over the whole main
        // window.
        Nav().ApriSistemi(window());
    });
    connect(archivio, &QPushButton::clicked, this, [this] {
        Ctx().suoni.Click();
        Nav().ApriArchivio(window());
    });
}

}  // namespace numerello
