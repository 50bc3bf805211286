#include "systems/stampa_sviluppo.h"

#include "common/testo_numeri.h"

namespace numerello {

namespace {
// As wide as a line of three columns (" 01 02 03 04 05 06 | " twice and one more column).
const std::string kSottolineato(60, '_');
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
    // As many numbers a line as the rules are wide; the next lines go on under the first number.
    const std::string testa = "   I NUMERI : ";
    std::string r = testa;
    for (int p = 1; p <= n && p <= 90; ++p) {
        const std::string numero = NumeroStampato(numeri[static_cast<size_t>(p)]) + " ";
        if (r.size() > testa.size() && r.size() + numero.size() > kSottolineato.size()) {
            documento_.Riga(r);
            r = std::string(testa.size(), ' ');
        }
        r += numero;
    }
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
