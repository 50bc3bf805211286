#include "app/ui/help.h"

#include <QFile>
#include <QPushButton>
#include <QStringDecoder>

#include "common/cp1252.h"
#include "common/ui/twips_qt.h"

namespace numerello {

Help::Help(Contesto& contesto, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool),
      contesto_(contesto),
      testo_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Numerello"));
    resize(DimensioneTwips(7890, 5685));

    testo_->setObjectName(QStringLiteral("RichTextBox1"));
    PosizionaTwips(testo_, 0, 30, 7890, 5220);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSizeF(9);
    testo_->setFont(mono);

    auto* esci = new QPushButton(QStringLiteral("ESCI"), this);
    esci->setObjectName(QStringLiteral("CommandButton4"));
    PosizionaTwips(esci, 3225, 5265, 1440, 420);
    connect(esci, &QPushButton::clicked, this, &QDialog::accept);

    const QString percorso = QString::fromStdString((contesto_.stato.cartellaProgramma / "Manuale.txt").string());
    QFile file(percorso);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray byte = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString testo = utf8.decode(byte);
        // A manual saved by an old editor is windows-1252.
        if (utf8.hasError()) testo = Q(Cp1252InUtf8(byte.toStdString()));
        testo_->setPlainText(testo);
    } else {
        testo_->setPlainText(QStringLiteral("Il manuale (Manuale.txt) non si trova nella cartella del programma:\n") +
                             percorso);
    }
}

}  // namespace numerello
