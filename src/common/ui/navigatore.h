#pragma once
// How one window opens another. The windows of the systems half open each other in a web
// (the library opens the system check, which opens the win check and the slips; the forecast
// opens the systems window...). Each window asks this interface, which the top of the program
// implements; so no subsystem's window includes another subsystem's window.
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

// A navigator that only records what it was asked, for tests.
class NavigatoreRegistrato : public Navigatore {
public:
    void ApriSistemi(QWidget*) override { chiamate.push_back("Sistemi"); }
    void ApriArchivio(QWidget*) override { chiamate.push_back("Archivio"); }
    void ApriPresenti(QWidget*, bool modoPrevisione) override {
        chiamate.push_back(modoPrevisione ? "Presenti previsione" : "Presenti");
    }
    void ApriControllo(QWidget*) override { chiamate.push_back("Controllo"); }
    void ApriSchedine(QWidget*, ColonneGriglia colonne) override {
        chiamate.push_back(colonne ? "Schedine griglia" : "Schedine sistema");
        ultimeColonne = std::move(colonne);
    }
    void ApriVerifica(QWidget*) override { chiamate.push_back("Verifica"); }
    void ApriStorico(QWidget*) override { chiamate.push_back("Storico"); }

    std::vector<std::string> chiamate;
    ColonneGriglia ultimeColonne;
};

}  // namespace numerello
