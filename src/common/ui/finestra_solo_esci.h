#pragma once
// A modal window of the program that closes only through its own ESCI button: the Escape key,
// which a plain dialog takes as "close" without ESCI's work, is not taken that way here; the window
// routes it to ESCI itself (see PreparaTastiera).
#include <QDialog>
#include <QKeyEvent>

namespace numerello {

class FinestraSoloEsci : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        if (evento->key() == Qt::Key_Escape) {
            evento->accept();
            return;
        }
        QDialog::keyPressEvent(evento);
    }
};

}  // namespace numerello
