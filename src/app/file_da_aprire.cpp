/*
 * Works out what a file named on the command line is from its extension, then tries to read it as
 * that kind. It returns the kind and, for a matrix, its quantity of numbers; otherwise it returns
 * the Italian message of why the file cannot be opened.
 */
#include "app/file_da_aprire.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "library/libreria_sistemi.h"
#include "systems/file_sistema_sviluppato.h"

namespace numerello {

FileDaAprire EsaminaFileDaAprire(const std::filesystem::path& file) {
    // The extension is upper-cased, so ".ssi" and ".Sis" are treated like ".SSI" and ".SIS".
    std::string estensione = file.extension().string();
    std::transform(estensione.begin(), estensione.end(), estensione.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string nome = file.filename().string();
    FileDaAprire esito;
    if (estensione == ".SSI") {
        const LetturaFileSistema lettura = CaricaFileSistema(file);
        if (lettura.sistema) {
            esito.tipo = TipoFileDaAprire::Sistema;
        } else {
            esito.messaggio = "IL FILE " + nome + " NON SI PUO' CARICARE.\n" + lettura.errore;
        }
    } else if (estensione == ".SIS") {
        // A .SIS file that cannot be opened at all is reported as a missing matrix, before any of
        // its bytes are read.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            esito.messaggio = MessaggioLibreria(EsitoLibreria::MatriceMancante, nome);
            return esito;
        }
        const std::string byte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const LetturaMatrice lettura = LeggiMatriceDaByte(byte);
        if (lettura.esito == EsitoLibreria::Ok) {
            esito.tipo = TipoFileDaAprire::Matrice;
            // The quantity is narrowed to int for the caller, which opens the library on it.
            esito.quantita = static_cast<int>(lettura.matrice.quantita);
        } else {
            esito.messaggio = MessaggioLibreria(lettura.esito, nome);
        }
    } else {
        // Every other extension, and a file with no extension, ends here.
        esito.messaggio = "IL FILE " + nome + " NON E' UN SISTEMA SVILUPPATO (.SSI) NE' UNA MATRICE DELLA LIBRERIA (.SIS).";
    }
    return esito;
}

}  // namespace numerello
