/*
 * Runs Sviluppa on a QThread while this thread waits in a local QEventLoop, so the window keeps
 * painting. For at most half a second the loop runs with user input excluded. If the work is still
 * going after that, a window-modal busy dialog shows the count of created columns, refreshed every
 * tenth of a second. ANNULLA sets a flag that the progress callback hands back to Sviluppa as
 * false. The atomics and the result are locals captured by reference, so the function waits for
 * the thread before returning.
 */
#include "systems/ui/sviluppo_in_corso.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
constexpr int kAttesaDialogoMs = 500;
constexpr int kAggiornamentoMs = 100;
}  // namespace

RisultatoSviluppo EseguiSviluppo(QWidget* finestra, const RichiestaSviluppo& richiesta) {
    std::atomic<long> create{0};
    std::atomic<bool> annulla{false};
    RisultatoSviluppo risultato;
    std::unique_ptr<QThread> lavoro(QThread::create([&] {
        risultato = Sviluppa(richiesta, [&](long n) {
            create.store(n, std::memory_order_relaxed);
            return !annulla.load(std::memory_order_relaxed);
        });
    }));
    QEventLoop attesa;
    QObject::connect(lavoro.get(), &QThread::finished, &attesa, &QEventLoop::quit);
    QElapsedTimer orologio;
    orologio.start();
    lavoro->start();

    // First half second: the window paints but takes no clicks; most developments end here.
    QTimer scadenza;
    scadenza.setSingleShot(true);
    QObject::connect(&scadenza, &QTimer::timeout, &attesa, &QEventLoop::quit);
    scadenza.start(kAttesaDialogoMs);
    // Skipped when the development has already ended, so a quick one returns without entering the
    // loop.
    if (lavoro->isRunning()) attesa.exec(QEventLoop::ExcludeUserInputEvents);

    if (lavoro->isRunning()) {
        QProgressDialog dialogo(finestra);
        dialogo.setObjectName(QStringLiteral("Avanzamento"));
        dialogo.setWindowTitle(QStringLiteral("Numerello"));
        dialogo.setWindowModality(Qt::WindowModal);
        // A 0..0 range makes Qt show a busy indicator instead of a percentage.
        dialogo.setRange(0, 0);
        dialogo.setMinimumDuration(0);
        dialogo.setAutoClose(false);
        dialogo.setAutoReset(false);
        dialogo.setFont(CarattereSans(9, true));
        auto* annullaPulsante = new QPushButton(QStringLiteral("ANNULLA"), &dialogo);
        annullaPulsante->setObjectName(QStringLiteral("Annulla"));
        dialogo.setCancelButton(annullaPulsante);
        auto testo = [&] {
            return QStringLiteral("SVILUPPO IN CORSO...\n\nCOLONNE CREATE FINORA: %1")
                .arg(create.load(std::memory_order_relaxed));
        };
        dialogo.setLabelText(testo());
        dialogo.setMinimumWidth(TwipsInPixel(4500));
        QObject::connect(&dialogo, &QProgressDialog::canceled, [&] {
            annulla = true;
            dialogo.setLabelText(QStringLiteral("ANNULLAMENTO IN CORSO..."));
        });
        QTimer passo;
        QObject::connect(&passo, &QTimer::timeout, [&] {
            if (!annulla) dialogo.setLabelText(testo());
        });
        passo.start(kAggiornamentoMs);
        dialogo.show();
        // The single-shot timer has already fired, so only the thread's finished signal ends this
        // wait.
        if (lavoro->isRunning()) attesa.exec();
        passo.stop();
    }
    lavoro->wait();
    return risultato;
}

}  // namespace numerello
