#pragma once
// The help window: the manual Manuale.txt of the program folder, then the player's own notes
// (Note.txt), both read at every opening.
#include <QDialog>
#include <QPushButton>
#include <QTextBrowser>

#include "common/contesto.h"

namespace numerello {

class Help : public QDialog {
    Q_OBJECT
public:
    explicit Help(Contesto& contesto, QWidget* parent = nullptr);
    QTextBrowser* Testo() const { return testo_; }

    // The player's notes: a file of the program folder that installing or rebuilding never touches.
    static constexpr const char* kFileNote = "Note.txt";

    // The manual's text, or one Italian line saying where it was looked for.
    static QString TestoManuale(const std::filesystem::path& cartella);
    // What the window shows: the manual, then the notes under a heading when there are any.
    static QString TestoGuida(const std::filesystem::path& cartella);

private:
    Contesto& contesto_;
    QTextBrowser* testo_;
    QPushButton* esci_;
};

}  // namespace numerello
