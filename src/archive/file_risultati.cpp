/*
 * Turns the bytes of a downloaded results file into checked draws. LeggiFileRisultati strips a
 * BOM, keeps valid UTF-8 as it is and otherwise reads the bytes as windows-1252, splits the text
 * into numbered lines and picks one field separator for the whole file. It then looks for a header
 * among the first lines to build a Schema (otherwise the columns are date, six numbers, Jolly,
 * SuperStar) and reads every row with LeggiRiga, which uses LeggiData and Numero and returns the
 * first reason a row fails. Rows with a date already seen are counted as repeats or rejected, so
 * each date appears at most once in the result.
 */
#include "archive/file_risultati.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "common/cp1252.h"

namespace numerello {

namespace {

// Indexed by month - 1; three letters each, so TestoDataArchivio always yields day(2) + month(3) +
// year(4) = nine bytes.
constexpr std::array<const char*, 12> kMesiArchivio = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                                         "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
// Mese accepts each of these in full or as its first three letters ("dic" -> 12).
constexpr std::array<const char*, 12> kMesiEstesi = {"gennaio", "febbraio", "marzo",     "aprile",
                                                       "maggio",  "giugno",   "luglio",    "agosto",
                                                       "settembre", "ottobre", "novembre", "dicembre"};
// Results pages in English name their months too; the three-letter forms that differ from the Italian.
constexpr std::array<const char*, 12> kMesiInglesi = {"january", "february", "march",     "april",
                                                        "may",     "june",     "july",      "august",
                                                        "september", "october", "november", "december"};

// These tests cover ASCII only: the bytes of a multi-byte UTF-8 character are neither letters nor
// digits, so LeggiData refuses a date that holds one.
bool Cifra(char c) { return c >= '0' && c <= '9'; }
bool Lettera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Vuoto(char c) { return c == ' ' || c == '\t'; }
char Minuscola(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Minuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = Minuscola(c);
    return r;
}

// Only blanks and tabs are trimmed; CR and LF never reach here because line splitting removes them
// first.
std::string_view Rifila(std::string_view s) {
    while (!s.empty() && (Vuoto(s.front()))) s.remove_prefix(1);
    while (!s.empty() && (Vuoto(s.back()))) s.remove_suffix(1);
    return s;
}

// 1..12 for a month name: Italian in full or in three letters, English in full or in three letters.
int Mese(std::string_view parola) {
    std::string p = Minuscolo(parola);
    // A trailing dot is dropped so that a blank-separated field such as "dic." still gives 12;
    // LeggiData's own pieces never hold a dot. "mar" matches both lists, and both give 3.
    if (!p.empty() && p.back() == '.') p.pop_back();
    for (int m = 0; m < 12; ++m) {
        const std::string it = kMesiEstesi[static_cast<size_t>(m)];
        const std::string en = kMesiInglesi[static_cast<size_t>(m)];
        if (p == it || p == it.substr(0, 3) || p == en || p == en.substr(0, 3)) return m + 1;
    }
    return 0;
}

// Results pages often write the weekday before the date: "sabato 12 dicembre 2026", "sab, 12/12/2026".
constexpr std::array<const char*, 19> kGiorniSettimana = {
    "luned\xC3\xAC", "lunedi", "marted\xC3\xAC", "martedi", "mercoled\xC3\xAC", "mercoledi", "gioved\xC3\xAC",
    "giovedi", "venerd\xC3\xAC", "venerdi", "sabato", "domenica", "lun", "mar", "mer", "gio", "ven", "sab", "dom"};

bool GiornoSettimana(std::string_view parola) {
    // Trailing dots and commas are dropped, so "sab," and "sab." match "sab"; the case of ASCII
    // letters is ignored.
    std::string p = Minuscolo(parola);
    while (!p.empty() && (p.back() == '.' || p.back() == ',')) p.pop_back();
    return std::any_of(kGiorniSettimana.begin(), kGiorniSettimana.end(), [&](const char* g) { return p == g; });
}

// The date without a weekday in front of it.
std::string_view SenzaGiornoSettimana(std::string_view t) {
    // Example: "sab, 12/12/2026" -> first word "sab" ends at 3, it is a weekday, the ", " after it
    // is skipped, leaving "12/12/2026". A text with no blank or comma comes back unchanged.
    const size_t fine = t.find_first_of(" ,");
    if (fine == std::string_view::npos || !GiornoSettimana(t.substr(0, fine))) return t;
    size_t i = fine;
    while (i < t.size() && (t[i] == ' ' || t[i] == ',')) ++i;
    return t.substr(i);
}

// mese must be 1..12 (DataValida checks that before calling). Example: 2000 is a leap year, 1900
// is not, so February 1900 has 28 days.
int GiorniDelMese(int anno, int mese) {
    static constexpr int giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    return mese == 2 && bisestile ? 29 : giorni[mese - 1];
}

std::optional<DataEstrazione> DataValida(int anno, int mese, int giorno) {
    // Years outside 1900..2999 are refused, so TestoDataArchivio's year field always has four
    // digits.
    if (anno < 1900 || anno > 2999 || mese < 1 || mese > 12 || giorno < 1) return std::nullopt;
    if (giorno > GiorniDelMese(anno, mese)) return std::nullopt;
    return DataEstrazione{anno, mese, giorno};
}

// A date is read as runs of digits and runs of letters with separators between them.
struct Pezzo {
    std::string_view testo;
    bool numero;
};

// No sign or overflow handling: callers pass only digit runs they have already limited to at most
// four digits.
int Valore(std::string_view cifre) {
    int v = 0;
    for (char c : cifre) v = v * 10 + (c - '0');
    return v;
}

// Checks only the byte structure: a lead byte in 0xC2..0xF4 must be followed by the right count of
// 10xxxxxx bytes; stray continuation bytes and 0xC0, 0xC1, 0xF5..0xFF fail.
bool Utf8Valido(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        if (c < 0x80) n = 0;
        else if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c >= 0xE0 && c <= 0xEF) n = 2;
        else if (c >= 0xF0 && c <= 0xF4) n = 3;
        else return false;
        // A sequence cut off by the end of the text counts as invalid, so a file whose last
        // character is a lone lead byte is read as windows-1252.
        if (i + n >= s.size() && n > 0) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

// A field shown in a reason: at most 30 characters, cut at a character boundary.
std::string Mostra(std::string_view campo) {
    // Counts characters, not bytes, by skipping continuation bytes, so a cut never splits a UTF-8
    // character; a 35-character field shows its first 30 followed by "..." inside the quotes.
    size_t fine = 0, caratteri = 0;
    while (fine < campo.size() && caratteri < 30) {
        ++fine;
        while (fine < campo.size() && (static_cast<unsigned char>(campo[fine]) & 0xC0) == 0x80) ++fine;
        ++caratteri;
    }
    std::string r = "\"" + std::string(campo.substr(0, fine));
    if (fine < campo.size()) r += "...";
    return r + "\"";
}

enum class Separatore { PuntoEVirgola, Tab, Virgola, Spazi };

// The fields of a line. Quoted fields may hold the separator; the quotes are taken away.
std::vector<std::string> Campi(std::string_view riga, Separatore sep) {
    std::vector<std::string> campi;
    // In blank mode runs of blanks and tabs split the line, so quotes cannot protect a blank; they
    // are only stripped when they wrap a whole token.
    if (sep == Separatore::Spazi) {
        size_t i = 0;
        while (i < riga.size()) {
            while (i < riga.size() && Vuoto(riga[i])) ++i;
            if (i >= riga.size()) break;
            const size_t inizio = i;
            while (i < riga.size() && !Vuoto(riga[i])) ++i;
            std::string_view c = riga.substr(inizio, i - inizio);
            if (c.size() >= 2 && c.front() == '"' && c.back() == '"') c = c.substr(1, c.size() - 2);
            campi.emplace_back(c);
        }
        return campi;
    }
    const char s = sep == Separatore::PuntoEVirgola ? ';' : sep == Separatore::Tab ? '\t' : ',';
    std::string campo;
    bool virgolette = false;
    for (size_t i = 0; i < riga.size(); ++i) {
        const char c = riga[i];
        if (virgolette) {
            // Inside quotes a doubled quote stands for one quote character, as in CSV.
            if (c == '"' && i + 1 < riga.size() && riga[i + 1] == '"') {
                campo += '"';
                ++i;
            } else if (c == '"') {
                virgolette = false;
            } else {
                campo += c;
            }
        } else if (c == '"' && Rifila(campo).empty()) {
            campo.clear();
            virgolette = true;
        } else if (c == s) {
            // Each field is trimmed, including quoted ones; a trailing separator yields a final
            // empty field, which SoloCampiVuoti and TestoCampo treat as empty.
            campi.emplace_back(Rifila(campo));
            campo.clear();
        } else {
            campo += c;
        }
    }
    campi.emplace_back(Rifila(campo));
    return campi;
}

// With blanks between fields a date such as "12 dicembre 2026" spans three of them: join them.
void UnisciDateSpaziate(std::vector<std::string>& campi) {
    // Example: ["sabato","12","dicembre","2026","5"] -> at i=1 the three fields become "12
    // dicembre 2026", then the weekday is joined in front, giving ["sabato 12 dicembre 2026","5"];
    // LeggiData later drops the weekday.
    for (size_t i = 0; i + 2 < campi.size(); ++i) {
        const std::string& g = campi[i];
        const std::string& a = campi[i + 2];
        const bool giorno = !g.empty() && g.size() <= 2 && std::all_of(g.begin(), g.end(), Cifra);
        const bool anno = a.size() == 4 && std::all_of(a.begin(), a.end(), Cifra);
        if (giorno && anno && Mese(campi[i + 1]) > 0) {
            campi[i] = g + " " + campi[i + 1] + " " + a;
            campi.erase(campi.begin() + static_cast<long>(i) + 1, campi.begin() + static_cast<long>(i) + 3);
            if (i > 0 && GiornoSettimana(campi[i - 1])) {
                campi[i - 1] += " " + campi[i];
                campi.erase(campi.begin() + static_cast<long>(i));
            }
        }
    }
}

// Columns of a table.
enum class Ruolo { Data, Numero, Jolly, SuperStar, Altro };
struct Colonna {
    Ruolo ruolo = Ruolo::Altro;
    int numero = 0;  // 1..6 for Ruolo::Numero
};

Colonna RuoloIntestazione(std::string_view nome) {
    std::string n;
    // Only ASCII letters and digits survive, so "N° 1", "Numero 1" and "numero_1" all become "n1"
    // or "numero1"; the degree sign's bytes disappear.
    for (char c : Minuscolo(nome)) {
        if (Lettera(c) || Cifra(c)) n += c;
    }
    // Date is tested first, then Jolly and SuperStar, so a name such as "datajolly" is a date
    // column.
    if (n.rfind("data", 0) == 0 || n.rfind("date", 0) == 0) return {Ruolo::Data, 0};
    // "jolly_venezia", "superstar_nazionale": the wheel a number comes from may follow the name.
    if (n.rfind("jolly", 0) == 0 || n == "numerojolly" || n == "nj") return {Ruolo::Jolly, 0};
    if (n.rfind("superstar", 0) == 0 || n == "star" || n == "numerosuperstar" || n == "ss") return {Ruolo::SuperStar, 0};
    // n1, numero1, number 1, 1° ("1" once the sign is gone), 1o, ball1, estratto1.
    for (const char* prefisso : {"numero", "number", "num", "ball", "estratto", "n", ""}) {
        const std::string p = prefisso;
        if (n.rfind(p, 0) != 0) continue;
        std::string resto = n.substr(p.size());
        // "1o" -> "1": the ordinal letter after a single digit is dropped.
        if (resto.size() == 2 && resto[1] == 'o') resto.pop_back();
        if (resto.size() == 1 && resto[0] >= '1' && resto[0] <= '6') return {Ruolo::Numero, resto[0] - '0'};
    }
    return {};
}

// The defaults are the positional layout used when there is no header: date in column 0, numbers
// in 1..6, Jolly 7, SuperStar 8; posizionale makes LeggiRiga refuse fields past column 8.
struct Schema {
    int data = 0;
    std::array<int, 6> numeri{1, 2, 3, 4, 5, 6};
    int jolly = 7;
    int superStar = 8;  // -1: no such column
    bool posizionale = true;
};

// Builds the columns from a header line; a reason when the header names some numbers but not all six.
std::optional<std::string> SchemaDaIntestazione(const std::vector<std::string>& nomi, Schema& schema) {
    // Every column starts as missing (-1); a role left at -1 reads as an empty field through
    // TestoCampo.
    schema = Schema{};
    schema.posizionale = false;
    schema.data = -1;
    schema.jolly = -1;
    schema.superStar = -1;
    schema.numeri.fill(-1);
    std::vector<Colonna> colonne;
    for (const auto& nome : nomi) colonne.push_back(RuoloIntestazione(nome));
    int nominati = 0;
    for (int i = 0; i < static_cast<int>(colonne.size()); ++i) {
        const Colonna& c = colonne[static_cast<size_t>(i)];
        // The first column of each role wins; a second column naming the same number is neither
        // used nor counted in nominati.
        if (c.ruolo == Ruolo::Data && schema.data < 0) schema.data = i;
        if (c.ruolo == Ruolo::Jolly && schema.jolly < 0) schema.jolly = i;
        if (c.ruolo == Ruolo::SuperStar && schema.superStar < 0) schema.superStar = i;
        if (c.ruolo == Ruolo::Numero && schema.numeri[static_cast<size_t>(c.numero - 1)] < 0) {
            schema.numeri[static_cast<size_t>(c.numero - 1)] = i;
            ++nominati;
        }
    }
    if (nominati == 6) return std::nullopt;
    if (nominati > 0) return "l'intestazione nomina solo " + std::to_string(nominati) + " dei sei numeri";
    // Six columns without a name of their own after the date.
    int k = 0;
    // Reached only with no named number columns. The caller passes only headers with a date
    // column, so schema.data is at least 0. The scan stops at a Jolly, SuperStar or second date
    // column; a header without a Jolly column leaves jolly at -1, so every row then fails with
    // "manca il Jolly".
    for (int i = schema.data + 1; i < static_cast<int>(colonne.size()) && k < 6; ++i) {
        const Ruolo r = colonne[static_cast<size_t>(i)].ruolo;
        if (r == Ruolo::Jolly || r == Ruolo::SuperStar || r == Ruolo::Data) break;
        schema.numeri[static_cast<size_t>(k++)] = i;
    }
    if (k < 6) return std::string("l'intestazione non ha le colonne dei sei numeri dopo la data");
    return std::nullopt;
}

// A number field: digits only (leading zeros allowed); -1 empty, -2 not a number.
int Numero(std::string_view campo) {
    // Examples: "" -> -1; " 007 " -> 7; "000" -> "0" -> 0 (one zero is kept); "1234" and "12a" ->
    // -2. At most three digits remain, so Valore cannot overflow.
    campo = Rifila(campo);
    if (campo.empty()) return -1;
    while (campo.size() > 1 && campo.front() == '0') campo.remove_prefix(1);
    if (campo.size() > 3 || !std::all_of(campo.begin(), campo.end(), Cifra)) return -2;
    return Valore(campo);
}

std::string TestoCampo(const std::vector<std::string>& campi, int i) {
    // An index of -1 or past the row's last field reads as an empty string, so a short row reports
    // the first missing value rather than failing on the index.
    return i >= 0 && i < static_cast<int>(campi.size()) ? campi[static_cast<size_t>(i)] : std::string();
}

// Reads one row by the schema; the reason when it is not a draw.
std::optional<std::string> LeggiRiga(const std::vector<std::string>& campi, const Schema& schema, RigaRisultati& r) {
    // Checks run date, extra fields, six numbers, Jolly, SuperStar, and the first failure is the
    // row's only reason.
    const std::string data = TestoCampo(campi, schema.data);
    if (data.empty()) return std::string("manca la data");
    const auto d = LeggiData(data);
    if (!d) return "data non riconosciuta: " + Mostra(data);
    r.data = *d;
    if (schema.posizionale) {
        // Only positional rows are limited to nine fields; with a header, extra columns are simply
        // ignored.
        for (size_t i = 9; i < campi.size(); ++i)
            if (!campi[i].empty())
                return "campi in piu' dopo la SuperStar: " + Mostra(campi[i]) +
                       " (attesi data, sei numeri, Jolly e SuperStar)";
    }
    for (int k = 1; k <= 6; ++k) {
        const std::string campo = TestoCampo(campi, schema.numeri[static_cast<size_t>(k - 1)]);
        const int v = Numero(campo);
        const std::string nome = "numero " + std::to_string(k);
        if (v == -1) return "manca il " + nome;
        if (v == -2) return nome + " non valido: " + Mostra(campo);
        if (v < 1 || v > 90) return nome + " fuori da 1..90: " + std::to_string(v);
        // Compared only with the numbers already stored for this row (slots 1..k-1), so the second
        // copy is the one reported.
        for (int j = 1; j < k; ++j)
            if (r.numeri[j] == v) return "il numero " + std::to_string(v) + " compare due volte";
        r.numeri[k] = v;
    }
    const std::string jolly = TestoCampo(campi, schema.jolly);
    const int j = Numero(jolly);
    if (j == -1) return std::string("manca il Jolly");
    if (j == -2) return "Jolly non valido: " + Mostra(jolly);
    if (j < 1 || j > 90) return "Jolly fuori da 1..90: " + std::to_string(j);
    for (int k = 1; k <= 6; ++k)
        if (r.numeri[k] == j) return "il Jolly " + std::to_string(j) + " e' tra i sei numeri";
    r.numeri[7] = j;
    const std::string star = TestoCampo(campi, schema.superStar);
    const int s = Numero(star);
    if (s == -2) return "SuperStar non valida: " + Mostra(star);
    // 0 is how archives write a draw without a SuperStar (before the SuperStar began).
    if (s > 90) return "SuperStar fuori da 1..90: " + std::to_string(s);
    // An empty SuperStar field (-1) is stored as 0; 0 itself passes because only values above 90
    // are refused.
    r.numeri[8] = s < 0 ? 0 : s;
    return std::nullopt;
}

// A line such as ";;;" is only separators; the caller skips it without counting it as rejected.
bool SoloCampiVuoti(const std::vector<std::string>& campi) {
    return std::all_of(campi.begin(), campi.end(), [](const std::string& c) { return c.empty(); });
}

std::string DataLeggibile(const DataEstrazione& d) {
    char testo[16];
    // Day/month/year with slashes, e.g. 12/12/2026, for the duplicate-date reason shown to the
    // user.
    std::snprintf(testo, sizeof testo, "%02d/%02d/%04d", d.giorno, d.mese, d.anno);
    return testo;
}

}  // namespace

std::string TestoDataArchivio(const DataEstrazione& d) {
    char testo[16];
    // mese must be 1..12; every date from LeggiData is, and its year is 1900..2999, so the result
    // is always nine bytes such as "12DIC2026".
    std::snprintf(testo, sizeof testo, "%02d%s%04d", d.giorno, kMesiArchivio[static_cast<size_t>(d.mese - 1)], d.anno);
    return testo;
}

std::optional<DataEstrazione> LeggiData(std::string_view testo) {
    // The weekday is removed after trimming, so "  sabato 12 dicembre 2026 " parses like "12
    // dicembre 2026".
    testo = SenzaGiornoSettimana(Rifila(testo));
    std::vector<Pezzo> pezzi;
    std::vector<char> separatori;  // the separator before each piece after the first ('\0' none)
    size_t i = 0;
    char separatore = '\0';
    while (i < testo.size()) {
        const char c = testo[i];
        if (Cifra(c) || Lettera(c)) {
            const bool numero = Cifra(c);
            const size_t inizio = i;
            while (i < testo.size() && (numero ? Cifra(testo[i]) : Lettera(testo[i]))) ++i;
            // A fourth run of letters or digits means the text is not a date.
            if (pezzi.size() == 3) return std::nullopt;
            if (!pezzi.empty()) separatori.push_back(separatore);
            pezzi.push_back({testo.substr(inizio, i - inizio), numero});
            separatore = '\0';
        } else if (c == ' ' || c == '-' || c == '/' || c == '.') {
            // Between two pieces there may be one separator, or a dot followed by a blank (which
            // is then remembered as a blank: "12 dic. 2026" gives blank, blank). A separator
            // before the first piece, two others in a row, or any other character ends the parse.
            if (separatore != '\0' && !(separatore == '.' && c == ' ')) return std::nullopt;
            if (pezzi.empty()) return std::nullopt;
            separatore = c;
            ++i;
        } else {
            return std::nullopt;
        }
    }
    // A separator left after the last piece ("12/12/2026/") is refused.
    if (pezzi.size() != 3 || separatore != '\0') return std::nullopt;
    const auto lunghezza = [&](int k) { return pezzi[static_cast<size_t>(k)].testo.size(); };
    const auto numero = [&](int k) { return pezzi[static_cast<size_t>(k)].numero; };
    if (numero(0) && numero(1) && numero(2)) {
        // All three numeric: one separator, the same twice, and no run-together digits.
        if (separatori[0] == '\0' || separatori[0] != separatori[1] || separatori[0] == ' ') return std::nullopt;
        // A four-digit first piece means year-month-day, a four-digit last piece day-month-year;
        // two-digit years match neither.
        if (lunghezza(0) == 4 && lunghezza(1) <= 2 && lunghezza(2) <= 2)
            return DataValida(Valore(pezzi[0].testo), Valore(pezzi[1].testo), Valore(pezzi[2].testo));
        if (lunghezza(0) <= 2 && lunghezza(1) <= 2 && lunghezza(2) == 4)
            return DataValida(Valore(pezzi[2].testo), Valore(pezzi[1].testo), Valore(pezzi[0].testo));
        return std::nullopt;
    }
    if (numero(0) && !numero(1) && numero(2) && lunghezza(0) <= 2 && lunghezza(2) == 4) {
        // 12DIC2026 runs together; a separated form keeps the same separator on both sides.
        if (separatori[0] != separatori[1] && !(separatori[0] == '.' && separatori[1] == ' ')) return std::nullopt;
        const int mese = Mese(pezzi[1].testo);
        if (mese == 0) return std::nullopt;
        return DataValida(Valore(pezzi[2].testo), mese, Valore(pezzi[0].testo));
    }
    return std::nullopt;
}

bool StessiNumeri(const NumeriEstrazione& a, const NumeriEstrazione& b) {
    return OrdinaSestina(a) == OrdinaSestina(b);
}

LetturaRisultati LeggiFileRisultati(std::string_view byte) {
    LetturaRisultati lettura;
    // A UTF-8 BOM is dropped before the encoding test, so it is never read as text.
    if (byte.size() >= 3 && byte.substr(0, 3) == "\xEF\xBB\xBF") byte.remove_prefix(3);
    // The choice is made once for the whole file: only when every byte sequence is valid UTF-8 is
    // the text kept as it is; otherwise all bytes are taken as windows-1252.
    const std::string testo = Utf8Valido(byte) ? std::string(byte) : Cp1252InUtf8(byte);

    // Lines with their numbers; CR LF, LF and CR all end a line.
    struct Riga {
        long numero;
        std::string_view testo;
    };
    std::vector<Riga> righe;
    {
        long numero = 0;
        size_t i = 0;
        while (i < testo.size()) {
            // The line views point into testo, which stays alive until the function returns.
            size_t fine = i;
            while (fine < testo.size() && testo[fine] != '\n' && testo[fine] != '\r') ++fine;
            ++numero;
            const std::string_view t = Rifila(std::string_view(testo).substr(i, fine - i));
            // Blank lines and lines starting with '#' are dropped, but numero still counts them,
            // so the line numbers in reasons match the file as an editor shows it.
            if (!t.empty() && t.front() != '#') righe.push_back({numero, t});
            // CR followed by LF is one line end; a final line end adds no empty line.
            if (fine < testo.size() && testo[fine] == '\r' && fine + 1 < testo.size() && testo[fine + 1] == '\n') ++fine;
            i = fine + 1;
        }
    }
    if (righe.empty()) return lettura;

    // The separator found on most of the first lines; ';' before tab before ',' on a tie, blanks when none.
    Separatore sep = Separatore::Spazi;
    {
        // Counts lines containing each sign, not occurrences, over the first 50 kept lines; the
        // strict > keeps the earlier sign on a tie.
        int conti[3] = {0, 0, 0};
        const char segni[3] = {';', '\t', ','};
        for (size_t r = 0; r < righe.size() && r < 50; ++r)
            for (int k = 0; k < 3; ++k)
                if (righe[r].testo.find(segni[k]) != std::string_view::npos) ++conti[k];
        int migliore = -1;
        for (int k = 0; k < 3; ++k)
            if (conti[k] > 0 && (migliore < 0 || conti[k] > conti[migliore])) migliore = k;
        // The cast relies on PuntoEVirgola, Tab and Virgola being the first three enumerators in
        // the same order as segni.
        if (migliore >= 0) sep = static_cast<Separatore>(migliore);
    }
    const auto campiDi = [sep](std::string_view riga) {
        std::vector<std::string> c = Campi(riga, sep);
        // Only blank-separated lines need dates joined back, since other separators leave "12
        // dicembre 2026" whole.
        if (sep == Separatore::Spazi) UnisciDateSpaziate(c);
        return c;
    };

    Schema schema;
    size_t prima = 0;
    // The header may follow a few title lines; it is looked for until the first line with a date.
    for (size_t i = 0; i < righe.size() && i < 5; ++i) {
        const std::vector<std::string> campi = campiDi(righe[i].testo);
        if (std::any_of(campi.begin(), campi.end(), [](const std::string& c) { return LeggiData(c).has_value(); })) break;
        const bool conData = std::any_of(campi.begin(), campi.end(), [](const std::string& n) {
            return RuoloIntestazione(n).ruolo == Ruolo::Data;
        });
        if (!conData) continue;
        // A header naming only some of the six numbers rejects the whole file: one reason is
        // recorded, no draws are returned, and NonETabella is then true.
        if (const auto problema = SchemaDaIntestazione(campi, schema)) {
            ++lettura.rifiutateTotali;
            lettura.rifiutate.push_back({righe[i].numero, *problema});
            return lettura;
        }
        prima = i + 1;
        break;
    }
    // Without a header, a first line without a single digit is a heading of some other kind: the
    // columns are taken in the usual order.
    if (prima == 0 && std::none_of(righe[0].testo.begin(), righe[0].testo.end(), Cifra)) prima = 1;

    // Maps each accepted date to its index in estrazioni, so a later row with the same date is
    // found in logarithmic time.
    std::map<DataEstrazione, size_t> giaLette;
    for (size_t r = prima; r < righe.size(); ++r) {
        const std::vector<std::string> campi = campiDi(righe[r].testo);
        if (SoloCampiVuoti(campi)) continue;
        RigaRisultati letta;
        // Set before LeggiRiga so that a rejected row still carries its line number.
        letta.riga = righe[r].numero;
        std::optional<std::string> motivo = LeggiRiga(campi, schema, letta);
        if (!motivo) {
            // Only accepted rows enter the map, so a rejected row never blocks a later row with
            // the same date.
            const auto [it, nuova] = giaLette.emplace(letta.data, lettura.estrazioni.size());
            if (nuova) {
                lettura.estrazioni.push_back(letta);
                continue;
            }
            const RigaRisultati& prec = lettura.estrazioni[it->second];
            // Same numbers on the same date: the first row is kept and the later one counted as a
            // repeat, not as rejected.
            if (StessiNumeri(prec.numeri, letta.numeri)) {
                ++lettura.ripetuteNelFile;
                continue;
            }
            motivo = "la data " + DataLeggibile(letta.data) + " e' gia' alla riga " + std::to_string(prec.riga) +
                     " con altri numeri";
        }
        ++lettura.rifiutateTotali;
        // Every rejected row is counted, but only the first kMassimoRifiutateElencate keep their
        // reason, bounding memory on a file that is not a table.
        if (static_cast<long>(lettura.rifiutate.size()) < kMassimoRifiutateElencate)
            lettura.rifiutate.push_back({letta.riga, *motivo});
    }
    return lettura;
}

}  // namespace numerello
