#pragma once
// The range of draws under analysis: from record dal to record al, both included, scanned from dal.
// Going backwards (dal > al) is how every page starts: from the newest draw into the past.
#include <array>
#include <cstdlib>
#include <string>

#include "archive/archivio_estrazioni.h"

namespace numerello {

struct FinestraAnalisi {
    long dal = 1;
    long al = 1;

    long Settimane() const { return std::labs(dal - al); }
    long Estrazioni() const { return Settimane() + 1; }
    int Passo() const { return dal > al ? -1 : 1; }
    // Record number of the draw with scan index i.
    long Record(long i) const { return dal + Passo() * i; }
};

// Visits the draws of the window in scan order: visita(i, r, estrazione) with scan index i from 0.
// The caller opens the archive before and closes it after.
template <typename Visita>
void ScorriFinestra(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra, Visita&& visita) {
    const long n = finestra.Estrazioni();
    for (long i = 0; i < n; ++i) {
        const long r = finestra.Record(i);
        visita(i, r, archivio.LeggiEstrazione(r));
    }
}

// Switches of the eight positions of a draw whose six are in ascending order: 1..6 (I..VI), 7 the
// Jolly, 8 the SuperStar. Index 0 is unused.
using PosizioniAttive = std::array<bool, 9>;
PosizioniAttive PosizioniPredefinite();  // I..VI on, Jolly and SuperStar off

// Eight position values (index 1..8): the k-th smallest of the six when switch k is on, the Jolly and
// the SuperStar when their switches are on, 0 for a position not taken into account.
NumeriEstrazione ValoriPosizioni(const Estrazione& estrazione, const PosizioniAttive& attive);

// Label of a range bar: "DAL: " or "AL: " and the date of the record exactly as stored (UTF-8 here).
std::string TestoLimite(bool dal, const Estrazione& estrazione);
// Weeks label of the search and statistics pages: "SETT. : " and the distance with its sign blank.
std::string TestoSettimane(long dal, long al);

// Start values of a page's bars on an archive of n draws: the newest draw and 100 before it,
// kept inside 1..n (an archive of fewer than 101 draws starts at the oldest one).
long InizioDal(long n);
long InizioAl(long n);

}  // namespace numerello
