#include "systems/file_sistema_sviluppato.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "common/cp1252.h"
#include "common/scrittura_sicura.h"

namespace numerello {

namespace {

struct Valore {
    std::string testo;
    long riga = 0;
    bool citato = false;  // written between double quotes
};

// The values of the bytes one at a time: a line end (CR LF, LF or a lone CR) or a comma ends a
// value, except inside quotes. Only the value being read is held, whatever the size of the file.
class Valori {
public:
    explicit Valori(std::string_view byte) : b_(byte) {}

    // The next value, or nothing at the end.
    std::optional<Valore> Prossimo() {
        if (finito_) return std::nullopt;
        Valore corrente;
        corrente.riga = riga_;
        bool inCitazione = false;
        for (; i_ < b_.size(); ++i_) {
            const char ch = b_[i_];
            if (inCitazione) {
                if (ch == '"') {
                    inCitazione = false;
                    continue;
                }
                // A quote left open ends with its line.
                if (ch != '\r' && ch != '\n') {
                    corrente.testo += ch;
                    continue;
                }
                inCitazione = false;
            }
            if (ch == '"' && !corrente.citato) {
                corrente.citato = true;
                inCitazione = true;
                corrente.testo.clear();
            } else if (ch == '\r' || ch == '\n') {
                // An empty line still is a value (a missing one): the reader then says which line.
                if (ch == '\r' && i_ + 1 < b_.size() && b_[i_ + 1] == '\n') ++i_;
                ++i_;
                ++riga_;
                appenaChiuso_ = false;
                ultimaRiga_ = corrente.riga;
                return corrente;
            } else if (ch == ',') {
                ++i_;
                appenaChiuso_ = true;
                ultimaRiga_ = corrente.riga;
                return corrente;
            } else if (!corrente.citato) {
                corrente.testo += ch;
            }
        }
        finito_ = true;
        // The last line may lack its line end.
        if (!corrente.testo.empty() || corrente.citato || appenaChiuso_) {
            ultimaRiga_ = corrente.riga;
            return corrente;
        }
        return std::nullopt;
    }
    // The line of a missing value: one after the last value read.
    long RigaMancante() const { return ultimaRiga_ + 1; }

private:
    std::string_view b_;
    size_t i_ = 0;
    long riga_ = 1;
    long ultimaRiga_ = 0;
    bool appenaChiuso_ = false;  // a comma ended the previous value on this line
    bool finito_ = false;
};

std::string_view SenzaSpazi(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A whole number with blanks around it, or nothing.
std::optional<long> Intero(const Valore& v) {
    if (v.citato) return std::nullopt;
    std::string_view s = SenzaSpazi(v.testo);
    if (s.empty() || s.size() > 9) return std::nullopt;
    long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

LetturaFileSistema Errore(long riga, std::string testo) {
    LetturaFileSistema l;
    l.riga = riga;
    l.errore = "RIGA " + std::to_string(riga) + ": " + std::move(testo);
    return l;
}

LetturaFileSistema FileTroppoGrande(unsigned long long byte) {
    LetturaFileSistema l;
    l.errore = "IL FILE E' TROPPO GRANDE PER UN SISTEMA SVILUPPATO (" + std::to_string(byte / 1024) +
               " KB; AL MASSIMO " + std::to_string(kMassimoByteFile / 1024) + " KB)";
    return l;
}

}  // namespace

LetturaFileSistema LeggiFileSistema(std::string_view byte) {
    if (byte.size() > static_cast<size_t>(kMassimoByteFile)) return FileTroppoGrande(byte.size());
    Valori v(byte);
    struct Intestazione {
        const char* nome;
        long massimo;
    };
    const Intestazione intestazione[] = {{"LA QUANTITA' DI NUMERI", kMassimaQuantitaFile},
                                         {"IL NUMERO DI COLONNE", kMassimoColonneFile},
                                         {"LA DIMENSIONE DELLE COLONNE", kMassimaDimensioneFile}};
    long campi[3]{};
    for (int k = 0; k < 3; ++k) {
        const std::optional<Valore> x = v.Prossimo();
        if (!x) return Errore(v.RigaMancante(), std::string("MANCA ") + intestazione[k].nome);
        const auto n = Intero(*x);
        if (!n) return Errore(x->riga, std::string(intestazione[k].nome) + " NON E' UN NUMERO INTERO");
        if (*n > intestazione[k].massimo || (k == 2 && *n < 1))
            return Errore(x->riga, std::string(intestazione[k].nome) + " E' FUORI MISURA (" + std::to_string(*n) + ")");
        campi[k] = *n;
    }
    FileSistemaSviluppato s;
    s.quantita = campi[0];
    s.colonne = campi[1];
    s.dimensione = static_cast<int>(campi[2]);
    const long totale = s.colonne * s.dimensione;
    s.numeri.reserve(static_cast<size_t>(totale));
    for (long i = 0; i < totale; ++i) {
        const std::optional<Valore> x = v.Prossimo();
        if (!x)
            return Errore(v.RigaMancante(), "IL FILE E' INCOMPLETO: MANCANO " + std::to_string(totale - i) + " NUMERI");
        const auto n = Intero(*x);
        if (!n || *n > 90) return Errore(x->riga, "NUMERO NON VALIDO (ATTESO UN NUMERO DA 0 A 90)");
        s.numeri.push_back(static_cast<int>(*n));
    }
    for (int k = 1; k <= 10; ++k) {
        const std::optional<Valore> c = v.Prossimo();
        if (!c) return Errore(v.RigaMancante(), "IL FILE E' INCOMPLETO: MANCA LA RIGA DI COMMENTO " + std::to_string(k));
        if (!c->citato) return Errore(c->riga, "RIGA DI COMMENTO SENZA VIRGOLETTE");
        s.commenti[static_cast<size_t>(k)] = Cp1252InUtf8(c->testo);
    }
    // Nothing follows the tenth comment line but, at most, empty lines.
    while (const std::optional<Valore> x = v.Prossimo())
        if (x->citato || !SenzaSpazi(x->testo).empty()) return Errore(x->riga, "RIGHE IN PIU' DOPO I DIECI COMMENTI");
    LetturaFileSistema l;
    l.sistema = std::move(s);
    return l;
}

std::string Cp1252PerCarattere(std::string_view utf8) {
    std::string t;
    for (size_t i = 0; i < utf8.size();) {
        size_t l = 1;
        const unsigned char c0 = static_cast<unsigned char>(utf8[i]);
        if (c0 >= 0xF0) l = 4;
        else if (c0 >= 0xE0) l = 3;
        else if (c0 >= 0xC0) l = 2;
        l = std::min(l, utf8.size() - i);
        const auto byte = Utf8InCp1252(utf8.substr(i, l));
        t += byte ? *byte : "?";
        i += l;
    }
    return t;
}

std::string ComponiFileSistema(const FileSistemaSviluppato& s) {
    std::string b;
    b.reserve(16 + s.numeri.size() * 4 + 10 * 40);
    auto riga = [&b](const std::string& t) {
        b += t;
        b += "\r\n";
    };
    riga(std::to_string(s.quantita));
    riga(std::to_string(s.colonne));
    riga(std::to_string(s.dimensione));
    const size_t totale = static_cast<size_t>(std::max(0L, s.colonne)) * static_cast<size_t>(std::max(0, s.dimensione));
    for (size_t i = 0; i < totale; ++i) riga(std::to_string(i < s.numeri.size() ? s.numeri[i] : 0));
    for (int k = 1; k <= 10; ++k) {
        std::string t = Cp1252PerCarattere(s.commenti[static_cast<size_t>(k)]);
        for (char& c : t)
            if (c == '"') c = '\'';
        riga("\"" + t + "\"");
    }
    return b;
}

LetturaFileSistema CaricaFileSistema(const std::filesystem::path& percorso) {
    LetturaFileSistema l;
    std::error_code ec;
    if (std::filesystem::is_directory(percorso, ec)) {
        l.errore = "E' UNA CARTELLA, NON UN FILE";
        return l;
    }
    // A file larger than any developed system is refused before it is read.
    const auto dimensione = std::filesystem::file_size(percorso, ec);
    if (!ec && dimensione > static_cast<std::uintmax_t>(kMassimoByteFile)) return FileTroppoGrande(dimensione);
    std::ifstream f(percorso, std::ios::binary);
    if (!f) {
        l.errore = "IMPOSSIBILE APRIRE IL FILE";
        return l;
    }
    // Read in blocks up to the limit: a device or a pipe has no size to look at first.
    std::string byte;
    char blocco[65536];
    while (f.read(blocco, sizeof blocco) || f.gcount() > 0) {
        byte.append(blocco, static_cast<size_t>(f.gcount()));
        if (byte.size() > static_cast<size_t>(kMassimoByteFile)) return FileTroppoGrande(byte.size());
    }
    if (f.bad()) {
        l.errore = "IMPOSSIBILE LEGGERE IL FILE";
        return l;
    }
    return LeggiFileSistema(byte);
}

bool ScriviFileIntero(const std::filesystem::path& percorso, std::string_view byte) {
    return ScriviFileSicuro(percorso, byte);
}

std::optional<std::string> ProblemaFileSistema(const FileSistemaSviluppato& s) {
    if (s.colonne > kMassimoColonneFile)
        return "IL SISTEMA HA " + std::to_string(s.colonne) + " COLONNE: UN FILE .SSI NE CONTIENE AL MASSIMO " +
               std::to_string(kMassimoColonneFile);
    if (s.colonne < 1) return std::string("IL SISTEMA NON HA COLONNE");
    // Whatever else the reader would refuse, it says.
    const LetturaFileSistema riletto = LeggiFileSistema(ComponiFileSistema(s));
    if (!riletto.sistema) return "IL FILE NON SI RILEGGEREBBE: " + riletto.errore;
    return std::nullopt;
}

std::optional<std::string> SalvaFileSistema(const std::filesystem::path& percorso, const FileSistemaSviluppato& s) {
    std::error_code ec;
    if (std::filesystem::is_directory(percorso, ec)) return "IMPOSSIBILE SCRIVERE: " + percorso.filename().string() + " E' UNA CARTELLA";
    const std::string byte = ComponiFileSistema(s);
    const LetturaFileSistema riletto = LeggiFileSistema(byte);
    if (!riletto.sistema) {
        if (s.colonne > kMassimoColonneFile) return ProblemaFileSistema(s);
        return "IL SISTEMA NON PUO' ESSERE SALVATO COME FILE .SSI: " + riletto.errore;
    }
    if (!ScriviFileIntero(percorso, byte)) return "IMPOSSIBILE SCRIVERE IL FILE " + percorso.filename().string();
    return std::nullopt;
}

}  // namespace numerello
