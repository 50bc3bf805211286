/*
 * Scripted dialog answers for tests. Each call records a Domanda of its kind, then takes the next
 * queued answer through Preleva, or a default when the queue is empty. Conta counts the recorded
 * questions by kind.
 */
#include "common/dialoghi_scriptati.h"

#include <algorithm>

namespace numerello {

namespace {
// Pops the front answer, or returns vuoto without changing the queue.
template <typename T>
T Preleva(std::deque<T>& coda, T vuoto) {
    if (coda.empty()) return vuoto;
    T r = coda.front();
    coda.pop_front();
    return r;
}
}  // namespace

bool DialoghiScriptati::ChiediSiNo(const std::string& testo, const std::string& titolo, IconaMessaggio icona) {
    domande.push_back({"sino", testo, titolo, icona});
    return Preleva(risposteSiNo, false);
}

void DialoghiScriptati::Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) {
    // A message needs no answer and consumes nothing from the queues.
    domande.push_back({"messaggio", testo, titolo, icona});
}

std::optional<std::string> DialoghiScriptati::InputBox(const std::string& domanda, const std::string& titolo,
                                                      const std::string&, std::optional<PosizioneTwips>) {
    // The default text and position are not recorded, so tests cannot check them.
    domande.push_back({"input", domanda, titolo, IconaMessaggio::Nessuna});
    return Preleva(risposteInput, std::optional<std::string>{});
}

std::optional<std::filesystem::path> DialoghiScriptati::ApriFile(const std::string& titolo, const std::string&,
                                                               const std::filesystem::path&) {
    domande.push_back({"apri", {}, titolo, IconaMessaggio::Nessuna});
    // Open and save dialogs share risposteFile, so answers are taken in the order the two kinds
    // are asked.
    return Preleva(risposteFile, std::optional<std::filesystem::path>{});
}

std::optional<std::filesystem::path> DialoghiScriptati::SalvaFile(const std::string& titolo, const std::string&,
                                                                const std::filesystem::path&) {
    domande.push_back({"salva", {}, titolo, IconaMessaggio::Nessuna});
    return Preleva(risposteFile, std::optional<std::filesystem::path>{});
}

size_t DialoghiScriptati::Conta(const std::string& tipo) const {
    return static_cast<size_t>(
        std::count_if(domande.begin(), domande.end(), [&](const Domanda& d) { return d.tipo == tipo; }));
}

}  // namespace numerello
