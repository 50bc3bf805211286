/*
 * Builds the texts of the two archive browsers. Each refresh opens the archive for reading,
 * updates the stored total of draws, reads the records for the bar's value and turns each into
 * nine cells. Both refreshes copy the numbers they read into the current draw. When the archive
 * does not open, letta stays false and the caller keeps what it shows.
 */
#include "archive/sfoglia_archivio.h"

#include "archive/archivio_estrazioni.h"

namespace numerello {

CelleEstrazione IntestazioniSestine(bool crescente) {
    if (crescente) return {"DATA", "I", "II", "III", "IV", "V", "VI", "Jolly", "Star"};
    return {"DATA", "BA", "FI", "MI", "NA", "PA", "RO", "Jolly", "Star"};
}

CelleEstrazione CelleDi(const Estrazione& estrazione) {
    CelleEstrazione c;
    c[0] = TestoData(estrazione);
    // Zero becomes an empty cell rather than "0".
    for (int k = 1; k <= 8; ++k) c[k] = estrazione.numeri[k] == 0 ? std::string() : std::to_string(estrazione.numeri[k]);
    return c;
}

IntervalloSestine RigheSestine(long valore) {
    // valore 100 gives 100..78. valore 20 gives 20..1, since basso would be -2. valore 10 gives
    // 16..1.
    IntervalloSestine i{valore, valore - (kRigheSestine - 1)};
    if (i.alto < kRigheSestine) i.basso = 1;
    if (i.alto < 16) i = {16, 1};
    return i;
}

VistaSestine AggiornaSestine(StatoProgramma& stato, long valore, bool crescente) {
    VistaSestine vista;
    vista.intestazioni = IntestazioniSestine(crescente);
    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    if (archivio.Apri() != EsitoArchivio::Ok) return vista;
    stato.TotaleEstrazioni = archivio.Totale();
    vista.letta = true;
    const IntervalloSestine intervallo = RigheSestine(valore);
    for (long r = intervallo.alto; r >= intervallo.basso; --r) {
        Estrazione e = archivio.LeggiEstrazione(r);
        if (crescente) e = OrdinaSestina(e);
        // Each row overwrites the current draw's numbers, so record basso, read last, is what
        // remains.
        stato.EstrazioneCorrente.ImpostaNumeri(e.numeri);
        vista.righe.push_back(CelleDi(e));
    }
    return vista;
}

VistaEstrazione AggiornaEstrazioni(StatoProgramma& stato, long valore) {
    VistaEstrazione vista;
    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    if (archivio.Apri() != EsitoArchivio::Ok) return vista;
    stato.TotaleEstrazioni = archivio.Totale();
    const Estrazione e = OrdinaSestina(archivio.LeggiEstrazione(valore));
    stato.EstrazioneCorrente.ImpostaNumeri(e.numeri);
    vista.celle = CelleDi(e);
    vista.data = vista.celle[0];
    vista.letta = true;
    return vista;
}

}  // namespace numerello
