#pragma once
// The program-wide state shared by the windows: one instance owned by main and passed by reference.
#include <array>
#include <filesystem>
#include <string>

#include "archive/estrazione.h"
#include "search/risultato_ricerca.h"

namespace numerello {

// The current-draw slot, whose three parts are written separately by different commands.
struct EstrazioneCorrenteSlot {
    std::array<int, 11> numeri{};  // positions 1..8 hold a draw; 0 and 9-10 hold nothing
    std::string data;              // windows-1252 bytes of the date last selected or saved
    long record = 0;               // record picked in the system windows

    void ImpostaNumeri(const NumeriEstrazione& n) {
        for (int k = 1; k <= 8; ++k) numeri[k] = n[k];
    }
    NumeriEstrazione Numeri() const {
        NumeriEstrazione n{};
        for (int k = 1; k <= 8; ++k) n[k] = numeri[k];
        return n;
    }
};

struct StatoProgramma {
    explicit StatoProgramma(std::filesystem::path cartella) : cartellaProgramma(std::move(cartella)) {}

    std::filesystem::path cartellaProgramma;

    long TotaleEstrazioni = 0;
    EstrazioneCorrenteSlot EstrazioneCorrente;

    // Flags of the number board of the search page, indexed 0..90 (entry n for number n).
    std::array<int, 91> NumeriScelti{};
    // Lottery wheel names at positions 1..11.
    std::array<std::string, 12> NomiRuote{};

    // Sound switches: on at every start, never stored.
    int SuoniAttivi = 1;
    int ParlatoAttivo = 1;
    int MusicaAttiva = 1;

    RisultatoRicerca UltimaRicerca;
    long InizioPrevisione = 0;

    void RiempiNomiRuote() {
        NomiRuote = {"",         "BARI     ", "CAGLIARI ", "FIRENZE  ", "GENOVA   ", "MILANO   ",
                     "NAPOLI   ", "PALERMO  ", "ROMA     ", "TORINO   ", "VENEZIA  ", "NAZIONALE  "};
    }
};

}  // namespace numerello
