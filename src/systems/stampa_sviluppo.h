#pragma once
// The two printouts of the systems window: the development (a heading, the chosen numbers,
// then the columns three to a line) and the load of a developed-system file.
#include <array>
#include <string>
#include <vector>

#include "common/documento_stampa.h"
#include "common/sistema_corrente.h"

namespace numerello {

class StampaSviluppo {
public:
    // The heading names what is developed. With a guarantee (codes 2..5): "    SISTEMA  DI " + the
    // system's name + " A GARANZIA DI " + the guarantee text; with a reduction level 1..3
    // "    SISTEMA RIDOTTO N - " and the level; otherwise "    SISTEMA INTEGRALE DI " + the name.
    void StampaIntestazione(int garanzia, const std::string& nomeSistema, const std::string& testoGaranzia,
                            int riduzione);
    // "   I NUMERI : " and numbers 1..n.
    void StampaNumeri(const std::array<int, 91>& numeri, int n);
    // The k-th accepted column (k from 1): six numbers as " 00", three columns to a line.
    void StampaColonna(const std::array<int, 7>& numeriColonna, long k);
    // End of a completed development: an empty line ends an unfinished line of columns.
    void ChiudiStampa();
    // End of a development that failed: the unfinished line is printed as it stands.
    void ChiudiSenzaRigaVuota();

    const DocumentoStampa& Documento() const { return documento_; }

private:
    DocumentoStampa documento_;
    std::string inCorso_;  // the line being filled
};

// The printout of a loaded file: an empty line, then one line per column.
DocumentoStampa StampaCaricamento(const SistemaCorrenteDati& sistema);

}  // namespace numerello
