// Builds the shipped draw archive dati/estraz09.txt from the published results:
//   genera_archivio <cartella dei dati> <file di uscita>
// The six numbers go in drawing order where it is known (the wheel-order table up to 2009), else
// ascending; a draw without SuperStar stores 0; dates are written like 03DIC1997.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "archive/archivio_estrazioni.h"
#include "archive/generazione_archivio.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: genera_archivio <cartella dei dati> <file di uscita>\n";
        return 2;
    }
    auto esito = numerello::GeneraArchivio(argv[1]);
    if (!esito.errore.empty()) {
        std::cerr << esito.errore << "\n";
        return 1;
    }
    std::ofstream uscita(argv[2], std::ios::binary | std::ios::trunc);
    uscita << esito.contenuto;
    if (!uscita) {
        std::cerr << "impossibile scrivere " << argv[2] << "\n";
        return 1;
    }
    std::cerr << esito.estrazioni << " estrazioni, " << esito.inOrdineDiEstrazione
              << " in ordine di estrazione\n";
    return 0;
}
