// Text a player reads results from stands out from its background by at least 4.5:1 (relative
// luminance as the accessibility guidelines define it), measured on the pixels the windows draw.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <map>

#include "search/ui/pagina_ricerche.h"
#include "supporto/ambiente_prova.h"
#include "systems/ui/sistemi.h"

using namespace numerello;
using prova::AmbienteProva;
using prova::E;
using prova::Figlio;

namespace {
double Lineare(int canale) {
    const double c = canale / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminanza(QColor c) {
    return 0.2126 * Lineare(c.red()) + 0.7152 * Lineare(c.green()) + 0.0722 * Lineare(c.blue());
}

double Contrasto(QColor a, QColor b) {
    const double la = Luminanza(a), lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Inchiostro {
    QColor testo;
    QColor fondo;
};

// The background is the colour most pixels have; the text's ink is the colour, among those drawn a
// few times at least, farthest from it (the edges of the letters blend the two, the strokes do not).
Inchiostro Misura(const QImage& immagine) {
    std::map<QRgb, int> conta;
    const QImage rgb = immagine.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) ++conta[rgb.pixel(x, y)];
    QRgb fondo = 0;
    int volte = -1;
    for (const auto& [colore, n] : conta)
        if (n > volte) std::tie(fondo, volte) = std::pair(colore, n);
    QRgb testo = fondo;
    for (const auto& [colore, n] : conta)
        if (n >= 4 && Contrasto(QColor(colore), QColor(fondo)) > Contrasto(QColor(testo), QColor(fondo))) testo = colore;
    return {QColor(testo), QColor(fondo)};
}

// A part of a widget as its window shows it, whatever lies under a transparent widget included.
QImage Foto(QWidget* w, QRect zona) {
    QWidget* finestra = w->window();
    return finestra->grab(QRect(w->mapTo(finestra, zona.topLeft()), zona.size())).toImage();
}
}  // namespace

class TestContrasto : public QObject {
    Q_OBJECT
private slots:
    void ilTestoDeiRisultatiSiLeggeBene() {
        AmbienteProva a;
        a.ScriviArchivio({E("01GEN2000", {7, 1, 2, 3, 4, 5, 60, 8}), E("08FEB2000", {10, 11, 12, 13, 14, 15, 16, 17}),
                          E("15GEN2000", {20, 7, 21, 22, 23, 24, 25, 26})});
        PaginaRicerche ricerche(a.ambiente);
        ricerche.Carica(3);
        ricerche.show();
        QTest::mouseClick(Figlio<QLabel>(ricerche, QStringLiteral("Numero_6")), Qt::LeftButton);
        QTest::mouseRelease(Figlio<QWidget>(ricerche, QStringLiteral("Animazione_Cerca")), Qt::LeftButton);
        auto* lista = Figlio<QListWidget>(ricerche, QStringLiteral("List1_1"));
        QCOMPARE(lista->count(), 2);

        Sistemi sistemi(a.contesto, a.navigatore);
        sistemi.show();
        auto* sviluppo = Figlio<QPushButton>(sistemi, QStringLiteral("CommandButton11"));
        auto* numeri = Figlio<QPushButton>(sistemi, QStringLiteral("CommandButton1"));
        QApplication::processEvents();

        // The letters of a label or button, away from its frame and rounded corners.
        auto interno = [](QWidget* w) { return Foto(w, w->rect().adjusted(5, 4, -5, -4)); };
        auto premuto = [&](QPushButton* b) {
            b->setDown(true);
            const QImage foto = interno(b);
            b->setDown(false);
            return foto;
        };
        struct Caso {
            const char* dove;
            std::function<QImage()> foto;
        };
        const Caso casi[] = {
            {"RICERCHE: elenco delle uscite",
             [&] { return Foto(lista->viewport(), lista->visualItemRect(lista->item(1))); }},
            {"RICERCHE: RITARDO", [&] { return interno(Figlio<QLabel>(ricerche, QStringLiteral("Label20"))); }},
            {"RICERCHE: RIT. MAX", [&] { return interno(Figlio<QLabel>(ricerche, QStringLiteral("Label21"))); }},
            {"RICERCHE: FREQUENZA", [&] { return interno(Figlio<QLabel>(ricerche, QStringLiteral("Label22"))); }},
            {"RICERCHE: numero scelto", [&] { return interno(Figlio<QLabel>(ricerche, QStringLiteral("Numero_6"))); }},
            {"RICERCHE: DAL", [&] { return interno(Figlio<QLabel>(ricerche, QStringLiteral("Label32"))); }},
            {"RICERCHE: AL", [&] { return interno(Figlio<QLabel>(ricerche, QStringLiteral("Label33"))); }},
            {"RICERCHE: SETT.", [&] { return interno(Figlio<QLabel>(ricerche, QStringLiteral("Label38"))); }},
            {"SISTEMI: SVILUPPO", [&] { return interno(sviluppo); }},
            {"SISTEMI: SVILUPPO premuto", [&] { return premuto(sviluppo); }},
            {"SISTEMI: NUMERI premuto", [&] { return premuto(numeri); }},
        };
        QStringList scarsi;
        for (const Caso& c : casi) {
            const Inchiostro colori = Misura(c.foto());
            const double rapporto = Contrasto(colori.testo, colori.fondo);
            qInfo("%-28s %s su %s  %.2f:1", c.dove, qPrintable(colori.testo.name()), qPrintable(colori.fondo.name()),
                  rapporto);
            if (rapporto < 4.5) scarsi << QString::fromUtf8(c.dove);
        }
        QVERIFY2(scarsi.isEmpty(), qPrintable(scarsi.join(QStringLiteral(", "))));
    }

    void laMisuraRitrovaIColoriDisegnati() {
        // The measure itself: red letters on grey are found as such, and the known ratio comes out.
        QLabel l(QStringLiteral("RISULTATO 123"));
        l.setStyleSheet(QStringLiteral("color: #d00000; background: #c0c0c0;"));
        l.setFont(QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
        l.resize(l.sizeHint());
        const Inchiostro colori = Misura(l.grab().toImage());
        // The strokes' own colour, within the few steps the rasteriser's blending leaves.
        QVERIFY2(std::abs(colori.testo.red() - 0xd0) <= 8 && colori.testo.green() <= 8 && colori.testo.blue() <= 8,
                 qPrintable(colori.testo.name()));
        QCOMPARE(colori.fondo, QColor(0xc0, 0xc0, 0xc0));
        QVERIFY(std::abs(Contrasto(colori.testo, colori.fondo) - 3.13) < 0.05);
        QCOMPARE(qRound(Contrasto(Qt::white, Qt::black) * 100), 2100);
    }
};

QTEST_MAIN(TestContrasto)
#include "test_contrasto.moc"
