/*
 * Builds and shows the current system for the page and picks the draw used by the win check. A
 * library matrix is either filled with numbers typed one at a time or with the prediction's
 * numbers in play. NumeriDellaMatrice expands it into columns, the result is stored in
 * StatoProgramma::SistemaCorrente and listed in the page's schermo, and it is printed once when
 * stampaAttiva is on. Systems can also be loaded from and saved to .SSI files. Refusals are told
 * through Dialoghi and return Rifiutato or Annullato before the current system is replaced.
 */
#include "check/presenti.h"

#include <algorithm>

#include "archive/archivio_estrazioni.h"
#include "check/controllo_vincite.h"
#include "common/cp1252.h"
#include "common/testo_numeri.h"
#include "library/libreria_sistemi.h"
#include "systems/file_sistema_sviluppato.h"

namespace numerello {

namespace {
constexpr const char* kTitoloAttenzione = "ATTENZIONE !!!";
constexpr const char* kFiltroSistemi = "Sistemi sviluppati (*.SSI)";

std::string IntestazioneNumeri(long q) { return "IMMETTI " + TestoNumero(q) + " NUMERI DA GIOCARE"; }

// The columns and comments of a system as the list shows them after the numbers.
void AggiungiColonneECommenti(const SistemaCorrenteDati& s, std::vector<std::string>& lista, DocumentoStampa* stampa,
                              bool rigaDopoColonna) {
    // A negative size counts as 0. Column c starts at c * k in the flat sequence, and RigaColonna
    // stops at the end of the sequence.
    const size_t k = static_cast<size_t>(std::max(0, s.dimensione));
    for (long c = 0; c < s.colonne; ++c) {
        const std::string riga = RigaColonna(s.numeri, static_cast<size_t>(c) * k, k);
        lista.push_back(riga);
        // When rigaDopoColonna is set, a blank line follows each column on screen; the printout
        // never gets these lines.
        if (rigaDopoColonna) lista.emplace_back();
        // The printout drops the four-space indent of the screen line.
        if (stampa) stampa->Riga(riga.substr(4));
    }
    lista.emplace_back();
    // Comments are read from 1 to kCommentiMatrice; slot 0 is not shown.
    for (int n = 1; n <= kCommentiMatrice; ++n) lista.push_back(s.commenti[static_cast<size_t>(n)]);
}

// The heading of a printed system: its sizes, the numbers it plays (in ascending order) and the
// draw the window has chosen for the win check, with its numbers.
void IntestazioneStampa(const StatoProgramma& stato, DocumentoStampa& documento) {
    const SistemaCorrenteDati& s = stato.SistemaCorrente;
    std::vector<int> numeri;
    // Only distinct numbers in 1..90 count, so {0, 5, 3, 5} gives "SISTEMA DI 2 NUMERI" listing 03
    // 05.
    for (int n : s.numeri)
        if (n >= 1 && n <= 90) numeri.push_back(n);
    std::sort(numeri.begin(), numeri.end());
    numeri.erase(std::unique(numeri.begin(), numeri.end()), numeri.end());
    documento.Riga(" SISTEMA DI " + std::to_string(numeri.size()) + " NUMERI IN " + std::to_string(s.colonne) +
                   (s.colonne == 1 ? " COLONNA DA " : " COLONNE DA ") + std::to_string(s.dimensione));
    std::string riga = " NUMERI :";
    for (size_t i = 0; i < numeri.size(); ++i) {
        // Fifteen numbers a line, the lines after the first under the first number.
        if (i > 0 && i % 15 == 0) {
            documento.Riga(riga);
            riga = "         ";
        }
        riga += " " + DueCifre(numeri[i]);
    }
    documento.Riga(riga);
    const NumeriEstrazione estratti = stato.EstrazioneCorrente.Numeri();
    // The draw line appears only once a draw has been chosen, since choosing one sets its date.
    if (!stato.EstrazioneCorrente.data.empty())
        documento.Riga(" ESTRAZIONE DEL " + Cp1252InUtf8(stato.EstrazioneCorrente.data) + " :  " +
                       NumeriControllati(estratti));
    documento.Riga();
}

// The chosen matrix, or the reason it cannot be played (already told to the user).
std::optional<MatriceSistema> MatriceScelta(StatoProgramma& stato, Dialoghi& dialoghi) {
    if (stato.MatriceScelta.empty()) {
        dialoghi.Messaggio("NON E' STATO SCELTO NESSUN SISTEMA DELLA LIBRERIA: SCEGLILO NELL'ARCHIVIO SISTEMI",
                           kTitoloAttenzione, IconaMessaggio::Attenzione);
        return std::nullopt;
    }
    // The matrix named in MatriceScelta is read from the library folder under the program folder.
    LetturaMatrice l = LeggiMatrice(CartellaLibreria(stato.cartellaProgramma), stato.MatriceScelta);
    if (l.esito != EsitoLibreria::Ok) {
        dialoghi.Messaggio(MessaggioLibreria(l.esito, stato.MatriceScelta), kTitoloAttenzione,
                           IconaMessaggio::Attenzione);
        return std::nullopt;
    }
    return std::move(l.matrice);
}

SistemaCorrenteDati SistemaDaMatrice(const MatriceSistema& m, std::vector<int> numeri) {
    SistemaCorrenteDati s;
    s.quantita = m.quantita;
    s.colonne = m.colonne;
    s.dimensione = static_cast<int>(m.dimensione);
    s.numeri = std::move(numeri);
    // The current system keeps its comments as UTF-8, like every system the program loads.
    for (int n = 1; n <= kCommentiMatrice; ++n)
        s.commenti[static_cast<size_t>(n)] = Cp1252InUtf8(m.commenti[static_cast<size_t>(n)]);
    return s;
}
}  // namespace

// One-digit numbers get one space more, so one- and two-digit numbers line up.
std::string TestoNumeroColonna(int numero) { return (numero < 10 ? "   " : "  ") + TestoNumero(numero); }

std::string RigaColonna(const std::vector<int>& numeri, size_t inizio, size_t quanti) {
    std::string riga = "    ";
    // quanti numbers from inizio, stopping at the end of the vector, after a four-space indent.
    for (size_t i = inizio; i < inizio + quanti && i < numeri.size(); ++i) riga += TestoNumeroColonna(numeri[i]);
    return riga;
}

void CambiaStampa(StatoPresenti& presenti) { presenti.stampaAttiva = !presenti.stampaAttiva; }

std::optional<std::string> ScegliEstrazione(StatoProgramma& stato, long record) {
    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    // record is 1-based and must not exceed the archive's total. An archive that fails to open or
    // a record out of range leaves EstrazioneCorrente as it was.
    if (archivio.Apri() != EsitoArchivio::Ok || record < 1 || record > archivio.Totale()) return std::nullopt;
    // The six are stored in ascending order, so the window and the printout show them sorted.
    const Estrazione e = OrdinaSestina(archivio.LeggiEstrazione(record));
    stato.EstrazioneCorrente.ImpostaNumeri(e.numeri);
    stato.EstrazioneCorrente.data = e.data;
    stato.EstrazioneCorrente.record = record;
    return TestoData(e);
}

EsitoPresenti CaricaMatriceConNumeri(StatoProgramma& stato, StatoPresenti& presenti, Dialoghi& dialoghi,
                                     Stampante& stampante, const std::function<void()>& aggiorna) {
    // The matrix is read before the screen changes, so a refusal leaves the screen as it was.
    const std::optional<MatriceSistema> m = MatriceScelta(stato, dialoghi);
    if (!m) return EsitoPresenti::Rifiutato;

    SchermoPresenti& schermo = presenti.schermo;
    schermo.lista.clear();
    schermo.numeri = " NUMERI DEL SISTEMA\n\n";
    schermo.intestazione = IntestazioneNumeri(m->quantita);
    // aggiorna may be empty; when given, it lets the caller redraw between input boxes.
    if (aggiorna) aggiorna();
    DocumentoStampa documento;
    if (presenti.stampaAttiva) documento.Riga();

    // Slot 0 is unused; the typed numbers fill positions 1..quantita.
    std::vector<int> numeri(static_cast<size_t>(m->quantita) + 1, 0);
    // p advances only on an accepted number, so an entry read as outside 1..90 asks for the same
    // position again. An empty answer or a cancel returns Annullato with the system unchanged,
    // though the screen has already been rewritten.
    for (long p = 1; p <= m->quantita;) {
        const std::optional<std::string> risposta =
            dialoghi.InputBox("NUMERO " + std::to_string(p) + " DI " + std::to_string(m->quantita), "IMMETTI I NUMERI ",
                              "", PosizioneTwips{20, 20});
        if (!risposta || risposta->empty()) return EsitoPresenti::Annullato;
        const long long n = LeggiNumero(*risposta);
        if (n < 1 || n > 90) {
            dialoghi.Messaggio("I NUMERI DEVONO ESSERE DA 1 A 90", kTitoloAttenzione, IconaMessaggio::Attenzione);
            continue;
        }
        // The screen shows the answer as typed, not as parsed.
        schermo.numeri += *risposta + " - ";
        numeri[static_cast<size_t>(p++)] = static_cast<int>(n);
        if (aggiorna) aggiorna();
    }
    stato.NumeriDaGiocare = numeri;
    stato.SistemaCorrente = SistemaDaMatrice(*m, *NumeriDellaMatrice(*m, numeri));

    schermo.lista.emplace_back();
    if (presenti.stampaAttiva) IntestazioneStampa(stato, documento);
    AggiungiColonneECommenti(stato.SistemaCorrente, schermo.lista, presenti.stampaAttiva ? &documento : nullptr, false);
    if (presenti.stampaAttiva) {
        stampante.Stampa(documento);
        // Printing happens once: the switch turns itself off after one printout.
        presenti.stampaAttiva = false;
    }
    return EsitoPresenti::Caricato;
}

EsitoPresenti CaricaMatricePrevisione(StatoProgramma& stato, StatoPresenti& presenti, Dialoghi& dialoghi) {
    const std::optional<MatriceSistema> m = MatriceScelta(stato, dialoghi);
    if (!m) return EsitoPresenti::Rifiutato;

    std::vector<int> inGioco;
    // NumeriInGioco is indexed 1..90 with nonzero meaning in play, so inGioco comes out ascending.
    for (int n = 1; n <= 90; ++n)
        if (stato.NumeriInGioco[static_cast<size_t>(n)] != 0) inGioco.push_back(n);
    // The matrix plays its positions 1..Q: numbers past the highest position it uses would be in
    // no column, so they are left out, and named.
    int massima = 0;
    // The highest position the matrix uses is how many numbers it can place. With positions up to
    // 12 and 14 numbers in play, the two highest are dropped and named.
    for (int p : m->posizioni) massima = std::max(massima, p);
    const size_t posti = static_cast<size_t>(std::max(massima, 0));
    if (inGioco.size() > posti) {
        std::string fuori;
        // The dropped numbers are listed as " 77, 88".
        for (size_t i = posti; i < inGioco.size(); ++i) fuori += (i > posti ? ", " : " ") + std::to_string(inGioco[i]);
        dialoghi.Messaggio("LA PREVISIONE HA " + std::to_string(inGioco.size()) + " NUMERI IN GIOCO, IL SISTEMA " +
                               stato.MatriceScelta + " NE GIOCA " + std::to_string(posti) + ".\nRESTANO FUORI:" + fuori,
                           kTitoloAttenzione, IconaMessaggio::Informazione);
        inGioco.resize(posti);
    }
    // The leading 0 makes the list 1-based, as the typed path builds it.
    std::vector<int> numeri{0};
    numeri.insert(numeri.end(), inGioco.begin(), inGioco.end());
    const std::optional<std::vector<int>> colonne = NumeriDellaMatrice(*m, numeri);
    // Too few numbers in play for the matrix is refused here, before anything is stored.
    if (!colonne) {
        dialoghi.Messaggio("IL SISTEMA " + stato.MatriceScelta + " SI GIOCA CON " + std::to_string(m->quantita) +
                               " NUMERI: LA PREVISIONE NE HA IN GIOCO SOLO " + std::to_string(inGioco.size()),
                           kTitoloAttenzione, IconaMessaggio::Attenzione);
        return EsitoPresenti::Rifiutato;
    }

    SchermoPresenti& schermo = presenti.schermo;
    schermo.intestazione = IntestazioneNumeri(m->quantita);
    schermo.numeri = "\n";
    for (int n : inGioco) schermo.numeri += TestoNumero(n) + " - ";
    stato.NumeriDaGiocare = numeri;
    stato.SistemaCorrente = SistemaDaMatrice(*m, *colonne);
    // Two blank lines lead the list here; the typed path leaves one.
    schermo.lista.assign(2, std::string());
    AggiungiColonneECommenti(stato.SistemaCorrente, schermo.lista, nullptr, false);
    return EsitoPresenti::Caricato;
}

namespace {
void ElencaSistema(const SistemaCorrenteDati& sistema, StatoPresenti& presenti, DocumentoStampa* documento) {
    presenti.schermo.lista.assign(2, std::string());
    AggiungiColonneECommenti(sistema, presenti.schermo.lista, documento, true);
}
}  // namespace

void MostraSistemaCaricato(StatoProgramma& stato, StatoPresenti& presenti, SistemaCorrenteDati sistema,
                           Stampante& stampante) {
    // The system is stored before the heading is built, so the heading describes the new system.
    // This path leaves stampaAttiva on after printing.
    stato.SistemaCorrente = std::move(sistema);
    DocumentoStampa documento;
    if (presenti.stampaAttiva) {
        documento.Riga();
        IntestazioneStampa(stato, documento);
    }
    ElencaSistema(stato.SistemaCorrente, presenti, presenti.stampaAttiva ? &documento : nullptr);
    if (presenti.stampaAttiva) stampante.Stampa(documento);
}

void MostraSistemaCorrente(const StatoProgramma& stato, StatoPresenti& presenti) {
    ElencaSistema(stato.SistemaCorrente, presenti, nullptr);
}

EsitoPresenti CaricaSistemaDaFile(StatoProgramma& stato, StatoPresenti& presenti, Dialoghi& dialoghi,
                                  Stampante& stampante) {
    const auto percorso = dialoghi.ApriFile("CARICA UN SISTEMA", kFiltroSistemi, stato.cartellaProgramma);
    // A returned name equal to the filter pattern is treated as a cancel.
    if (!percorso || percorso->filename() == "*.SSI") return EsitoPresenti::Annullato;
    LetturaFileSistema lettura = CaricaFileSistema(*percorso);
    // A file that cannot be read is reported with its reason, and the current system is not
    // replaced.
    if (!lettura.sistema) {
        dialoghi.Messaggio("IL FILE " + percorso->filename().string() + " NON SI PUO' CARICARE.\n" + lettura.errore +
                               "\nIL SISTEMA ATTUALE NON E' STATO TOCCATO.",
                           kTitoloAttenzione, IconaMessaggio::Attenzione);
        return EsitoPresenti::Rifiutato;
    }
    MostraSistemaCaricato(stato, presenti, std::move(*lettura.sistema), stampante);
    return EsitoPresenti::Caricato;
}

bool SalvaSistemaSuFile(StatoProgramma& stato, Dialoghi& dialoghi) {
    const SistemaCorrenteDati& s = stato.SistemaCorrente;
    // A system can be saved only with at least one column, a size of at least one and enough
    // numbers to fill every column.
    if (s.colonne < 1 || s.dimensione < 1 ||
        s.numeri.size() < static_cast<size_t>(s.colonne) * static_cast<size_t>(s.dimensione)) {
        dialoghi.Messaggio("NON C'E' NESSUN SISTEMA DA SALVARE: CARICALO PRIMA CON SISTEMA O CARICA",
                           kTitoloAttenzione, IconaMessaggio::Attenzione);
        return false;
    }
    auto percorso = dialoghi.SalvaFile("SALVA IL SISTEMA", kFiltroSistemi, stato.cartellaProgramma / "*.SSI");
    if (!percorso || percorso->filename() == "*.SSI") return false;
    // A name without an extension gets .SSI, so "mio" becomes "mio.SSI".
    if (!percorso->has_extension()) percorso->replace_extension(".SSI");
    // An error text means the save failed; the message tells the user the earlier file was left
    // unchanged.
    if (const auto errore = SalvaFileSistema(*percorso, s)) {
        dialoghi.Messaggio(*errore + "\nIL FILE CHE C'ERA (SE C'ERA) E' RIMASTO COM'ERA.", kTitoloAttenzione,
                           IconaMessaggio::Errore);
        return false;
    }
    return true;
}

}  // namespace numerello
