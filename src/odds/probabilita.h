#pragma once
// The exact odds of the game, its size a parameter (6 drawn of 90 in the program; the tests
// play smaller games whose every draw can be walked). A draw is `estratti` winners out of
// `numeri`, and then a Jolly out of the numbers left.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "odds/frazione.h"

namespace numerello {

struct Gioco {
    int numeri = 90;
    int estratti = 6;
};

// C(n, k) exactly; 0 when k < 0 or k > n.
Intero128 Binomiale(int n, int k);

// The probability that exactly k of the winners are among `giocati` numbers played.
Frazione ProbabilitaVincentiTra(const Gioco& gioco, int giocati, int k);

// The prize categories, lowest first.
constexpr int kCategorie = 6;
enum Categoria { kQuota2, kQuota3, kQuota4, kQuota5, kQuota5Jolly, kQuota6 };
// "2", "3", "4", "5", "5+1", "6".
const char* NomeCategoria(int categoria);

// What the guarantee table counts of a system of `giocati` numbers: for each k, how many k-sets
// of its numbers have a best column of exactly h hits, and, over the k-sets whose best column
// has exactly 5, the sum of how many of the numbers played but not among the k, drawn as the
// Jolly, would sit in a column with those 5.
struct ConteggiSistema {
    int giocati = 0;
    std::array<std::array<uint64_t, 7>, 7> perPunti{};  // [k][h]
    std::array<uint64_t, 7> conJolly{};                 // [k]
};

// The probability per draw that the best column of the system wins exactly each category
// (the system's top prize that draw).
std::array<Frazione, kCategorie> QuoteMiglioreColonna(const Gioco& gioco, const ConteggiSistema& conteggi);

// The expected number of columns winning each category per draw, for columns of the given
// sizes (distinct numbers each).
std::array<Frazione, kCategorie> ColonneVincentiAttese(const Gioco& gioco, const std::vector<int>& dimensioni);

// The exact count of the sets of `estratti` numbers for each figure; each adds up to C(numeri, estratti).
// [e]: sets with e even numbers.
std::vector<Intero128> DistribuzionePari(const Gioco& gioco);
// [s]: sets whose numbers add up to s (s = 0 .. the largest sum).
std::vector<Intero128> DistribuzioneSomma(const Gioco& gioco);
// [b]: sets that, in ascending order, break their run of consecutive numbers b times.
std::vector<Intero128> DistribuzioneInterruzioni(const Gioco& gioco);

// The player's texts: "4,650%", "0,00000016%"; "1 su 21,51", "1 su 622.614.630".
std::string TestoPercentuale(const Frazione& p);
std::string TestoUnoSu(const Frazione& p);
// An expected count (columns per draw): four significant digits, decimal comma; "0" for none.
std::string TestoAtteso(const Frazione& f);
// Euro cents as "1.234,50 €".
std::string TestoEuro(long long centesimi);

}  // namespace numerello
