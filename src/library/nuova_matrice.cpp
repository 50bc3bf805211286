/*
 * Commands for building a system matrix by hand, adding its comments, and saving a finished matrix
 * into the library. InserisciNuovaMatrice checks Q, C and K and makes sure the index has room. It
 * then asks each position in turn, appending it to a new file or to a file written aside when an
 * existing matrix is being replaced, and lists the name at the end. The name of the last matrix is
 * kept in the program state's shared text: InserisciCommenti and FileDaCorreggere read it there,
 * and SalvaMatriceConDomande sets it. InserisciCommenti works only after a numbers entry has left
 * StatoNuovaMatrice::inserimento set.
 */
#include "library/nuova_matrice.h"

#include "common/cp1252.h"
#include "common/scrittura_sicura.h"
#include "common/testo_numeri.h"

namespace numerello {

namespace {
constexpr const char* kTitoloAttenzione = "ATTENZIONE !!!";
constexpr PosizioneTwips kPosizioneDomande{100, 3500};

// Shows the library's message for a failure in the program's warning box, naming the file when a
// name is given.
void Avvisa(Dialoghi& dialoghi, EsitoLibreria esito, const std::string& nome = {}) {
    dialoghi.Messaggio(MessaggioLibreria(esito, nome), kTitoloAttenzione, IconaMessaggio::Attenzione);
}
}  // namespace

// The name is stored in the state's shared text, so it is whatever was last written there by an
// entry or a save.
std::string& NomeUltimaMatrice(StatoProgramma& stato) { return stato.TestoCondiviso; }

std::string DomandaSostituzione(const std::string& nome) {
    return "NELLA LIBRERIA C'E' GIA' UN SISTEMA CON QUESTE MISURE (" + nome + "). LO SOSTITUISCO ?";
}

EsitoComando InserisciNuovaMatrice(StatoProgramma& stato, StatoNuovaMatrice& nuova, Dialoghi& dialoghi,
                                   VistaNuovaMatrice& vista) {
    const long long q = LeggiNumero(nuova.testoQuantita);
    const long long c = LeggiNumero(nuova.testoBollette);
    const long k = nuova.dimensione;
    if (q <= 0 || c <= 0 || k <= 0) {
        dialoghi.Messaggio("    MANCA QUALCHE PARAMETRO   QUANTITA ,   BOLLETTA , TIPO", kTitoloAttenzione,
                           IconaMessaggio::Attenzione);
        return EsitoComando::Rifiutato;
    }
    // Q is checked against 90 before it is narrowed to long, so an oversized typed value cannot
    // wrap into range; C and K are left to NomeMatrice's digit limits.
    const std::optional<std::string> nome = q <= kQuantitaMassima ? NomeMatrice(static_cast<long>(q), static_cast<long>(c), k)
                                                                  : std::nullopt;
    // A column cannot hold more positions than there are numbers to play, so k > q is refused as
    // well.
    if (!nome || k > q) {
        dialoghi.Messaggio("LA QUANTITA' DI NUMERI DEVE ESSERE DA 1 A 90, LE BOLLETTE DA 1 A 999, "
                           "E OGNI BOLLETTA NON PUO' AVERE PIU' NUMERI DEL SISTEMA",
                           kTitoloAttenzione, IconaMessaggio::Attenzione);
        return EsitoComando::Rifiutato;
    }
    const std::filesystem::path cartella = CartellaLibreria(stato.cartellaProgramma);
    // The index is looked at before anything is typed, so that a full or damaged one does not
    // waste the user's work or leave an unlisted file.
    if (const EsitoLibreria pronto = IndicePronto(cartella, *nome); pronto != EsitoLibreria::Ok) {
        Avvisa(dialoghi, pronto, *nome);
        return EsitoComando::Rifiutato;
    }
    const bool sostituisce = EsisteMatrice(cartella, *nome);
    if (sostituisce && !dialoghi.ChiediSiNo(DomandaSostituzione(*nome), kTitoloAttenzione, IconaMessaggio::Domanda))
        return EsitoComando::Rifiutato;

    vista.Svuota();
    // The name is recorded before typing begins, so COMMENTO finds this matrix even after an
    // interrupted entry.
    NomeUltimaMatrice(stato) = *nome;
    vista.AggiungiRiga("FILE : " + *nome);
    nuova.inserimento = true;
    // This has the same layout CreaMatrice writes: for Q=10, C=30, K=6 it is "10", CR LF, "30", CR
    // LF, then RigaNumero(6).
    const std::string intestazione = std::to_string(q) + "\r\n" + std::to_string(c) + "\r\n" + RigaNumero(k);
    // A matrix that replaces another is typed aside and takes the old one's place only after its
    // last position: until then (and after a cancel) the old file stays as it was.
    std::optional<FileProvvisorio> aParte;
    if (sostituisce) {
        aParte.emplace(cartella / *nome);
        if (!aParte->Aggiungi(intestazione)) {
            // Only the header aside failed, so the old matrix is untouched and must not be offered
            // for comments.
            nuova.inserimento = false;
            Avvisa(dialoghi, EsitoLibreria::ScritturaFallita, *nome);
            return EsitoComando::Interrotto;
        }
    } else if (const EsitoLibreria e = CreaMatrice(cartella, *nome, static_cast<long>(q), static_cast<long>(c), k);
               e != EsitoLibreria::Ok) {
        Avvisa(dialoghi, e, *nome);
        return EsitoComando::Interrotto;
    }
    // A replacement given up leaves the old matrix, whose comments COMMENTO must not touch.
    const auto interrotto = [&] {
        if (aParte) nuova.inserimento = false;
        return EsitoComando::Interrotto;
    };

    for (long long j = 1; j <= c; ++j) {
        // Once more than ten columns have been shown, the view scrolls so the latest stay visible:
        // column 11 makes row 2 the first one visible.
        if (j > 10) vista.PrimaRigaVisibile(static_cast<int>(j - 9));
        std::string riga;
        for (long posto = 1; posto <= k; ++posto) {
            // Asks again until a position in 1..Q is typed; a cancelled or empty answer ends the
            // whole entry.
            for (;;) {
                const std::optional<std::string> risposta =
                    dialoghi.InputBox("", "IMMETTI IL NUMERO ", "", kPosizioneDomande);
                if (!risposta || risposta->empty()) return interrotto();
                const long long p = LeggiNumero(*risposta);
                if (p < 1 || p > q) {
                    dialoghi.Messaggio("I NUMERI DEVONO ESSERE DA 1 A " + TestoNumero(q), "", IconaMessaggio::Nessuna);
                    continue;
                }
                const EsitoLibreria e = aParte ? (aParte->Aggiungi(RigaNumero(p)) ? EsitoLibreria::Ok
                                                                                  : EsitoLibreria::ScritturaFallita)
                                               : AccodaPosizione(cartella, *nome, static_cast<long>(p));
                if (e != EsitoLibreria::Ok) {
                    Avvisa(dialoghi, e, *nome);
                    return interrotto();
                }
                // One-digit numbers get four spaces and two-digit numbers two, so the typed
                // numbers line up in the view.
                riga += (p >= 10 ? "  " : "    ") + *risposta;
                break;
            }
        }
        vista.AggiungiRiga("    " + riga);
    }
    // A replacement is put in place and listed in one step. A new file only needs listing, and a
    // name already listed counts as success.
    const EsitoLibreria elencata =
        aParte ? SostituisciMatrice(cartella, *nome, *aParte) : AggiungiAIndice(cartella, *nome).esito;
    if (elencata != EsitoLibreria::Ok) {
        Avvisa(dialoghi, elencata, *nome);
        return interrotto();
    }
    return EsitoComando::Fatto;
}

EsitoComando InserisciCommenti(StatoProgramma& stato, const StatoNuovaMatrice& nuova, Dialoghi& dialoghi,
                               VistaNuovaMatrice& vista) {
    // The flag is set only by a numbers entry, so comments cannot be added before one.
    if (!nuova.inserimento) {
        dialoghi.Messaggio(" PRIMA DEVI IMMETTERE TUTTI I NUMERI ", kTitoloAttenzione, IconaMessaggio::Attenzione);
        return EsitoComando::Rifiutato;
    }
    const std::string nome = NomeUltimaMatrice(stato);
    const std::filesystem::path cartella = CartellaLibreria(stato.cartellaProgramma);
    if (!EsisteMatrice(cartella, nome)) {
        // A stored name that is not a bare file name (empty, for example) is reported as not valid
        // rather than as missing.
        Avvisa(dialoghi, NomeSicuro(nome) ? EsitoLibreria::MatriceMancante : EsitoLibreria::NomeNonValido, nome);
        return EsitoComando::Rifiutato;
    }
    // A matrix cut short takes no comments: after its last typed position they would be read as
    // positions, and the file could never be read as a matrix again.
    if (LeggiMatrice(cartella, nome).esito == EsitoLibreria::MatriceCorta) {
        dialoghi.Messaggio(MessaggioLibreria(EsitoLibreria::MatriceCorta, nome) +
                               ".\nI COMMENTI SI AGGIUNGONO DOPO AVER IMMESSO TUTTI I NUMERI: RIPETI \"NUMERI\".",
                           kTitoloAttenzione, IconaMessaggio::Attenzione);
        return EsitoComando::Rifiutato;
    }
    vista.Svuota();
    std::vector<std::string> commenti;
    // At most ten comments are asked; an empty or cancelled answer stops early, and ScriviCommenti
    // fills the remaining lines with empty ones.
    while (commenti.size() < kCommentiMatrice) {
        const std::optional<std::string> risposta =
            dialoghi.InputBox("IMMETTI IL COMMENTO N' " + TestoNumero(static_cast<long long>(commenti.size()) + 1),
                              "IMMETTI IL COMMENTO ", "", kPosizioneDomande);
        if (!risposta || risposta->empty()) break;
        // Files are 8-bit text, so the typed text is converted; the view shows the typed text,
        // while the file receives the converted bytes.
        const std::optional<std::string> byte = Utf8InCp1252(*risposta);
        if (!byte) {
            dialoghi.Messaggio("IL COMMENTO CONTIENE CARATTERI CHE IL FILE NON PUO' CONTENERE: RISCRIVILO",
                               kTitoloAttenzione, IconaMessaggio::Attenzione);
            continue;
        }
        vista.AggiungiRiga(*risposta);
        commenti.push_back(*byte);
    }
    // The new comments take the place of any the matrix has, so that every reader shows them.
    const EsitoLibreria e = ScriviCommenti(cartella, nome, commenti);
    if (e != EsitoLibreria::Ok) {
        Avvisa(dialoghi, e, nome);
        return EsitoComando::Interrotto;
    }
    return EsitoComando::Fatto;
}

std::optional<std::filesystem::path> FileDaCorreggere(StatoProgramma& stato) {
    const std::string& nome = NomeUltimaMatrice(stato);
    // Nothing is offered until a safe name has been stored, for instance before any matrix was
    // entered or saved.
    if (!NomeSicuro(nome)) return std::nullopt;
    return CartellaLibreria(stato.cartellaProgramma) / nome;
}

bool SalvaMatriceConDomande(StatoProgramma& stato, const MatriceSistema& m, Dialoghi& dialoghi) {
    const std::optional<std::string> nome = NomeMatrice(m.quantita, m.colonne, m.dimensione);
    // NomeMatrice would accept up to 99 numbers in two digits, so the 90 limit is checked here. A
    // position list that is not exactly C*K long is refused before anything is written.
    if (!nome || m.quantita > kQuantitaMassima ||
        m.posizioni.size() != static_cast<size_t>(m.colonne) * static_cast<size_t>(m.dimensione)) {
        dialoghi.Messaggio("QUESTO SISTEMA NON PUO' ENTRARE NELLA LIBRERIA: AL MASSIMO 90 NUMERI E 999 BOLLETTE",
                           kTitoloAttenzione, IconaMessaggio::Attenzione);
        return false;
    }
    const std::filesystem::path cartella = CartellaLibreria(stato.cartellaProgramma);
    if (const EsitoLibreria pronto = IndicePronto(cartella, *nome); pronto != EsitoLibreria::Ok) {
        Avvisa(dialoghi, pronto, *nome);
        return false;
    }
    if (EsisteMatrice(cartella, *nome) &&
        !dialoghi.ChiediSiNo(DomandaSostituzione(*nome), kTitoloAttenzione, IconaMessaggio::Domanda))
        return false;
    if (const EsitoLibreria e = SalvaMatriceInLibreria(cartella, *nome, m); e != EsitoLibreria::Ok) {
        Avvisa(dialoghi, e, *nome);
        return false;
    }
    // The name is recorded only after a successful save, so a refused or failed save leaves the
    // previous last matrix in place.
    NomeUltimaMatrice(stato) = *nome;
    return true;
}

}  // namespace numerello
