/*
 * Reads columns of six numbers from a text stream one line at a time, and gives a printable form
 * of any text. LeggiTestoColonne pulls lines through ProssimaRiga straight from the stream buffer
 * and splits each into words for LeggiNumeri. On the first faulty line it returns only the error,
 * never a partial list.
 */
#include "cli/testo_colonne.h"

#include <sstream>

#include "cli/argomenti_cli.h"

namespace numerello::cli {

namespace {

constexpr size_t kNumeriPerColonna = 6;

// The next line without its end into riga; false at the end of the text. A line longer than the
// limit stops the reading there and `lunga` tells (an endless line is never read to its end).
bool ProssimaRiga(std::streambuf& b, std::string& riga, bool& lunga) {
    using T = std::char_traits<char>;
    riga.clear();
    lunga = false;
    int c = b.sbumpc();
    // Only an end of text before any character ends the reading, so a last line without an end
    // still counts.
    if (c == T::eof()) return false;
    for (; c != T::eof(); c = b.sbumpc()) {
        if (c == '\n') break;
        // The LF after a CR is consumed here, so CR LF does not yield an extra empty line.
        if (c == '\r') {
            if (b.sgetc() == '\n') b.sbumpc();
            break;
        }
        // A line of exactly the limit passes; the next character flags it and the rest is left
        // unread.
        if (riga.size() >= kMassimaLunghezzaRiga) {
            lunga = true;
            break;
        }
        riga += static_cast<char>(c);
    }
    return true;
}

}  // namespace

std::string Stampabile(std::string_view testo) {
    std::string s(testo);
    for (char& c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so UTF-8 text survives; a tab also becomes '?'.
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    return s;
}

LetturaTesto LeggiTestoColonne(std::istream& ingresso) {
    LetturaTesto l;
    std::streambuf* b = ingresso.rdbuf();
    if (!b) {
        l.errore = "nessuna colonna da leggere";
        return l;
    }
    std::string riga;
    bool lunga = false;
    long numeroRiga = 0;
    // Clears the columns read so far, so a failure never returns part of the text.
    const auto errore = [&](const std::string& testo) {
        l.colonne.clear();
        l.errore = "riga " + std::to_string(numeroRiga) + ": " + testo;
        return l;
    };
    while (ProssimaRiga(*b, riga, lunga)) {
        // Counts every line, skipped ones included, so the message names the line as it stands in
        // the file.
        ++numeroRiga;
        if (lunga) return errore("riga troppo lunga (piu' di " + std::to_string(kMassimaLunghezzaRiga) + " caratteri)");
        const size_t primo = riga.find_first_not_of(" \t");
        if (primo == std::string::npos || riga[primo] == '#') continue;
        std::stringstream s(riga);
        std::vector<std::string> parole;
        std::string parola;
        while (s >> parola) parole.push_back(parola);
        std::vector<int> colonna;
        try {
            colonna = LeggiNumeri(parole);
        } catch (const ErroreArgomenti& e) {
            return errore(e.messaggio);
        }
        if (colonna.size() != kNumeriPerColonna)
            return errore("una colonna ha " + std::to_string(kNumeriPerColonna) + " numeri, questa ne ha " +
                          std::to_string(colonna.size()));
        // Checked before adding, so reading stops at the first column past the limit.
        if (static_cast<long>(l.colonne.size()) >= kMassimoColonneTesto)
            return errore("troppe colonne (al massimo " + std::to_string(kMassimoColonneTesto) + ")");
        l.colonne.push_back(std::move(colonna));
    }
    if (ingresso.bad()) {
        l.colonne.clear();
        l.errore = "lettura non riuscita";
    } else if (l.colonne.empty()) {
        l.errore = "nessuna colonna da leggere";
    }
    return l;
}

}  // namespace numerello::cli
