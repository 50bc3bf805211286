/*
 * Sorts every draw of the window into one class per statistic and builds the grid for it. Conta
 * runs ScorriValori, hands each draw's class with its scan index to a ConteggioClassi sized for
 * the statistic, and keeps the scan's count and last values; TreColonne and RigaClasse then give
 * the three-column grids their headings and per-class rows.
 */
#include "stats/statistiche_classi.h"

#include "common/testo_numeri.h"
#include "stats/scansione_statistiche.h"

namespace numerello {

int ClassePariDispari(const NumeriEstrazione& valori) {
    int pari = 0;
    // Only positions 1..6 count; a switched-off position holds 0 and so counts as even, so with
    // every position off the class is 6.
    for (int k = 1; k <= 6; ++k) pari += valori[k] % 2 == 0 ? 1 : 0;
    return pari;
}

int ClasseSomma(const NumeriEstrazione& valori) {
    int somma = 0;
    // Switched-off positions add 0; eight values of at most 90 keep the total inside
    // 0..kSommaMassima.
    for (int k = 1; k <= 8; ++k) somma += valori[k];
    return somma;
}

int ClasseInterruzioni(const NumeriEstrazione& valori) {
    int interruzioni = 0;
    // Example: 3 4 5 10 11 12 breaks only between 5 and 10, class 1; a switched-off first position
    // holds 0 and breaks before any value but 1.
    for (int k = 1; k <= 5; ++k) interruzioni += valori[k + 1] != valori[k] + 1 ? 1 : 0;
    return interruzioni;
}

namespace {

template <typename Classe>
RisultatoClassi Conta(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                      const PosizioniAttive& attive, int classi, Classe classe) {
    RisultatoClassi r;
    r.conteggio = ConteggioClassi(classi);
    const Scansione s = ScorriValori(archivio, finestra, attive, [&](long i, const NumeriEstrazione& v) {
        // Each draw gives its class and its scan index; the three class functions used here stay
        // inside 0..classi-1.
        r.conteggio.Conta(classe(v), i);
    });
    r.scansionate = s.scansionate;
    r.ultimi = s.ultimi;
    return r;
}

// Three columns: the class label, its frequency and its delay.
TabellaGriglia TreColonne(int righe, int l0, int l1, int l2, const char* c0, const char* c1, const char* c2) {
    TabellaGriglia t(righe, 3);
    t.larghezze = {l0, l1, l2};
    t.allineamenti = {Allineamento::Sinistra, Allineamento::Destra, Allineamento::Destra};
    // Row 0, the headings, gets a height of 200 twips.
    t.altezze = {{0, 200}};
    t.Cella(0, 0) = c0;
    t.Cella(0, 1) = c1;
    t.Cella(0, 2) = c2;
    return t;
}

void RigaClasse(TabellaGriglia& t, int riga, const RisultatoClassi& r, int classe) {
    t.Cella(riga, 1) = TestoNumero(r.conteggio.Freq(classe));
    t.Cella(riga, 2) = TestoNumero(r.conteggio.RitMostrato(classe, r.scansionate));
}

}  // namespace

RisultatoClassi StatisticaPariDispari(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                                      const PosizioniAttive& attive) {
    return Conta(archivio, finestra, attive, 7, ClassePariDispari);
}

RisultatoClassi StatisticaSomma(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                                const PosizioniAttive& attive) {
    // Totals 0..kSommaMassima need kSommaMassima + 1 classes.
    return Conta(archivio, finestra, attive, kSommaMassima + 1, ClasseSomma);
}

RisultatoClassi StatisticaInterruzioni(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
                                       const PosizioniAttive& attive) {
    return Conta(archivio, finestra, attive, 7, ClasseInterruzioni);
}

TabellaGriglia TabellaPariDispari(const RisultatoClassi& risultato) {
    TabellaGriglia t = TreColonne(8, 750, 1400, 1400, " P - D ", "FREQUENZA", "RITARDO");
    for (int e = 0; e <= 6; ++e) {
        // Label: even count, a dash, odd count; e = 2 is the class of two even and four odd
        // values.
        t.Cella(e + 1, 0) = TestoNumero(e) + " -" + TestoNumero(6 - e);
        RigaClasse(t, e + 1, risultato, e);
    }
    return t;
}

TabellaGriglia TabellaSomma(const RisultatoClassi& risultato) {
    // Every total that occurred is listed, a total of 0 (no position counted) included, so the
    // frequencies always add up to the draws scanned.
    int righe = 1;
    // One heading row plus one per total met; totals 150, 180 and 210 give four rows, and the loop
    // below fills them in the same order.
    for (int s = 0; s < risultato.conteggio.Classi(); ++s) righe += risultato.conteggio.Freq(s) > 0 ? 1 : 0;
    // The first two columns are wide enough for their headings in our bold heading font.
    TabellaGriglia t = TreColonne(righe, 900, 1400, 1300, "SOMMA", "FREQUENZA", "RITARDO");
    int riga = 1;
    for (int s = 0; s < risultato.conteggio.Classi(); ++s) {
        if (risultato.conteggio.Freq(s) == 0) continue;
        t.Cella(riga, 0) = std::to_string(s);
        RigaClasse(t, riga, risultato, s);
        ++riga;
    }
    return t;
}

TabellaGriglia TabellaInterruzioni(const RisultatoClassi& risultato) {
    TabellaGriglia t = TreColonne(8, 750, 1400, 1400, " n° ", "FREQ", "RIT");
    for (int b = 0; b <= 6; ++b) {
        t.Cella(b + 1, 0) = std::to_string(b);
        RigaClasse(t, b + 1, risultato, b);
    }
    return t;
}

}  // namespace numerello
