#pragma once
// How a system would have done: the current system checked against every draw of a range of the
// archive, with the five counts of each draw, their totals and the draws that paid five or better.
// The counts are those of the win check run on each draw in turn.
#include <filesystem>
#include <string>
#include <vector>

#include "archive/archivio_estrazioni.h"
#include "check/controllo_vincite.h"
#include "common/documento_stampa.h"
#include "common/estrazione.h"
#include "common/sistema_corrente.h"
#include "odds/prezzo_colonna.h"
#include "stats/finestra_analisi.h"

namespace numerello {

struct EsitoEstrazioneStorico {
    long record = 0;
    Estrazione estrazione;
    ConteggiVincite conteggi;
};

// A column that hit five, five plus the Jolly or six in one draw (indice: the draw's place in
// RisultatoStorico::estrazioni).
struct VincitaMaggiore {
    size_t indice = 0;
    ColonnaVincente colonna;
    bool operator==(const VincitaMaggiore&) const = default;
};

constexpr size_t kMaggioriTenute = 1000;

struct RisultatoStorico {
    long colonne = 0;     // C and K of the system checked
    int dimensione = 0;
    std::vector<EsitoEstrazioneStorico> estrazioni;  // in the order they were checked
    ConteggiVincite totali;
    // The first big wins by draw, then by column: at most kMaggioriTenute, however many columns
    // and draws, so that memory stays bounded; maggioriTotali counts them all.
    std::vector<VincitaMaggiore> maggiori;
    long long maggioriTotali = 0;
    // The columns with exactly two matches, counted only in the draws that paid a 2 (from July
    // 2009 on), and how many of the range's draws those are.
    long due = 0;
    long estrazioniConDue = 0;
    // The price of one column, for the money spent over the range.
    long long prezzoCentesimi = kPrezzoPredefinito;

    long EstrazioniVincenti() const;
};

// The system against each of the draws, numbered primoRecord, primoRecord + passo, ... for the report.
RisultatoStorico StoricoSistema(const SistemaCorrenteDati& sistema, const std::vector<Estrazione>& estrazioni,
                                long primoRecord = 1, long passo = 1);

// The system against the draws of a range of the archive, scanned from dal to al. The range is kept
// within the records the archive holds. Nothing is checked when the archive cannot be opened.
struct StoricoDaArchivio {
    EsitoArchivio esito = EsitoArchivio::Ok;
    RisultatoStorico risultato;
};
StoricoDaArchivio StoricoArchivio(const std::filesystem::path& cartellaProgramma, const SistemaCorrenteDati& sistema,
                                  const FinestraAnalisi& finestra);

// True for a draw that paid two matches: from July 2009 on (by its date in the archive's form).
bool PagaIlDue(const Estrazione& estrazione);

// The money spent on the system over the range, in cents: columns x price x draws.
long long SpesaStorico(const RisultatoStorico& risultato);

// The records the archive holds (0 when it cannot be opened), for the range bars.
long TotaleArchivio(const std::filesystem::path& cartellaProgramma);

// The report as lines of plain text: the system, the range, the totals, the 2s and the money spent,
// the draws with five or better and the draws with at least one win.
std::vector<std::string> RigheStorico(const RisultatoStorico& risultato);
std::string TestoStorico(const RisultatoStorico& risultato);
DocumentoStampa StampaStorico(const RisultatoStorico& risultato);

// The line of a big win: the draw's date and numbers, then the column's line of the win check.
std::string RigaMaggiore(const RisultatoStorico& risultato, const VincitaMaggiore& vincita);

// Every draw of the range as a table for the clipboard: one row per draw, cells separated by tabs,
// rows ended by CR LF, a heading row first.
std::string TestoCopiaStorico(const RisultatoStorico& risultato);

// The numbers of a draw for a list: the six ascending with two digits, then the Jolly ("03 07 ... J60").
std::string NumeriStorico(const Estrazione& estrazione);

}  // namespace numerello
