/*
 * A fixed dialog that checks the current system against the current draw: five count boxes on top,
 * a line naming the draw and one with the outcome, a list of the lines the check reports, and four
 * buttons. Everything is read from contesto_.stato: the draw label once when the window opens, the
 * system and draw again at each CONTROLLO. CONTROLLO fills boxes, list and outcome; STAMPA prints
 * the boxes' texts with the draw and the system's sizes; RESET puts boxes, list and outcome back
 * as they were at opening.
 */
#include "check/ui/controllo.h"

#include <QGuiApplication>

#include "check/controllo_vincite.h"
#include "check/ui/riquadro_conteggio.h"
#include "common/ui/controlli_twips.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {

// The window, in twips: the counts on top, the checked draw and the outcome under them, then the
// list and a row of buttons.
constexpr int kLarghezza = 5265, kAltezza = 5580;
// kMargine is in twips; kInternoLista is added to pixel positions below, so it counts pixels.
constexpr int kMargine = 90, kInternoLista = 4;

// A text line across the inner width, 255 twips tall, at height y.
QLabel* Riga(const QString& nome, int y, QWidget* genitore) {
    auto* l = new QLabel(genitore);
    l->setObjectName(nome);
    l->setFont(CarattereSans(8.25, true));
    PosizionaTwips(l, kMargine, y, kLarghezza - 2 * kMargine, 255);
    return l;
}

// Placed and sized later from its own size hint; its object name is built from its text.
QLabel* Intestazione(const QString& testo, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QStringLiteral("Intestazione_") + testo);
    l->setFont(CarattereSans(8.25, true));
    return l;
}

const QString kDaControllare = QStringLiteral("PREMI CONTROLLO PER CONFRONTARE IL SISTEMA CON QUESTA ESTRAZIONE");

}  // namespace

