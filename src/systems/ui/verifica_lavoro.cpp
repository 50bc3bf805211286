/*
 * Runs the work on a std::thread while this thread polls the worker. Each round pumps events for
 * up to 30 ms, sleeps 15 ms, and copies the progress in thousandths and the latest text line into
 * a window-modal QProgressDialog. The report callback returns false once ANNULLA has been seen.
 * The thread is joined before its captured locals go out of scope, and the function returns false
 * when stopped.
 */
#include "systems/ui/verifica_lavoro.h"

#include <QApplication>
#include <QProgressDialog>
#include <atomic>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace numerello {

bool EseguiConAvanzamento(QWidget* genitore, const QString& titolo, const std::function<void(const RapportoLavoro&)>& lavoro) {
    std::atomic<int> millesimi{0};
    std::atomic<bool> fermato{false}, finito{false};
    std::mutex guardia;
    QString riga;
    std::thread esecutore([&] {
        lavoro([&](double quota, const QString& testo) {
            // A share of 0.4567 becomes 456; values outside 0..1 are clamped first.
            millesimi = static_cast<int>(std::clamp(quota, 0.0, 1.0) * 1000);
            if (!testo.isEmpty()) {
                std::lock_guard<std::mutex> chiave(guardia);
                riga = testo;
            }
            return !fermato.load();
        });
        finito = true;
    });
    QProgressDialog finestra(titolo, QStringLiteral("ANNULLA"), 0, 1000, genitore);
    finestra.setObjectName(QStringLiteral("Avanzamento"));
    finestra.setWindowTitle(QStringLiteral("Numerello"));
    finestra.setWindowModality(Qt::WindowModal);
    finestra.setMinimumDuration(400);
    finestra.setAutoReset(false);
    finestra.setAutoClose(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    while (!finito) {
        QApplication::processEvents(QEventLoop::AllEvents, 30);
        if (finestra.wasCanceled()) fermato = true;
        finestra.setValue(millesimi);
        {
            std::lock_guard<std::mutex> chiave(guardia);
            if (!riga.isEmpty()) finestra.setLabelText(titolo + QStringLiteral("\n") + riga);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    esecutore.join();
    QApplication::restoreOverrideCursor();
    return !fermato;
}

}  // namespace numerello
