// Draws every picture of the program with QPainter: logo, window and page backgrounds, page
// captions, the exit plaque, the settings background and the animation strips of the image buttons.
// Usage: genera_grafica <output folder>. Same program, same fonts: same pictures.
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "grafica.h"

namespace grafica {

namespace {
// Output folder shared by every drawing function. main sets it before anything is drawn; while it
// is still empty, Salva would build a path such as "/logo.png".
QString cartellaUscita;
}  // namespace

// Six colours in a cycle, picked by index. The double modulo also maps negative indices: i = 7
// gives colour 1, and i = -1 gives (-1 % 6 + 6) % 6 = 5, the last one.
QColor ColorePalla(int i) {
    static const QColor colori[] = {QColor(0xd7, 0x26, 0x3d), QColor(0xf2, 0xb7, 0x05), QColor(0x1f, 0xa0, 0x5a),
                                    QColor(0x2b, 0x6c, 0xd4), QColor(0xe8, 0x6a, 0x10), QColor(0x8e, 0x3c, 0xc8)};
    return colori[((i % 6) + 6) % 6];
}

QImage Immagine(int larghezza, int altezza) {
    // A new QImage holds undefined pixels, so it is cleared to transparent. Anything not drawn
    // then stays see-through in the saved PNG.
    QImage img(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QFont Carattere(const QString& famiglia, double pixel, bool grassetto, bool corsivo) {
    QFont f(famiglia);
    // Pixel sizes are rounded to the nearest integer: 17.6 becomes 18, and 18.27 becomes 18.
    f.setPixelSize(static_cast<int>(std::lround(pixel)));
    f.setBold(grassetto);
    f.setItalic(corsivo);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

void Prepara(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void Salva(const QImage& immagine, const QString& nome) {
    const QString percorso = cartellaUscita + QLatin1Char('/') + nome;
    // A failed write is reported on stderr, but the name and size line is still printed and
    // drawing goes on.
    if (!immagine.save(percorso, "PNG", 9)) std::fprintf(stderr, "non riesco a scrivere %s\n", qPrintable(percorso));
    std::printf("%s %dx%d\n", qPrintable(nome), immagine.width(), immagine.height());
}

// Draws in layers, each over the last: a flat shadow below and to the right; the body, whose
// gradient is centred up and to the left so the light seems to come from there; the white disc
// with its number, when one is given; the highlight last, so it also covers the disc.
void Palla(QPainter& p, QPointF c, double r, const QColor& colore, const QString& numero, double rotazione) {
    p.save();
    // Soft contact shadow.
    QRadialGradient ombra(c + QPointF(r * 0.12, r * 0.9), r);
    ombra.setColorAt(0, QColor(0, 0, 0, 70));
    ombra.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ombra);
    // For r = 30 at (44, 70) the shadow rectangle starts at (15.5, 86.5) and is 63 by 21, a flat
    // ellipse across the lower edge of the ball.
    p.drawEllipse(QRectF(c.x() - r * 0.95, c.y() + r * 0.55, r * 2.1, r * 0.7));

    QRadialGradient corpo(c - QPointF(r * 0.35, r * 0.4), r * 1.45);
    corpo.setColorAt(0, colore.lighter(165));
    corpo.setColorAt(0.45, colore);
    corpo.setColorAt(1, colore.darker(230));
    p.setBrush(corpo);
    // The outline grows with the radius but never drops below 0.8 px: r = 30 gives 1.5 px, and r =
    // 10 gives 0.8 px.
    p.setPen(QPen(colore.darker(260), std::max(0.8, r * 0.05)));
    p.drawEllipse(c, r, r);

    if (!numero.isEmpty()) {
        const double rd = r * 0.58;
        QRadialGradient disco(c - QPointF(rd * 0.3, rd * 0.3), rd * 1.4);
        disco.setColorAt(0, Qt::white);
        disco.setColorAt(1, QColor(0xe4, 0xe4, 0xe4));
        p.setBrush(disco);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, rd, rd);
        p.translate(c);
        p.rotate(rotazione);
        p.setPen(kInchiostro);
        // Two-digit numbers use a smaller height so they fit the disc. For r = 30 the disc radius
        // is 17.4; "23" gets 18.27, rounded to 18 px, and "7" gets 23.49, rounded to 23 px.
        const double altezza = numero.size() > 1 ? rd * 1.05 : rd * 1.35;
        p.setFont(Carattere(QStringLiteral("DejaVu Sans Condensed"), altezza, true));
        p.drawText(QRectF(-rd, -rd, 2 * rd, 2 * rd), Qt::AlignCenter, numero);
        p.resetTransform();
    }
    // Specular highlight.
    QRadialGradient luce(c - QPointF(r * 0.42, r * 0.48), r * 0.42);
    luce.setColorAt(0, QColor(255, 255, 255, 210));
    luce.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(luce);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c - QPointF(r * 0.42, r * 0.48), r * 0.42, r * 0.34);
    p.restore();
}

void Foglio(QPainter& p, const QRectF& r, const QColor& carta) {
    p.save();
    // The folded corner is 22% of the shorter side: a 40 by 60 sheet folds back 8.8 px.
    const double piega = std::min(r.width(), r.height()) * 0.22;
    QPainterPath sagoma;
    sagoma.moveTo(r.topLeft());
    sagoma.lineTo(r.right() - piega, r.top());
    sagoma.lineTo(r.right(), r.top() + piega);
    sagoma.lineTo(r.bottomRight());
    sagoma.lineTo(r.bottomLeft());
    sagoma.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    // The same outline is drawn twice: first as a shadow shifted by (1.5, 2), then as the paper
    // with its gradient on top, and last the darker triangle of the fold.
    p.drawPath(sagoma.translated(1.5, 2));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, carta);
    g.setColorAt(1, carta.darker(112));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x7a, 0x86, 0x9a), 1.2));
    p.drawPath(sagoma);
    QPainterPath orecchia;
    orecchia.moveTo(r.right() - piega, r.top());
    orecchia.lineTo(r.right() - piega, r.top() + piega);
    orecchia.lineTo(r.right(), r.top() + piega);
    orecchia.closeSubpath();
    p.setBrush(carta.darker(125));
    p.drawPath(orecchia);
    p.restore();
}

