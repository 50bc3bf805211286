/*
 * Checks and formats draws: sorting of the six numbers, validation of the nine-character archive
 * date, and the first defect of a draw's numbers with its Italian description. EsaminaNumeri finds
 * the defect and DescriviDifetto turns it into text, so each defect one reports needs a case in
 * the other.
 */
#include "common/estrazione.h"

#include <algorithm>

#include "common/cp1252.h"

namespace numerello {

NumeriEstrazione OrdinaSestina(NumeriEstrazione numeri) {
    // Only indexes 1..6 are sorted; index 0, the Jolly at 7 and later entries stay in place.
    std::sort(numeri.begin() + 1, numeri.begin() + 7);
    return numeri;
}

Estrazione OrdinaSestina(Estrazione estrazione) {
    estrazione.numeri = OrdinaSestina(estrazione.numeri);
    return estrazione;
}

// The archive keeps dates as windows-1252 bytes.
std::string TestoData(const Estrazione& estrazione) { return Cp1252InUtf8(estrazione.data); }

namespace {
constexpr const char* kMesi[12] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
bool Cifre(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}
int Valore(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}
}  // namespace

bool DataInFormaArchivio(std::string_view data) {
    // The layout is two day digits, a three-letter uppercase month and four year digits, as in
    // "29FEB2024".
    if (data.size() != 9 || !Cifre(data.substr(0, 2)) || !Cifre(data.substr(5, 4))) return false;
    int mese = 0;
    for (int m = 0; m < 12; ++m)
        if (data.substr(2, 3) == kMesi[m]) mese = m + 1;
    const int giorno = Valore(data.substr(0, 2));
    const int anno = Valore(data.substr(5, 4));
    if (mese == 0 || anno == 0 || giorno < 1) return false;
    static constexpr int kGiorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap years: 29FEB2024 passes, while 29FEB1900 fails because 1900 is a century not
    // divisible by 400.
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    return giorno <= kGiorni[mese - 1] + (mese == 2 && bisestile ? 1 : 0);
}

EsameNumeri EsaminaNumeri(const NumeriEstrazione& numeri) {
    const auto fuori = [](int v) { return v < 1 || v > 90; };
    // Positions are checked in order and the first defect wins; a repeat is compared only with
    // earlier positions, so the later copy is the one reported.
    for (int p = 1; p <= 7; ++p) {
        const int v = numeri[p];
        if (fuori(v))
            return {p == 7 ? DifettoEstrazione::JollyFuoriIntervallo : DifettoEstrazione::NumeroFuoriIntervallo, p, v};
        for (int q = 1; q < p; ++q)
            if (numeri[q] == v)
                return {p == 7 ? DifettoEstrazione::JollyRipetuto : DifettoEstrazione::NumeroRipetuto, p, v};
    }
    // 0: a draw from before the SuperStar was drawn.
    if (numeri[8] < 0 || numeri[8] > 90) return {DifettoEstrazione::SuperStarFuoriIntervallo, 8, numeri[8]};
    return {};
}

std::string DescriviDifetto(const EsameNumeri& esame) {
    static constexpr const char* kOrdinali[7] = {"", "primo", "secondo", "terzo", "quarto", "quinto", "sesto"};
    // A value of 0 reads as missing: position 3 out of range with value 0 becomes "manca il terzo
    // numero".
    const std::string valore = esame.valore == 0 ? std::string("vuoto") : std::to_string(esame.valore);
    switch (esame.difetto) {
        case DifettoEstrazione::Nessuno: return {};
        case DifettoEstrazione::NumeroFuoriIntervallo:
            return esame.valore == 0 ? std::string("manca il ") + kOrdinali[esame.posizione] + " numero"
                                     : std::string("il ") + kOrdinali[esame.posizione] + " numero, " + valore +
                                           ", non e' tra 1 e 90";
        case DifettoEstrazione::NumeroRipetuto:
            return std::string("il ") + kOrdinali[esame.posizione] + " numero, " + valore +
                   ", ripete un numero precedente";
        case DifettoEstrazione::JollyFuoriIntervallo:
            return esame.valore == 0 ? std::string("manca il Jolly") : "il Jolly, " + valore + ", non e' tra 1 e 90";
        case DifettoEstrazione::JollyRipetuto: return "il Jolly, " + valore + ", e' uguale a uno dei sei numeri";
        case DifettoEstrazione::SuperStarFuoriIntervallo: return "il SuperStar, " + valore + ", non e' tra 1 e 90";
    }
    return {};
}

}  // namespace numerello
