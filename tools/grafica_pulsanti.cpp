// The animation strips of the image buttons, each cell drawn at twice its size on screen.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "grafica.h"

namespace grafica {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Exit: a door that opens onto a bright doorway. Cell 375 x 375 twips.
void Porta(QPainter& p, int f) {
    const double apertura = std::min(f, 11) / 11.0;
    const QRectF vano(10, 5, 30, 41);
    // Frame and light behind the door.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5b, 0x32, 0x12));
    p.drawRect(vano.adjusted(-3, -3, 3, 2));
    QLinearGradient luce(vano.topLeft(), vano.bottomRight());
    luce.setColorAt(0, QColor(0xff, 0xfb, 0xe0));
    luce.setColorAt(1, QColor(0xff, 0xc8, 0x5a));
    p.setBrush(luce);
    p.drawRect(vano);
    if (apertura > 0.3) {
        // An arrow pointing out appears in the light.
        p.setOpacity((apertura - 0.3) / 0.7);
        p.setPen(QPen(QColor(0x1f, 0x8f, 0x4a), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(18, 26), QPointF(34, 26));
        p.drawLine(QPointF(28, 20), QPointF(34, 26));
        p.drawLine(QPointF(28, 32), QPointF(34, 26));
        p.setOpacity(1);
    }
    // The door swings on its left hinge: narrower and taller at its free edge as it opens.
    const double angolo = apertura * 78 * kPi / 180;
    const double larga = vano.width() * std::cos(angolo);
    const double sporge = apertura * 4.5;
    QPolygonF anta;
    anta << vano.topLeft() << QPointF(vano.left() + larga, vano.top() - sporge)
         << QPointF(vano.left() + larga, vano.bottom() + sporge) << vano.bottomLeft();
    QLinearGradient legno(vano.left(), 0, vano.left() + std::max(larga, 1.0), 0);
    const QColor base = QColor(0xa3, 0x45, 0x1c).darker(100 + static_cast<int>(apertura * 45));
    legno.setColorAt(0, base.darker(120));
    legno.setColorAt(1, base.lighter(120));
    p.setBrush(legno);
    p.setPen(QPen(QColor(0x3a, 0x1c, 0x08), 1.2));
    p.drawPolygon(anta);
    if (larga > 6) {
        // Two panels and the gold knob, following the door's perspective.
        auto punto = [&](double u, double v) {
            const double x = vano.left() + u * larga;
            const double alto = vano.top() - sporge * u, basso = vano.bottom() + sporge * u;
            return QPointF(x, alto + v * (basso - alto));
        };
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x3a, 0x1c, 0x08, 150), 1));
        for (double v0 : {0.08, 0.52}) {
            QPolygonF pannello;
            pannello << punto(0.18, v0) << punto(0.82, v0) << punto(0.82, v0 + 0.38) << punto(0.18, v0 + 0.38);
            p.drawPolygon(pannello);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kOro);
        const double rp = 2.2 * std::max(0.4, std::cos(angolo));
        p.drawEllipse(punto(0.86, 0.5), rp, 2.2);
    }
}

// Help: a gold ball with a question mark that rocks from side to side. Cell 405 x 645.
void Aiuto(QPainter& p, int f) {
    const double angolo = (f - 5) * 7.0;
    const double dx = std::sin(angolo * kPi / 180) * 2.5;
    const double alzata = std::abs(f - 5) * 1.6;
    QRadialGradient ombra(QPointF(27, 76), 20);
    ombra.setColorAt(0, QColor(0, 0, 0, 110 - static_cast<int>(alzata * 6)));
    ombra.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ombra);
    p.drawEllipse(QPointF(27 + dx * 0.5, 76), 20 - alzata * 0.8, 5);
    const QPointF c(27 + dx, 44 - alzata);
    Palla(p, c, 24.5, QColor(0xf2, 0xb7, 0x05));
    // White disc with the question mark, tilted as the ball rocks.
    p.save();
    p.translate(c);
    p.rotate(angolo);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xc9, 0x8a, 0x00), 1));
    p.drawEllipse(QPointF(0, 0), 16, 16);
    p.setPen(kBlu);
    p.setFont(Carattere(QStringLiteral("DejaVu Serif"), 27, true));
    p.drawText(QRectF(-16, -17, 32, 34), Qt::AlignCenter, QStringLiteral("?"));
    p.restore();
    QRadialGradient luce(c - QPointF(11, 13), 9);
    luce.setColorAt(0, QColor(255, 255, 255, 200));
    luce.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(luce);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c - QPointF(11, 13), 7, 5);
}

