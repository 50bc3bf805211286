/*
 * A dialog that charts the result of one statistic on a paper-coloured sheet and prints or saves
 * it. Segui only stores the parameters and starts a zero-interval single-shot timer, so
 * AggiornaOra recomputes the data from the archive once control returns to the event loop, then
 * calls Disegna. Disegna reads the cached data and two button groups, frequency or delay and bars
 * or board, shown only for the 90 numbers; clicking them redraws without recomputing. Printing and
 * saving render the sheet widget to an image at two or three times its pixels.
 */
#include "stats/ui/grafici.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QVBoxLayout>

#include "common/ui/controlli_twips.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"
#include "stats/ui/grafici_disegno.h"

namespace numerello {

namespace {

// Navy and gold like the other windows; the sheet that is printed and saved is paper-coloured.
constexpr const char* kStile = R"(
QDialog { background: #0f2a52; }
QWidget#Foglio { background: #fffdf3; border: 1px solid #c8921c; }
QLabel#TitoloGrafico { color: #0e2245; background: transparent; }
QLabel#Frase { color: #0e2245; background: #fff3c4; border: 1px solid #c8921c; padding: 6px; }
QPushButton { color: #0e2245; font-weight: bold; border: 1px solid #7a5406; border-radius: 5px; padding: 0 10px;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3c4, stop:0.5 #e9b949, stop:1 #c8921c); }
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe6, stop:0.5 #f3cb63, stop:1 #d9a02a); }
QPushButton:pressed, QPushButton:checked { background: #163a6e; color: #fbe7a1; }
QPushButton:disabled { color: #8a7a50; background: #d8c89a; border-color: #a89060; }
)";

QPushButton* Pulsante(const QString& testo, const QString& nome, QWidget* genitore, bool scelta = false) {
    auto* b = NuovoPulsante(testo, nome, genitore, 9, InvioPulsante::Ignora);
    // Buttons made with scelta become checkable, so the exclusive groups below can keep one of
    // each pair pressed.
    b->setMinimumHeight(30);
    b->setCheckable(scelta);
    return b;
}

}  // namespace

Grafici::Grafici(Contesto& contesto, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), contesto_(contesto) {
    setObjectName(QStringLiteral("Grafici"));
    setWindowTitle(QStringLiteral("Numerello - Grafici delle statistiche"));
    setStyleSheet(QString::fromLatin1(kStile));
    setFixedSize(1000, 700);

    foglio_ = new QWidget(this);
    foglio_->setObjectName(QStringLiteral("Foglio"));
    // Lets the style sheet's #Foglio background and border paint on this plain widget, so rendered
    // images take that paper colour.
    foglio_->setAttribute(Qt::WA_StyledBackground);
    titolo_ = new QLabel(foglio_);
    titolo_->setObjectName(QStringLiteral("TitoloGrafico"));
    titolo_->setFont(CarattereSans(12, true));
    titolo_->setAlignment(Qt::AlignCenter);
    pila_ = new QStackedWidget(foglio_);
    vista_ = new VistaGrafico(pila_);
    mappa_ = new MappaNumeri(pila_);
    pila_->addWidget(vista_);
    pila_->addWidget(mappa_);
    frase_ = new QLabel(foglio_);
    frase_->setObjectName(QStringLiteral("Frase"));
    frase_->setFont(CarattereSans(9.5, true));
    frase_->setWordWrap(true);
    frase_->setMinimumHeight(64);
    auto* strato = new QVBoxLayout(foglio_);
    strato->setContentsMargins(10, 8, 10, 10);
    strato->addWidget(titolo_);
    // Stretch 1 gives the chart the space left over by the title and the sentence.
    strato->addWidget(pila_, 1);
    strato->addWidget(frase_);

    frequenza_ = Pulsante(QStringLiteral("FREQUENZA"), QStringLiteral("Frequenza"), this, true);
    ritardo_ = Pulsante(QStringLiteral("RITARDO"), QStringLiteral("Ritardo"), this, true);
    barre_ = Pulsante(QStringLiteral("BARRE"), QStringLiteral("Barre"), this, true);
    tabellone_ = Pulsante(QStringLiteral("TABELLONE"), QStringLiteral("Tabellone90"), this, true);
    // QButtonGroup is exclusive by default, so one of each pair stays checked; they start at
    // FREQUENZA and BARRE.
    auto* figura = new QButtonGroup(this);
    figura->addButton(frequenza_);
    figura->addButton(ritardo_);
    auto* forma = new QButtonGroup(this);
    forma->addButton(barre_);
    forma->addButton(tabellone_);
    frequenza_->setChecked(true);
    barre_->setChecked(true);
    for (QPushButton* b : {frequenza_, ritardo_, barre_, tabellone_})
        connect(b, &QPushButton::clicked, this, [this] { ScegliVista(); });

    auto* stampa = Pulsante(QStringLiteral("STAMPA"), QStringLiteral("Stampa"), this);
    auto* salva = Pulsante(QStringLiteral("SALVA"), QStringLiteral("Salva"), this);
    auto* esci = Pulsante(QStringLiteral("ESCI"), QStringLiteral("Esci"), this);
    connect(stampa, &QPushButton::clicked, this, [this] { Stampa(); });
    connect(salva, &QPushButton::clicked, this, [this] { Salva(); });
    connect(esci, &QPushButton::clicked, this, &QDialog::close);
    Scorciatoia(stampa, QKeySequence(Qt::CTRL | Qt::Key_P));
    Scorciatoia(salva, QKeySequence(Qt::CTRL | Qt::Key_S));

    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* b : {frequenza_, ritardo_}) pulsanti->addWidget(b);
    pulsanti->addSpacing(16);
    for (QPushButton* b : {barre_, tabellone_}) pulsanti->addWidget(b);
    pulsanti->addStretch(1);
    for (QPushButton* b : {stampa, salva, esci}) pulsanti->addWidget(b);
    auto* tutto = new QVBoxLayout(this);
    tutto->setContentsMargins(10, 10, 10, 10);
    tutto->addWidget(foglio_, 1);
    tutto->addLayout(pulsanti);

    // Calls of Segui made before the event loop runs again end in one computation with the latest
    // parameters.
    attesa_.setSingleShot(true);
    attesa_.setInterval(0);
    connect(&attesa_, &QTimer::timeout, this, [this] { AggiornaOra(); });
    PreparaTastiera(this, frequenza_, esci);
}

void Grafici::Segui(const ParametriGrafici& parametri) {
    parametri_ = parametri;
    // Restarting a pending timer does not queue a second update.
    attesa_.start();
}

void Grafici::AggiornaOra() {
    // Stopped so that a direct call does not leave a second computation pending.
    attesa_.stop();
    dati_ = CalcolaGrafici(parametri_.statistica, contesto_.stato.cartellaProgramma, parametri_.finestra,
                           parametri_.posizioni);
    Disegna();
}

void Grafici::ScegliVista() { Disegna(); }

void Grafici::Disegna() {
    const bool numeri = dati_.statistica == Statistica::Numeri;
    // The view buttons show only for the 90 numbers; the class statistics always draw in vista_
    // with frequencies.
    for (QPushButton* b : {frequenza_, ritardo_, barre_, tabellone_}) b->setVisible(numeri);
    if (dati_.esito != EsitoArchivio::Ok) {
        titolo_->setText(QStringLiteral("Grafici delle statistiche"));
        frase_->setText(Q(MessaggioArchivio(dati_.esito)));
        // On an archive error the stacked chart is left as it was; only the title and the message
        // change.
        return;
    }
    const bool ritardo = numeri && ritardo_->isChecked();
    titolo_->setText(Q(TitoloGrafico(dati_, ritardo)));
    if (numeri && tabellone_->isChecked()) {
        mappa_->Mostra(dati_, ritardo);
        pila_->setCurrentWidget(mappa_);
    } else {
        vista_->Mostra(dati_, ritardo);
        pila_->setCurrentWidget(vista_);
    }
    // Class statistics get FraseClassi whatever button is checked.
    frase_->setText(Q(!numeri ? FraseClassi(dati_) : ritardo ? FraseRitardo(dati_) : FraseFrequenza(dati_)));
}

namespace {

// The sheet painted at `scala` times its pixels on screen, white behind.
QImage Immagine(QWidget* foglio, int scala) {
    QImage immagine(foglio->size() * scala, QImage::Format_RGB32);
    // With the ratio set to scala, render paints at the sheet's logical size and fills every
    // pixel: a sheet of 980 by 600 gives 1960 by 1200 pixels at scala 2.
    immagine.setDevicePixelRatio(scala);
    // White under anything the sheet leaves unpainted.
    immagine.fill(Qt::white);
    foglio->render(&immagine);
    return immagine;
}

}  // namespace

bool Grafici::SalvaPng(const QString& file) const { return Immagine(foglio_, 2).save(file, "PNG"); }

// One landscape A4 page with the sheet as large as fits. The sheet goes as a picture three times
// its screen pixels (the chart's legend does not survive being painted straight onto a PDF page).
bool Grafici::SalvaPdf(const QString& file) const {
    QPdfWriter pdf(file);
    pdf.setTitle(titolo_->text());
    pdf.setCreator(QStringLiteral("Numerello"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // With 15 mm margins on a 297 by 210 mm page, the paint rectangle at 300 dpi is about 3154 by
    // 2126 pixels.
    pdf.setResolution(300);
    const QImage immagine = Immagine(foglio_, 3);
    QPainter p;
    if (!p.begin(&pdf)) return false;
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    // The sheet's shape is kept and fitted whole into the paint rectangle; the larger image is
    // then scaled to it with smoothing.
    const QSize misura = foglio_->size().scaled(area.size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter's origin is the top-left corner inside the margins, so the picture starts there.
    p.drawImage(QRect(QPoint(0, 0), misura), immagine);
    // end() reports whether the PDF was finished.
    return p.end();
}

void Grafici::Stampa() {
    contesto_.suoni.Click();
    const QImage immagine = Immagine(foglio_, 2);
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG bytes are built in memory, because DocumentoStampa takes the picture as a byte
    // string.
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    DocumentoStampa documento(S(titolo_->text()));
    // The width of the printable part of an A4 page, the height after the picture's shape.
    constexpr int kLarghezza = 10200;
    // max(1, …) avoids a division by zero for a sheet of zero width; 980 by 600 gives 10200 × 600
    // / 980 = 6244 after integer division.
    const int altezza = kLarghezza * foglio_->height() / std::max(1, foglio_->width());
    documento.Immagine(0, 0, kLarghezza, altezza, std::string(png.constData(), static_cast<size_t>(png.size())));
    // Only the Errore outcome shows a message; any other result is silent.
    if (contesto_.stampante.Stampa(documento) == EsitoStampa::Errore)
        contesto_.dialoghi.Messaggio("LA STAMPA DEL GRAFICO NON E' RIUSCITA !!!", "ATTENZIONE !!!", IconaMessaggio::Errore);
}

void Grafici::Salva() {
    contesto_.suoni.Click();
    const auto scelto = contesto_.dialoghi.SalvaFile("Salva il grafico", "Immagine PNG (*.png);;Documento PDF (*.pdf)",
                                                     contesto_.stato.cartellaProgramma / "grafico.png");
    if (!scelto) return;
    QString file = QString::fromStdString(scelto->string());
    // Lowercased so that "Grafico.PDF" also goes to PDF.
    const QString estensione = QString::fromStdString(scelto->extension().string()).toLower();
    bool fatto;
    if (estensione == QStringLiteral(".pdf")) {
        fatto = SalvaPdf(file);
    } else {
        // Any other extension, or none, gets ".png" appended: "grafico.jpg" is saved as
        // "grafico.jpg.png".
        if (estensione != QStringLiteral(".png")) file += QStringLiteral(".png");
        fatto = SalvaPng(file);
    }
    // The message shows the name actually written, suffix included.
    if (!fatto)
        contesto_.dialoghi.Messaggio("IL GRAFICO NON E' STATO SALVATO:\n" + S(file), "ATTENZIONE !!!",
                                     IconaMessaggio::Errore);
}

}  // namespace numerello
