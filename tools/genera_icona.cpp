// Generator of the program's icon for the desktop menu: PNG at 48, 128 and 256 px and the same
// drawing as SVG. A gold-rimmed blue tile with a red lottery ball bearing 90.
//   genera_icona CARTELLA   -> numerello-48.png, numerello-128.png, numerello-256.png, numerello.svg
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

// The drawing on a 256 x 256 canvas; PNGs scale it.
void Disegna(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath piastrella;
    piastrella.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.fillPath(piastrella, QColor(0xe9, 0xb9, 0x49));
    QPainterPath interno;
    interno.addRoundedRect(QRectF(20, 20, 216, 216), 34, 34);
    p.fillPath(interno, QColor(0x1d, 0x3b, 0x6e));
    QRadialGradient palla(QPointF(108, 104), 110);
    palla.setColorAt(0, QColor(0xf2, 0x5a, 0x6c));
    palla.setColorAt(1, QColor(0xa3, 0x12, 0x28));
    p.setPen(Qt::NoPen);
    p.setBrush(palla);
    p.drawEllipse(QPointF(128, 128), 92, 92);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(128, 128), 56, 56);
    QFont carattere(QStringLiteral("DejaVu Sans"));
    carattere.setBold(true);
    carattere.setPixelSize(60);
    p.setFont(carattere);
    p.setPen(QColor(0x22, 0x2a, 0x38));
    p.drawText(QRectF(72, 72, 112, 112), Qt::AlignCenter, QStringLiteral("90"));
}

const char* kSvg = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <radialGradient id="palla" cx="108" cy="104" r="110" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#f25a6c"/>
      <stop offset="1" stop-color="#a31228"/>
    </radialGradient>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="44" fill="#e9b949"/>
  <rect x="20" y="20" width="216" height="216" rx="34" fill="#1d3b6e"/>
  <circle cx="128" cy="128" r="92" fill="url(#palla)"/>
  <circle cx="128" cy="128" r="56" fill="#ffffff"/>
  <text x="128" y="149" font-family="DejaVu Sans, sans-serif" font-weight="bold" font-size="60"
        text-anchor="middle" fill="#222a38">90</text>
</svg>
)svg";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: genera_icona CARTELLA\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    for (int lato : {48, 128, 256}) {
        QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        QPainter p(&immagine);
        p.scale(lato / 256.0, lato / 256.0);
        Disegna(p);
        p.end();
        const QString nome = cartella + QStringLiteral("/numerello-%1.png").arg(lato);
        if (!immagine.save(nome)) {
            std::fprintf(stderr, "non riesco a scrivere %s\n", qPrintable(nome));
            return 1;
        }
    }
    QFile svg(cartella + QStringLiteral("/numerello.svg"));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(kSvg) < 0) {
        std::fprintf(stderr, "non riesco a scrivere %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
