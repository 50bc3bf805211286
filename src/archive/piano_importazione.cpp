/*
 * Plans and applies the merge of read results into the archive. PianificaImportazione indexes
 * archive records by date and sorts each read draw into new, already present or conflicting.
 * ApplicaPiano builds the new archive bytes, placing new draws in date order and replacing
 * conflicting records only where prendiFile is set. RighePiano turns the plan into Italian summary
 * lines. The plan refers to records by number, so it fits only the archive bytes it was made on.
 */
#include "archive/piano_importazione.h"

#include <algorithm>
#include <map>
#include <optional>

#include "archive/archivio_estrazioni.h"
#include "common/cp1252.h"
#include "common/testo_numeri.h"

namespace numerello {

namespace {

// Returns empty when LeggiData finds no date, and callers then leave the record out of date
// matching.
std::optional<DataEstrazione> DataDelRecord(std::string_view record) {
    const std::string_view data = record.substr(0, kLunghezzaData);
    // Plain ASCII (as the program writes it) needs no conversion.
    if (std::all_of(data.begin(), data.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return LeggiData(data);
    return LeggiData(Cp1252InUtf8(data));
}

// Builds the six numbers, then J and the Jolly, then S and the SuperStar, or "--" when the
// SuperStar is 0 or less. Each number goes through DueCaratteri.
std::string Numeri(const NumeriEstrazione& n) {
    std::string r;
    for (int k = 1; k <= 6; ++k) r += " " + DueCaratteri(n[k]);
    r += "  J " + DueCaratteri(n[7]);
    r += n[8] > 0 ? "  S " + DueCaratteri(n[8]) : std::string("  S --");
    return r;
}

// Uses the singular word only for exactly 1: Plurale(1, "estrazione", "estrazioni") gives "1
// estrazione" and Plurale(0, ...) gives "0 estrazioni".
std::string Plurale(long n, const char* uno, const char* molti) { return std::to_string(n) + " " + (n == 1 ? uno : molti); }

}  // namespace

long PianoImportazione::Sostituite() const {
    return static_cast<long>(std::count_if(conflitti.begin(), conflitti.end(), [](const Conflitto& c) { return c.prendiFile; }));
}

std::string RecordDaRiga(const RigaRisultati& riga) { return ComponiRecord(TestoDataArchivio(riga.data), riga.numeri); }

std::string TestoEstrazione(std::string_view data, const NumeriEstrazione& numeri) {
    return std::string(data) + "  " + Numeri(numeri);
}

PianoImportazione PianificaImportazione(std::string_view archivio, const LetturaRisultati& lettura) {
    PianoImportazione piano;
    // Counts whole records only, so bytes past the last full record are not looked at.
    piano.totaleArchivio = static_cast<long>(archivio.size() / kLunghezzaRecord);
    piano.rifiutate = lettura.rifiutate;
    piano.rifiutateTotali = lettura.rifiutateTotali;
    piano.ripetuteNelFile = lettura.ripetuteNelFile;

    // perData lists, for each date, the numbers of the records holding it, in ascending order.
    // ultima is the latest date, and on ties the first record carrying it supplies
    // ultimaDataArchivio.
    std::map<DataEstrazione, std::vector<long>> perData;
    std::optional<DataEstrazione> ultima;
    for (long r = 1; r <= piano.totaleArchivio; ++r) {
        const std::string_view record = archivio.substr(static_cast<size_t>(r - 1) * kLunghezzaRecord, kLunghezzaRecord);
        const auto data = DataDelRecord(record);
        if (!data) continue;
        perData[*data].push_back(r);
        if (!ultima || *data > *ultima) {
            ultima = data;
            piano.ultimaDataArchivio = Cp1252InUtf8(record.substr(0, kLunghezzaData));
        }
    }

    for (const RigaRisultati& riga : lettura.estrazioni) {
        const auto trovata = perData.find(riga.data);
        if (trovata == perData.end()) {
            piano.nuove.push_back(riga);
            // nuoveNelMezzo counts new draws older than the archive's latest date, which
            // ApplicaPiano places inside the archive rather than at its end.
            if (ultima && riga.data < *ultima) ++piano.nuoveNelMezzo;
            continue;
        }
        // A date already in the archive is already present when any of its records has the same
        // numbers. Otherwise it is a conflict with the last record of that date.
        bool uguale = false;
        for (long r : trovata->second) {
            const Estrazione e = DecodificaRecord(archivio.substr(static_cast<size_t>(r - 1) * kLunghezzaRecord, kLunghezzaRecord));
            if (StessiNumeri(e.numeri, riga.numeri)) uguale = true;
        }
        if (uguale) {
            ++piano.giaPresenti;
            continue;
        }
        Conflitto c;
        c.record = trovata->second.back();
        c.archivio = DecodificaRecord(archivio.substr(static_cast<size_t>(c.record - 1) * kLunghezzaRecord, kLunghezzaRecord));
        c.file = riga;
        piano.conflitti.push_back(std::move(c));
    }
    // stable_sort keeps file order among new draws of the same date, and ApplicaPiano relies on
    // nuove being in date order.
    std::stable_sort(piano.nuove.begin(), piano.nuove.end(),
                     [](const RigaRisultati& a, const RigaRisultati& b) { return a.data < b.data; });
    std::sort(piano.conflitti.begin(), piano.conflitti.end(),
              [](const Conflitto& a, const Conflitto& b) { return a.record < b.record; });
    return piano;
}

std::string ApplicaPiano(std::string_view archivio, const PianoImportazione& piano) {
    const long totale = static_cast<long>(archivio.size() / kLunghezzaRecord);
    std::map<long, std::string> sostituzioni;
    for (const Conflitto& c : piano.conflitti)
        if (c.prendiFile && c.record >= 1 && c.record <= totale) sostituzioni[c.record] = RecordDaRiga(c.file);

    std::string nuovo;
    nuovo.reserve(archivio.size() + piano.nuove.size() * kLunghezzaRecord);
    size_t prossima = 0;  // the next new draw still to place
    // Each new draw goes just before the first record with a later readable date. With records of
    // 1 and 8 March and new draws of 5 and 10 March, 5 March lands before 8 March, and 10 March is
    // added after the loop, at the end.
    for (long r = 1; r <= totale; ++r) {
        const std::string_view record = archivio.substr(static_cast<size_t>(r - 1) * kLunghezzaRecord, kLunghezzaRecord);
        // A record whose date cannot be read stays where it is and places nothing before it.
        if (const auto data = DataDelRecord(record)) {
            while (prossima < piano.nuove.size() && piano.nuove[prossima].data < *data)
                nuovo += RecordDaRiga(piano.nuove[prossima++]);
        }
        const auto s = sostituzioni.find(r);
        if (s != sostituzioni.end())
            nuovo += s->second;
        else
            nuovo += record;
    }
    while (prossima < piano.nuove.size()) nuovo += RecordDaRiga(piano.nuove[prossima++]);
    return nuovo;
}

std::vector<std::string> RighePiano(const PianoImportazione& piano) {
    std::vector<std::string> righe;
    std::string archivio = "ARCHIVIO: " + Plurale(piano.totaleArchivio, "estrazione", "estrazioni");
    if (!piano.ultimaDataArchivio.empty()) archivio += ", l'ultima del " + piano.ultimaDataArchivio;
    righe.push_back(archivio);
    std::string nuove = "NUOVE: " + std::to_string(piano.nuove.size());
    if (piano.nuoveNelMezzo > 0) nuove += " (" + std::to_string(piano.nuoveNelMezzo) + " piu' vecchie dell'ultima: vanno al loro posto per data)";
    righe.push_back(nuove);
    righe.push_back("GIA' PRESENTI: " + std::to_string(piano.giaPresenti));
    righe.push_back("CONFLITTI: " + std::to_string(piano.conflitti.size()));
    righe.push_back("RIGHE RIFIUTATE: " + std::to_string(piano.rifiutateTotali));
    if (piano.ripetuteNelFile > 0)
        righe.push_back("RIPETUTE NEL FILE: " + std::to_string(piano.ripetuteNelFile) + " (uguali, lette una volta)");
    if (!piano.nuove.empty()) {
        righe.emplace_back();
        righe.emplace_back("nuove estrazioni:");
        for (const RigaRisultati& r : piano.nuove) righe.push_back("  " + TestoEstrazione(TestoDataArchivio(r.data), r.numeri));
    }
    if (!piano.conflitti.empty()) {
        righe.emplace_back();
        righe.emplace_back("conflitti (stessa data, altri numeri):");
        for (const Conflitto& c : piano.conflitti) {
            // A conflict takes two lines. The first shows the file's date with the archive's
            // numbers. The second shows the file's numbers beneath them, indented by the date's
            // width, followed by the file row and the choice made.
            righe.push_back("  " + TestoEstrazione(TestoDataArchivio(c.file.data), c.archivio.numeri) + "   archivio");
            righe.push_back("  " + std::string(kLunghezzaData, ' ') + "  " + Numeri(c.file.numeri) + "   file, riga " +
                            std::to_string(c.file.riga) + (c.prendiFile ? "  -> SOSTITUISCE" : "  -> si tiene l'archivio"));
        }
    }
    if (!piano.rifiutate.empty()) {
        righe.emplace_back();
        righe.emplace_back("righe rifiutate:");
        for (const RigaRifiutata& r : piano.rifiutate) righe.push_back("  riga " + std::to_string(r.riga) + ": " + r.motivo);
        // rifiutate may hold fewer rows than rifiutateTotali, and the rest are given only as a
        // count.
        if (piano.rifiutateTotali > static_cast<long>(piano.rifiutate.size()))
            righe.push_back("  ... e altre " + std::to_string(piano.rifiutateTotali - static_cast<long>(piano.rifiutate.size())));
    }
    return righe;
}

}  // namespace numerello
