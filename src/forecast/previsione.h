#pragma once
// The forecast: the N most recently drawn distinct numbers before a chosen draw D, checked against
// the 40 draws that follow D. Draws are scanned newest first from D - 1 for the collection and
// oldest first from D + 1 for the check; D itself takes part in neither (except that an archive
// whose D is record 1 collects from record 1, there being nothing older).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archivio_estrazioni.h"
#include "common/documento_stampa.h"
#include "common/stato_programma.h"
#include "odds/frazione.h"

namespace numerello {

constexpr int kEstrazioniVerifica = 40;
constexpr int kUsciteMinime = 3;

// N as typed in "NUMERI NEL SISTEMA", read leniently; nothing when it is not a whole number from 0
// to 90 (a fraction, a negative count or more numbers than there are).
std::optional<int> LeggiNumeriPrevisione(std::string_view testo);
extern const char* const kMessaggioNumeriPrevisione;

struct Previsione {
    int richiesti = 0;                    // N
    std::array<int, 91> numeriInGioco{};  // entry n is 1 when n belongs to the forecast
    std::vector<int> numeri;              // the forecast, ascending
    std::string testo;                    // the text of the forecast label
    std::vector<std::string> uscite;      // the hits list, one line per draw with 3 or more hits
    Estrazione ultimaVerificata;          // the last draw the check read, its six ascending
    int verificate = 0;                   // the draws after D the archive holds, at most 40
    // False when the records before D hold fewer than N distinct numbers: the collection stopped
    // at record 1 and the forecast holds the numbers it found.
    bool Completa() const { return static_cast<int>(numeri.size()) == richiesti; }
};

// The archive must be open. n is 0..90.
Previsione CalcolaPrevisione(const ArchivioEstrazioni& archivio, long d, int n);

// The forecast label: each number takes two blanks and its text, numbers below 10 two blanks more.
std::string TestoPrevisione(const std::vector<int>& numeri);
// The same numbers in rows of perRiga, one row a line, each in four characters ("   5", "  12"), so
// that in a fixed-pitch face they stand in columns.
std::string TestoPrevisioneInRighe(const std::vector<int>& numeri, size_t perRiga);
// The line that stands in the library list when it holds no system for the quantity asked.
std::string NessunSistemaPrevisione(long long quantita);
// A line of the hits list: the distance k from D (five characters, so that the dates stand in one
// column past 9), the date, then the numbers hit (three characters each); and the list's heading.
extern const char* const kIntestazioneUscite;
std::string RigaUscita(int k, const Estrazione& estrazione, const std::vector<int>& presi);

// What chance alone gives beside the hits list: n numbers picked at random give, on average over
// `estrazioni` draws, this many draws with kUsciteMinime or more of them among the six.
Frazione UsciteAttesePerCaso(int n, int estrazioni);
// The two lines the page shows: the draws with three or more hits found and the average by chance.
std::vector<std::string> RigheUsciteAttese(const Previsione& previsione);

// Puts a forecast where the other windows look for it: NumeriInGioco, ListaPrevisione (entry 0
// unused), InizioPrevisione, the numbers of EstrazioneCorrente; a new forecast also clears the win
// count and the longest gap kept from the last search.
void RegistraPrevisione(StatoProgramma& stato, long d, const Previsione& previsione);

// What the player is told when the collection reached record 1 without N numbers.
std::string MessaggioPrevisioneIncompleta(const Previsione& previsione, const std::string& dataD);

// The forecast printout, from what the page shows: "DAL: " and the date (the title names the date
// alone), the count as typed, the forecast's flags and the hits list under its heading.
DocumentoStampa StampaPrevisione(const std::array<int, 91>& numeriInGioco, const std::string& etichettaDal,
                                 const std::string& testoNumeri, const std::vector<std::string>& uscite);

// Hands the last forecast to the systems window: its numbers go to NumeriSistema positions 1..k (k
// the numbers the forecast really holds, whatever the count box says now), and ConsegnaSistemi
// gets the count and the numbers label that window shows. False when there is no forecast.
bool ConsegnaAiSistemi(StatoProgramma& stato);

}  // namespace numerello
