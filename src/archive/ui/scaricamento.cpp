/*
 * Downloads one results file over http or https and turns every way it can end into either the
 * body or an Italian message for the player. Scarica follows redirects itself, one request per
 * hop. Each hop goes through UnaRichiesta, which runs its own event loop until the reply finishes
 * or is stopped by the size cap, the silence timer or ANNULLA, and hands back the capped body with
 * the reason. Scarica then checks the stop reason, the HTTP status, the declared length and the
 * network error, in that order. Only a body that passes all of them comes back riuscito, and the
 * one progress window stays open across every hop.
 */
#include "archive/ui/scaricamento.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

namespace numerello {

namespace {
bool SchemaAmmesso(const QUrl& u) {
    const QString s = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() && (s == QLatin1String("http") || s == QLatin1String("https"));
}

// Whole megabytes with no decimals, so the default cap of 10 * 1024 * 1024 bytes reads "10".
QString Megabyte(qint64 byte) { return QString::number(static_cast<double>(byte) / (1024.0 * 1024.0), 'f', 0); }
}  // namespace

namespace {

// Why a request ended early; Nessuno means it ran to its own end, which may still carry a network
// error.
enum class Fermo { Nessuno, Troppo, Silenzio, Annullato };

// One request, no redirect followed: the reply is left finished for the caller to look at.
struct Passo {
    Fermo fermo = Fermo::Nessuno;
    QByteArray corpo;
};

Passo UnaRichiesta(QNetworkAccessManager& rete, QNetworkReply* risposta, QProgressDialog* avanzamento,
                   const LimitiScaricamento& limiti) {
    Passo passo;
    QEventLoop ciclo;
    QTimer silenzio;
    silenzio.setSingleShot(true);
    silenzio.setInterval(limiti.silenzioMassimoMs);
    // The first reason is kept, so the signals that follow an abort cannot relabel it. Aborting
    // also makes the reply emit finished, which ends the loop.
    auto ferma = [&](Fermo perche) {
        if (passo.fermo == Fermo::Nessuno) passo.fermo = perche;
        risposta->abort();
    };
    QObject::connect(&silenzio, &QTimer::timeout, &ciclo, [&] { ferma(Fermo::Silenzio); });
    // A declared Content-Length above the cap stops the request before any of the body is read.
    QObject::connect(risposta, &QNetworkReply::metaDataChanged, &ciclo, [&] {
        const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
        if (lunghezza.isValid() && lunghezza.toLongLong() > limiti.byteMassimi) ferma(Fermo::Troppo);
    });
    // The body is taken as it comes and never grows past the cap.
    QObject::connect(risposta, &QNetworkReply::readyRead, &ciclo, [&] {
        // Any arriving data restarts the single-shot timer, so Silenzio means a gap with no data,
        // not a slow total.
        silenzio.start();
        // At most cap + 1 - held bytes are read, so the body can exceed the cap by one byte only,
        // and that byte proves it too large. For example, with a cap of 10485760 and 10485000
        // bytes held, up to 761 more are read.
        passo.corpo += risposta->read(limiti.byteMassimi + 1 - passo.corpo.size());
        if (passo.corpo.size() > limiti.byteMassimi) ferma(Fermo::Troppo);
    });
    QObject::connect(risposta, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    if (avanzamento) {
        QObject::connect(avanzamento, &QProgressDialog::canceled, &ciclo, [&] { ferma(Fermo::Annullato); });
        // Progress is counted in KiB. An unknown total (0 or -1) sets the maximum to 0, which
        // makes the dialog a busy indicator; a total of 5000 bytes gives a maximum of 5 and a last
        // value of 4.
        QObject::connect(risposta, &QNetworkReply::downloadProgress, &ciclo, [avanzamento](qint64 ricevuti, qint64 totale) {
            avanzamento->setMaximum(totale > 0 ? static_cast<int>(totale / 1024) + 1 : 0);
            avanzamento->setValue(static_cast<int>(ricevuti / 1024));
        });
    }
    (void)rete;
    // The timer starts before the loop, so a server that never sends a byte is caught too.
    silenzio.start();
    // A reply that is already finished has already sent finished, and the loop would wait for it
    // in vain.
    if (!risposta->isFinished()) ciclo.exec();
    // Data still buffered after finished is read under the same cap, but only when nothing stopped
    // the request.
    if (passo.fermo == Fermo::Nessuno && risposta->bytesAvailable() > 0) {
        passo.corpo += risposta->read(limiti.byteMassimi + 1 - passo.corpo.size());
        if (passo.corpo.size() > limiti.byteMassimi) passo.fermo = Fermo::Troppo;
    }
    return passo;
}

// The leading space lets it follow a sentence; it is trimmed where it starts a line of its own.
const QString kNonToccato = QStringLiteral(" L'archivio non e' stato toccato.");

}  // namespace

RisultatoScaricamento Scarica(const QUrl& indirizzo, QWidget* genitore, const LimitiScaricamento& limiti) {
    RisultatoScaricamento esito;
    if (!SchemaAmmesso(indirizzo)) {
        esito.errore = QStringLiteral("L'INDIRIZZO NON E' VALIDO: deve cominciare con http oppure https.");
        return esito;
    }
    // The reply pointer lives inside the loop body, so each reply is deleted at the end of its
    // hop, before the manager.
    QNetworkAccessManager rete;
    std::unique_ptr<QProgressDialog> avanzamento;
    if (genitore) {
        avanzamento = std::make_unique<QProgressDialog>(
            QStringLiteral("Scaricamento dei risultati da\n") + indirizzo.host() + QStringLiteral(" ..."),
            QStringLiteral("ANNULLA"), 0, 0, genitore);
        avanzamento->setObjectName(QStringLiteral("ProgressoScaricamento"));
        avanzamento->setWindowTitle(QStringLiteral("AGGIORNA"));
        // The window is window-modal and appears at once. It is never auto-closed or reset, so it
        // stays up through every hop and goes only when Scarica returns.
        avanzamento->setWindowModality(Qt::WindowModal);
        avanzamento->setMinimumDuration(0);
        avanzamento->setAutoClose(false);
        avanzamento->setAutoReset(false);
        avanzamento->show();
    }
    // Redirects are followed here, one by one: only to http and https, and no more than the limit.
    QUrl url = indirizzo;
    // rinvii counts the redirects already followed: with a limit of 5, five are followed and the
    // sixth is refused, so there are at most six requests.
    for (int rinvii = 0;; ++rinvii) {
        QNetworkRequest richiesta(url);
        // Qt must not follow redirects on its own, or the target checks below would be bypassed.
        richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        richiesta.setRawHeader("Accept", "text/csv, text/plain, */*");
        std::unique_ptr<QNetworkReply> risposta(rete.get(richiesta));
        const Passo passo = UnaRichiesta(rete, risposta.get(), avanzamento.get(), limiti);
        switch (passo.fermo) {
            case Fermo::Annullato:
                esito.annullato = true;
                esito.errore = QStringLiteral("SCARICAMENTO ANNULLATO.") + kNonToccato;
                return esito;
            case Fermo::Troppo:
                esito.errore = QStringLiteral("IL FILE SCARICATO E' TROPPO GRANDE (piu' di %1 MB): non e' un file di "
                                              "risultati.")
                                   .arg(Megabyte(limiti.byteMassimi)) +
                               kNonToccato;
                return esito;
            case Fermo::Silenzio:
                esito.errore = QStringLiteral("IL SITO NON RISPONDE (nessun dato per %1 secondi): riprovare piu' tardi.")
                                   .arg(limiti.silenzioMassimoMs / 1000.0, 0, 'g', 3) +
                               kNonToccato;
                return esito;
            case Fermo::Nessuno: break;
        }
        const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QUrl verso = risposta->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // A 3xx without a usable target goes on to the checks below like any other reply.
        if (stato >= 300 && stato < 400 && verso.isValid()) {
            if (rinvii >= limiti.rinviiMassimi) {
                esito.errore = QStringLiteral("IL SITO RIMANDA DA UN INDIRIZZO ALL'ALTRO PIU' DI %1 VOLTE: lo "
                                              "scaricamento e' stato fermato.")
                                   .arg(limiti.rinviiMassimi) +
                               kNonToccato;
                return esito;
            }
            url = url.resolved(verso);
            if (!SchemaAmmesso(url)) {
                esito.errore = QStringLiteral("IL SITO RIMANDA A UN INDIRIZZO CHE NON E' http:// O https://: lo "
                                              "scaricamento e' stato fermato.") +
                               kNonToccato;
                return esito;
            }
            continue;
        }
        if (stato >= 400) {
            esito.errore = QStringLiteral("IL SITO HA RISPOSTO CON L'ERRORE %1 (%2): controllare l'indirizzo in Setup.")
                               .arg(stato)
                               .arg(risposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()) +
                           kNonToccato;
            return esito;
        }
        const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
        // stato > 0 means an HTTP reply arrived. A declared length that differs from what was
        // received, such as 3000 of 5000, is treated as a cut-off download.
        if (stato > 0 && lunghezza.isValid() && lunghezza.toLongLong() != passo.corpo.size()) {
            esito.errore = QStringLiteral("LO SCARICAMENTO SI E' INTERROTTO (ricevuti %1 byte su %2): riprovare.")
                               .arg(passo.corpo.size())
                               .arg(lunghezza.toLongLong()) +
                           kNonToccato;
            return esito;
        }
        // Failures with no HTTP status, such as an unknown host or a refused connection, reach
        // this point because stato 0 skipped the checks above.
        if (risposta->error() != QNetworkReply::NoError) {
            esito.errore = QStringLiteral("IMPOSSIBILE SCARICARE I RISULTATI: controllare la connessione e l'indirizzo.\n(%1)\n")
                               .arg(risposta->errorString()) +
                           kNonToccato.trimmed();
            return esito;
        }
        esito.riuscito = true;
        esito.byte = passo.corpo;
        return esito;
    }
}

}  // namespace numerello