// Frames are laid out row by row: frame f goes to column f % colonne and row f / colonne. With 4
// columns, frame 5 lands at column 1, row 1.
QImage Striscia(int righe, int colonne, int larghezzaCella, int altezzaCella,
                const std::function<void(QPainter&, int)>& disegna) {
    QImage img = Immagine(colonne * larghezzaCella, righe * altezzaCella);
    QPainter p(&img);
    Prepara(p);
    for (int f = 0; f < righe * colonne; ++f) {
        p.save();
        p.translate((f % colonne) * larghezzaCella, (f / colonne) * altezzaCella);
        // The clip keeps each frame inside its own cell. save/restore undoes both the shift and
        // the clip before the next frame, so disegna always draws from its cell's origin (0, 0).
        p.setClipRect(0, 0, larghezzaCella, altezzaCella);
        disegna(p, f);
        p.restore();
    }
    return img;
}

namespace {

// Text with a gold gradient, a dark outline and a drop shadow.
void TestoDorato(QPainter& p, const QPointF& base, const QFont& font, const QString& testo, double contorno) {
    QPainterPath path;
    // The text is turned into a path so it can take a gradient fill and an outline in one drawPath
    // call.
    path.addText(base, font, testo);
    const QRectF r = path.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is shifted in proportion to the outline width: 3.2 gives (3.84, 4.48).
    p.drawPath(path.translated(contorno * 1.2, contorno * 1.4));
    p.setPen(QPen(kBluScuro, contorno, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient runs top to bottom over the text's bounding box. The two stops close together
    // at 0.45 and 0.55 make a sharp band across the middle of the letters.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xff, 0xf6, 0xc8));
    g.setColorAt(0.45, kOro);
    g.setColorAt(0.55, QColor(0xd4, 0x9a, 0x22));
    g.setColorAt(1, QColor(0xf3, 0xd0, 0x6a));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void Logo() {
    // Drawn at twice its 267 x 64 place.
    QImage img = Immagine(534, 128);
    QPainter p(&img);
    Prepara(p);
    Palla(p, {44, 70}, 30, ColorePalla(0), QStringLiteral("7"), -12);
    Palla(p, {98, 52}, 30, ColorePalla(1), QStringLiteral("23"), 6);
    Palla(p, {146, 76}, 27, ColorePalla(2), QStringLiteral("90"), 14);
    QFont titolo = Carattere(QStringLiteral("DejaVu Serif"), 74, true, true);
    const QString nome = QStringLiteral("Numerello");
    QFontMetricsF fm(titolo);
    // Width left for the title: 534 - 186 - 6 = 342 px.
    const double spazio = 534 - 186 - 6;
    if (fm.horizontalAdvance(nome) > spazio) {
        // Too wide a title is scaled down in proportion and truncated to an integer size: an
        // advance of 380 px gives int(74 × 342 / 380) = 66 px.
        titolo.setPixelSize(static_cast<int>(74 * spazio / fm.horizontalAdvance(nome)));
        fm = QFontMetricsF(titolo);
    }
    TestoDorato(p, {184, 84}, titolo, nome, 3.2);
    p.setFont(Carattere(QStringLiteral("DejaVu Sans"), 17, true));
    p.setPen(QColor(0xdc, 0xe6, 0xf6));
    // The tagline is centred under the title, in the band from x = 186 to 526.
    p.drawText(QRectF(186, 94, 340, 28), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("estrazioni · statistiche · sistemi"));
    Salva(img, QStringLiteral("logo.png"));
}

// Faint ball outlines scattered over an area, always the same ones.
void Costellazione(QPainter& p, const QRectF& area, int quante, int alfa, unsigned seme) {
    // A fixed seed draws the same points on every run with the same standard library. Each call
    // site passes its own seed, so the areas do not repeat one pattern.
    std::mt19937 caso(seme);
    std::uniform_real_distribution<double> ux(area.left(), area.right()), uy(area.top(), area.bottom()),
        ur(4, 14);
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < quante; ++i) {
        const QPointF c(ux(caso), uy(caso));
        const double r = ur(caso);
        p.setPen(QPen(QColor(255, 255, 255, alfa), 1.2));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(QColor(255, 255, 255, alfa / 2), 1));
        // Each ball is a ring with a smaller inner ring at half the alpha, with a radius between 4
        // and 14 px.
        p.drawEllipse(c, r * 0.55, r * 0.55);
    }
    p.restore();
}

void SfondoFinestra() {
    const int w = 633, h = 449;
    QImage img = Immagine(w, h);
    QPainter p(&img);
    Prepara(p);
    // The dark top of the gradient turns into kBlu at 16% of the height, about y = 72, where the
    // title strip ends.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0x10, 0x26, 0x4f));
    g.setColorAt(0.16, kBlu);
    g.setColorAt(1, QColor(0x16, 0x30, 0x5c));
    p.fillRect(img.rect(), g);
    // A sheen across the title strip.
    QLinearGradient lucido(0, 0, w, 70);
    lucido.setColorAt(0, QColor(255, 255, 255, 0));
    lucido.setColorAt(0.55, QColor(255, 255, 255, 22));
    lucido.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, 70), lucido);
    Costellazione(p, QRectF(280, 4, 350, 62), 22, 18, 7);
    Costellazione(p, QRectF(0, 72, w, h - 72), 60, 14, 11);
    // Gold rule under the title strip.
    QLinearGradient riga(0, 0, w, 0);
    // The gold rule fades in from transparent at both ends and is solid gold between 12% and 88%
    // of the width. The 1 px dark line just below it makes it stand out.
    riga.setColorAt(0, QColor(0xe9, 0xb9, 0x49, 0));
    riga.setColorAt(0.12, kOro);
    riga.setColorAt(0.88, kOro);
    riga.setColorAt(1, QColor(0xe9, 0xb9, 0x49, 0));
    p.fillRect(QRectF(0, 68, w, 2), riga);
    p.fillRect(QRectF(0, 70, w, 1), QColor(0, 0, 0, 70));
    // A fine frame around the window.
    p.setPen(QPen(QColor(0x0a, 0x18, 0x33), 1));
    p.setBrush(Qt::NoBrush);
    // The rectangle sits half a pixel in, so the 1 px pen covers exactly the outermost row and
    // column of pixels instead of spreading across two.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    Salva(img, QStringLiteral("sfondo.png"));
}

