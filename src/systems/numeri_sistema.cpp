#include "systems/numeri_sistema.h"

#include <cmath>

#include "common/testo_numeri.h"

namespace numerello {

std::string TitoloNumero(long p) { return "INSERISCI IL " + TestoNumero(p) + "' NUMERO ! "; }

int ArrotondaNumero(double valore) {
    const double sotto = std::floor(valore);
    const double resto = valore - sotto;
    double r = sotto;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(sotto, 2.0) != 0)) r = sotto + 1;
    return static_cast<int>(r);
}

std::string InserisciNumeriSistema(Dialoghi& dialoghi, long n, std::array<int, 91>& numeri) {
    std::string etichetta = " NUMERI    :   ";
    for (long p = 1; p <= n && p <= 90; ++p) {
        std::string risposta;
        double valore = 0;
        do {
            risposta = dialoghi.InputBox("", TitoloNumero(p), "").value_or("");
            valore = LeggiValore(risposta);
            // Out of range is judged on the number it would become: 90.4 is 90, 90.5 is too much.
        } while (valore >= 90.5 || valore < -0.5);
        if (risposta.empty()) break;
        numeri[static_cast<size_t>(p)] = ArrotondaNumero(valore);
        etichetta += risposta + "   ";
    }
    return etichetta;
}

}  // namespace numerello
