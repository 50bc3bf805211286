#include "library/nuova_matrice.h"

#include "common/cp1252.h"
#include "common/testo_numeri.h"

namespace numerello {

namespace {
constexpr const char* kTitoloAttenzione = "ATTENZIONE !!!";
constexpr PosizioneTwips kPosizioneDomande{100, 3500};

void Avvisa(Dialoghi& dialoghi, EsitoLibreria esito, const std::string& nome = {}) {
    dialoghi.Messaggio(MessaggioLibreria(esito, nome), kTitoloAttenzione, IconaMessaggio::Attenzione);
}
}  // namespace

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
    const std::optional<std::string> nome = q <= kQuantitaMassima ? NomeMatrice(static_cast<long>(q), static_cast<long>(c), k)
                                                                  : std::nullopt;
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
    if (EsisteMatrice(cartella, *nome) &&
        !dialoghi.ChiediSiNo(DomandaSostituzione(*nome), kTitoloAttenzione, IconaMessaggio::Domanda))
        return EsitoComando::Rifiutato;

    vista.Svuota();
    NomeUltimaMatrice(stato) = *nome;
    vista.AggiungiRiga("FILE : " + *nome);
    nuova.inserimento = true;
    if (const EsitoLibreria e = CreaMatrice(cartella, *nome, static_cast<long>(q), static_cast<long>(c), k);
        e != EsitoLibreria::Ok) {
        Avvisa(dialoghi, e, *nome);
        return EsitoComando::Interrotto;
    }

    for (long long j = 1; j <= c; ++j) {
        if (j > 10) vista.PrimaRigaVisibile(static_cast<int>(j - 9));
        std::string riga;
        for (long posto = 1; posto <= k; ++posto) {
            for (;;) {
                const std::optional<std::string> risposta =
                    dialoghi.InputBox("", "IMMETTI IL NUMERO ", "", kPosizioneDomande);
                if (!risposta || risposta->empty()) return EsitoComando::Interrotto;
                const long long p = LeggiNumero(*risposta);
                if (p < 1 || p > q) {
                    dialoghi.Messaggio("I NUMERI DEVONO ESSERE DA 1 A " + TestoNumero(q), "", IconaMessaggio::Nessuna);
                    continue;
                }
                if (const EsitoLibreria e = AccodaPosizione(cartella, *nome, static_cast<long>(p));
                    e != EsitoLibreria::Ok) {
                    Avvisa(dialoghi, e, *nome);
                    return EsitoComando::Interrotto;
                }
                riga += (p >= 10 ? "  " : "    ") + *risposta;
                break;
            }
        }
        vista.AggiungiRiga("    " + riga);
    }
    const AggiuntaIndice aggiunta = AggiungiAIndice(cartella, *nome);
    if (aggiunta.esito != EsitoLibreria::Ok) {
        Avvisa(dialoghi, aggiunta.esito, *nome);
        return EsitoComando::Interrotto;
    }
    return EsitoComando::Fatto;
}

EsitoComando InserisciCommenti(StatoProgramma& stato, const StatoNuovaMatrice& nuova, Dialoghi& dialoghi,
                               VistaNuovaMatrice& vista) {
    if (!nuova.inserimento) {
        dialoghi.Messaggio(" PRIMA DEVI IMMETTERE TUTTI I NUMERI ", kTitoloAttenzione, IconaMessaggio::Attenzione);
        return EsitoComando::Rifiutato;
    }
    const std::string nome = NomeUltimaMatrice(stato);
    const std::filesystem::path cartella = CartellaLibreria(stato.cartellaProgramma);
    if (!EsisteMatrice(cartella, nome)) {
        Avvisa(dialoghi, NomeSicuro(nome) ? EsitoLibreria::MatriceMancante : EsitoLibreria::NomeNonValido, nome);
        return EsitoComando::Rifiutato;
    }
    vista.Svuota();
    std::vector<std::string> commenti;
    while (commenti.size() < kCommentiMatrice) {
        const std::optional<std::string> risposta =
            dialoghi.InputBox("IMMETTI IL COMMENTO N' " + TestoNumero(static_cast<long long>(commenti.size()) + 1),
                              "IMMETTI IL COMMENTO ", "", kPosizioneDomande);
        if (!risposta || risposta->empty()) break;
        const std::optional<std::string> byte = Utf8InCp1252(*risposta);
        if (!byte) {
            dialoghi.Messaggio("IL COMMENTO CONTIENE CARATTERI CHE IL FILE NON PUO' CONTENERE: RISCRIVILO",
                               kTitoloAttenzione, IconaMessaggio::Attenzione);
            continue;
        }
        vista.AggiungiRiga(*risposta);
        commenti.push_back(*byte);
    }
    if (const EsitoLibreria e = AccodaCommenti(cartella, nome, commenti); e != EsitoLibreria::Ok) {
        Avvisa(dialoghi, e, nome);
        return EsitoComando::Interrotto;
    }
    return EsitoComando::Fatto;
}

std::optional<std::filesystem::path> FileDaCorreggere(StatoProgramma& stato) {
    const std::string& nome = NomeUltimaMatrice(stato);
    if (!NomeSicuro(nome)) return std::nullopt;
    return CartellaLibreria(stato.cartellaProgramma) / nome;
}

bool SalvaMatriceConDomande(StatoProgramma& stato, const MatriceSistema& m, Dialoghi& dialoghi) {
    const std::optional<std::string> nome = NomeMatrice(m.quantita, m.colonne, m.dimensione);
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
    NomeUltimaMatrice(stato) = *nome;
    return true;
}

}  // namespace numerello