Controllo::Controllo(Contesto& contesto, Navigatore& navigatore, QWidget* parent)
    // A fixed frame with a caption and no system menu or close box: ESCI (or Escape) closes it.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      contesto_(contesto),
      lista_(new QListWidget(this)) {
    (void)navigatore;
    PreparaFinestra(this, QStringLiteral("Controllo"), kLarghezza, kAltezza);

    static const char* const nomi[5] = {"Label3", "Label4", "Label5", "Label16", "Label15"};
    // Five boxes share the inner width with 15-twip gaps: (5265 - 180 + 15) / 5 = 1020 per step,
    // boxes 1005 wide, so the fifth ends at 90 + 4*1020 + 1005 = 5175, the right margin.
    const int passo = (kLarghezza - 2 * kMargine + 15) / 5;
    for (int i = 0; i < 5; ++i)
        conteggi_[static_cast<size_t>(i)] = RiquadroConteggio(this, QString::fromLatin1(kTitoliConteggi[i]),
                                                              QString::fromLatin1(nomi[i]), kMargine + passo * i, 90,
                                                              passo - 15, 720);

    // The draw the check reads, and what the last check found: all zeros then read "no win".
    estrazione_ = Riga(QStringLiteral("Estrazione"), 870, this);
    // Filled only here, so the label keeps the draw that was current when the window opened.
    const StatoProgramma& s = contesto_.stato;
    // Only the date goes through TestoData; a blank date drops the "DEL" part.
    const QString data = Q(TestoData(Estrazione{s.EstrazioneCorrente.data, {}})).trimmed();
    estrazione_->setText((data.isEmpty() ? QStringLiteral("ESTRAZIONE:  ") : QStringLiteral("ESTRAZIONE DEL %1:  ").arg(data)) +
                         Q(NumeriControllati(s.EstrazioneCorrente.Numeri())));
    esito_ = Riga(QStringLiteral("Esito"), 1125, this);
    esito_->setFont(CarattereSans(7.5, true));
    esito_->setText(kDaControllare);

    // The lines are "000003    10 20 30 ...": TROVATI stands over the numbers, SCHEDINA over the
    // column number. The list's font is the smallest that leaves a blank between the two headings.
    auto* schedina = Intestazione(QStringLiteral("SCHEDINA"), this);
    auto* trovati = Intestazione(QStringLiteral("TROVATI"), this);
    QFont fisso(QStringLiteral("DejaVu Sans Mono"));
    fisso.setStyleHint(QFont::Monospace);
    // The room TROVATI must leave after SCHEDINA: that word plus two blanks in the heading font.
    const int spazio = QFontMetrics(schedina->font()).horizontalAdvance(QStringLiteral("SCHEDINA  "));
    // Tries 8.25, 9, ... 11.25 points and stops at the first size where six digits and four blanks
    // are at least that wide; if none is, 11.25 stays.
    for (double punti = 8.25; punti < 12; punti += 0.75) {
        fisso.setPointSizeF(punti);
        if (QFontMetrics(fisso).horizontalAdvance(QStringLiteral("000000    ")) >= spazio) break;
    }
    lista_->setObjectName(QStringLiteral("List1"));
    lista_->setAccessibleName(QStringLiteral("SCHEDINE E PUNTI"));
    lista_->setFont(fisso);
    lista_->setUniformItemSizes(true);
    PosizionaTwips(lista_, kMargine, 1680, kLarghezza - 2 * kMargine, 3270);
    // Headings line up with the list's text, past its frame and item inset, one pixel above the
    // list.
    const int testoX = lista_->x() + lista_->frameWidth() + kInternoLista;
    const int y = lista_->y() - schedina->sizeHint().height() - 1;
    schedina->move(testoX, y);
    schedina->resize(schedina->sizeHint());
    // TROVATI starts where the numbers start in each line, after six digits and four blanks in the
    // list font.
    trovati->move(testoX + QFontMetrics(fisso).horizontalAdvance(QStringLiteral("000000    ")), y);
    trovati->resize(trovati->sizeHint());

    // CONTROLLO, the longest word, gets the widest button.
    auto* controlla = NuovoPulsante(QStringLiteral("CONTROLLO"), QStringLiteral("CommandButton2"), this, 8.25, 90,
                                    5040, 1380, 450, InvioPulsante::Ignora);
    // Buttons sit 50 twips apart: 90 + 1380 + 50 = 1520, then steps of 1235 to 3990, the last
    // ending at 5175, the right margin.
    auto* stampa = NuovoPulsante(QStringLiteral("STAMPA"), QStringLiteral("CommandButton1"), this, 8.25, 1520, 5040,
                                 1185, 450, InvioPulsante::Ignora);
    auto* azzera = NuovoPulsante(QStringLiteral("RESET"), QStringLiteral("CommandButton3"), this, 8.25, 2755, 5040,
                                 1185, 450, InvioPulsante::Ignora);
    auto* esci = NuovoPulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton4"), this, 8.25, 3990, 5040, 1185,
                               450, InvioPulsante::Ignora);
    connect(controlla, &QPushButton::clicked, this, &Controllo::Controlla);
    connect(stampa, &QPushButton::clicked, this, &Controllo::Stampa);
    connect(azzera, &QPushButton::clicked, this, &Controllo::Azzera);
    connect(esci, &QPushButton::clicked, this, &QDialog::accept);
    Scorciatoia(controlla, QKeySequence(Qt::ALT | Qt::Key_O));
    Scorciatoia(stampa, QKeySequence(Qt::CTRL | Qt::Key_P));
    Scorciatoia(azzera, QKeySequence(Qt::ALT | Qt::Key_R));
    PreparaTastiera(this, controlla, esci);
}

void Controllo::Controlla() {
    // Each click reads the current system and draw afresh from the shared state; the wait cursor
    // covers the whole check.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const StatoProgramma& s = contesto_.stato;
    const EsitoControllo esito = ControllaVincite(s.SistemaCorrente, s.EstrazioneCorrente.Numeri());
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(esito.colonne.size()));
    for (const auto& c : esito.colonne) righe << Q(RigaControllo(c));
    // Appends: lines from an earlier check stay in the list until RESET clears it.
    lista_->addItems(righe);
    const auto valori = esito.conteggi.Valori();
    for (size_t i = 0; i < 5; ++i) conteggi_[i]->setText(QString::number(valori[i]));
    esito_->setText(Q(EsitoControllato(s.SistemaCorrente, esito)));
    QGuiApplication::restoreOverrideCursor();
}

void Controllo::Stampa() {
    const StatoProgramma& s = contesto_.stato;
    std::array<std::string, 5> testi;
    // The boxes' texts are printed as they stand, so STAMPA shows what the last check or RESET
    // left, without checking again.
    for (size_t i = 0; i < 5; ++i) testi[i] = S(conteggi_[i]->text());
    contesto_.stampante.Stampa(
        StampaControllo(s.EstrazioneCorrente.data, s.EstrazioneCorrente.Numeri(), s.SistemaCorrente.dimensione, s.SistemaCorrente.colonne, testi));
}

void Controllo::Azzera() {
    // Back to the opening look; the draw label is never changed.
    for (auto* c : conteggi_) c->setText(QStringLiteral("0"));
    lista_->clear();
    esito_->setText(kDaControllare);
}

}  // namespace numerello
