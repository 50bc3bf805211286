// Photographs Qt's own dialogs as the program shows them, in Italian: the file dialog of CARICA,
// the print preview and a question box.
//   fotografa_dialoghi CARTELLA_PROGRAMMA CARTELLA_FOTO
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/ui/italiano.h"
#include "common/documento_stampa.h"
#include "common/ui/dialoghi_qt.h"
#include "common/ui/stampante_qt.h"

namespace {

// Runs the dialog, photographs it once it has drawn, then closes it.
void Fotografa(const QString& file, const std::function<void()>& apri) {
    QTimer guardia;
    guardia.setInterval(300);
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        auto* finestra = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!finestra) return;
        guardia.stop();
        if (!finestra->grab().save(file)) std::fprintf(stderr, "non riesco a scrivere %s\n", qPrintable(file));
        finestra->reject();
    });
    guardia.start();
    apri();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: fotografa_dialoghi CARTELLA_PROGRAMMA CARTELLA_FOTO\n");
        return 2;
    }
    using namespace numerello;
    if (!ImpostaItaliano(app)) std::fprintf(stderr, "mancano le traduzioni italiane di Qt\n");
    const QString programma = QString::fromLocal8Bit(argv[1]);
    const QDir foto(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(foto.path());
    DialoghiQt dialoghi;
    StampanteQt stampante(dialoghi);

    Fotografa(foto.filePath(QStringLiteral("dialogo_file.png")), [&] {
        dialoghi.ApriFile("CARICA UN SISTEMA", "Sistemi (*.SSI *.SIS)", programma.toStdString() + "/sistena");
    });
    Fotografa(foto.filePath(QStringLiteral("anteprima_stampa.png")), [&] {
        DocumentoStampa documento("Sistema");
        documento.Riga(" SISTEMA DI 8 NUMERI IN 28 SESTINE");
        for (int r = 1; r <= 28; ++r) documento.Riga("  " + std::to_string(r) + ")  05 09 14 22 31 40");
        stampante.Anteprima(documento);
    });
    Fotografa(foto.filePath(QStringLiteral("domanda.png")), [&] {
        dialoghi.ChiediSiNo("IL SISTEMA NON E' STATO SALVATO.\nLO SALVO ADESSO ?", "DOMANDA", IconaMessaggio::Domanda);
    });
    Fotografa(foto.filePath(QStringLiteral("messaggio.png")), [&] {
        dialoghi.Messaggio("IL FILE ROTTO.SSI NON SI PUO' CARICARE.", "ATTENZIONE !!!", IconaMessaggio::Attenzione);
    });
    return 0;
}
