#include "systems/stampa_sviluppo.h"

#include "common/testo_numeri.h"

namespace numerello {

namespace {
const std::string kSottolineato(53, '_');
}

void StampaSviluppo::StampaIntestazione(int garanzia, const std::string& nomeSistema,
                                        const std::string& testoGaranzia, int riduzione) {
    documento_.Riga("\x1bM");
    documento_.Riga(kSottolineato);
    documento_.Riga(" ");
    if (garanzia >= 2 && garanzia <= 5)
        documento_.Riga("    SISTEMA  DI " + nomeSistema + " A GARANZIA DI " + testoGaranzia);
    else if (riduzione >= 1 && riduzione <= 3)
        documento_.Riga("    SISTEMA RIDOTTO N - " + NumeroStampato(riduzione));
    else
        documento_.Riga("    SISTEMA INTEGRALE DI " + nomeSistema);
    documento_.Riga(kSottolineato);
    documento_.Riga(" ");
}

void StampaSviluppo::StampaNumeri(const std::array<int, 91>& numeri, int n) {
    std::string r = "   I NUMERI : ";
    for (int p = 1; p <= n && p <= 90; ++p) r += NumeroStampato(numeri[static_cast<size_t>(p)]) + " ";
    documento_.Riga(r + " ");
    documento_.Riga(kSottolineato);
    documento_.Riga(" ");
}

void StampaSviluppo::StampaColonna(const std::array<int, 7>& x, long k) {
    for (int i = 1; i <= 6; ++i) inCorso_.append(1, ' ').append(DueCifre(x[static_cast<size_t>(i)]));
    if (k % 3 != 0) {
        inCorso_ += " | ";
    } else {
        documento_.Riga(inCorso_);
        inCorso_.clear();
    }
}

void StampaSviluppo::ChiudiStampa() {
    // The empty line either ends the unfinished line or stands on its own.
    documento_.Riga(inCorso_);
    inCorso_.clear();
}

void StampaSviluppo::ChiudiSenzaRigaVuota() {
    if (!inCorso_.empty()) documento_.Riga(inCorso_);
    inCorso_.clear();
}

DocumentoStampa StampaCaricamento(const SistemaCorrenteDati& s) {
    DocumentoStampa d;
    d.Riga();
    for (long c = 1; c <= s.colonne; ++c) {
        std::string r;
        for (int i = 1; i <= s.dimensione; ++i) {
            const int v = s.Numero(c, i);
            r += TestoNumero(v) + (v < 10 ? "   " : "  ");
        }
        d.Riga(r);
    }
    return d;
}

}  // namespace numerello
