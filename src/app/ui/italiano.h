#pragma once
// The program speaks Italian whatever the system's language: numbers are grouped the Italian way
// (622.614.630) and Qt's own dialogs (files, printing, message buttons) use Qt's Italian
// translations, read from where Qt says its translations are.
class QCoreApplication;

namespace numerello {

// Sets the Italian locale as the default and installs Qt's Italian translations on the
// application. False when the translations are not installed (the dialogs then stay in English).
bool ImpostaItaliano(QCoreApplication& app);

}  // namespace numerello
