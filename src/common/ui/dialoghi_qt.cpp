/*
 * Implements the program's Dialoghi calls with Qt's message box, input dialog and file dialogs,
 * with Italian button texts. Each dialog runs modally over the window that Genitore picks at the
 * moment of the call. A cancelled input box or file dialog comes back as std::nullopt, so callers
 * can tell no choice from a value.
 */
#include "common/ui/dialoghi_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
// Nessuna falls out of the switch to the NoIcon return, as does any value the switch does not
// list.
QMessageBox::Icon IconaQt(IconaMessaggio icona) {
    switch (icona) {
        case IconaMessaggio::Informazione: return QMessageBox::Information;
        case IconaMessaggio::Domanda: return QMessageBox::Question;
        case IconaMessaggio::Attenzione: return QMessageBox::Warning;
        case IconaMessaggio::Errore: return QMessageBox::Critical;
        case IconaMessaggio::Nessuna: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

// The open modal dialog comes first, so a box asked from inside a dialog stays over it; then the
// active window; then the stored window, which reads as null once that window is deleted.
QWidget* DialoghiQt::Genitore() const {
    if (QWidget* attiva = QApplication::activeModalWidget()) return attiva;
    if (QWidget* attiva = QApplication::activeWindow()) return attiva;
    return finestra_.data();
}

bool DialoghiQt::ChiediSiNo(const std::string& testo, const std::string& titolo, IconaMessaggio icona) {
    QMessageBox box(IconaQt(icona), Q(titolo), Q(testo), QMessageBox::NoButton, Genitore());
    // Sì is the default button, so Enter answers yes; any other way of closing the box leaves
    // clickedButton different from si and returns false.
    QPushButton* si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(si);
    box.exec();
    return box.clickedButton() == si;
}

void DialoghiQt::Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) {
    QMessageBox box(IconaQt(icona), Q(titolo), Q(testo), QMessageBox::Ok, Genitore());
    box.exec();
}

std::optional<std::string> DialoghiQt::InputBox(const std::string& domanda, const std::string& titolo,
                                               const std::string& predefinito,
                                               std::optional<PosizioneTwips> posizione) {
    QInputDialog box(Genitore());
    box.setWindowTitle(Q(titolo));
    // The question stands inside the box: a box asked with its title alone shows the title there too.
    box.setLabelText(Q(domanda.empty() ? titolo : domanda));
    box.setTextValue(Q(predefinito));
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annulla"));
    // The position is given in twips and converted to pixels; without one, the dialog keeps Qt's
    // own placement.
    if (posizione) box.move(TwipsInPixel(posizione->x), TwipsInPixel(posizione->y));
    // Accepting with an empty text returns an empty string, not nullopt; only a cancel gives
    // nullopt.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return S(box.textValue());
}

std::optional<std::filesystem::path> DialoghiQt::ApriFile(const std::string& titolo, const std::string& filtro,
                                                        const std::filesystem::path& cartella) {
    const QString scelto =
        QFileDialog::getOpenFileName(Genitore(), Q(titolo), QString::fromStdString(cartella.string()), Q(filtro));
    // The file dialogs return an empty name when the user cancels.
    if (scelto.isEmpty()) return std::nullopt;
    return std::filesystem::path(scelto.toStdString());
}

std::optional<std::filesystem::path> DialoghiQt::SalvaFile(const std::string& titolo, const std::string& filtro,
                                                         const std::filesystem::path& proposto) {
    const QString scelto =
        QFileDialog::getSaveFileName(Genitore(), Q(titolo), QString::fromStdString(proposto.string()), Q(filtro));
    if (scelto.isEmpty()) return std::nullopt;
    return std::filesystem::path(scelto.toStdString());
}

}  // namespace numerello