// Page watermarks, one per page, drawn in ink with a low alpha.
void Filigrana(QPainter& p, int pagina, const QRectF& r) {
    p.save();
    const QColor inchiostro(0x1d, 0x3b, 0x6e, 20);
    p.setPen(QPen(inchiostro, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    // s is half the shorter side of the area: for the 170 by 150 box used by SfondiPagine, s = 75.
    const double s = std::min(r.width(), r.height()) / 2;
    switch (pagina) {
        case 0:  // six balls in a row
            for (int i = 0; i < 3; ++i) {
                p.drawEllipse(QPointF(c.x() + (i - 1) * s * 0.62, c.y()), s * 0.28, s * 0.28);
                p.drawEllipse(QPointF(c.x() + (i - 1) * s * 0.62, c.y()), s * 0.13, s * 0.13);
            }
            break;
        case 1:  // magnifier
            p.drawEllipse(c - QPointF(s * 0.2, s * 0.2), s * 0.5, s * 0.5);
            p.setPen(QPen(inchiostro, 16, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(s * 0.16, s * 0.16), c + QPointF(s * 0.7, s * 0.7));
            break;
        case 2:  // bar chart
            for (int i = 0; i < 5; ++i) {
                // The heights are fixed but uneven, with no randomness: for i = 0 to 4 the factors
                // are 0.4, 0.65, 0.9, 0.775 and 1.025 of s. All bars stand on the same baseline at
                // c.y() + 0.7 s.
                const double alt = s * (0.4 + 0.3 * ((i * 37) % 5) / 4.0 + 0.1 * i);
                p.drawRect(QRectF(c.x() - s * 0.8 + i * s * 0.34, c.y() + s * 0.7 - alt, s * 0.22, alt));
            }
            p.drawLine(c + QPointF(-s * 0.9, s * 0.7), c + QPointF(s * 0.9, s * 0.7));
            break;
        case 3:  // triangle of balls
            // Row riga holds riga + 1 balls, centred by subtracting riga / 2: row 3 spans offsets
            // -1.5 to 1.5. That makes 10 balls in all.
            for (int riga = 0; riga < 4; ++riga)
                for (int k = 0; k <= riga; ++k)
                    p.drawEllipse(QPointF(c.x() + (k - riga / 2.0) * s * 0.4, c.y() - s * 0.6 + riga * s * 0.36),
                                  s * 0.17, s * 0.17);
            break;
        case 4:  // a slip with marked cells
            p.drawRoundedRect(QRectF(c.x() - s * 0.6, c.y() - s * 0.8, s * 1.2, s * 1.6), 10, 10);
            p.setPen(QPen(inchiostro, 3));
            for (int rr = 0; rr < 6; ++rr)
                for (int k = 0; k < 4; ++k) {
                    const QRectF cella(c.x() - s * 0.45 + k * s * 0.24, c.y() - s * 0.6 + rr * s * 0.22, s * 0.16,
                                       s * 0.14);
                    // Cells whose index rr × 4 + k leaves 1 when divided by 5 are filled, that is
                    // 1, 6, 11, 16 and 21; the other 19 of the 24 are only outlined.
                    if ((rr * 4 + k) % 5 == 1)
                        p.fillRect(cella, inchiostro);
                    else
                        p.drawRect(cella);
                }
            break;
        case 5: {  // a star over a crystal ball
            p.drawEllipse(c + QPointF(0, s * 0.1), s * 0.55, s * 0.55);
            p.drawLine(c + QPointF(-s * 0.45, s * 0.75), c + QPointF(s * 0.45, s * 0.75));
            QPainterPath stella;
            for (int i = 0; i < 10; ++i) {
                // Ten points, 36 degrees apart, start at the top (-π/2) and alternate between the
                // outer radius 0.22 s and the inner 0.09 s. The first point starts the path and
                // the rest extend it.
                const double a = -M_PI / 2 + i * M_PI / 5;
                const double rr = (i % 2 ? 0.09 : 0.22) * s;
                const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr) + QPointF(0, s * 0.05);
                i ? stella.lineTo(q) : stella.moveTo(q);
            }
            stella.closeSubpath();
            p.drawPath(stella);
            break;
        }
        // Page 6, and any other index, gets a wheel with six spokes 60 degrees apart, standing on
        // two legs that meet at the bottom of the rim.
        default: {  // the drum of the draw
            p.drawEllipse(c, s * 0.6, s * 0.6);
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3;
                p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * s * 0.6);
            }
            p.drawLine(c + QPointF(-s * 0.4, s * 0.9), c + QPointF(0, s * 0.6));
            p.drawLine(c + QPointF(s * 0.4, s * 0.9), c + QPointF(0, s * 0.6));
            break;
        }
    }
    p.restore();
}