QPainterPath SagomaIngranaggio(double esterno, double interno, int denti) {
    QPainterPath path;
    const double passo = 2 * kPi / denti;
    for (int i = 0; i < denti; ++i) {
        const double a = i * passo;
        const QPointF p1(std::cos(a - passo * 0.25) * interno, std::sin(a - passo * 0.25) * interno);
        const QPointF p2(std::cos(a - passo * 0.16) * esterno, std::sin(a - passo * 0.16) * esterno);
        const QPointF p3(std::cos(a + passo * 0.16) * esterno, std::sin(a + passo * 0.16) * esterno);
        const QPointF p4(std::cos(a + passo * 0.25) * interno, std::sin(a + passo * 0.25) * interno);
        if (i == 0)
            path.moveTo(p1);
        else
            path.lineTo(p1);
        path.lineTo(p2);
        path.lineTo(p3);
        path.lineTo(p4);
        const double b = a + passo * 0.75;
        path.lineTo(std::cos(b) * interno, std::sin(b) * interno);
    }
    path.closeSubpath();
    return path;
}

void Ingranaggio(QPainter& p, QPointF c, double esterno, double interno, int denti, double gradi,
                 const QColor& chiaro, const QColor& scuro) {
    p.save();
    p.translate(c);
    p.rotate(gradi);
    QRadialGradient g(QPointF(-esterno * 0.3, -esterno * 0.35), esterno * 1.5);
    g.setColorAt(0, chiaro.lighter(130));
    g.setColorAt(0.5, chiaro);
    g.setColorAt(1, scuro);
    p.setBrush(g);
    p.setPen(QPen(scuro.darker(170), 1.4));
    QPainterPath sagoma = SagomaIngranaggio(esterno, interno, denti);
    QPainterPath foro;
    foro.addEllipse(QPointF(0, 0), interno * 0.32, interno * 0.32);
    p.drawPath(sagoma.subtracted(foro));
    // Spokes ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(scuro, 1.2));
    p.drawEllipse(QPointF(0, 0), interno * 0.72, interno * 0.72);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        p.drawLine(QPointF(std::cos(a), std::sin(a)) * interno * 0.34, QPointF(std::cos(a), std::sin(a)) * interno * 0.7);
    }
    p.restore();
}

// Settings: two gears turning together. Cell 810 x 690.
void Ingranaggi(QPainter& p, int f) {
    const double grande = f * 5.0;
    Ingranaggio(p, {43, 52}, 34, 27, 12, grande, kOro, kOroScuro);
    Ingranaggio(p, {86, 28}, 20, 14.5, 8, -grande * 12 / 8 + 11, QColor(0xd8, 0xdf, 0xea), QColor(0x6b, 0x77, 0x8c));
}

// Print: a printer feeding out a sheet line by line. Cell 900 x 750; frames 0..9 are shown.
void Stampante(QPainter& p, int f, int indice) {
    const int passo = std::min(f, 9);
    // Paper waiting in the input tray.
    Foglio(p, QRectF(34, 8, 52, 40));
    // Body.
    const QRectF corpo(12, 38, 96, 40);
    QLinearGradient g(0, corpo.top(), 0, corpo.bottom());
    g.setColorAt(0, QColor(0xf1, 0xf4, 0xfa));
    g.setColorAt(0.5, QColor(0xc3, 0xcd, 0xde));
    g.setColorAt(1, QColor(0x7d, 0x8c, 0xa8));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x3b, 0x47, 0x5c), 1.5));
    p.drawRoundedRect(corpo, 8, 8);
    p.setBrush(QColor(0x2a, 0x33, 0x44));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(24, 62, 72, 5), 2, 2);
    // Button strip and the lamp that blinks while printing.
    p.setBrush(QColor(0x9a, 0xa6, 0xbc));
    p.drawRoundedRect(QRectF(20, 45, 36, 6), 3, 3);
    const bool acceso = passo == 0 || passo % 2 == 1;
    p.setBrush(acceso ? QColor(0x38, 0xd1, 0x6a) : QColor(0x1d, 0x5a, 0x30));
    p.drawEllipse(QPointF(94, 48), 3.5, 3.5);
    // The sheet coming out, its lines printed as it advances.
    if (passo > 0) {
        const double lungo = passo / 9.0 * 30;
        const QRectF foglio(30, 65, 60, lungo);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x7a, 0x86, 0x9a), 1.2));
        p.drawRect(foglio);
        for (int r = 0; r * 5 + 5 < lungo; ++r) {
            const double y = foglio.bottom() - 4 - r * 5;
            if (indice == 1 && r % 2 == 0) {
                for (int k = 0; k < 5; ++k) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(ColorePalla(k + r));
                    p.drawEllipse(QPointF(38 + k * 9, y), 2, 2);
                }
            } else {
                p.setPen(QPen(QColor(0x45, 0x50, 0x66), 1.6));
                p.drawLine(QPointF(36, y), QPointF(84 - (r * 7) % 18, y));
            }
        }
    }
}

