/*
 * Sets Italian as the default locale and installs Qt's own Italian translations for two Qt
 * modules, telling the caller whether the base module's one took.
 */
#include "app/ui/italiano.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace numerello {

bool ImpostaItaliano(QCoreApplication& app) {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool caricate = false;
    // qtbase holds the file, print and message dialogs; qtmultimedia the few texts of the players.
    for (const char* modulo : {"qtbase", "qtmultimedia"}) {
        auto* traduttore = new QTranslator(&app);
        // Qt looks for the module name, the "_" and the locale's names, such as qtbase_it.qm, in
        // Qt's translations folder. A translator that loads and installs stays, owned by the
        // application; any other is deleted at once.
        if (traduttore->load(italiano, QString::fromLatin1(modulo), QStringLiteral("_"), cartella) &&
            QCoreApplication::installTranslator(traduttore)) {
            // Only qtbase decides the result: a missing qtmultimedia file still returns true.
            caricate = caricate || QLatin1String(modulo) == QLatin1String("qtbase");
        } else {
            delete traduttore;
        }
    }
    return caricate;
}

}  // namespace numerello
