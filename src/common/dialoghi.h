#pragma once
// Questions asked in the middle of a command. The windows answer them with real dialogs,
// the tests with scripted answers, so that no test ever waits on a modal box.
#include <filesystem>
#include <optional>
#include <string>

namespace numerello {

enum class IconaMessaggio { Nessuna, Informazione, Domanda, Attenzione, Errore };

// A place on the screen in twips, as the input boxes take it.
struct PosizioneTwips {
    int x = 0;
    int y = 0;
};

class Dialoghi {
public:
    virtual ~Dialoghi() = default;

    // Yes/No question; true for Yes.
    virtual bool ChiediSiNo(const std::string& testo, const std::string& titolo,
                            IconaMessaggio icona = IconaMessaggio::Domanda) = 0;

    // A message with an OK button.
    virtual void Messaggio(const std::string& testo, const std::string& titolo,
                           IconaMessaggio icona = IconaMessaggio::Informazione) = 0;

    // Input box; nothing when the user cancels it.
    virtual std::optional<std::string> InputBox(const std::string& domanda, const std::string& titolo,
                                                const std::string& predefinito = {},
                                                std::optional<PosizioneTwips> posizione = {}) = 0;

    // File dialogs; filtro is like "Sistemi (*.SSI)". Nothing when cancelled.
    virtual std::optional<std::filesystem::path> ApriFile(const std::string& titolo, const std::string& filtro,
                                                         const std::filesystem::path& cartella) = 0;
    virtual std::optional<std::filesystem::path> SalvaFile(const std::string& titolo, const std::string& filtro,
                                                          const std::filesystem::path& proposto) = 0;
};

}  // namespace numerello
