#include "archive/archivio_estrazioni.h"

#include <csignal>
#include <system_error>

#include "common/cp1252.h"
#include "common/testo_numeri.h"

namespace numerello {

std::string MessaggioArchivio(EsitoArchivio esito) {
    switch (esito) {
        case EsitoArchivio::Ok: return {};
        case EsitoArchivio::CartellaMancante:
            return "MANCA LA CARTELLA DELL'ARCHIVIO 'dati' NELLA CARTELLA DEL PROGRAMMA !!!";
        case EsitoArchivio::NonApribile: return "IMPOSSIBILE APRIRE L'ARCHIVIO DELLE ESTRAZIONI !!!";
        case EsitoArchivio::NonScrivibile:
            return "IMPOSSIBILE SCRIVERE NELL'ARCHIVIO DELLE ESTRAZIONI !!!\nL'estrazione non e' stata salvata.";
        case EsitoArchivio::Danneggiato:
            return "L'ARCHIVIO DELLE ESTRAZIONI E' DANNEGGIATO !!!\n"
                   "Ogni estrazione del file dati/estraz09.txt occupa 25 caratteri, senza a capo, ma la "
                   "lunghezza del file non e' un multiplo di 25 e alcune estrazioni sono fuori posto: qualche "
                   "carattere e' stato aggiunto o tolto in mezzo al file.\n"
                   "Per ripararlo rimettere una copia di riserva del file, oppure aprirlo con un editor di testo "
                   "e togliere o rimettere i caratteri fuori posto, senza lasciare un a capo in fondo.";
        case EsitoArchivio::RecordNonValido: return "NUMERO DI ESTRAZIONE NON VALIDO !!!";
        case EsitoArchivio::DataNonValida:
            return "LA DATA CONTIENE CARATTERI NON AMMESSI !!!\nUsare solo lettere, cifre e segni comuni.";
        case EsitoArchivio::Modificato:
            return "L'ARCHIVIO DELLE ESTRAZIONI E' CAMBIATO MENTRE IL PROGRAMMA ATTENDEVA LA RISPOSTA !!!\n"
                   "Forse un'altra copia del programma lo ha modificato. L'estrazione non e' stata salvata: "
                   "premere di nuovo SALVA.";
    }
    return {};
}

std::string ComponiRecord(std::string_view data, const NumeriEstrazione& numeri) {
    std::string r(data);
    for (int k = 1; k <= 8; ++k) r += DueCaratteri(numeri[k]);
    r.resize(kLunghezzaRecord, ' ');
    return r;
}

Estrazione DecodificaRecord(std::string_view record) {
    Estrazione e;
    if (record.size() < static_cast<size_t>(kLunghezzaRecord)) return e;
    e.data = std::string(record.substr(0, kLunghezzaData));
    for (int k = 1; k <= 8; ++k) {
        e.numeri[k] = static_cast<int>(LeggiNumero(record.substr(kLunghezzaData + 2 * (k - 1), 2)));
    }
    return e;
}

std::optional<std::string> AdattaData(std::string_view dataUtf8) {
    auto byte = Utf8InCp1252(dataUtf8);
    if (!byte) return std::nullopt;
    byte->resize(kLunghezzaData, ' ');
    return byte;
}

namespace {
// A number field as the program writes it: two blanks, a blank and a digit, or two digits.
bool CampoInRiga(char a, char b) {
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    return (a == ' ' && (b == ' ' || cifra(b))) || (cifra(a) && cifra(b));
}
}  // namespace

DannoArchivio DiagnosiArchivio(std::string_view contenuto) {
    if (contenuto.size() % kLunghezzaRecord == 0) return DannoArchivio::Nessuno;
    const size_t interi = contenuto.size() / kLunghezzaRecord;
    for (size_t r = 0; r < interi; ++r) {
        const std::string_view record = contenuto.substr(r * kLunghezzaRecord, kLunghezzaRecord);
        for (int k = 0; k < 8; ++k) {
            const size_t i = kLunghezzaData + 2 * k;
            if (!CampoInRiga(record[i], record[i + 1])) return DannoArchivio::Disallineato;
        }
    }
    return DannoArchivio::Coda;
}

void IgnoraLimiteDimensione() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool CreaArchivioSeManca(const std::filesystem::path& percorso) {
    // Append mode creates a missing file and leaves an existing one as it is.
    std::FILE* file = std::fopen(percorso.c_str(), "ab");
    if (!file) return false;
    return std::fclose(file) == 0;
}

std::filesystem::path ArchivioEstrazioni::Percorso(const std::filesystem::path& cartellaProgramma) {
    return cartellaProgramma / "dati" / "estraz09.txt";
}

ArchivioEstrazioni::ArchivioEstrazioni(std::filesystem::path cartellaProgramma)
    : cartella_(std::move(cartellaProgramma)) {}

ArchivioEstrazioni::~ArchivioEstrazioni() { Chiudi(); }

EsitoArchivio ArchivioEstrazioni::Apri(Modo modo) {
    Chiudi();
    std::error_code ec;
    if (!std::filesystem::is_directory(cartella_ / "dati", ec)) return EsitoArchivio::CartellaMancante;
    const auto percorso = Percorso(cartella_);
    if (modo == Modo::Scrittura) IgnoraLimiteDimensione();
    const bool esiste = std::filesystem::exists(percorso, ec);
    // When the check itself fails the file may well be there: it is not created over.
    if (ec) return EsitoArchivio::NonApribile;
    if (!esiste && !CreaArchivioSeManca(percorso)) return EsitoArchivio::NonApribile;
    file_ = std::fopen(percorso.c_str(), modo == Modo::Scrittura ? "r+b" : "rb");
    if (!file_) return modo == Modo::Scrittura ? EsitoArchivio::NonScrivibile : EsitoArchivio::NonApribile;
    contenuto_.clear();
    char buffer[1 << 16];
    size_t letti;
    while ((letti = std::fread(buffer, 1, sizeof buffer, file_)) > 0) contenuto_.append(buffer, letti);
    if (std::ferror(file_)) {
        Chiudi();
        return EsitoArchivio::NonApribile;
    }
    aperto_ = true;
    return EsitoArchivio::Ok;
}

void ArchivioEstrazioni::Chiudi() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    aperto_ = false;
    contenuto_.clear();
}