void SfondiPagine() {
    // The page below its caption strip: 632 x 350.
    const int w = 632, h = 350;
    const QColor toni[7] = {QColor(0xfb, 0xf8, 0xf0), QColor(0xf6, 0xf8, 0xf1), QColor(0xf7, 0xf6, 0xfb),
                            QColor(0xfb, 0xf6, 0xef), QColor(0xf3, 0xf7, 0xf8), QColor(0xf8, 0xf5, 0xf8),
                            QColor(0xf7, 0xf7, 0xef)};
    // Index i picks both the tone and the watermark case, so page 6 gets the default drum. The
    // files are named sfondo_tab0.png to sfondo_tab6.png.
    for (int i = 0; i < 7; ++i) {
        QImage img = Immagine(w, h);
        QPainter p(&img);
        Prepara(p);
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, toni[i]);
        g.setColorAt(1, QColor(0xe8, 0xee, 0xf7));
        p.fillRect(img.rect(), g);
        // A very faint diagonal weave, like fine paper.
        p.setPen(QPen(QColor(0x1d, 0x3b, 0x6e, 7), 1));
        // Lines from (x, h) to (x + h, 0) run at 45 degrees, 9 px apart. Starting x at -h lets
        // them also cover the bottom-left corner.
        for (int x = -h; x < w; x += 9) p.drawLine(QPointF(x, h), QPointF(x + h, 0));
        // The watermark box sits in the bottom-right corner, at (442, 180), 170 by 150.
        Filigrana(p, i, QRectF(w - 190, h - 170, 170, 150));
        // Gold hairline under the caption strip and a soft frame.
        p.fillRect(QRectF(0, 0, w, 2), kOro);
        p.setPen(QPen(QColor(0x9a, 0xa8, 0xc2), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        Salva(img, QStringLiteral("sfondo_tab%1.png").arg(i));
    }
}

// The page captions, drawn at the size the tab strip shows them (84 x 19, no scaling): the largest
// bold condensed capitals that let the longest caption fit, fully hinted so that they stay sharp,
// and a short bar in the page's colour under the word.
void Linguette() {
    const char* nomi[7] = {"SESTINE", "RICERCHE", "STATISTICHE", "COMBINAZIONI", "SISTEMI", "PREVISIONI", "ESTRAZIONI"};
    constexpr int kLarghezza = 84, kAltezza = 19;
    // The text band is 83 px wide and 16 px tall, which leaves the bottom 3 rows for the coloured
    // bar at y = 16.
    const QRectF area(0.5, 0, kLarghezza - 1, kAltezza - 3);
    // The largest size at which the longest caption fits, letting its letters close up by at most a
    // third of a pixel each; every caption then uses the same size and spacing.
    QFont f = Carattere(QStringLiteral("DejaVu Sans Condensed"), 13, true);
    f.setHintingPreference(QFont::PreferFullHinting);
    // Sizes from 13 down to 9 are tried. If none of them fits, the loop ends with the size set to
    // 8 and no letter spacing.
    for (; f.pixelSize() > 8; f.setPixelSize(f.pixelSize() - 1)) {
        double spaziatura = 0;
        for (const char* nome : nomi) {
            const QString testo = QString::fromLatin1(nome);
            const double eccesso = QFontMetricsF(f).horizontalAdvance(testo) - area.width();
            // Letters are only ever tightened, never spread: a caption that fits gives a positive
            // value and the minimum stays at 0. Example: "COMBINAZIONI" at 86 px is 3 px too wide,
            // so -3 / 12 = -0.25, which is accepted; at 88 px it would need -0.417 and a smaller
            // size is tried.
            spaziatura = std::min(spaziatura, -eccesso / testo.size());
        }
        if (spaziatura >= -0.34) {
            f.setLetterSpacing(QFont::AbsoluteSpacing, spaziatura);
            break;
        }
    }
    std::printf("didascalie a %d pixel, spaziatura %.2f\n", f.pixelSize(), f.letterSpacing());
    for (int i = 0; i < 7; ++i) {
        QImage img = Immagine(kLarghezza, kAltezza);
        QPainter p(&img);
        // Only text antialiasing is on while the caption is drawn, so it keeps the sharpness of
        // full hinting. Shape antialiasing is switched on after, for the bar.
        p.setRenderHint(QPainter::TextAntialiasing);
        const QString testo = QString::fromLatin1(nomi[i]);
        p.setFont(f);
        const double larghezzaTesto = QFontMetricsF(f).horizontalAdvance(testo);
        p.setPen(kBluScuro);
        p.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter, testo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ColorePalla(i));
        // The bar is as wide as the measured caption, at most 28 px, and centred. Its colour comes
        // from the same cycle as the balls, by page index.
        const double barra = std::min(larghezzaTesto, 28.0);
        p.drawRoundedRect(QRectF((kLarghezza - barra) / 2, kAltezza - 3, barra, 2.5), 1.2, 1.2);
        Salva(img, QStringLiteral("linguetta%1.png").arg(i));
    }
}

