#pragma once
// The questions and messages of a command, placed on the screen clear of a widget (the grid that
// shows what the command is about), so that the user reads both together.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "common/dialoghi.h"

namespace numerello {

class DialoghiFuoriGriglia : public QObject, public Dialoghi {
public:
    DialoghiFuoriGriglia(Dialoghi& dialoghi, QWidget* griglia) : dialoghi_(dialoghi), griglia_(griglia) {}

    bool ChiediSiNo(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
    void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
    std::optional<std::string> InputBox(const std::string& domanda, const std::string& titolo,
                                        const std::string& predefinito,
                                        std::optional<PosizioneTwips> posizione) override {
        return dialoghi_.InputBox(domanda, titolo, predefinito, posizione);
    }
    std::optional<std::filesystem::path> ApriFile(const std::string& titolo, const std::string& filtro,
                                                 const std::filesystem::path& cartella) override {
        return dialoghi_.ApriFile(titolo, filtro, cartella);
    }
    std::optional<std::filesystem::path> SalvaFile(const std::string& titolo, const std::string& filtro,
                                                  const std::filesystem::path& proposto) override {
        return dialoghi_.SalvaFile(titolo, filtro, proposto);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Moves a box that is being shown below the grid, or above it when there is no room below.
    void Sposta(QWidget* box) const;
    Dialoghi& dialoghi_;
    QPointer<QWidget> griglia_;
};

}  // namespace numerello
