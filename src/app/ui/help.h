#pragma once
// The help window: the manual Manuale.txt of the program folder, then the player's own notes
// (Note.txt), both read at every opening. Ctrl++ and Ctrl+- enlarge and reduce the text beyond
// the size the windows are drawn at (Ctrl+0 goes back); the enlargement lasts while the program runs.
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

    // Points added to the text's size by Ctrl++ (taken away by Ctrl+-), within these bounds.
    static constexpr int kIngrandimentoMinimo = -2;
    static constexpr int kIngrandimentoMassimo = 12;
    void Ingrandisci(int punti);
    int Ingrandimento() const;

    // The player's notes: a file of the program folder that installing or rebuilding never touches.
    static constexpr const char* kFileNote = "Note.txt";

    // The manual's text, or one Italian line saying where it was looked for.
    static QString TestoManuale(const std::filesystem::path& cartella);
    // What the window shows: the manual, then the notes under a heading when there are any.
    static QString TestoGuida(const std::filesystem::path& cartella);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void ApplicaCarattere();

    Contesto& contesto_;
    double puntiBase_ = 8.5;
    QTextBrowser* testo_;
    QPushButton* esci_;
};

}  // namespace numerello
