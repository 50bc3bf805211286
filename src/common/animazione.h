#pragma once
// Frame stepping of the animated image buttons, driven by one 30 ms timer.
#include <array>
#include <vector>

namespace numerello {

enum class PulsanteAnimazione { Uscita, Info, Setup, Stampante, Copia, Cerca, Nuova, Salva };
constexpr int kNumeroPulsanti = 8;

struct DefinizioneAnimazione {
    int righe = 1, colonne = 1;              // cells of the frame strip
    int larghezzaCella = 0, altezzaCella = 0;  // twips
    int riposo = 0;                           // resting frame
    int tickPerPasso = 1;
    int giro = 1;                             // the frame counter wraps here
};

const DefinizioneAnimazione& Definizione(PulsanteAnimazione p);

// Cell shown for frame counter f of a button.
int FotogrammaMostrato(PulsanteAnimazione p, int f);

struct StatoPulsante {
    int attivo = 0;
    int tick = 0;
    int fotogramma = 0;  // frame counter
};

// The counters of all buttons. Tick advances the active ones and reports which cell each shows.
class AnimazioniPulsanti {
public:
    struct Cambio {
        PulsanteAnimazione pulsante;
        int cella;
    };

    void Attiva(PulsanteAnimazione p) { stati_[Indice(p)].attivo = 1; }
    // One timer tick: the buttons whose frame changed, in table order.
    std::vector<Cambio> Tick();
    // Stops every active button (optionally all but one) and reports their resting cells.
    std::vector<Cambio> FermaTutti(bool tranneCerca = false);

    const StatoPulsante& Stato(PulsanteAnimazione p) const { return stati_[Indice(p)]; }

private:
    static int Indice(PulsanteAnimazione p) { return static_cast<int>(p); }
    std::array<StatoPulsante, kNumeroPulsanti> stati_{};
};

}  // namespace numerello
