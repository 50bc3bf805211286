#pragma once
// How one window opens another. The windows of the systems half open each other in a web
// (the library opens the system check, which opens the win check and the slips; the forecast
// opens the systems window...). Each window asks this interface, which the top of the program
// implements; so no subsystem's window includes another subsystem's window.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace numerello {

// Columns handed to the slip window: from the opener's grid (each column its numbers as
// shown), or nothing to read them from the current system.
using ColonneGriglia = std::optional<std::vector<std::vector<int>>>;

class Navigatore {
public:
    virtual ~Navigatore() = default;
    // Every call shows the window modally over genitore and returns when it closes.
    virtual void ApriSistemi(QWidget* genitore) = 0;
    virtual void ApriArchivio(QWidget* genitore) = 0;
    // The system check; in forecast mode it plays the forecast's numbers on MatriceScelta.
    virtual void ApriPresenti(QWidget* genitore, bool modoPrevisione) = 0;
    virtual void ApriControllo(QWidget* genitore) = 0;
    virtual void ApriSchedine(QWidget* genitore, ColonneGriglia colonne) = 0;
    // What the current system really guarantees, and a smaller system for the same guarantee.
    virtual void ApriVerifica(QWidget* genitore) = 0;
    // The current system against every draw of a range of the archive.
    virtual void ApriStorico(QWidget* genitore) = 0;
};

// A navigator that only records what it was asked, for tests; `mentreAperta`, when set, plays
// what the opened window does before it closes (it gets the window's name).
class NavigatoreRegistrato : public Navigatore {
public:
    void ApriSistemi(QWidget*) override { Apri("Sistemi"); }
    void ApriArchivio(QWidget*) override { Apri("Archivio"); }
    void ApriPresenti(QWidget*, bool modoPrevisione) override {
        Apri(modoPrevisione ? "Presenti previsione" : "Presenti");
    }
    void ApriControllo(QWidget*) override { Apri("Controllo"); }
    void ApriSchedine(QWidget*, ColonneGriglia colonne) override {
        ultimeColonne = std::move(colonne);
        Apri(ultimeColonne ? "Schedine griglia" : "Schedine sistema");
    }
    void ApriVerifica(QWidget*) override { Apri("Verifica"); }
    void ApriStorico(QWidget*) override { Apri("Storico"); }

    std::vector<std::string> chiamate;
    ColonneGriglia ultimeColonne;
    std::function<void(const std::string&)> mentreAperta;

private:
    void Apri(const std::string& finestra) {
        chiamate.push_back(finestra);
        if (mentreAperta) mentreAperta(finestra);
    }
};

}  // namespace numerello
