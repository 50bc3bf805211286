#pragma once
// The program-wide state shared by the windows: one instance owned by main and passed by reference.
#include <array>
#include <filesystem>
#include <string>

#include <vector>

#include "common/estrazione.h"
#include "common/risultato_ricerca.h"
#include "common/sistema_corrente.h"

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

    // The systems half. NumeriSistema holds the numbers of the system being built by position
    // 1..90; the developed-column store outlives every development (rows above the new count keep
    // older columns); the current system is what the win check and the slips read.
    std::array<int, 91> NumeriSistema{};
    std::vector<ColonnaPosizioni> ColonneSviluppate = std::vector<ColonnaPosizioni>(kRigheColonneSviluppate + 1);
    TabellaGruppiDati TabellaGruppi;
    // A text the systems windows share: put in front of the entered numbers of the systems
    // window (empty at start, the name of the library file saved last, ...).
    std::string TestoCondiviso;
    // Filled by the forecast just before it opens the systems window.
    ConsegnaSistemiDati ConsegnaSistemi;
    SistemaCorrenteDati SistemaCorrente;
    // The reduction option of the systems window clicked last (0..3), named in the heading of the
    // development printout; -1 until one is clicked.
    int UltimaRiduzioneScelta = -1;

    // The library: the twelve-character name of the matrix chosen for playing and the numbers it
    // is played with (position 1..Q; entry 0 unused).
    std::string MatriceScelta;
    std::vector<int> NumeriDaGiocare;

    // The last forecast: flags 0..90, its numbers ascending (entry 0 unused), its chosen draw, and
    // the switch that tells the system check to take its numbers from the forecast.
    std::array<int, 91> NumeriInGioco{};
    std::vector<int> ListaPrevisione;
    long InizioPrevisione = 0;
    bool ModoPrevisione = false;

    void RiempiNomiRuote() {
        NomiRuote = {"",         "BARI     ", "CAGLIARI ", "FIRENZE  ", "GENOVA   ", "MILANO   ",
                     "NAPOLI   ", "PALERMO  ", "ROMA     ", "TORINO   ", "VENEZIA  ", "NAZIONALE  "};
    }
};

}  // namespace numerello
