/*
 * Fills a 91-row, 7-column grid once, when the page is built. Row 0 holds the headings. Rows 1 to
 * 90 hold, for each quantity of numbers, the counts given by RigaTabellaCombinazioni and a jolly
 * figure derived from its sestine. A zero count leaves its cell blank.
 */
#include "app/ui/pagina_combinazioni.h"

#include <QLocale>

#include "common/combinazioni.h"
#include "common/ui/griglia.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
// Grouped the Italian way whatever the system's locale.
QString Conteggio(long long n) { return n == 0 ? QString() : QLocale(QLocale::Italian, QLocale::Italy).toString(n); }
}  // namespace

PaginaCombinazioni::PaginaCombinazioni(AmbienteFinestra& ambiente, QWidget* parent)
    : Pagina(3, ambiente, parent), griglia_(new Griglia(this)) {
    griglia_->setObjectName(QStringLiteral("Grid1"));
    griglia_->setAccessibleName(QStringLiteral("TABELLA DELLE COMBINAZIONI"));
    PosizionaTwips(griglia_, 240, 480, 9000, 4980);
    // Column 0 holds the quantity, columns 1 to 4 the counts, column 5 the jolly figure, and
    // column 6 is a narrow one with no heading.
    griglia_->ImpostaColonne(7);
    griglia_->ImpostaRighe(91);
    griglia_->ImpostaLarghezzaColonna(0, 500);
    for (int c = 1; c <= 5; ++c) {
        griglia_->ImpostaLarghezzaColonna(c, 1600);
        griglia_->ImpostaAllineamentoColonna(c, Qt::AlignRight);
    }
    griglia_->ImpostaLarghezzaColonna(6, 200);
    const char* intestazioni[6] = {"Q. ", "TERNI", "QUATERNE", "CINQUINE", "SESTINE", "+JOLLY"};
    for (int c = 0; c < 6; ++c) griglia_->ImpostaTesto(0, c, QString::fromLatin1(intestazioni[c]));
    for (int n = 1; n <= 90; ++n) {
        const RigaCombinazioni riga = RigaTabellaCombinazioni(n);
        griglia_->ImpostaTesto(n, 0, QString::number(n));
        // conteggi[k] goes to column k+1, so terni to sestine fill columns 1 to 4.
        for (int k = 0; k < 4; ++k) griglia_->ImpostaTesto(n, k + 1, Conteggio(riga.conteggi[k]));
        RiempiJolly(n);
    }
}

void PaginaCombinazioni::RiempiJolly(int riga) {
    // Fewer than 6 numbers make no sestina, so those jolly cells stay empty; row 6 starts from
    // Combinazioni(6, 6).
    if (riga < 6) return;
    const long long sestine = Combinazioni(riga, 6);
    griglia_->ImpostaTesto(riga, 5, Conteggio(ConteggioJolly(sestine)));
}

// Each time the page is shown, only row 90's jolly cell is written again.
void PaginaCombinazioni::Mostrata() { RiempiJolly(90); }

}  // namespace numerello
