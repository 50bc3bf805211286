#pragma once
// Dialogs with answers written in advance, for tests. Every question is recorded.
#include <deque>
#include <vector>

#include "common/dialoghi.h"

namespace numerello {

class DialoghiScriptati : public Dialoghi {
public:
    struct Domanda {
        std::string tipo;  // "sino", "messaggio", "input", "apri", "salva"
        std::string testo;
        std::string titolo;
        IconaMessaggio icona = IconaMessaggio::Nessuna;
    };

    // Answers are used in order; when a queue is empty, Yes/No answers No, input boxes are cancelled.
    std::deque<bool> risposteSiNo;
    std::deque<std::optional<std::string>> risposteInput;
    std::deque<std::optional<std::filesystem::path>> risposteFile;

    std::vector<Domanda> domande;

    bool ChiediSiNo(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
    void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
    std::optional<std::string> InputBox(const std::string& domanda, const std::string& titolo,
                                        const std::string& predefinito,
                                        std::optional<PosizioneTwips> posizione) override;
    std::optional<std::filesystem::path> ApriFile(const std::string& titolo, const std::string& filtro,
                                                 const std::filesystem::path& cartella) override;
    std::optional<std::filesystem::path> SalvaFile(const std::string& titolo, const std::string& filtro,
                                                  const std::filesystem::path& proposto) override;

    size_t Conta(const std::string& tipo) const;
};

}  // namespace numerello
