#include "app/ui/help.h"

#include <QFile>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStringTokenizer>
#include <algorithm>
#include <optional>
#include <QStringDecoder>

#include "app/ui/setup.h"
#include "common/cp1252.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
// A text file in UTF-8, or in windows-1252 as an old editor saves it; nothing when it cannot be read.
std::optional<QString> LeggiTesto(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray byte = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString testo = utf8.decode(byte);
    if (utf8.hasError()) testo = Q(Cp1252InUtf8(byte.toStdString()));
    if (testo.startsWith(QChar(0xFEFF))) testo.remove(0, 1);
    return testo;
}

// The points Ctrl++ added to the help text, kept from one opening to the next while the program runs.
int ingrandimento = 0;
}  // namespace

QString Help::TestoManuale(const std::filesystem::path& cartella) {
    const QString percorso = QString::fromStdString((cartella / "Manuale.txt").string());
    const std::optional<QString> testo = LeggiTesto(percorso);
    if (!testo) return QStringLiteral("Il manuale (Manuale.txt) non si trova nella cartella del programma:\n") + percorso;
    return *testo;
}

QString Help::TestoGuida(const std::filesystem::path& cartella) {
    QString testo = TestoManuale(cartella);
    // The player's notes live in a file of their own, which no new version of the program replaces.
    const std::optional<QString> note = LeggiTesto(QString::fromStdString((cartella / kFileNote).string()));
    if (!note || note->trimmed().isEmpty()) return testo;
    if (!testo.endsWith(QLatin1Char('\n'))) testo += QLatin1Char('\n');
    testo += QStringLiteral("\n==========================================================================\n"
                            "I VOSTRI APPUNTI (file %1 nella cartella del programma)\n"
                            "==========================================================================\n\n")
                 .arg(QLatin1String(kFileNote));
    return testo + *note;
}

Help::Help(Contesto& contesto, QWidget* parent)
    // Resizable, with a title but no close box, kept off the task bar.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool),
      contesto_(contesto),
      testo_(new QTextBrowser(this)),
      esci_(PulsanteEsci(this, 3225, 5265, 1440, 420)) {
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Numerello"));
    resize(DimensioneTwips(7890, 5685));
    CentraSulloSchermo(this);
    setStyleSheet(QStringLiteral("QDialog#Help { background: #1d3b6e; }"));

    // The two controls keep their places and sizes when the window is resized.
    testo_->setObjectName(QStringLiteral("RichTextBox1"));
    testo_->setAccessibleName(QStringLiteral("MANUALE"));
    PosizionaTwips(testo_, 0, 30, 7890, 5220);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSizeF(8.5);
    testo_->setLineWrapMode(QTextEdit::WidgetWidth);
    testo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    testo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    testo_->document()->setDocumentMargin(8);
    testo_->setStyleSheet(QStringLiteral(
        "QTextBrowser { background: #fbf8f0; color: #1a2233; border: none; border-bottom: 2px solid #e9b949;"
        " selection-background-color: #e9b949; selection-color: #0e2245; }"));

    connect(esci_, &QPushButton::clicked, this, &QDialog::accept);

    const QString manuale = TestoGuida(contesto_.stato.cartellaProgramma);
    // The manual is laid out in columns: the face is as large as lets its longest line fit the box's
    // fixed width, so no horizontal scroll is needed. A far longer line of an edited manual wraps
    // instead of making every letter tiny.
    qsizetype colonne = 0;
    for (const QStringView riga : QStringTokenizer(manuale, QLatin1Char('\n'))) colonne = std::max(colonne, riga.size());
    colonne = std::min<qsizetype>(colonne, 80);
    const int disponibile = testo_->width() - 2 * testo_->frameWidth() -
                            testo_->verticalScrollBar()->sizeHint().width() -
                            2 * static_cast<int>(testo_->document()->documentMargin()) - 2;
    for (double punti = 8.5; punti >= 6.5; punti -= 0.25) {
        mono.setPointSizeF(punti);
        if (QFontMetricsF(mono).horizontalAdvance(QString(colonne, QLatin1Char('M'))) <= disponibile) break;
    }
    testo_->setFont(mono);
    puntiBase_ = mono.pointSizeF();
    testo_->setPlainText(manuale);
    ApplicaCarattere();
    testo_->installEventFilter(this);
    esci_->installEventFilter(this);
}

int Help::Ingrandimento() const { return ingrandimento; }

void Help::Ingrandisci(int punti) {
    const int nuovo = std::clamp(ingrandimento + punti, kIngrandimentoMinimo, kIngrandimentoMassimo);
    if (nuovo == ingrandimento) return;
    ingrandimento = nuovo;
    ApplicaCarattere();
}

void Help::ApplicaCarattere() {
    // The place read stays in view: the same share of the text is at the top after the change.
    QScrollBar* barra = testo_->verticalScrollBar();
    const double quota = barra->maximum() > 0 ? static_cast<double>(barra->value()) / barra->maximum() : 0.0;
    QFont carattere = testo_->font();
    carattere.setPointSizeF(puntiBase_ + ingrandimento);
    testo_->setFont(carattere);
    barra->setValue(static_cast<int>(quota * barra->maximum() + 0.5));
}

bool Help::eventFilter(QObject* oggetto, QEvent* evento) {
    // Ctrl with + (or =, the same key without Shift), - and 0, on the main keys or the keypad.
    if ((evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride) &&
        (static_cast<QKeyEvent*>(evento)->modifiers() & Qt::ControlModifier)) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        std::optional<int> passo;
        if (tasto == Qt::Key_Plus || tasto == Qt::Key_Equal) passo = 1;
        if (tasto == Qt::Key_Minus || tasto == Qt::Key_Underscore) passo = -1;
        if (tasto == Qt::Key_0) passo = -ingrandimento;
        if (passo) {
            evento->accept();
            if (evento->type() == QEvent::KeyPress) Ingrandisci(*passo);
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

}  // namespace numerello
