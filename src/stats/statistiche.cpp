/*
 * Names each statistic, builds the grid used at load and runs one statistic: the archive is
 * opened, the chosen counting pass and its table builder run, then the archive is closed and the
 * counted values of the last draw scanned go into the program state.
 */
#include "stats/statistiche.h"

namespace numerello {

std::string TitoloStatistica(Statistica statistica) {
    switch (statistica) {
        case Statistica::Numeri:
            return "Ritardi e frequenze dei 90 numeri";
        case Statistica::PariDispari:
            return "Pari e Dispari";
        case Statistica::Somma:
            return "Somma totale dei sei numeri";
        case Statistica::Interruzioni:
            return "Interruzioni";
    }
    // Reached only by a value outside the four enumerators; gives an empty caption.
    return {};
}

TabellaGriglia TabellaIniziale() {
    TabellaGriglia t(91, 6);
    t.larghezze = {500, 1600, 1600, 1600, 1600, 1600};
    for (int c = 1; c < 6; ++c) t.allineamenti[c] = Allineamento::Destra;
    t.Cella(0, 0) = "Q. ";
    t.Cella(0, 1) = "RITARDO";
    t.Cella(0, 2) = "FREQUENZA";
    return t;
}

EsitoStatistica CalcolaStatistica(Statistica statistica, StatoProgramma& stato,
                                  const FinestraAnalisi& finestra, const PosizioniAttive& attive) {
    EsitoStatistica esito;
    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    esito.esito = archivio.Apri();
    // On failure the grid stays empty and neither TotaleEstrazioni nor EstrazioneCorrente changes.
    if (esito.esito != EsitoArchivio::Ok) return esito;
    stato.TotaleEstrazioni = archivio.Totale();

    std::optional<NumeriEstrazione> ultimi;
    // The three class statistics share one result type, so this copies their count and last values
    // and builds the grid with the table function passed in.
    auto classi = [&](const RisultatoClassi& r, TabellaGriglia (*tabella)(const RisultatoClassi&)) {
        esito.scansionate = r.scansionate;
        ultimi = r.ultimi;
        esito.tabella = tabella(r);
    };
    switch (statistica) {
        case Statistica::Numeri: {
            const RisultatoNumeri r = StatisticaNumeri(archivio, finestra, attive);
            esito.scansionate = r.scansionate;
            ultimi = r.ultimi;
            esito.tabella = TabellaNumeri(r);
            break;
        }
        case Statistica::PariDispari:
            classi(StatisticaPariDispari(archivio, finestra, attive), TabellaPariDispari);
            break;
        case Statistica::Somma:
            classi(StatisticaSomma(archivio, finestra, attive), TabellaSomma);
            break;
        case Statistica::Interruzioni:
            classi(StatisticaInterruzioni(archivio, finestra, attive), TabellaInterruzioni);
            break;
    }
    archivio.Chiudi();
    // ultimi stays empty when the archive holds no draws, and the current draw then keeps its
    // numbers.
    if (ultimi) stato.EstrazioneCorrente.ImpostaNumeri(*ultimi);
    return esito;
}

}  // namespace numerello