// The plaque under the exit door: 795 x 750 twips, drawn at twice 53 x 50; the door sits at 16/12.
void Uscita() {
    // At 15 twips per pixel, 795 by 750 twips is 53 by 50 px; drawn at twice that size it is 106
    // by 100.
    QImage img = Immagine(106, 100);
    QPainter p(&img);
    Prepara(p);
    const QRectF targa(2, 2, 102, 96);
    QLinearGradient cornice(targa.topLeft(), targa.bottomRight());
    cornice.setColorAt(0, kOroChiaro);
    cornice.setColorAt(0.5, kOro);
    cornice.setColorAt(1, kOroScuro);
    p.setPen(QPen(QColor(0x5a, 0x40, 0x08), 1.5));
    p.setBrush(cornice);
    p.drawRoundedRect(targa, 14, 14);
    QLinearGradient dentro(0, 8, 0, 92);
    dentro.setColorAt(0, QColor(0x16, 0x2e, 0x5a));
    dentro.setColorAt(1, kBluScuro);
    p.setBrush(dentro);
    p.setPen(QPen(QColor(0x5a, 0x40, 0x08), 1));
    // The inner panel is inset 6 px further, with a smaller corner radius, 9 instead of 14, so the
    // gold border keeps an even width around the curves.
    p.drawRoundedRect(targa.adjusted(6, 6, -6, -6), 9, 9);
    p.setFont(Carattere(QStringLiteral("DejaVu Sans"), 15, true));
    p.setPen(kOroChiaro);
    // The label sits in the lower strip, from y = 74 to 92, and leaves the panel above it free.
    p.drawText(QRectF(8, 74, 90, 18), Qt::AlignCenter, QStringLiteral("ESCI"));
    Salva(img, QStringLiteral("uscita.png"));
}

