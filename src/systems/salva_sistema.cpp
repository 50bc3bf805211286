/*
 * Turns the systems window's save and load into plain functions over the program-wide state. When
 * saving, the comment lines are built from the chosen development, and the column store is mapped
 * through NumeriSistema into a system of sixes. When loading, the process runs the other way: the
 * distinct numbers become NumeriSistema and each column is stored as positions into them. It also
 * holds the run tests for library matrices, the draw picker and the grid sizing.
 */
#include "systems/salva_sistema.h"

#include <algorithm>
#include <set>

#include "archive/archivio_estrazioni.h"
#include "common/estrazione.h"
#include "common/testo_numeri.h"

namespace numerello {

std::string DidascaliaRiduzione(int i) { return "    n - " + std::to_string(i); }

std::array<std::string, 11> CommentiSalvataggio(const std::string& testoQuantita, long colonne, bool matrice,
                                                const SceltaSviluppo& scelta) {
    std::array<std::string, 11> c{};
    const std::string trattini(80, '-');
    const bool garanzia = scelta.garanzia >= 2 && scelta.garanzia <= 5;
    c[1] = " SISTEMA DI " + testoQuantita + " NUMERI IN " + TestoNumero(colonne) + (matrice ? " " : " SESTINE");
    c[2] = trattini;
    if (garanzia)
        c[3] = "GARANZIA DEL " + scelta.testoGaranzia;
    else if (scelta.opzioneRiduzione >= 0)
        c[3] = " RIDOTTO " + DidascaliaRiduzione(scelta.opzioneRiduzione);
    if (!garanzia && scelta.opzioneRiduzione == 0) c[4] = " SISTEMA INTEGRALE ";
    if (!garanzia) c[5] = trattini;
    return c;
}

bool NumeriInSequenza(const std::array<int, 91>& numeri, long n) {
    if (n < 2 || n > 90) return false;
    // Each entry must be one more than the one before it, e.g. n = 3 with 31, 32, 33 passes.
    for (long p = 1; p < n; ++p)
        if (numeri[static_cast<size_t>(p)] + 1 != numeri[static_cast<size_t>(p) + 1]) return false;
    return true;
}

bool SequenzaDaUno(const std::array<int, 91>& numeri, long n) { return NumeriInSequenza(numeri, n) && numeri[1] == 1; }

bool PuoEssereMatrice(const SistemaCorrenteDati& s) {
    if (s.dimensione != 6 || s.quantita < 2 || s.quantita > 90 || s.colonne < 1) return false;
    // A partial last column fails here, as the numbers must fill exactly colonne rows of six.
    if (s.numeri.size() != static_cast<size_t>(s.colonne) * 6) return false;
    return std::all_of(s.numeri.begin(), s.numeri.end(), [&s](int v) { return v >= 1 && v <= s.quantita; });
}

SistemaCorrenteDati SistemaDaSalvare(const StatoProgramma& stato, long n, const std::array<std::string, 11>& commenti) {
    SistemaCorrenteDati s;
    s.quantita = n;
    // Clamping keeps the store rows read below within the store's bounds.
    s.colonne = std::clamp<long>(stato.SistemaCorrente.colonne, 0, kRigheColonneSviluppate);
    s.dimensione = 6;
    s.numeri.reserve(static_cast<size_t>(s.colonne) * 6);
    for (long r = 1; r <= s.colonne; ++r)
        for (size_t i = 1; i <= 6; ++i) {
            const int p = stato.ColonneSviluppate[static_cast<size_t>(r)][i];
            // A store entry outside 0..90 is written as 0 rather than read from NumeriSistema.
            s.numeri.push_back(p >= 0 && p <= 90 ? stato.NumeriSistema[static_cast<size_t>(p)] : 0);
        }
    s.commenti = commenti;
    return s;
}

int ApplicaCaricamento(StatoProgramma& stato, const SistemaCorrenteDati& caricato) {
    stato.SistemaCorrente = caricato;
    stato.NumeriDaGiocare.clear();
    // The current system is replaced even when the numbers and store are then left alone.
    if (caricato.dimensione != 6 || caricato.colonne > kRigheColonneSviluppate) return 0;
    const std::set<int> diversi(caricato.numeri.begin(), caricato.numeri.end());
    if (diversi.empty() || diversi.size() > 90) return 0;
    std::array<int, 91> posizione{};
    int p = 0;
    // The set iterates in ascending order, so p gives 1 to the smallest number and each value's
    // position.
    for (int v : diversi) {
        ++p;
        stato.NumeriSistema[static_cast<size_t>(p)] = v;
        posizione[static_cast<size_t>(v)] = p;
    }
    for (long r = 1; r <= caricato.colonne; ++r)
        for (int i = 1; i <= 6; ++i)
            stato.ColonneSviluppate[static_cast<size_t>(r)][static_cast<size_t>(i)] =
                posizione[static_cast<size_t>(caricato.Numero(r, i))];
    return p;
}

std::optional<std::string> PrendiEstrazioneScelta(StatoProgramma& stato, long r) {
    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    // A failed open or an out-of-range record returns before the state is touched.
    if (archivio.Apri() != EsitoArchivio::Ok || r < 1 || r > archivio.Totale()) return std::nullopt;
    const Estrazione e = OrdinaSestina(archivio.LeggiEstrazione(r));
    archivio.Chiudi();
    stato.EstrazioneCorrente.ImpostaNumeri(e.numeri);
    stato.EstrazioneCorrente.data = e.data;
    stato.EstrazioneCorrente.record = r;
    return TestoData(e);
}

int RigheGrigliaCaricamento(long colonne) {
    long budget = 400;
    // Example: 398 columns keep 400 rows; both 399 and 500 give 502; 501 gives 604.
    if (colonne > budget - 2) budget += ((colonne - (budget - 2) - 1) / 102 + 1) * 102;
    return static_cast<int>(budget);
}

}  // namespace numerello
