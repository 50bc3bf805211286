/*
 * Turns the layout typed in the slip window into marks on betting slips and drives the printing of
 * a run of slips. LeggiLayout turns the box texts into a LayoutSchedina; CellaNumero and
 * NumeroCella map numbers to grid cells and back, and MarcaNumero turns a cell into a rectangle in
 * twips. ColonneDaSistema cuts the current system into columns, CalcolaIntervallo and
 * ColonneDellaSchedina pick five of them for each slip, and DocumentoSchedina draws them.
 * StampaSchedine sends those documents through one printer run, asking between slips when told to,
 * while AnteprimaSchedine gathers the same pages plus the test sheet into one document.
 */
#include "slips/schedina.h"

#include <algorithm>
#include <string>

#include "common/testo_numeri.h"

namespace numerello {

namespace {
// This bound keeps the int arithmetic of MarcaNumero in range: the largest y is y0 + 34*dy + h =
// 10,000,000 + 340,000,000 + 10,000,000, far below 2^31.
constexpr long long kLimiteLayout = 10'000'000;

// Clamps while still a long long and only then casts, so a huge typed number becomes +-10,000,000
// instead of wrapping.
int Valore(const std::string& testo) {
    return static_cast<int>(std::clamp(LeggiNumero(testo), -kLimiteLayout, kLimiteLayout));
}

// Names slip s by its five columns: with inizio 3, slip 2 reads "2 (COLONNE 8 - 12)".
std::string TestoColonne(const IntervalloSchedine& intervallo, long schedina) {
    const long prima = intervallo.PrimaColonna(schedina);
    return std::to_string(schedina) + " (COLONNE " + std::to_string(prima) + " - " +
           std::to_string(prima + kPannelliSchedina - 1) + ")";
}
}  // namespace

LayoutSchedina LeggiLayout(const TestiValori& testi) {
    LayoutSchedina l;
    l.x0 = Valore(testi[kTabOrizzontale]);
    l.y0 = Valore(testi[kTabVerticale]);
    l.dx = Valore(testi[kInterlineaX]);
    l.dy = Valore(testi[kInterlineaY]);
    l.w = Valore(testi[kDimensioneX]);
    l.h = Valore(testi[kDimensioneY]);
    return l;
}

// Numbers are shifted by 7 so that 1 falls just after the eight empty cells: n=1 gives (8/14+1,
// 8%14) = row 1 cell 8, n=7 gives row 2 cell 0, n=90 gives row 7 cell 13.
CellaPannello CellaNumero(int n) { return {(n + 7) / kCellePannello + 1, (n + 7) % kCellePannello}; }

// Inverse of CellaNumero: row 7 cell 13 gives 6*14+13-7 = 90; row 1 cells 0..7 give -7..0, and any
// result outside 1..90 becomes 0.
int NumeroCella(int riga, int cella) {
    const int n = (riga - 1) * kCellePannello + cella - 7;
    return n >= 1 && n <= 90 ? n : 0;
}

// Rows run on from one panel to the next with the same pitch dy and no extra gap: panel 2 row 1
// lies at y0 + 7*dy, right under row 7 of panel 1.
Marca MarcaNumero(const LayoutSchedina& layout, int pannello, int n) {
    const CellaPannello c = CellaNumero(n);
    const int x = layout.x0 + c.cella * layout.dx;
    const int y = layout.y0 + (kRighePannello * (pannello - 1) + c.riga - 1) * layout.dy;
    return {x, y, x + layout.w, y + layout.h};
}

namespace {
void Disegna(DocumentoStampa& documento, const LayoutSchedina& layout, int pannello, int n) {
    const Marca m = MarcaNumero(layout, pannello, n);
    documento.Rettangolo(m.x1, m.y1, m.x2, m.y2);
}
}  // namespace

// Walking the cells instead of the column means a number repeated in a column is drawn once, and
// values outside 1..90 are never looked for.
DocumentoStampa DocumentoSchedina(const LayoutSchedina& layout, const ColonneSchedina& colonne, long numero) {
    DocumentoStampa documento("Schedina " + std::to_string(numero));
    for (int p = 1; p <= kPannelliSchedina; ++p) {
        const std::vector<int>& colonna = colonne[static_cast<size_t>(p - 1)];
        for (int r = 1; r <= kRighePannello; ++r)
            for (int k = 0; k < kCellePannello; ++k) {
                const int n = NumeroCella(r, k);
                if (n != 0 && std::find(colonna.begin(), colonna.end(), n) != colonna.end())
                    Disegna(documento, layout, p, n);
            }
    }
    documento.NuovaPagina();  // a slip with no mark still goes through the printer as one page
    return documento;
}

DocumentoStampa FoglioProva(const LayoutSchedina& layout) {
    DocumentoStampa documento("Test schedina");
    for (int p = 1; p <= kPannelliSchedina; ++p)
        for (int r = 1; r <= kRighePannello; ++r)
            for (int k = 0; k < kCellePannello; ++k)
                if (const int n = NumeroCella(r, k)) Disegna(documento, layout, p, n);
    documento.NuovaPagina();
    return documento;
}

// The count is the smaller of the system's column count and ceil(numbers/K): 14 numbers with K=6
// and 5 columns give 3 columns, the last holding only the 13th and 14th numbers; numbers past c*K
// are left out, and a count of 0 or less gives no column.
ColonneSistema ColonneDaSistema(const SistemaCorrenteDati& sistema) {
    const size_t k = sistema.dimensione > 0 ? static_cast<size_t>(sistema.dimensione) : 6;
    const size_t c = sistema.colonne > 0 ? static_cast<size_t>(sistema.colonne) : 0;
    ColonneSistema colonne(std::min(c, (sistema.numeri.size() + k - 1) / k));
    for (size_t i = 0; i < colonne.size(); ++i) {
        const auto inizio = sistema.numeri.begin() + static_cast<std::ptrdiff_t>(i * k);
        colonne[i].assign(inizio, inizio + static_cast<std::ptrdiff_t>(std::min(k, sistema.numeri.size() - i * k)));
    }
    return colonne;
}

// With 12 columns, start 0 and end 20 become 1..12, which Schedine() counts as (12-1)/5+1 = 3
// slips; start 13 lies past end 12 and gives no slip.
IntervalloSchedine CalcolaIntervallo(long long inizio, long long fine, long colonneDisponibili) {
    IntervalloSchedine i;
    i.inizio = static_cast<long>(std::clamp<long long>(inizio, 1, colonneDisponibili + 1LL));
    i.fine = static_cast<long>(std::clamp<long long>(fine, 0, colonneDisponibili));
    return i;
}

// A panel whose column lies past the system's last column stays empty: in the 12-column run above,
// slip 3 takes columns 11 and 12 and leaves panels 3 to 5 empty.
ColonneSchedina ColonneDellaSchedina(const ColonneSistema& colonne, const IntervalloSchedine& intervallo, long i) {
    ColonneSchedina cinque;
    for (int p = 0; p < kPannelliSchedina; ++p) {
        const long c = intervallo.PrimaColonna(i) + p;
        if (c >= 1 && c <= static_cast<long>(colonne.size())) cinque[static_cast<size_t>(p)] = colonne[static_cast<size_t>(c - 1)];
    }
    return cinque;
}

EsitoSchedine StampaSchedine(const ColonneSistema& colonne, const LayoutSchedina& layout,
                             const IntervalloSchedine& intervallo, AvanzamentoSchedina avanzamento,
                             Dialoghi& dialoghi, Stampante& stampante) {
    EsitoSchedine esito;
    // The first question comes before the range is checked; a No here ends before the printer run
    // is started.
    if (!dialoghi.ChiediSiNo("   INSERISCI LA PRIMA SCHEDINA", "RICHIESTA")) {
        esito.interrotta = true;
        return esito;
    }
    const long totale = intervallo.Schedine();
    // An empty range returns without starting a run and without setting interrotta.
    if (totale == 0) {
        dialoghi.Messaggio("NESSUNA COLONNA DA STAMPARE:\nCONTROLLA INIZIO SCHEDINA E FINE SCHEDINA.", "ATTENZIONE !!!",
                           IconaMessaggio::Attenzione);
        return esito;
    }
    // The slips are one run: to a file they become one document of one page a slip.
    stampante.IniziaSerie();
    // When slips were sent and closing the run fails or is cancelled, the run counts as lost:
    // inviate goes back to 0. The lambda changes esito itself, which the failure path below relies
    // on.
    auto chiudi = [&] {
        const EsitoStampa fine = stampante.ChiudiSerie();
        if (esito.inviate > 0 && (fine == EsitoStampa::Errore || fine == EsitoStampa::Annullato)) {
            esito.interrotta = true;
            esito.inviate = 0;
            dialoghi.Messaggio("LE SCHEDINE NON SONO STATE SALVATE: NESSUNA SCHEDINA E' STATA STAMPATA.",
                               "ATTENZIONE !!!", IconaMessaggio::Errore);
        }
        return esito;
    };
    for (long s = 1; s <= totale; ++s) {
        // Continua never asks again; ARichiesta asks before slip 2 onward, and a No still goes
        // through chiudi so the open run is closed.
        if (s > 1 && avanzamento == AvanzamentoSchedina::ARichiesta &&
            !dialoghi.ChiediSiNo("   INSERISCI LA PROSSIMA SCHEDINA", "RICHIESTA")) {
            esito.interrotta = true;
            return chiudi();
        }
        const EsitoStampa stampa =
            stampante.Stampa(DocumentoSchedina(layout, ColonneDellaSchedina(colonne, intervallo, s), s));
        // Only a printed page or a saved PDF counts as sent; any other result ends the run.
        if (stampa == EsitoStampa::Stampato || stampa == EsitoStampa::SalvatoPdf) {
            ++esito.inviate;
            continue;
        }
        // The printer failed or the user gave up its PDF: say which slip was the last one sent.
        chiudi();
        esito.interrotta = true;
        dialoghi.Messaggio("LA SCHEDINA " + TestoColonne(intervallo, s) + " NON E' STATA STAMPATA !!!\n" +
                                   (s == 1 || esito.inviate == 0
                                        ? std::string("NESSUNA SCHEDINA E' STATA INVIATA ALLA STAMPANTE.")
                                        : "L'ULTIMA SCHEDINA INVIATA E' LA " + TestoColonne(intervallo, s - 1) + "."),
                               "ATTENZIONE !!!", IconaMessaggio::Errore);
        return esito;
    }
    return chiudi();
}

// Each source page's rectangles are copied and then a new page begun, so each slip page and the
// test sheet stay separate pages of the one preview.
DocumentoStampa AnteprimaSchedine(const ColonneSistema& colonne, const LayoutSchedina& layout,
                                  const IntervalloSchedine& intervallo) {
    DocumentoStampa anteprima("Schedine e foglio di prova");
    auto copia = [&anteprima](const DocumentoStampa& d) {
        for (const PaginaStampa& pagina : d.Pagine()) {
            for (const ElementoStampa& e : pagina.elementi) anteprima.Rettangolo(e.x, e.y, e.x2, e.y2);
            anteprima.NuovaPagina();
        }
    };
    // Same columns and range as StampaSchedine, with no question and no printer.
    for (long s = 1; s <= intervallo.Schedine(); ++s)
        copia(DocumentoSchedina(layout, ColonneDellaSchedina(colonne, intervallo, s), s));
    copia(FoglioProva(layout));
    return anteprima;
}

}  // namespace numerello
