#pragma once
// The number-entry window of a new draw: one number per showing.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace numerello {

class FORM18 : public QDialog {
    Q_OBJECT
public:
    explicit FORM18(QWidget* parent = nullptr);

    // Shows the window modally, centred on the screen, and waits. The value typed and confirmed
    // with Enter (read leniently, so an empty box gives 0), or nothing for "CANCEL" and the close box.
    std::optional<double> Chiedi();

    QLineEdit* Text1() const { return text1_; }

private:
    void Conferma();
    QLineEdit* text1_;
    QPushButton* cancel_;
    double valore_ = 0;
};

}  // namespace numerello
