#include "archive/archivio_estrazioni.h"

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
                   "La sua lunghezza non e' un multiplo di 25 byte: nessuna estrazione viene aggiunta.";
        case EsitoArchivio::RecordNonValido: return "NUMERO DI ESTRAZIONE NON VALIDO !!!";
        case EsitoArchivio::DataNonValida:
            return "LA DATA CONTIENE CARATTERI NON AMMESSI !!!\nUsare solo lettere, cifre e segni comuni.";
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
    if (!std::filesystem::exists(percorso, ec)) {
        std::FILE* nuovo = std::fopen(percorso.c_str(), "wb");
        if (!nuovo) return EsitoArchivio::NonApribile;
        std::fclose(nuovo);
    }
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
        // A cut-short append (a full disk) must not leave a partial record behind.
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