// A miniature table of numbers on a sheet, filled up to the given share of its lines.
void RigheTabella(QPainter& p, const QRectF& r, double quota) {
    const int righe = 7;
    for (int i = 0; i < righe; ++i) {
        if (i >= quota * righe) break;
        const double y = r.top() + 9 + i * (r.height() - 14) / (righe - 1);
        p.setPen(QPen(i == 0 ? QColor(0xb0, 0x2a, 0x2a) : QColor(0x45, 0x50, 0x66), 1.6));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(r.left() + 6 + k * 12, y), QPointF(r.left() + 14 + k * 12, y));
    }
}

// Copy: the copy slides out from behind the original and fills in. Cell 1245 x 600; rests on 10.
void Copia(QPainter& p, int f, int indice) {
    const int passo = std::min(f, 10);
    const QRectF originale(14, 8, 46, 62);
    // Arrow between the two sheets.
    p.setPen(Qt::NoPen);
    p.setBrush(indice == 0 ? kOro : QColor(0x3b, 0xa8, 0x6a));
    QPolygonF freccia;
    freccia << QPointF(68, 34) << QPointF(94, 34) << QPointF(94, 27) << QPointF(110, 40) << QPointF(94, 53)
            << QPointF(94, 46) << QPointF(68, 46);
    p.setOpacity(passo == 10 ? 1.0 : 0.35);
    p.drawPolygon(freccia);
    p.setOpacity(1);
    const QRectF copia = originale.translated(passo * 9.6, 0);
    if (passo > 0) {
        Foglio(p, copia, QColor(0xff, 0xfd, 0xf2));
        RigheTabella(p, copia, passo / 10.0);
    }
    Foglio(p, originale);
    RigheTabella(p, originale, 1.0);
    if (passo >= 2 && passo <= 7) {
        // The scanning light passes over the original.
        const double y = originale.top() + 4 + (passo - 2) * 10.5;
        QLinearGradient lampo(0, y - 5, 0, y + 5);
        lampo.setColorAt(0, QColor(0x6e, 0xc8, 0xff, 0));
        lampo.setColorAt(0.5, QColor(0x6e, 0xc8, 0xff, 190));
        lampo.setColorAt(1, QColor(0x6e, 0xc8, 0xff, 0));
        p.fillRect(QRectF(originale.left() + 1, y - 5, originale.width() - 2, 10), lampo);
    }
}

void Tabellone(QPainter& p, const QRectF& r) {
    Foglio(p, r);
    for (int riga = 0; riga < 4; ++riga)
        for (int k = 0; k < 5; ++k) {
            const QPointF c(r.left() + 11 + k * 12.5, r.top() + 14 + riga * 14);
            const bool scelto = (riga * 5 + k) % 7 == 3;
            p.setPen(Qt::NoPen);
            p.setBrush(scelto ? QColor(0xd7, 0x26, 0x3d) : QColor(0x9a, 0xa8, 0xc2));
            p.drawEllipse(c, 3.6, 3.6);
        }
}

