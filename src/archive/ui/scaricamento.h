#pragma once
// The download of AGGIORNA: one results file from an http or https address, with a progress
// window and ANNULLA. The body is data only: it is capped before anything reads it, and only the
// results reader looks at it.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWidget>

namespace numerello {

struct LimitiScaricamento {
    int silenzioMassimoMs = 20000;                 // no byte for this long: the download is given up
    qint64 byteMassimi = 10LL * 1024 * 1024;       // a larger body is refused
    int rinviiMassimi = 5;
};

struct RisultatoScaricamento {
    bool riuscito = false;
    QByteArray byte;
    QString errore;  // Italian, for the player, when not riuscito
    bool annullato = false;
};

// Downloads the address; a progress window with ANNULLA shows while it runs (none when genitore is
// null). Redirects are followed up to the limit, to http and https addresses only.
RisultatoScaricamento Scarica(const QUrl& indirizzo, QWidget* genitore, const LimitiScaricamento& limiti = {});

}  // namespace numerello
