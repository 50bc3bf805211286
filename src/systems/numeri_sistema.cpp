#include "systems/numeri_sistema.h"

#include <algorithm>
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

std::string DomandaNumero(long p, long n) { return "NUMERO " + std::to_string(p) + " DI " + std::to_string(n); }

std::string InserisciNumeriSistema(Dialoghi& dialoghi, long n, std::array<int, 91>& numeri,
                                   const std::function<void(const std::string&)>& mostra) {
    std::string etichetta = " NUMERI    :   ";
    const long quanti = std::min(n, 90L);
    if (mostra && quanti >= 1) mostra(etichetta);
    for (long p = 1; p <= quanti; ++p) {
        std::string risposta;
        double valore = 0;
        do {
            risposta = dialoghi.InputBox(DomandaNumero(p, quanti), TitoloNumero(p), "").value_or("");
            valore = LeggiValore(risposta);
            // Out of range is judged on the number it would become: 90.4 is 90, 90.5 is too much.
        } while (valore >= 90.5 || valore < -0.5);
        if (risposta.empty()) break;
        numeri[static_cast<size_t>(p)] = ArrotondaNumero(valore);
        etichetta += risposta + "   ";
        if (mostra) mostra(etichetta);
    }
    return etichetta;
}

std::optional<std::string> NumeriMancanti(const std::array<int, 91>& numeri, long n) {
    const long fine = std::min(n, 90L);
    std::string elenco;
    int quanti = 0;
    for (long p = 1; p <= fine; ++p) {
        auto manca = [&numeri](long q) { return numeri[static_cast<size_t>(q)] < 1 || numeri[static_cast<size_t>(q)] > 90; };
        if (!manca(p)) continue;
        long q = p;
        while (q < fine && manca(q + 1)) ++q;
        if (!elenco.empty()) elenco += ", ";
        elenco += std::to_string(p) + "'" + (q > p ? "-" + std::to_string(q) + "'" : std::string());
        quanti += static_cast<int>(q - p + 1);
        p = q;
    }
    if (quanti == 0) return std::nullopt;
    return std::string(quanti == 1 ? "MANCA IL NUMERO " : "MANCANO I NUMERI ") + elenco + " DEI " + std::to_string(fine) +
           " DEL SISTEMA !\nSCRIVILI CON IL PULSANTE NUMERI: NON E' STATO SVILUPPATO NULLA.";
}

}  // namespace numerello
