#include "systems/condizioni_sviluppo.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/testo_numeri.h"

namespace numerello {

CondizioniSviluppo LeggiCondizioni(const VociCondizioni& voci) {
    CondizioniSviluppo c;
    for (size_t j = 0; j < 4; ++j) {
        // A box holding only blanks is not empty: it counts, with the value 0.
        if (!voci.capigioco[j].empty()) {
            c.capigioco[j] = LeggiNumero(voci.capigioco[j]);
            ++c.quantiCapigioco;
            c.interruttoreCapigioco = true;
        }
        if (!voci.sommeDa[j].empty()) {
            c.sommeDa[j] = LeggiNumero(voci.sommeDa[j]);
            c.interruttoreSomme = true;
        }
        if (!voci.sommeA[j].empty()) {
            c.sommeA[j] = LeggiNumero(voci.sommeA[j]);
            c.interruttoreSomme = true;
        }
    }
    for (size_t v = 0; v <= 10; ++v) {
        c.pari[v] = voci.pari[v];
        c.interruzioni[v] = voci.interruzioni[v];
        c.consecutivi[v] = voci.consecutivi[v];
    }
    c.interruttorePari = c.pari.any();
    c.interruttoreInterruzioni = c.interruzioni.any();
    c.interruttoreConsecutivi = c.consecutivi.any();
    return c;
}

int ContaConsecutivi(const NumeriColonna& x) {
    int k = 0;
    for (int i = 1; i <= 5; ++i)
        if (x[i] + 1 == x[i + 1]) ++k;
    return k;
}

int ContaInterruzioni(const NumeriColonna& x) { return 5 - ContaConsecutivi(x); }

namespace {

bool PassaGruppi(const TabellaGruppiDati& g, const NumeriColonna& x) {
    const int ultimaColonna = std::min(g.UltimaColonna, kColonneTabellaGruppi - 1);
    const int ultimaRiga = std::min(g.UltimaRiga, 30);
    for (int j = 1; j <= ultimaColonna; ++j) {
        if (g.valori[1][j] == 0) continue;
        int h = 0;
        for (int r = 1; r <= ultimaRiga; ++r)
            for (int i = 1; i <= 6; ++i)
                if (g.valori[r][j] == x[i]) ++h;
        if (h < g.valori[32][j] || h > g.valori[33][j]) return false;
    }
    return true;
}

}  // namespace

bool VerificaCondizioni(const CondizioniSviluppo& c, const TabellaGruppiDati& gruppi, const NumeriColonna& x) {
    if (c.interruttoreConsecutivi && !c.consecutivi[static_cast<size_t>(ContaConsecutivi(x))]) return false;
    if (c.interruttoreCapigioco) {
        int m = 0;
        for (int i = 1; i <= 6; ++i)
            for (long long cap : c.capigioco)
                if (x[i] == cap) ++m;
        if (m == 0 || m != c.quantiCapigioco) return false;
    }
    if (c.interruttoreSomme) {
        long long s = 0;
        for (int i = 1; i <= 6; ++i) s += x[i];
        bool colpita = false;
        for (size_t j = 0; j < 4 && !colpita; ++j) {
            if (c.sommeDa[j] == 0 && c.sommeA[j] == 0) continue;
            colpita = c.sommeDa[j] <= s && s <= c.sommeA[j];
        }
        if (!colpita) return false;
    }
    if (c.interruttorePari) {
        int e = 0;
        for (int i = 1; i <= 6; ++i)
            if (x[i] % 2 == 0) ++e;
        if (!c.pari[static_cast<size_t>(e)]) return false;
    }
    if (gruppi.InterruttoreGruppi && !PassaGruppi(gruppi, x)) return false;
    if (c.interruttoreInterruzioni && !c.interruzioni[static_cast<size_t>(ContaInterruzioni(x))]) return false;
    return true;
}

EsitoVoceGruppo ImmettiVoceGruppo(TabellaGruppiDati& tabella, int riga, int colonna, double valore) {
    if (!(valore > -1 && valore < 91)) return EsitoVoceGruppo::FuoriIntervallo;
    if (riga < 0 || riga >= kRigheTabellaGruppi || colonna < 0 || colonna >= kColonneTabellaGruppi)
        return EsitoVoceGruppo::FuoriTabella;
    int memorizzato = 0;
    if (valore == std::floor(valore))
        memorizzato = static_cast<int>(valore);
    else if (riga == 32)
        memorizzato = static_cast<int>(std::ceil(valore));  // at least 2.5 hits: at least 3
    else if (riga == 33)
        memorizzato = static_cast<int>(std::floor(valore));  // at most 2.5 hits: at most 2
    else
        memorizzato = -1;  // no number of a column has a fraction
    tabella.valori[static_cast<size_t>(riga)][static_cast<size_t>(colonna)] = memorizzato;
    if (riga < 31 && riga > tabella.UltimaRiga) tabella.UltimaRiga = riga;
    if (colonna > tabella.UltimaColonna) tabella.UltimaColonna = colonna;
    return EsitoVoceGruppo::Scritta;
}

std::string TestoVoceGruppo(double valore) {
    std::ostringstream s;
    s.precision(15);
    s << valore;
    return s.str();
}

}  // namespace numerello
