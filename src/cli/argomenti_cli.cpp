/*
 * Turns command-line words into numbers, guarantees, bounded integers and ranges. Every value goes
 * through Intero, and every rejection throws ErroreArgomenti with an Italian message quoting the
 * bad input.
 */
#include "cli/argomenti_cli.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace numerello::cli {

namespace {

// Marked noreturn so the parsers can end on a call to Errore without a return after it.
[[noreturn]] void Errore(const std::string& messaggio) { throw ErroreArgomenti{messaggio}; }

// The piece must be non-empty and read to its end: "12a", " 5" and "+5" are refused, and an
// out-of-range value gives an error code and so nullopt.
std::optional<long> Intero(std::string_view testo) {
    long valore = 0;
    const auto [fine, esito] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (esito != std::errc() || fine != testo.data() + testo.size() || testo.empty()) return std::nullopt;
    return valore;
}

std::string Minuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// A word may hold comma-separated numbers and ranges. Numbers keep the given order, and visto
// rejects a repeat across all words. For example, "3,7-9" followed by "1" yields 3, 7, 8, 9, 1.
std::vector<int> LeggiNumeri(const std::vector<std::string>& parole) {
    std::vector<int> numeri;
    std::array<bool, 91> visto{};
    const auto aggiungi = [&](long n, const std::string& parola) {
        if (n < 1 || n > 90) Errore("numero fuori da 1-90: " + std::to_string(n) + " (in \"" + parola + "\")");
        if (visto[static_cast<size_t>(n)]) Errore("numero ripetuto: " + std::to_string(n));
        visto[static_cast<size_t>(n)] = true;
        numeri.push_back(static_cast<int>(n));
    };
    for (const std::string& parola : parole) {
        size_t inizio = 0;
        // The <= lets a trailing comma, or an empty word, produce one more empty piece, so "5,"
        // ends in the not-a-number error.
        while (inizio <= parola.size()) {
            size_t fine = parola.find(',', inizio);
            if (fine == std::string::npos) fine = parola.size();
            const std::string_view pezzo(parola.data() + inizio, fine - inizio);
            // Searching from position 1 leaves a leading minus to the number: "-3" is read as -3
            // and then refused as out of 1-90.
            const size_t trattino = pezzo.find('-', 1);
            if (trattino == std::string_view::npos) {
                const auto n = Intero(pezzo);
                if (!n) Errore("non e' un numero: \"" + std::string(pezzo) + "\"");
                aggiungi(*n, parola);
            } else {
                const auto da = Intero(pezzo.substr(0, trattino));
                const auto a = Intero(pezzo.substr(trattino + 1));
                if (!da || !a) Errore("intervallo non valido: \"" + std::string(pezzo) + "\"");
                if (*da > *a) Errore("intervallo al contrario: \"" + std::string(pezzo) + "\"");
                // The bounds are checked before the loop, so "1-1000" fails without adding any
                // number.
                if (*da < 1 || *a > 90) Errore("intervallo fuori da 1-90: \"" + std::string(pezzo) + "\"");
                for (long n = *da; n <= *a; ++n) aggiungi(n, parola);
            }
            inizio = fine + 1;
        }
    }
    return numeri;
}

int LeggiGaranziaSviluppo(const std::string& parola) {
    const std::string p = Minuscolo(parola);
    if (p == "ambo") return 2;
    if (p == "terno") return 3;
    if (p == "quaterna") return 4;
    if (p == "cinquina") return 5;
    Errore("garanzia sconosciuta: \"" + parola + "\" (ambo, terno, quaterna, cinquina)");
}

GaranziaRichiesta LeggiGaranziaTSeM(const std::string& parola) {
    std::string p;
    for (char c : Minuscolo(parola))
        if (c != ' ') p += c;
    // After lowercasing and removing spaces, "se" is tried first and then "/". So "4 SE 6" becomes
    // "4se6" and gives {4, 6}, and "3/5" gives {3, 5}. The points must be 2 to 6, and the winners
    // from the points up to 6.
    size_t separatore = p.find("se");
    size_t lunghezza = 2;
    if (separatore == std::string::npos) {
        separatore = p.find('/');
        lunghezza = 1;
    }
    if (separatore != std::string::npos) {
        const auto t = Intero(std::string_view(p).substr(0, separatore));
        const auto m = Intero(std::string_view(p).substr(separatore + lunghezza));
        if (t && m && *t >= 2 && *t <= 6 && *m >= *t && *m <= 6) return {static_cast<int>(*t), static_cast<int>(*m)};
    }
    Errore("garanzia non valida: \"" + parola + "\" (per esempio 4se6: 4 punti se 6 vincenti; punti da 2 a 6, vincenti da punti a 6)");
}

long LeggiIntero(const std::string& parola, const std::string& opzione, long minimo, long massimo) {
    const auto n = Intero(parola);
    if (!n || *n < minimo || *n > massimo)
        Errore(opzione + " vuole un numero intero da " + std::to_string(minimo) + " a " + std::to_string(massimo) +
               ", non \"" + parola + "\"");
    return *n;
}

std::pair<long, long> LeggiIntervallo(const std::string& parola, const std::string& opzione) {
    // The first "-" after position 0 splits the two ends, so "10-20" gives {10, 20} and "5-5" is
    // accepted, while "20-10" is refused.
    const size_t trattino = parola.find('-', 1);
    if (trattino != std::string::npos) {
        const auto da = Intero(std::string_view(parola).substr(0, trattino));
        const auto a = Intero(std::string_view(parola).substr(trattino + 1));
        if (da && a && *da <= *a) return {*da, *a};
    }
    Errore(opzione + " vuole un intervallo DA-A, non \"" + parola + "\"");
}

}  // namespace numerello::cli
