#pragma once
// The help window: the manual Manuale.txt of the program folder, read at every opening.
#include <QDialog>
#include <QTextBrowser>

#include "common/contesto.h"

namespace numerello {

class Help : public QDialog {
    Q_OBJECT
public:
    Help(Contesto& contesto, QWidget* parent = nullptr);
    QTextBrowser* Testo() const { return testo_; }

private:
    Contesto& contesto_;
    QTextBrowser* testo_;
};

}  // namespace numerello
