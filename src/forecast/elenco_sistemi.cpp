#include "forecast/elenco_sistemi.h"

#include <fstream>

#include "common/cp1252.h"
#include "common/testo_numeri.h"

namespace numerello {

namespace {
constexpr int kRigheIndice = 501;

// The text between the quotes of an index line (the whole line when it has none).
std::string TestoIndice(std::string riga) {
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    const size_t a = riga.find('"');
    if (a == std::string::npos) return riga;
    const size_t b = riga.find('"', a + 1);
    return riga.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

std::string ParolaColonne(std::string_view codice) {
    static const char* const parole[] = {"AMBATE",  "AMBI",     "TERZINE", "QUARTINE", "CINQUINE",
                                         "SESTINE", "SETTINE", "OTTINE",  "NOVINE",   "DECINE"};
    for (int i = 1; i <= 10; ++i)
        if (codice == DueCifre(i)) return parole[i - 1];
    return {};
}

std::string Didascalia(const std::string& nome) {
    const std::string colonne = nome.size() >= 6 ? nome.substr(3, 3) : std::string();
    const std::string codice = nome.size() >= 8 ? nome.substr(6, 2) : std::string();
    return nome.substr(0, 2) + " NUMERI " + TestoNumero(LeggiNumero(colonne)) + " " + ParolaColonne(codice);
}
}  // namespace

ElencoSistemi SistemiPerQuantita(const std::filesystem::path& cartellaProgramma, long long quantita) {
    ElencoSistemi elenco;
    std::ifstream f(cartellaProgramma / "sistena" / "SISTEMI.TXT", std::ios::binary);
    if (!f) {
        elenco.indiceTrovato = false;
        return elenco;
    }
    std::string riga;
    for (int i = 0; i < kRigheIndice && std::getline(f, riga); ++i) {
        const std::string nome = Cp1252InUtf8(TestoIndice(riga));
        if (nome == "STOP") break;
        if (i == 0 || nome.size() < 2) continue;  // the header never names a system
        const std::string quantitaNome = nome.substr(0, 2);
        if (quantitaNome[0] == ' ' || quantitaNome[0] == '-' || quantitaNome[0] == '+') continue;
        if (LeggiNumero(quantitaNome) == quantita) elenco.sistemi.push_back({nome, Didascalia(nome)});
    }
    return elenco;
}

}  // namespace numerello