Estrazione ArchivioEstrazioni::LeggiEstrazione(long r) const {
    if (r < 1 || r > Totale()) return {};
    return DecodificaRecord(std::string_view(contenuto_).substr((r - 1) * kLunghezzaRecord, kLunghezzaRecord));
}

EsitoArchivio ArchivioEstrazioni::ScriviEstrazione(long r, std::string_view record) {
    if (!aperto_ || !file_) return EsitoArchivio::NonScrivibile;
    if (record.size() != static_cast<size_t>(kLunghezzaRecord)) return EsitoArchivio::RecordNonValido;
    const long n = Totale();
    if (r < 1 || r > n + 1) return EsitoArchivio::RecordNonValido;
    // A damaged file would put the new record out of line with the others.
    if (r == n + 1 && Danneggiato()) return EsitoArchivio::Danneggiato;
    const long posizione = (r - 1) * kLunghezzaRecord;
    if (std::fseek(file_, posizione, SEEK_SET) != 0) return EsitoArchivio::NonScrivibile;
    const bool scritto = std::fwrite(record.data(), 1, record.size(), file_) == record.size();
    if (!scritto || std::fflush(file_) != 0) {
        // The bytes still buffered would be written at closing: close first, then a cut-short
        // append (a full disk, a file-size limit) must not leave a partial record behind.
        Chiudi();
        if (r == n + 1) {
            std::error_code ec;
            std::filesystem::resize_file(Percorso(cartella_), static_cast<std::uintmax_t>(posizione), ec);
        }
        return EsitoArchivio::NonScrivibile;
    }
    if (r == n + 1)
        contenuto_.append(record);
    else
        contenuto_.replace(posizione, kLunghezzaRecord, record);
    return EsitoArchivio::Ok;
}

}  // namespace numerello
