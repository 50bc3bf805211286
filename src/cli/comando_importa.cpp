/*
 * Runs the importa command: it reads the arguments, loads the results file and the current archive
 * text, refuses a damaged archive, builds an import plan from the two and prints it, then stops
 * (nothing new or --prova) or writes the plan. The archive text read once (letto) is the base for
 * the soundness check, the plan and the write, so all three see the same contents. A failure
 * prints one line on stderr and returns 1. Refused rows never stop the import; they only turn the
 * final exit status into 3.
 */
#include "cli/comando_importa.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "archive/importazione_risultati.h"
#include "cli/argomenti_cli.h"

namespace numerello::cli {

const char* const kUsoImporta =
    "  importa FILE --archivio CARTELLA [--prova] [--sostituisci]\n"
    "      un file di risultati (una tabella di date e numeri) nell'archivio: stampa il piano\n"
    "      (nuove, gia' presenti, conflitti, righe rifiutate) e scrive le nuove estrazioni;\n"
    "      --prova non scrive nulla, --sostituisci prende i numeri del file nei conflitti.\n"
    "      Uscita 0 fatto o niente di nuovo, 1 file illeggibile, archivio danneggiato o\n"
    "      scrittura fallita, 3 righe rifiutate (le buone sono importate lo stesso).\n";

namespace {

// Exit statuses of this command: 1 when it stops on a failure, 3 when the plan refused rows even
// though the good ones were handled.
constexpr int kFallito = 1;
constexpr int kRigheRifiutate = 3;

struct ArgomentiImporta {
    std::filesystem::path file;
    std::filesystem::path cartella;
    bool prova = false;
    bool sostituisci = false;
};

// Words are read from argv index 2 on, since index 1 is the command name. Flags come in any order
// and --archivio takes the next word. Any other word longer than two characters that starts with
// -- is refused. The single remaining plain word is the FILE, so "-" or a lone "--" is taken as a
// file name.
ArgomentiImporta Leggi(int argc, char** argv) {
    ArgomentiImporta a;
    bool conFile = false, conArchivio = false;
    for (int i = 2; i < argc; ++i) {
        const std::string parola = argv[i];
        if (parola == "--prova") {
            a.prova = true;
        } else if (parola == "--sostituisci") {
            a.sostituisci = true;
        } else if (parola == "--archivio") {
            if (conArchivio) throw ErroreArgomenti{"l'opzione --archivio va data una volta sola"};
            // A trailing --archivio has no value, and this test stops ++i from reading past argv.
            if (i + 1 >= argc) throw ErroreArgomenti{"manca il valore di --archivio"};
            a.cartella = argv[++i];
            conArchivio = true;
        } else if (parola.size() > 2 && parola.rfind("--", 0) == 0) {
            throw ErroreArgomenti{"opzione sconosciuta per importa: " + parola};
        } else {
            if (conFile) throw ErroreArgomenti{"un solo FILE, non \"" + parola + "\""};
            a.file = parola;
            conFile = true;
        }
    }
    if (!conFile) throw ErroreArgomenti{"importa vuole il FILE dei risultati"};
    if (!conArchivio) throw ErroreArgomenti{"importa vuole --archivio CARTELLA (la cartella del programma, con dati/)"};
    return a;
}

int Fallisce(const std::string& messaggio) {
    std::fprintf(stderr, "numerello-sistemi: %s\n", messaggio.c_str());
    return kFallito;
}

}  // namespace

int ComandoImporta(int argc, char** argv) {
    const ArgomentiImporta a = Leggi(argc, argv);
    const FileLetto file = LeggiFileDaImportare(a.file);
    if (!file.byte) return Fallisce(file.errore);

    // The archive as it is; a missing file in an existing dati folder is an empty archive, and
    // only a real write creates it.
    std::string letto;
    std::error_code ec;
    // The error_code overloads report a failed check as false instead of throwing.
    const bool esiste = std::filesystem::exists(ArchivioEstrazioni::Percorso(a.cartella), ec);
    // The archive is opened unless it is missing while dati/ exists. With no archive and no dati
    // folder it still goes to Apri, whose failure is reported. A fresh dati folder gives an empty
    // text.
    if (esiste || !std::filesystem::is_directory(a.cartella / "dati", ec)) {
        ArchivioEstrazioni archivio(a.cartella);
        const EsitoArchivio aperto = archivio.Apri();
        if (aperto != EsitoArchivio::Ok) return Fallisce(MessaggioArchivio(aperto));
        letto = archivio.Contenuto();
    }
    const EsameArchivio esame = EsaminaArchivio(letto);
    // A damaged archive stops the command before any plan is made, so nothing is planned or
    // written on top of it.
    if (!esame.Sano()) return Fallisce(MessaggioDannoRigaDiComando(esame));

    PianoImportazione piano = PianificaImportazione(letto, LeggiFileRisultati(*file.byte));
    // --sostituisci is applied after planning by marking every conflict to take the file's
    // numbers, so both the printed plan and the write reflect it.
    if (a.sostituisci)
        for (Conflitto& c : piano.conflitti) c.prendiFile = true;
    for (const std::string& riga : RighePiano(piano)) std::printf("%s\n", riga.c_str());
    std::printf("\n");

    // Nothing new is checked before --prova, so a dry run with nothing to import prints the
    // "niente di nuovo" line.
    if (piano.NienteDaScrivere()) {
        std::printf("niente di nuovo: l'archivio resta com'e'.\n");
    } else if (a.prova) {
        std::printf("prova: nulla e' stato scritto.\n");
    } else {
        const EsitoScritturaImportazione esito = ScriviImportazione(a.cartella, letto, piano);
        if (esito.esito != EsitoArchivio::Ok) return Fallisce(MessaggioScritturaImportazione(esito.esito));
        std::printf("importate %zu estrazioni nuove, %ld sostituite; l'archivio ha %ld estrazioni.\n",
                    piano.nuove.size(), piano.Sostituite(), esito.totale);
        std::printf("l'archivio di prima e' in dati/estraz09.prec (il programma lo ripristina con ANNULLA IMPORTAZIONE).\n");
    }
    std::fflush(stdout);
    // Reached after a successful write or when no write was needed; refused rows give 3 even when
    // other rows were imported.
    return piano.rifiutateTotali > 0 ? kRigheRifiutate : 0;
}

}  // namespace numerello::cli
