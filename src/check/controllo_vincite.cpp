/*
 * Checks the current system's columns against one draw, whose six numbers sit at positions 1-6 and
 * whose Jolly sits at 7. ColonneControllo slices the system's flat number sequence into columns.
 * ConfrontaColonna matches one column, Categoria and Conta turn the match into one of the five
 * counts, and ControllaVincite keeps the columns with three or more matches. The other functions
 * format the result for the list, the window's status line and the printed summary.
 */
#include "check/controllo_vincite.h"

#include <algorithm>
#include <cstdio>

#include "common/cp1252.h"
#include "common/testo_numeri.h"

namespace numerello {

namespace {
bool Giocabile(int n) { return n >= 1 && n <= 90; }
}  // namespace

ConteggiVincite& ConteggiVincite::operator+=(const ConteggiVincite& altri) {
    tre += altri.tre;
    quattro += altri.quattro;
    cinque += altri.cinque;
    cinquePiuUno += altri.cinquePiuUno;
    sei += altri.sei;
    return *this;
}

ColonnaVincente ConfrontaColonna(std::span<const int> colonna, const NumeriEstrazione& estrazione) {
    ColonnaVincente c;
    const int jolly = estrazione[7];
    bool haJolly = false;
    for (const int n : colonna) {
        if (!Giocabile(n)) continue;
        bool estratto = false;
        for (int p = 1; p <= 6; ++p) {
            if (n == estrazione[p]) {
                // The drawn value is stored, in the order the column's numbers are met.
                c.trovati.push_back(estrazione[p]);
                estratto = true;
            }
        }
        // A number that is one of the six is a match, never the Jolly.
        if (!estratto && n == jolly) haJolly = true;
    }
    // Exactly five matches are needed; with six, the Jolly is not recorded.
    if (c.trovati.size() == 5 && haJolly) {
        c.jolly = true;
        c.numeroJolly = jolly;
    }
    return c;
}

// numeri_ refers to the system's own vector, so this object must not outlive the system it was
// built from. A non-positive size or column count leaves zero columns.
ColonneControllo::ColonneControllo(const SistemaCorrenteDati& sistema) : numeri_(sistema.numeri) {
    if (sistema.dimensione <= 0 || sistema.colonne <= 0) return;
    k_ = sistema.dimensione;
    const long presenti = static_cast<long>(numeri_.size());
    // Rounding up keeps a short last column. With 14 numbers, size 6 and 3 columns, 3 columns are
    // checked and the last has 2 numbers; with 12 numbers, only 2 are checked.
    quante_ = std::min(sistema.colonne, (presenti + k_ - 1) / k_);
}

std::span<const int> ColonneControllo::Colonna(long c) const {
    const long inizio = c * k_;
    // c must be below Quante(); the last column is clipped at the end of the sequence.
    const long fine = std::min(inizio + k_, static_cast<long>(numeri_.size()));
    return std::span<const int>(numeri_).subspan(static_cast<size_t>(inizio), static_cast<size_t>(fine - inizio));
}

int Categoria(int trovati, bool jolly) {
    if (trovati == 5 && jolly) return kCinquePiuUno;
    // More than six matches, possible when a column repeats a drawn number, gives 0 and not 7.
    return trovati >= 3 && trovati <= 6 ? trovati : 0;
}

// An unknown category adds nothing; quante lets a caller add many columns at once.
void Conta(ConteggiVincite& conteggi, int categoria, long quante) {
    switch (categoria) {
        case 3: conteggi.tre += quante; break;
        case 4: conteggi.quattro += quante; break;
        case 5: conteggi.cinque += quante; break;
        case kCinquePiuUno: conteggi.cinquePiuUno += quante; break;
        case 6: conteggi.sei += quante; break;
        default: break;
    }
}

EsitoControllo ControllaVincite(const SistemaCorrenteDati& sistema, const NumeriEstrazione& estrazione) {
    EsitoControllo esito;
    const ColonneControllo colonne(sistema);
    for (long c = 0; c < colonne.Quante(); ++c) {
        ColonnaVincente v = ConfrontaColonna(colonne.Colonna(c), estrazione);
        const int trovati = static_cast<int>(v.trovati.size());
        Conta(esito.conteggi, Categoria(trovati, v.jolly));
        // A column with three or more matches is listed, numbered from 1, even when its category
        // is 0 for more than six matches.
        if (trovati >= 3) {
            v.colonna = c + 1;
            esito.colonne.push_back(std::move(v));
        }
    }
    return esito;
}

std::string RigaControllo(const ColonnaVincente& colonna) {
    char numero[32];
    // The column number is zero-padded to six digits and followed by four spaces: column 3 gives
    // "000003    ".
    std::snprintf(numero, sizeof numero, "%06ld    ", colonna.colonna);
    std::string riga = numero;
    for (int n : colonna.trovati) riga += DueCifre(n) + " ";
    if (colonna.jolly) riga += DueCifre(colonna.numeroJolly) + " Jolly ";
    return riga;
}

std::string NumeriControllati(const NumeriEstrazione& estrazione) {
    const NumeriEstrazione n = OrdinaSestina(estrazione);
    std::string testo;
    for (int p = 1; p <= 6; ++p) {
        // The six are sorted first, and any one outside 1..90 replaces the whole text; a Jolly
        // outside that range is simply left off.
        if (n[p] < 1 || n[p] > 90) return "NUMERI MANCANTI";
        testo += (p > 1 ? " " : "") + DueCifre(n[p]);
    }
    if (n[7] >= 1 && n[7] <= 90) testo += "  J" + DueCifre(n[7]);
    return testo;
}

std::string EsitoControllato(const SistemaCorrenteDati& sistema, const EsitoControllo& esito) {
    // The count is derived from the system again, so it matches the number of columns the check
    // walked.
    const long colonne = ColonneControllo(sistema).Quante();
    const long vincenti = static_cast<long>(esito.colonne.size());
    std::string testo = "CONTROLLATE " + std::to_string(colonne) + (colonne == 1 ? " COLONNA: " : " COLONNE: ");
    if (vincenti == 0) return testo + "NESSUNA VINCENTE";
    return testo + std::to_string(vincenti) + (vincenti == 1 ? " VINCENTE" : " VINCENTI");
}

DocumentoStampa StampaControllo(std::string_view dataEstrazione, const NumeriEstrazione& numeri, int dimensione,
                                long colonne, const std::array<std::string, 5>& conteggi) {
    // The conteggi strings come already formatted, in the order of ConteggiVincite::Valori.
    const std::string chiusura = "|__________________________________________________|";
    DocumentoStampa doc("Controllo vincite");
    doc.Riga(std::string(51, '_'));
    doc.Riga("| STAMPA CONTROLLO VINCITE ");
    doc.Riga(chiusura);
    doc.Riga("|                                                  |");
    doc.Riga("|  DATA :  " + Cp1252InUtf8(dataEstrazione) + "   NUMERI :  " + NumeriControllati(numeri));
    doc.Riga("|  Numeri per bolletta : " + NumeroStampato(dimensione));
    doc.Riga("|  Quantita' bollette  : " + NumeroStampato(colonne));
    doc.Riga(chiusura);
    doc.Riga();
    doc.Riga("  Terni    trovati : " + conteggi[0]);
    doc.Riga("  Quaterne trovate : " + conteggi[1]);
    doc.Riga("  Cinquine trovate : " + conteggi[2]);
    doc.Riga("  Cinque+1 trovate : " + conteggi[3]);
    doc.Riga("  Sestine  trovate : " + conteggi[4]);
    doc.Riga();
    doc.Riga("|--------------------------------------------------|");
    doc.Riga(chiusura);
    doc.Riga();
    return doc;
}

}  // namespace numerello