// Search: a magnifier circling over a board of numbers. Cell 690 x 660.
void Cerca(QPainter& p, int f) {
    const QRectF tabellone(8, 6, 70, 66);
    Tabellone(p, tabellone);
    const double a = -kPi / 2 + f * 2 * kPi / 10;
    const QPointF lente(42 + std::cos(a) * 12, 38 + std::sin(a) * 11);
    const double r = 17;
    // Handle.
    const QPointF dir(0.72, 0.69);
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x10), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lente + dir * (r + 2), lente + dir * (r + 24));
    p.setPen(QPen(QColor(0x8b, 0x4a, 0x1e), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lente + dir * (r + 4), lente + dir * (r + 22));
    // Magnified board under the glass.
    p.save();
    QPainterPath vetro;
    vetro.addEllipse(lente, r, r);
    p.setClipPath(vetro, Qt::IntersectClip);
    p.translate(lente);
    p.scale(1.7, 1.7);
    p.translate(-lente);
    Tabellone(p, tabellone);
    p.restore();
    QRadialGradient riflesso(lente - QPointF(6, 7), r);
    riflesso.setColorAt(0, QColor(255, 255, 255, 110));
    riflesso.setColorAt(0.6, QColor(200, 230, 255, 30));
    riflesso.setColorAt(1, QColor(120, 170, 230, 60));
    p.setBrush(riflesso);
    p.setPen(QPen(kOroScuro, 4));
    p.drawEllipse(lente, r, r);
    p.setPen(QPen(kOro, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lente, r, r);
}

// New draw: the drum turns and six balls roll out into the tray. Cell 1350 x 825.
void Nuova(QPainter& p, int f) {
    const QPointF centro(40, 42);
    const double r = 31;
    // Stand.
    p.setPen(QPen(QColor(0x5a, 0x40, 0x08), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centro, centro + QPointF(-20, 58));
    p.drawLine(centro, centro + QPointF(20, 58));
    p.drawLine(centro + QPointF(-26, 58), centro + QPointF(26, 58));
    // Balls tumbling inside the drum.
    const double giro = f * 22.5;
    p.save();
    QPainterPath interno;
    interno.addEllipse(centro, r - 2, r - 2);
    p.setClipPath(interno, Qt::IntersectClip);
    p.setBrush(QColor(0xdc, 0xe8, 0xf7, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centro, r, r);
    const int usciteOra = std::min(6, f / 2);
    for (int i = 0; i < 10 - usciteOra; ++i) {
        const double a = (giro * (1 + (i % 3) * 0.3) + i * 47) * kPi / 180;
        const double d = 6 + (i * 7) % 15;
        Palla(p, centro + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8 + 6), 6.5, ColorePalla(i));
    }
    p.restore();
    // Cage rings and spokes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOro, 3));
    p.drawEllipse(centro, r, r);
    p.setPen(QPen(kOroScuro, 1.5));
    for (int i = 0; i < 4; ++i) {
        const double a = (giro + i * 45) * kPi / 180;
        p.drawLine(centro - QPointF(std::cos(a), std::sin(a)) * r, centro + QPointF(std::cos(a), std::sin(a)) * r);
    }
    p.setBrush(kOro);
    p.drawEllipse(centro, 4, 4);
    // Chute and tray.
    p.setPen(QPen(QColor(0x7d, 0x8c, 0xa8), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(66, 62), QPointF(80, 84));
    QLinearGradient vassoio(0, 86, 0, 104);
    vassoio.setColorAt(0, QColor(0xe9, 0xee, 0xf6));
    vassoio.setColorAt(1, QColor(0x8a, 0x9b, 0xb8));
    p.setBrush(vassoio);
    p.setPen(QPen(QColor(0x3b, 0x47, 0x5c), 1.3));
    p.drawRoundedRect(QRectF(72, 90, 104, 14), 6, 6);
    for (int i = 0; i < 6; ++i) {
        const int quando = 2 * i + 2;
        if (f < quando) break;
        const QPointF posto(84 + i * 17.5, 88);
        const QPointF pos = f == quando ? QPointF(74, 74) : posto;
        Palla(p, pos, 8, ColorePalla(i * 2 + 1));
    }
    if (f >= 13) {
        // A sparkle over the complete draw.
        p.setPen(QPen(QColor(0xff, 0xf2, 0xa8), 2, Qt::SolidLine, Qt::RoundCap));
        const QPointF s(128 + (f - 13) * 16, 70 - (f % 2) * 4);
        p.drawLine(s - QPointF(6, 0), s + QPointF(6, 0));
        p.drawLine(s - QPointF(0, 6), s + QPointF(0, 6));
        p.setPen(QPen(kOro, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s - QPointF(3.5, 3.5), s + QPointF(3.5, 3.5));
        p.drawLine(s - QPointF(3.5, -3.5), s + QPointF(3.5, -3.5));
    }
}

// Save: a gold arrow sinks into the disk, which then shows a tick. Cell 990 x 825.
void Disco(QPainter& p, int f) {
    // Arrow behind the disk, moving down.
    const double y = 2 + f * 6;
    p.setPen(QPen(QColor(0x7a, 0x54, 0x06), 1.2));
    QLinearGradient oro(50, 0, 82, 0);
    oro.setColorAt(0, kOroChiaro);
    oro.setColorAt(1, kOro);
    p.setBrush(oro);
    QPolygonF freccia;
    freccia << QPointF(58, y) << QPointF(74, y) << QPointF(74, y + 16) << QPointF(84, y + 16) << QPointF(66, y + 32)
            << QPointF(48, y + 16) << QPointF(58, y + 16);
    p.drawPolygon(freccia);
    // The disk.
    const QRectF disco(34, 40, 64, 64);
    QPainterPath corpo;
    corpo.moveTo(disco.topLeft() + QPointF(4, 0));
    corpo.lineTo(disco.right() - 10, disco.top());
    corpo.lineTo(disco.right(), disco.top() + 10);
    corpo.lineTo(disco.right(), disco.bottom() - 4);
    corpo.quadTo(disco.bottomRight(), disco.bottomRight() - QPointF(4, 0));
    corpo.lineTo(disco.left() + 4, disco.bottom());
    corpo.quadTo(disco.bottomLeft(), disco.bottomLeft() - QPointF(0, 4));
    corpo.lineTo(disco.left(), disco.top() + 4);
    corpo.quadTo(disco.topLeft(), disco.topLeft() + QPointF(4, 0));
    QLinearGradient blu(disco.topLeft(), disco.bottomRight());
    blu.setColorAt(0, kBluChiaro);
    blu.setColorAt(1, kBlu.darker(120));
    p.setBrush(blu);
    p.setPen(QPen(kBluScuro, 1.5));
    p.drawPath(corpo);
    // Shutter and label.
    QLinearGradient metallo(0, 40, 0, 62);
    metallo.setColorAt(0, QColor(0xf2, 0xf4, 0xf8));
    metallo.setColorAt(1, QColor(0x9c, 0xa6, 0xb8));
    p.setBrush(metallo);
    p.setPen(QPen(QColor(0x55, 0x60, 0x75), 1));
    p.drawRect(QRectF(48, 41, 34, 20));
    p.setBrush(QColor(0x2b, 0x35, 0x48));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(70, 45, 7, 12));
    p.setBrush(QColor(0xfb, 0xf8, 0xf0));
    p.setPen(QPen(QColor(0x55, 0x60, 0x75), 1));
    p.drawRoundedRect(QRectF(42, 70, 48, 30), 3, 3);
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xc2), 1.4));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(47, 78 + i * 7), QPointF(85, 78 + i * 7));
    if (f >= 6) {
        // Saved: a green tick badge.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(0x1f, 0xa0, 0x5a));
        p.drawEllipse(QPointF(104, 90), 13, 13);
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(97, 90), QPointF(102, 96));
        p.drawLine(QPointF(102, 96), QPointF(111, 84));
    }
}

}  // namespace

