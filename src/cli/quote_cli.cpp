/*
 * Parses the per-column price given on the command line and builds the odds lines printed after
 * the verification table. RigheQuote turns the guarantee table's counts into the best column's
 * exact odds per category. It counts the distinct numbers of each column to get the expected
 * winning columns, and when a price is given it multiplies the column count by that price.
 */
#include "cli/quote_cli.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "cli/argomenti_cli.h"
#include "odds/probabilita.h"

namespace numerello::cli {

// Up to six euro digits, then an optional ',' or '.' with one or two decimals; anything else,
// including a sign, blanks or a trailing separator, throws. Example: "12.5" gives euro 12 and one
// decimal 5 scaled to 50, for a total of 1250 cents.
long long LeggiPrezzo(const std::string& parola) {
    const ErroreArgomenti errore{"--prezzo: '" + parola + "' non e' un prezzo in euro (come 1,00)"};
    long long euro = 0, centesimi = 0;
    size_t i = 0;
    int cifre = 0;
    for (; i < parola.size() && parola[i] >= '0' && parola[i] <= '9'; ++i, ++cifre) {
        // The six-digit cap keeps euro far from overflow before the range check below.
        if (cifre >= 6) throw errore;
        euro = euro * 10 + (parola[i] - '0');
    }
    if (cifre == 0) throw errore;
    if (i < parola.size()) {
        if (parola[i] != ',' && parola[i] != '.') throw errore;
        ++i;
        int decimali = 0;
        for (; i < parola.size() && parola[i] >= '0' && parola[i] <= '9'; ++i, ++decimali) {
            if (decimali >= 2) throw errore;
            centesimi = centesimi * 10 + (parola[i] - '0');
        }
        if (decimali == 0 || i < parola.size()) throw errore;
        if (decimali == 1) centesimi *= 10;
    }
    const long long totale = euro * 100 + centesimi;
    if (totale < 1 || totale > 100000) throw ErroreArgomenti{"--prezzo: il prezzo di una colonna va da 0,01 a 1000,00 euro"};
    return totale;
}

namespace {


}  // namespace

std::vector<std::string> RigheQuote(const TabellaGaranzia& tab, const ColonneSistema& colonne,
                                    std::optional<long long> prezzoCentesimi) {
    const Gioco gioco;
    const auto quote = QuoteMiglioreColonna(gioco, ConteggiPerQuote(tab));
    std::vector<int> dimensioni;
    for (const auto& c : colonne) {
        // Numbers index a 91-slot table, so a repeated number counts once: a column 3 3 7 has size
        // 2.
        std::array<bool, 91> visto{};
        int n = 0;
        for (int x : c)
            if (!visto[static_cast<size_t>(x)]) {
                visto[static_cast<size_t>(x)] = true;
                ++n;
            }
        dimensioni.push_back(n);
    }
    const auto attese = ColonneVincentiAttese(gioco, dimensioni);

    std::vector<std::string> righe;
    righe.emplace_back("QUOTE PER ESTRAZIONE: LA MIGLIORE COLONNA FA ESATTAMENTE");
    for (int c = 0; c < kCategorie; ++c) {
        const Frazione& q = quote[static_cast<size_t>(c)];
        righe.push_back(std::string(NomeCategoria(c)) + "  " + q.Testo() + "  " + TestoPercentuale(q) + "  " +
                        TestoUnoSu(q));
    }
    std::string linea = "colonne vincenti attese per estrazione:";
    for (int c = 0; c < kCategorie; ++c)
        linea += std::string(c ? "," : "") + " " + NomeCategoria(c) + " = " + TestoAtteso(attese[static_cast<size_t>(c)]);
    righe.push_back(linea);
    // The total is computed in long long: 3 columns at 150 cents give 450 cents.
    if (prezzoCentesimi)
        righe.push_back("costo per estrazione: " + std::to_string(colonne.size()) + (colonne.size() == 1 ? " colonna x " : " colonne x ") +
                        TestoEuro(*prezzoCentesimi) + " = " +
                        TestoEuro(static_cast<long long>(colonne.size()) * *prezzoCentesimi));
    return righe;
}

}  // namespace numerello::cli
