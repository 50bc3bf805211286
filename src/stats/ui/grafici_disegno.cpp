/*
 * Builds the charts window's two drawings from DatiGrafici. VistaGrafico::Mostra makes a fresh
 * QChart on each call and fills it with one of three builders: Frequenze (bars with the chance
 * band and the expected line) or Ritardi (stacked bars coloured by rarity) for the 90 numbers, or
 * Classi for the other statistics. The new chart then replaces the view's old one.
 * MappaNumeri::Mostra copies each number's frequency or delay, its mark, and the lowest and
 * highest figures into its own arrays. paintEvent draws the board and its scale from those arrays
 * alone, so Mostra must run before the board shows real values.
 */
#include "stats/ui/grafici_disegno.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "common/testo_numeri.h"
#include "common/ui/twips_qt.h"

namespace numerello {

using namespace colori_grafici;

namespace {

QColor Colore(const char* c) { return QColor(QString::fromLatin1(c)); }

// A bar set filled with the given colour and edged with a darker shade of it (darker(130)), so
// neighbouring bars stay apart. It is made without a parent; the series it is appended to takes
// ownership of it.
QBarSet* Insieme(const QString& nome, const char* colore) {
    auto* s = new QBarSet(nome);
    s->setColor(Colore(colore));
    s->setBorderColor(Colore(colore).darker(130));
    return s;
}

// An axis of counts: whole numbers, from 0 to a round value above the highest.
QValueAxis* AsseConteggi(const QString& titolo, double massimo) {
    auto* a = new QValueAxis;
    a->setTitleText(titolo);
    a->setTitleFont(CarattereSans(8, true));
    a->setLabelsFont(CarattereSans(7.5));
    a->setLabelFormat(QStringLiteral("%i"));
    // Example: a highest count of 40 gives a top of 43.2 before applyNiceNumbers rounds it up. A
    // highest count of 0 still gives a 0..1 range, so an empty chart keeps a usable axis.
    a->setRange(0, std::max(1.0, massimo * 1.08));
    a->applyNiceNumbers();
    a->setGridLineColor(QColor(0xd8, 0xcf, 0xb0));
    return a;
}

QBarCategoryAxis* AsseCategorie(const QStringList& etichette, const QString& titolo) {
    auto* a = new QBarCategoryAxis;
    a->append(etichette);
    a->setTitleText(titolo);
    a->setTitleFont(CarattereSans(8, true));
    a->setLabelsFont(CarattereSans(7.5));
    a->setGridLineVisible(false);
    return a;
}

// The axis of the 90 numbers: bar i stands at i - 1; 1 and every fifth number are named, as
// 90 names side by side would not fit.
QCategoryAxis* AsseNovanta() {
    auto* a = new QCategoryAxis;
    // A range of -0.5..89.5 puts each bar's centre on a whole value and leaves half a bar of room
    // at both ends. Labels sit on the values, so number 5 stands at 4 and number 90 at 89.
    a->setRange(-0.5, 89.5);
    a->setStartValue(-0.5);
    a->append(QStringLiteral("1"), 0);
    for (int n = 5; n <= 90; n += 5) a->append(QString::number(n), n - 1);
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    a->setTitleText(QStringLiteral("numero"));
    a->setTitleFont(CarattereSans(8, true));
    a->setLabelsFont(CarattereSans(7.5));
    a->setGridLineVisible(false);
    return a;
}

void Frequenze(QChart* grafico, const DatiGrafici& dati) {
    const GraficoNumeri& g = dati.numeri;
    auto* barre = new QBarSeries;
    auto* freq = Insieme(QStringLiteral("Frequenza"), kBlu);
    double massimo = 0;
    // The band and the line step from number to number (they change with the number only when
    // a few positions are counted).
    auto* sopra = new QLineSeries;
    auto* sotto = new QLineSeries;
    auto* attesa = new QLineSeries;
    attesa->setName(QStringLiteral("Attesa per il caso"));
    // Index 0 of g.numeri is never read; numbers 1..90 map to x = 0..89. Each number adds two
    // points, at its bar's left and right edges, so the band and the line are flat over a bar and
    // jump only at the edges.
    for (int x = 1; x <= 90; ++x) {
        const NumeroGrafico& v = g.numeri[static_cast<size_t>(x)];
        *freq << static_cast<double>(v.freq);
        const double i = x - 1;
        *sopra << QPointF(i - 0.5, static_cast<double>(v.fasciaMax)) << QPointF(i + 0.5, static_cast<double>(v.fasciaMax));
        *sotto << QPointF(i - 0.5, static_cast<double>(v.fasciaMin)) << QPointF(i + 0.5, static_cast<double>(v.fasciaMin));
        *attesa << QPointF(i - 0.5, v.attesa) << QPointF(i + 0.5, v.attesa);
        // The axis must reach both the tallest bar and the top of the band, or the band would be
        // cut off.
        massimo = std::max({massimo, static_cast<double>(v.freq), static_cast<double>(v.fasciaMax)});
    }
    barre->append(freq);
    barre->setBarWidth(0.7);
    // QAreaSeries fills the space between the upper and lower lines. It is added first, so the
    // bars and the expected line are drawn over it.
    auto* fascia = new QAreaSeries(sopra, sotto);
    fascia->setName(QStringLiteral("Fascia del 95% per il caso"));
    QColor oro = Colore(kOro);
    oro.setAlpha(70);
    fascia->setBrush(oro);
    fascia->setPen(QPen(Colore(kOro), 1, Qt::DashLine));
    attesa->setPen(QPen(Colore(kOro).darker(120), 2.5));
    grafico->addSeries(fascia);
    grafico->addSeries(barre);
    grafico->addSeries(attesa);
    auto* x = AsseNovanta();
    auto* y = AsseConteggi(QStringLiteral("uscite"), massimo);
    grafico->addAxis(x, Qt::AlignBottom);
    grafico->addAxis(y, Qt::AlignLeft);
    // attachAxis works only once both the series and the axis are in the chart, hence this comes
    // last. All three series share both axes so they line up number by number.
    for (QAbstractSeries* s : grafico->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

void Ritardi(QChart* grafico, const DatiGrafici& dati) {
    const GraficoNumeri& g = dati.numeri;
    auto* barre = new QStackedBarSeries;
    QBarSet* insiemi[3] = {Insieme(QStringLiteral("Il caso lo d\u00E0 5 volte su 100 o pi\u00F9"), kBlu),
                           Insieme(QStringLiteral("Sotto 5 volte su 100"), kOro),
                           Insieme(QStringLiteral("Sotto 1 volta su 100"), kRosso)};
    double massimo = 0;
    for (int x = 1; x <= 90; ++x) {
        const NumeroGrafico& v = g.numeri[static_cast<size_t>(x)];
        const int classe = static_cast<int>(v.rarita);
        // Each number's delay goes into the set of its rarity class only, with 0 in the other two,
        // so every stacked bar shows a single colour. The order of the three sets must match the
        // order of RaritaRitardo's values, because the cast uses the value as the index.
        for (int k = 0; k < 3; ++k) *insiemi[k] << (k == classe ? static_cast<double>(v.rit) : 0.0);
        massimo = std::max(massimo, static_cast<double>(v.rit));
    }
    for (QBarSet* s : insiemi) barre->append(s);
    barre->setBarWidth(0.7);
    grafico->addSeries(barre);
    auto* x = AsseNovanta();
    auto* y = AsseConteggi(QStringLiteral("ritardo (estrazioni)"), massimo);
    grafico->addAxis(x, Qt::AlignBottom);
    grafico->addAxis(y, Qt::AlignLeft);
    barre->attachAxis(x);
    barre->attachAxis(y);
}

// Gives the x-axis title for the class charts. Numeri never reaches Classi, so it gets an empty
// title.
QString TitoloAsseClassi(Statistica s) {
    switch (s) {
        case Statistica::PariDispari:
            return QStringLiteral("numeri pari - dispari");
        case Statistica::Somma:
            return QStringLiteral("somma");
        case Statistica::Interruzioni:
            return QStringLiteral("interruzioni");
        case Statistica::Numeri:
            break;
    }
    return {};
}

void Classi(QChart* grafico, const DatiGrafici& dati) {
    auto* barre = new QBarSeries;
    auto* osservate = Insieme(QStringLiteral("Estrazioni del periodo"), kBlu);
    auto* attese = Insieme(QStringLiteral("Attese per il caso"), kOro);
    QStringList etichette;
    double massimo = 0;
    // One category per class, in the order dati.classi.classi holds them; the observed and
    // expected bars stand side by side in each category.
    for (const ClasseGrafico& c : dati.classi.classi) {
        etichette << Q(c.etichetta);
        *osservate << static_cast<double>(c.osservate);
        *attese << c.attese;
        massimo = std::max({massimo, static_cast<double>(c.osservate), c.attese});
    }
    barre->append(osservate);
    barre->append(attese);
    barre->setBarWidth(0.8);
    grafico->addSeries(barre);
    // Above 12 categories the labels are turned upright so they do not overlap; for example, 20
    // classes get vertical labels.
    const bool strette = etichette.size() > 12;
    auto* x = AsseCategorie(etichette, TitoloAsseClassi(dati.statistica));
    if (strette) x->setLabelsAngle(-90);
    auto* y = AsseConteggi(QStringLiteral("estrazioni"), massimo);
    grafico->addAxis(x, Qt::AlignBottom);
    grafico->addAxis(y, Qt::AlignLeft);
    barre->attachAxis(x);
    barre->attachAxis(y);
}

}  // namespace

VistaGrafico::VistaGrafico(QWidget* parent) : QWidget(parent) {
    auto* v = new QChartView(this);
    v->setObjectName(QStringLiteral("VistaGrafico"));
    v->setAccessibleName(QStringLiteral("GRAFICO"));
    v->setRenderHint(QPainter::Antialiasing);
    v->setFrameShape(QFrame::NoFrame);
    v->setBackgroundBrush(Colore(kCarta));
    v->setStyleSheet(QStringLiteral("background: %1;").arg(QString::fromLatin1(kCarta)));
    auto* strato = new QVBoxLayout(this);
    strato->setContentsMargins(0, 0, 0, 0);
    strato->addWidget(v);
    vista_ = v;
}

void VistaGrafico::Mostra(const DatiGrafici& dati, bool ritardo) {
    // vista_ is always the QChartView built in the constructor, so this static_cast holds.
    auto* v = static_cast<QChartView*>(vista_);
    auto* grafico = new QChart;
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->setBackgroundBrush(Colore(kCarta));
    grafico->setBackgroundRoundness(0);
    grafico->setBackgroundPen(Qt::NoPen);
    grafico->setDropShadowEnabled(false);
    grafico->setMargins(QMargins(4, 4, 4, 4));
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->legend()->setFont(CarattereSans(8));
    if (dati.statistica == Statistica::Numeri)
        ritardo ? Ritardi(grafico, dati) : Frequenze(grafico, dati);
    else
        Classi(grafico, dati);
    // setChart releases ownership of the chart it replaces without deleting it. The old chart is
    // therefore freed here, and only after the view has switched to the new one.
    QChart* vecchio = v->chart();
    v->setChart(grafico);
    delete vecchio;
}

int VistaGrafico::Serie() const {
    const auto* v = static_cast<const QChartView*>(vista_);
    // Frequenze leaves 3 series, while Ritardi and Classi leave 1 each, since each of those uses a
    // single bar series.
    return v->chart() ? static_cast<int>(v->chart()->series().size()) : 0;
}

MappaNumeri::MappaNumeri(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Tabellone"));
    setAutoFillBackground(false);
}

void MappaNumeri::Mostra(const DatiGrafici& dati, bool ritardo) {
    ritardo_ = ritardo;
    const GraficoNumeri& g = dati.numeri;
    for (int x = 1; x <= 90; ++x) {
        // Picks the delay or the frequency for each number. A frequency is marked Raro outside
        // fasciaMin..fasciaMax and Comune inside, so frequencies never get the red border.
        valori_[static_cast<size_t>(x)] = ritardo ? g.numeri[static_cast<size_t>(x)].rit : g.numeri[static_cast<size_t>(x)].freq;
        const NumeroGrafico& v = g.numeri[static_cast<size_t>(x)];
        // Delays: gold under 5 in 100, red under 1 in 100; frequencies: gold outside the band.
        segno_[static_cast<size_t>(x)] = ritardo ? v.rarita
                                         : v.freq < v.fasciaMin || v.freq > v.fasciaMax ? RaritaRitardo::Raro
                                                                                         : RaritaRitardo::Comune;
    }
    // The ends of the scale come from GraficoNumeri's whole-board figures, and paintEvent maps
    // each cell against them.
    minimo_ = ritardo ? g.ritMinimo : g.minimo;
    massimo_ = ritardo ? g.ritMassimo : g.massimo;
    // Only schedules a repaint; paintEvent reads the stored arrays.
    update();
}

namespace {

// From pale blue-white through light blue to navy as t goes from 0 to 1 (gold is kept for the
// borders of the numbers chance rarely gives).
QColor Scala(double t) {
    const QColor a(0xf4, 0xf7, 0xfc), b(0x8f, 0xaa, 0xd4), c(0x12, 0x2f, 0x5e);
    auto mescola = [](const QColor& p, const QColor& q, double s) {
        return QColor::fromRgbF(static_cast<float>(p.redF() + (q.redF() - p.redF()) * s),
                                static_cast<float>(p.greenF() + (q.greenF() - p.greenF()) * s),
                                static_cast<float>(p.blueF() + (q.blueF() - p.blueF()) * s));
    };
    // Clamped so that a figure outside minimo_..massimo_ cannot push t past 0..1. Example: t =
    // 0.25 gives the halfway mix of the first two colours, and t = 0.75 the halfway mix of the
    // last two.
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.5 ? mescola(a, b, t * 2) : mescola(b, c, (t - 0.5) * 2);
}

}  // namespace

void MappaNumeri::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Colore(kCarta));
    // 46 pixels are kept at the bottom for the gradient bar and its two labels.
    const int legenda = 46;
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8 - legenda);
    // Cells are square and sized so that ten columns and nine rows fit, with the grid centred in
    // area. Example: a 520 × 400 area gives lato = min(52, 44.4) = 44.4.
    const double lato = std::min(area.width() / 10, area.height() / 9);
    const QPointF origine(area.center().x() - lato * 5, area.top() + (area.height() - lato * 9) / 2);
    // At least 1, so that equal lowest and highest figures do not divide by zero; every cell then
    // gets t = 0.
    const double ampiezza = std::max(1L, massimo_ - minimo_);
    QFont grande = CarattereSans(11, true), piccolo = CarattereSans(8);
    for (int x = 1; x <= 90; ++x) {
        // Numbers run along rows of ten: 1..10 fill row 0 and 11..20 row 1, so 37 sits at row 3,
        // column 6.
        const int riga = (x - 1) / 10, colonna = (x - 1) % 10;
        const QRectF cella(origine.x() + colonna * lato + 2, origine.y() + riga * lato + 2, lato - 4, lato - 4);
        const double t = static_cast<double>(valori_[static_cast<size_t>(x)] - minimo_) / ampiezza;
        p.setBrush(Scala(t));
        QPen bordo(QColor(0x8d, 0xa2, 0xc4), 1);
        // A rarity mark replaces the 1-pixel default border with a 4-pixel one.
        if (segno_[static_cast<size_t>(x)] != RaritaRitardo::Comune)
            bordo = QPen(Colore(segno_[static_cast<size_t>(x)] == RaritaRitardo::MoltoRaro ? kRosso : kOro), 4);
        p.setPen(bordo);
        p.drawRoundedRect(cella, 5, 5);
        // Above 0.55 the fill is dark enough that white text reads better than ink.
        p.setPen(t > 0.55 ? Qt::white : Colore(kInchiostro));
        p.setFont(grande);
        // The number goes in the upper part of the cell and its figure in the lower half.
        p.drawText(cella.adjusted(0, 2, 0, -cella.height() * 0.45), Qt::AlignCenter, QString::number(x));
        p.setFont(piccolo);
        p.drawText(cella.adjusted(0, cella.height() * 0.5, 0, -2), Qt::AlignCenter,
                   Q(NumeroRaggruppato(valori_[static_cast<size_t>(x)])));
    }
    // The scale: lowest to highest figure.
    const QRectF barra(origine.x(), rect().bottom() - legenda + 8, lato * 10, 14);
    QLinearGradient sfumatura(barra.topLeft(), barra.topRight());
    // Eleven stops sample Scala, so the legend follows its two-part blend rather than a straight
    // blend between the two ends.
    for (int i = 0; i <= 10; ++i) sfumatura.setColorAt(i / 10.0, Scala(i / 10.0));
    p.setPen(QColor(0x7a, 0x54, 0x06));
    p.setBrush(sfumatura);
    p.drawRect(barra);
    p.setPen(Colore(kInchiostro));
    p.setFont(piccolo);
    const QString nome = ritardo_ ? QStringLiteral("ritardo") : QStringLiteral("frequenza");
    p.drawText(QRectF(barra.left(), barra.bottom() + 2, barra.width(), 18), Qt::AlignLeft | Qt::AlignTop,
               nome + QStringLiteral(" pi\u00F9 bassa: ") + Q(NumeroRaggruppato(minimo_)));
    p.drawText(QRectF(barra.left(), barra.bottom() + 2, barra.width(), 18), Qt::AlignRight | Qt::AlignTop,
               nome + QStringLiteral(" pi\u00F9 alta: ") + Q(NumeroRaggruppato(massimo_)));
}

}  // namespace numerello
