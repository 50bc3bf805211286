// The results-file reader on any bytes: it never fails; every row it accepts is a draw that could
// be saved, the rows come in line order, and the accepted rows written out as a plain table read
// back to the same draws. Planned against an archive made of them, every one is already there.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "archive/archivio_estrazioni.h"
#include "archive/file_risultati.h"
#include "archive/piano_importazione.h"

using namespace numerello;

namespace {
bool Valida(const NumeriEstrazione& n) {
    std::set<int> sei;
    for (int k = 1; k <= 6; ++k) {
        if (n[k] < 1 || n[k] > 90) return false;
        sei.insert(n[k]);
    }
    return sei.size() == 6 && n[7] >= 1 && n[7] <= 90 && !sei.count(n[7]) && n[8] >= 0 && n[8] <= 90;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string_view byte(reinterpret_cast<const char*>(dati), dimensione);
    const LetturaRisultati l = LeggiFileRisultati(byte);
    if (static_cast<long>(l.rifiutate.size()) > l.rifiutateTotali) __builtin_trap();
    long riga = 0;
    std::string tabella = "data,n1,n2,n3,n4,n5,n6,jolly,superstar\n";
    std::string archivio;
    for (const RigaRisultati& r : l.estrazioni) {
        if (!Valida(r.numeri) || r.riga <= riga) __builtin_trap();
        riga = r.riga;
        tabella += TestoDataArchivio(r.data);
        for (int k = 1; k <= 8; ++k) tabella += "," + (k == 8 && r.numeri[8] == 0 ? std::string() : std::to_string(r.numeri[k]));
        tabella += "\n";
        archivio += RecordDaRiga(r);
    }
    const LetturaRisultati di_nuovo = LeggiFileRisultati(tabella);
    if (di_nuovo.rifiutateTotali != 0 || di_nuovo.estrazioni.size() != l.estrazioni.size()) __builtin_trap();
    for (size_t i = 0; i < l.estrazioni.size(); ++i)
        if (di_nuovo.estrazioni[i].data != l.estrazioni[i].data || di_nuovo.estrazioni[i].numeri != l.estrazioni[i].numeri)
            __builtin_trap();
    const PianoImportazione piano = PianificaImportazione(archivio, l);
    if (piano.giaPresenti != static_cast<long>(l.estrazioni.size()) || !piano.NienteDaScrivere()) __builtin_trap();
    if (ApplicaPiano(archivio, piano) != archivio) __builtin_trap();
    return 0;
}
