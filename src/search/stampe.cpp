/*
 * Builds the two printed reports as text lines of a DocumentoStampa. PreparaStampaArchivio opens
 * the archive and returns at once with a default document when that fails. Otherwise it reads
 * records from the top of the window down, updating TotaleEstrazioni and EstrazioneCorrente as it
 * goes; StampaArchivio keeps only the document. StampaRicerca reads nothing but the
 * RisultatoRicerca and labels it is given.
 */
#include "search/stampe.h"

#include <algorithm>

#include "archive/archivio_estrazioni.h"
#include "common/testo_numeri.h"
#include "search/ricerca.h"

namespace numerello {

namespace {
const char* const kSeparatore = "|--------------------------------------------------------------|";
}

StampaPreparata PreparaStampaArchivio(const std::filesystem::path& cartellaProgramma,
                                      const FinestraAnalisi& finestra, bool crescente, StatoProgramma& stato) {
    StampaPreparata stampa;
    ArchivioEstrazioni archivio(cartellaProgramma);
    stampa.esito = archivio.Apri();
    if (stampa.esito != EsitoArchivio::Ok) return stampa;

    // The reference is bound to the member after it is assigned, so every Riga lands in the
    // returned document.
    DocumentoStampa& doc = stampa.documento = DocumentoStampa("Archivio estratti");
    doc.Riga();
    doc.Riga(kSeparatore);
    doc.Riga("|           STAMPA  ARCHIVIO ESTRATTI SUPERENALOTTO            |");
    doc.Riga(kSeparatore);
    doc.Riga(crescente ? "|  DATA       |    1 |    2 |    3 |    4 |    5 |    6 |   JO | STAR |"
                       : "|  DATA       |   BA |   FI |   MI |   NA |   PA |   RO |   VE |");
    doc.Riga(kSeparatore);

    stato.TotaleEstrazioni = archivio.Totale();
    // Only records that exist are printed: a bar left beyond a shortened archive prints no blanks.
    const long alto = std::min(finestra.dal, archivio.Totale());
    // Example: dal 500, al 0 and 480 records print 480 down to 1; when alto ends below basso the
    // loop prints nothing.
    const long basso = std::max(finestra.al, 1L);
    for (long r = alto; r >= basso; --r) {
        Estrazione e = archivio.LeggiEstrazione(r);
        if (crescente) e = OrdinaSestina(e);
        std::string riga = "|   " + TestoData(e) + " ";
        for (int k = 1; k <= 8; ++k) riga += "|   " + DueCifre(e.numeri[k]) + " ";
        riga += "|";
        doc.Riga(riga);
        // Each printed draw overwrites the numbers, so the last one kept is record basso, in the
        // view's order.
        stato.EstrazioneCorrente.ImpostaNumeri(e.numeri);
    }
    archivio.Chiudi();

    doc.Riga(kSeparatore);
    return stampa;
}

DocumentoStampa StampaArchivio(const std::filesystem::path& cartellaProgramma, const FinestraAnalisi& finestra,
                               bool crescente, StatoProgramma& stato) {
    // The esito is dropped: on failure the document is the default one.
    return PreparaStampaArchivio(cartellaProgramma, finestra, crescente, stato).documento;
}

DocumentoStampa StampaRicerca(const RisultatoRicerca& r, const std::string& etichettaDal,
                              const std::string& etichettaAl, long settimane) {
    static const char* const nomi[7] = {"", " AMBATA", " AMBO", " TERNO", " QUATERNA", " CINQUINA", ""};
    // cercato is false only for sorte 0, the state before any search; the three figures then print
    // blank.
    const bool cercato = r.sorte != 0;

    DocumentoStampa doc("Ricerca numeri");
    doc.Riga();
    doc.Riga("                RICERCA DEI NUMERI NELL'ARCHIVIO ");
    doc.Riga();
    doc.Riga();
    std::string numeri = "NUMERI: ";
    for (int n : r.numeriScelti) numeri += NumeroStampato(n) + "  ";
    doc.Riga(numeri);
    doc.Riga();
    if (r.tutteLeRuote) doc.Riga("RICERCA SU TUTTE LE RUOTE");
    doc.Riga(std::string("PER LA SORTE DI ") + (r.sorte >= 1 && r.sorte <= 6 ? nomi[r.sorte] : ""));
    doc.Riga(etichettaDal + " " + etichettaAl);
    doc.Riga("PER UN TOTALE DI " + NumeroStampato(settimane) + " SETTIMANE");
    doc.Riga();
    doc.Riga();
    doc.Riga("RITARDO    : " + (cercato ? NumeroStampato(r.ritardo) : std::string()));
    doc.Riga("RITARDO MAX: " + (cercato ? NumeroStampato(r.ritardoMassimo) : std::string()));
    doc.Riga("FREQUENZA  : " + (cercato ? NumeroStampato(r.frequenza) : std::string()));
    doc.Riga();
    // Ordinals start at 1, as in the page's list.
    for (size_t m = 0; m < r.righe.size(); ++m) doc.Riga(RigaLista(static_cast<long>(m) + 1, r.righe[m]));
    return doc;
}

}  // namespace numerello