// Background of the settings window, 4365 x 1995 twips.
void SfondoSetup() {
    // 4365 / 15 = 291 and 1995 / 15 = 133 pixels, at 15 twips per pixel.
    const int w = 291, h = 133;
    QImage img = Immagine(w, h);
    QPainter p(&img);
    Prepara(p);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0x24, 0x4a, 0x88));
    g.setColorAt(1, kBluScuro);
    p.fillRect(img.rect(), g);
    Costellazione(p, QRectF(0, 0, w, h), 14, 18, 23);
    // A faint note and speaker on the right: these are the sound switches.
    p.setPen(QPen(QColor(255, 255, 255, 34), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawEllipse(QPointF(236, 82), 11, 8);
    p.drawEllipse(QPointF(266, 74), 11, 8);
    // Each stem rises from the right edge of its note head (236 + 11 ≈ 246, 266 + 11 ≈ 276), and
    // the beam joins the tops of the two stems.
    p.drawLine(QPointF(246, 80), QPointF(246, 36));
    p.drawLine(QPointF(276, 72), QPointF(276, 28));
    p.drawLine(QPointF(246, 36), QPointF(276, 28));
    // Gold double frame: the window has no title bar of its own.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOro, 2));
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    p.setPen(QPen(QColor(0xe9, 0xb9, 0x49, 110), 1));
    // The inner hairline sits at 4.5, half a pixel in, so the 1 px pen stays on whole pixels.
    p.drawRect(QRectF(4.5, 4.5, w - 9, h - 9));
    Salva(img, QStringLiteral("sfondo_setup.png"));
}

// The tick boxes of the settings window, unticked and ticked, at twice 18 x 18.
void Caselle() {
    // The loop index is both the ticked flag and the file suffix: casella0.png is empty and
    // casella1.png has the tick.
    for (int spuntata = 0; spuntata < 2; ++spuntata) {
        QImage img = Immagine(36, 36);
        QPainter p(&img);
        Prepara(p);
        QLinearGradient g(0, 0, 0, 36);
        g.setColorAt(0, QColor(0xff, 0xfd, 0xf4));
        g.setColorAt(1, QColor(0xe4, 0xe0, 0xd2));
        p.setBrush(g);
        p.setPen(QPen(kOro, 3));
        p.drawRoundedRect(QRectF(2.5, 2.5, 31, 31), 6, 6);
        if (spuntata) {
            p.setPen(QPen(QColor(0x1f, 0x8f, 0x4a), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(9, 18.5), QPointF(15.5, 25));
            p.drawLine(QPointF(15.5, 25), QPointF(28, 9.5));
        }
        Salva(img, QStringLiteral("casella%1.png").arg(spuntata));
    }
}

}  // namespace
}  // namespace grafica

int main(int argc, char** argv) {
    // The offscreen platform lets the program run without a display. A value already set in the
    // environment is kept, and it must be in place before QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // With no folder the program exits with code 2; arguments after the first are ignored.
    if (argc < 2) {
        std::fprintf(stderr, "uso: genera_grafica <cartella>\n");
        return 2;
    }
    // Salva builds every path from this folder, so it is set before the first picture is drawn.
    grafica::cartellaUscita = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(grafica::cartellaUscita);
    grafica::Logo();
    grafica::SfondoFinestra();
    grafica::SfondiPagine();
    grafica::Linguette();
    grafica::Uscita();
    grafica::SfondoSetup();
    grafica::Caselle();
    grafica::GeneraStrisce();
    return 0;
}
