/*
 * Steps the frame counters of the animated buttons and maps each counter to the cell drawn. Tick
 * advances every active button once its tick count reaches the definition's tickPerPasso, wraps
 * the counter at giro and reports the cell through FotogrammaMostrato. FermaTutti resets the
 * active buttons and reports their resting cells.
 */
#include "common/animazione.h"

namespace numerello {

namespace {
// Cells, sizes in twips, rest, ticks per step, wrap.
constexpr std::array<DefinizioneAnimazione, kNumeroPulsanti> kDefinizioni = {{
    {3, 4, 375, 375, 0, 1, 24},    // exit
    {2, 5, 405, 645, 5, 1, 18},    // help
    {3, 5, 810, 690, 0, 1, 30},    // settings
    {4, 3, 900, 750, 0, 2, 10},    // print
    {4, 3, 1245, 600, 10, 2, 20},  // copy
    {2, 5, 690, 660, 0, 2, 10},    // search
    {4, 4, 1350, 825, 0, 2, 16},   // new draw
    {2, 4, 990, 825, 0, 2, 8},     // save
}};

// The help button swings through this table, entries 1..18; frame counter 0 shows entry 18.
constexpr std::array<int, 19> kTabellaInfo = {0, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4};
}  // namespace

// The enum's order must match the table rows, since its value indexes them.
const DefinizioneAnimazione& Definizione(PulsanteAnimazione p) { return kDefinizioni[static_cast<int>(p)]; }

int FotogrammaMostrato(PulsanteAnimazione p, int f) {
    switch (p) {
        // Counter 0..23 plays cells 0..11, then back from 11 to 0 (f = 12 gives 11); Setup does
        // the same over 30 counts.
        case PulsanteAnimazione::Uscita: return f < 12 ? f : 23 - f;
        // With giro 18 the counter runs 0..17, so entry 0 of the table is never shown.
        case PulsanteAnimazione::Info: return f == 0 ? kTabellaInfo[18] : kTabellaInfo[f];
        case PulsanteAnimazione::Setup: return f < 15 ? f : 29 - f;
        // Copy holds cell 10 from counter 11 until it wraps at 20.
        case PulsanteAnimazione::Copia: return f < 11 ? f : 10;
        default: return f;
    }
}

std::vector<AnimazioniPulsanti::Cambio> AnimazioniPulsanti::Tick() {
    std::vector<Cambio> cambi;
    for (int k = 0; k < kNumeroPulsanti; ++k) {
        StatoPulsante& s = stati_[k];
        if (s.attivo != 1) continue;
        const auto p = static_cast<PulsanteAnimazione>(k);
        const DefinizioneAnimazione& d = kDefinizioni[k];
        // The count starts at 0 after a reset, so with tickPerPasso 2 a button steps on every
        // second tick.
        if (++s.tick != d.tickPerPasso) continue;
        s.tick = 0;
        int f = s.fotogramma + 1;
        if (f == d.giro) f = 0;
        s.fotogramma = f;
        cambi.push_back({p, FotogrammaMostrato(p, f)});
    }
    return cambi;
}

std::vector<AnimazioniPulsanti::Cambio> AnimazioniPulsanti::FermaTutti(bool tranneCerca) {
    std::vector<Cambio> cambi;
    for (int k = 0; k < kNumeroPulsanti; ++k) {
        const auto p = static_cast<PulsanteAnimazione>(k);
        if (tranneCerca && p == PulsanteAnimazione::Cerca) continue;
        StatoPulsante& s = stati_[k];
        if (s.attivo != 1) continue;
        // Resetting the tick and counter too makes the next Attiva start from counter 0.
        s = StatoPulsante{};
        cambi.push_back({p, kDefinizioni[k].riposo});
    }
    return cambi;
}

}  // namespace numerello
