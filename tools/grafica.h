#pragma once
// Shared pieces of the picture generator: palette, fonts, lottery balls, frame strips.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

namespace grafica {

// Palette: deep blue window, warm gold accents, light pages.
inline const QColor kBlu(0x1d, 0x3b, 0x6e);
inline const QColor kBluScuro(0x0e, 0x22, 0x45);
inline const QColor kBluChiaro(0x3f, 0x6d, 0xb8);
inline const QColor kOro(0xe9, 0xb9, 0x49);
inline const QColor kOroChiaro(0xfb, 0xe7, 0xa1);
inline const QColor kOroScuro(0x9c, 0x6f, 0x12);
inline const QColor kCrema(0xfb, 0xf8, 0xf0);
inline const QColor kInchiostro(0x22, 0x2a, 0x38);

// Ball colours used everywhere, in a fixed order.
QColor ColorePalla(int i);

QImage Immagine(int larghezza, int altezza);  // transparent
QFont Carattere(const QString& famiglia, double pixel, bool grassetto = true, bool corsivo = false);
void Prepara(QPainter& p);
void Salva(const QImage& immagine, const QString& nome);

// A glossy lottery ball; the number sits on a white disc when given.
void Palla(QPainter& p, QPointF centro, double raggio, const QColor& colore, const QString& numero = {},
           double rotazione = 0);

// A sheet of paper with a folded corner, white or tinted.
void Foglio(QPainter& p, const QRectF& r, const QColor& carta = Qt::white);

// A strip of rows x columns cells; the painter of each cell starts at the cell's top-left.
QImage Striscia(int righe, int colonne, int larghezzaCella, int altezzaCella,
                const std::function<void(QPainter&, int fotogramma)>& disegna);

// The animation strips of the image buttons.
void GeneraStrisce();

}  // namespace grafica
