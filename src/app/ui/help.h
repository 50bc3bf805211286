#pragma once
// The help window: the manual Manuale.txt of the program folder, read at every opening.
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

    // The manual's text, or one Italian line saying where it was looked for.
    static QString TestoManuale(const std::filesystem::path& cartella);

private:
    Contesto& contesto_;
    QTextBrowser* testo_;
    QPushButton* esci_;
};

}  // namespace numerello
