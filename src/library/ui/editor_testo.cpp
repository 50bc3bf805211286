/*
 * Opens a file in a text editor without waiting for it. The desktop's plain-text default comes
 * first, found by asking xdg-mime and reading the Exec line of the desktop entry it names; then
 * come the well-known editors found on the PATH. Each candidate is started detached in turn until
 * one starts.
 */
#include "library/ui/editor_testo.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace numerello {

namespace {
// The program of the desktop entry set for plain text, as its Exec line names it.
QString EditorDelDesktop() {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without xdg-mime there is no desktop default, and only the fallback editors remain.
    if (xdgMime.isEmpty()) return {};
    QProcess domanda;
    domanda.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    // Waits at most 3 seconds; a stuck query is killed and given one more second to end.
    if (!domanda.waitForFinished(3000)) {
        domanda.kill();
        domanda.waitForFinished(1000);
        return {};
    }
    const QString voce = QString::fromLocal8Bit(domanda.readAllStandardOutput()).trimmed();
    // The answer must be a bare entry name; one with a slash is not looked up among the
    // application folders.
    if (voce.isEmpty() || voce.contains(QLatin1Char('/'))) return {};
    QFile desktop(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, voce));
    if (!desktop.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream righe(&desktop);
    while (!righe.atEnd()) {
        const QString riga = righe.readLine().trimmed();
        if (!riga.startsWith(QStringLiteral("Exec="))) continue;
        // Only the first Exec line is used, and only its first word, found on the PATH. Any field
        // codes after it are dropped, so the file is passed as the only argument.
        const QStringList parti = QProcess::splitCommand(riga.mid(5));
        return parti.isEmpty() ? QString() : QStandardPaths::findExecutable(parti.first());
    }
    return {};
}
}  // namespace

bool ApriInEditorDiTesto(const QString& file) {
    QStringList candidati;
    // The desktop's editor goes first; it may also appear again among the fallbacks.
    if (const QString desktop = EditorDelDesktop(); !desktop.isEmpty()) candidati << desktop;
    for (const char* nome : {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma", "xed",
                             "featherpad", "leafpad", "geany"}) {
        if (const QString p = QStandardPaths::findExecutable(QString::fromLatin1(nome)); !p.isEmpty()) candidati << p;
    }
    for (const QString& programma : candidati)
        if (QProcess::startDetached(programma, {file})) return true;
    return false;
}

}  // namespace numerello
