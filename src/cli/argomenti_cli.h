#pragma once
// The arguments of numerello-sistemi: number lists with ranges ("1-30", "5,9,14"), guarantees
// ("terno", "4se6"), option values. Every reader answers a value or an Italian reason.
#include <optional>
#include <string>
#include <vector>

namespace numerello::cli {

struct ErroreArgomenti {
    std::string messaggio;
};

// Numbers 1..90 from words such as "1-30", "5", "7,9,12-14"; their order is kept; a number
// given twice, a number outside 1..90 or a word that is not a list is an error.
std::vector<int> LeggiNumeri(const std::vector<std::string>& parole);

// "ambo", "terno", "quaterna", "cinquina" (any case): the guarantee code 2..5.
int LeggiGaranziaSviluppo(const std::string& parola);

// "4se6", "4 se 6", "4/6": t and m.
struct GaranziaRichiesta {
    int t = 0;
    int m = 0;
};
GaranziaRichiesta LeggiGaranziaTSeM(const std::string& parola);

// A whole number between minimo and massimo, else an error naming the option.
long LeggiIntero(const std::string& parola, const std::string& opzione, long minimo, long massimo);

// "DA-A" (two whole numbers).
std::pair<long, long> LeggiIntervallo(const std::string& parola, const std::string& opzione);

}  // namespace numerello::cli
