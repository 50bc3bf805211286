#pragma once
// Opening a library file in the desktop's text editor, without waiting for it.
#include <QString>

namespace numerello {

// Starts the editor that the desktop uses for plain text (or, failing that, a well-known one found
// on the path) with the file as its one argument; no shell is involved. False when no editor
// could be started.
bool ApriInEditorDiTesto(const QString& file);

}  // namespace numerello
