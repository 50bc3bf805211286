#include "systems/file_sistema_sviluppato.h"

#include <algorithm>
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

// Splits the bytes into values: a line end or a comma ends a value, except inside quotes.
std::vector<Valore> Valori(std::string_view b) {
    std::vector<Valore> v;
    Valore corrente;
    long riga = 1;
    corrente.riga = riga;
    bool inCitazione = false;
    bool appenaChiuso = false;  // a comma ended the previous value on this line
    auto chiudi = [&](bool fineRiga) {
        // An empty line still is a value (a missing one): the reader then says which line.
        v.push_back(corrente);
        corrente = Valore{};
        if (fineRiga) ++riga;
        corrente.riga = riga;
    };
    for (size_t i = 0; i < b.size(); ++i) {
        const char ch = b[i];
        if (inCitazione) {
            if (ch == '"') {
                inCitazione = false;
            } else if (ch == '\r' || ch == '\n') {
                // A quote left open ends with its line.
                inCitazione = false;
                --i;
            } else {
                corrente.testo += ch;
            }
            continue;
        }
        if (ch == '"' && !corrente.citato) {
            corrente.citato = true;
            inCitazione = true;
            corrente.testo.clear();
        } else if (ch == '\r') {
            if (i + 1 < b.size() && b[i + 1] == '\n') ++i;
            chiudi(true);
            appenaChiuso = false;
        } else if (ch == '\n') {
            chiudi(true);
            appenaChiuso = false;
        } else if (ch == ',') {
            chiudi(false);
            appenaChiuso = true;
        } else if (!corrente.citato) {
            corrente.testo += ch;
        }
    }
    // The last line may lack its line end.
    if (!corrente.testo.empty() || corrente.citato || appenaChiuso) v.push_back(corrente);
    return v;
}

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

}  // namespace

LetturaFileSistema LeggiFileSistema(std::string_view byte) {
    const std::vector<Valore> v = Valori(byte);
    size_t prossimo = 0;
    auto riga = [&]() -> long {
        // The line of the missing value: one after the last value read.
        return prossimo < v.size() ? v[prossimo].riga : (v.empty() ? 1 : v.back().riga + 1);
    };

    struct Intestazione {
        const char* nome;
        long massimo;
    };
    const Intestazione intestazione[] = {{"LA QUANTITA' DI NUMERI", kMassimaQuantitaFile},
                                         {"IL NUMERO DI COLONNE", kMassimoColonneFile},
                                         {"LA DIMENSIONE DELLE COLONNE", kMassimaDimensioneFile}};
    long campi[3]{};
    for (int k = 0; k < 3; ++k) {
        if (prossimo >= v.size()) return Errore(riga(), std::string("MANCA ") + intestazione[k].nome);
        const auto n = Intero(v[prossimo]);
        if (!n) return Errore(riga(), std::string(intestazione[k].nome) + " NON E' UN NUMERO INTERO");
        if (*n > intestazione[k].massimo || (k == 2 && *n < 1))
            return Errore(riga(), std::string(intestazione[k].nome) + " E' FUORI MISURA (" + std::to_string(*n) + ")");
        campi[k] = *n;
        ++prossimo;
    }
    FileSistemaSviluppato s;
    s.quantita = campi[0];
    s.colonne = campi[1];
    s.dimensione = static_cast<int>(campi[2]);
    const long totale = s.colonne * s.dimensione;
    s.numeri.reserve(static_cast<size_t>(totale));
    for (long i = 0; i < totale; ++i) {
        if (prossimo >= v.size())
            return Errore(riga(), "IL FILE E' INCOMPLETO: MANCANO " + std::to_string(totale - i) + " NUMERI");
        const auto n = Intero(v[prossimo]);
        if (!n || *n > 90) return Errore(riga(), "NUMERO NON VALIDO (ATTESO UN NUMERO DA 0 A 90)");
        s.numeri.push_back(static_cast<int>(*n));
        ++prossimo;
    }
    for (int k = 1; k <= 10; ++k) {
        if (prossimo >= v.size())
            return Errore(riga(), "IL FILE E' INCOMPLETO: MANCA LA RIGA DI COMMENTO " + std::to_string(k));
        const Valore& c = v[prossimo];
        if (!c.citato)
            return Errore(riga(), "RIGA DI COMMENTO SENZA VIRGOLETTE");
        s.commenti[static_cast<size_t>(k)] = Cp1252InUtf8(c.testo);
        ++prossimo;
    }
    // Nothing follows the tenth comment line but, at most, empty lines.
    for (; prossimo < v.size(); ++prossimo)
        if (v[prossimo].citato || !SenzaSpazi(v[prossimo].testo).empty())
            return Errore(riga(), "RIGHE IN PIU' DOPO I DIECI COMMENTI");
    LetturaFileSistema l;
    l.sistema = std::move(s);
    return l;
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
        std::string t;
        const std::string& utf8 = s.commenti[static_cast<size_t>(k)];
        // Character by character, so one character windows-1252 lacks costs only itself.
        for (size_t i = 0; i < utf8.size();) {
            size_t l = 1;
            const unsigned char c0 = static_cast<unsigned char>(utf8[i]);
            if (c0 >= 0xF0) l = 4;
            else if (c0 >= 0xE0) l = 3;
            else if (c0 >= 0xC0) l = 2;
            l = std::min(l, utf8.size() - i);
            const auto byte = Utf8InCp1252(std::string_view(utf8).substr(i, l));
            t += byte ? *byte : "?";
            i += l;
        }
        for (char& c : t)
            if (c == '"') c = '\'';
        riga("\"" + t + "\"");
    }
    return b;
}

LetturaFileSistema CaricaFileSistema(const std::filesystem::path& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) {
        LetturaFileSistema l;
        l.errore = "IMPOSSIBILE APRIRE IL FILE";
        return l;
    }
    std::string byte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) {
        LetturaFileSistema l;
        l.errore = "IMPOSSIBILE LEGGERE IL FILE";
        return l;
    }
    return LeggiFileSistema(byte);
}

bool ScriviFileIntero(const std::filesystem::path& percorso, std::string_view byte) {
    return ScriviFileSicuro(percorso, byte);
}

std::optional<std::string> SalvaFileSistema(const std::filesystem::path& percorso, const FileSistemaSviluppato& s) {
    if (!ScriviFileIntero(percorso, ComponiFileSistema(s))) return "IMPOSSIBILE SCRIVERE IL FILE " + percorso.filename().string();
    return std::nullopt;
}

}  // namespace numerello