void GeneraStrisce() {
    // Cells at twice their size on screen (twips / 15 * 2).
    grafica::Salva(Striscia(3, 4, 50, 50, Porta), QStringLiteral("clip_uscita.png"));
    grafica::Salva(Striscia(2, 5, 54, 86, Aiuto), QStringLiteral("clip_info.png"));
    grafica::Salva(Striscia(3, 5, 108, 92, Ingranaggi), QStringLiteral("clip_setup.png"));
    for (int i = 0; i < 2; ++i) {
        grafica::Salva(Striscia(4, 3, 120, 100, [i](QPainter& p, int f) { Stampante(p, f, i); }),
                       QStringLiteral("clip_stampante%1.png").arg(i));
        grafica::Salva(Striscia(4, 3, 166, 80, [i](QPainter& p, int f) { Copia(p, f, i); }),
                       QStringLiteral("clip_copia%1.png").arg(i));
    }
    grafica::Salva(Striscia(2, 5, 92, 88, Cerca), QStringLiteral("clip_cerca.png"));
    grafica::Salva(Striscia(4, 4, 180, 110, Nuova), QStringLiteral("clip_nuova.png"));
    grafica::Salva(Striscia(2, 4, 132, 110, Disco), QStringLiteral("clip_salva.png"));
}

}  // namespace grafica
