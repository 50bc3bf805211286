#pragma once
// Long work of the core on a worker thread, while a progress window (shown only when the work
// lasts) lets the player follow it and stop it. The window stays responsive meanwhile.
#include <QString>
#include <functional>

class QWidget;

namespace numerello {

// The work gets a report function: it passes the share done (0..1) and an optional line of text,
// and learns from the answer (false) that the player asked to stop. Returns false when stopped.
using RapportoLavoro = std::function<bool(double quota, const QString& testo)>;
bool EseguiConAvanzamento(QWidget* genitore, const QString& titolo, const std::function<void(const RapportoLavoro&)>& lavoro);

}  // namespace numerello
