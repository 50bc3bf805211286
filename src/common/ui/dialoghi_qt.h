/*
 * DialoghiQt answers the dialog calls of Dialoghi with Qt widgets. The window given at
 * construction or through ImpostaFinestra is only the fallback parent, used when there is no modal
 * dialog and no active window.
 */
#pragma once
// The dialogs of the program: message boxes, input boxes and file dialogs, in Italian.
#include <QPointer>
#include <QWidget>

#include "common/dialoghi.h"

namespace numerello {

class DialoghiQt : public Dialoghi {
public:
    explicit DialoghiQt(QWidget* finestra = nullptr) : finestra_(finestra) {}
    void ImpostaFinestra(QWidget* finestra) { finestra_ = finestra; }

    bool ChiediSiNo(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
    void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
    std::optional<std::string> InputBox(const std::string& domanda, const std::string& titolo,
                                        const std::string& predefinito,
                                        std::optional<PosizioneTwips> posizione) override;
    std::optional<std::filesystem::path> ApriFile(const std::string& titolo, const std::string& filtro,
                                                 const std::filesystem::path& cartella) override;
    std::optional<std::filesystem::path> SalvaFile(const std::string& titolo, const std::string& filtro,
                                                  const std::filesystem::path& proposto) override;

private:
    QWidget* Genitore() const;
    // It is held by QPointer so that it reads as null once the window is deleted, instead of
    // dangling.
    QPointer<QWidget> finestra_;
};

}  // namespace numerello
