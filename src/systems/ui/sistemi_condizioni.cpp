// The pages "Condizioni" and "Link AND" of the systems window and the entry of the group table.
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QMouseEvent>

#include "common/testo_numeri.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"
#include "systems/ui/controlli_sistemi.h"
#include "systems/ui/sistemi.h"

namespace numerello {

namespace {

// Bold 8-point sans label placed in twips. It is returned so the caller can set its alignment.
QLabel* Etichetta(const QString& testo, QWidget* genitore, int x, int y, int l, int a) {
    auto* e = new QLabel(testo, genitore);
    PosizionaTwips(e, x, y, l, a);
    e->setFont(CarattereSans(8, true));
    return e;
}

// A click (press and release, also at the end of a drag) on a cell of the group grid.
class RilascioGriglia : public QObject {
public:
    // The Qt parent owns the filter, so it is deleted with the grid. The action runs on every
    // mouse-button release on the filtered object.
    RilascioGriglia(QObject* genitore, std::function<void()> azione) : QObject(genitore), azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            // Let the view finish its own selection first.
            const bool r = QObject::eventFilter(o, e);
            azione_();
            return r;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> azione_;
};

}  // namespace

// Builds four head-number boxes, four sum ranges (DA/A) and three frames of eleven boxes for the
// values 0 to 10, then the activation switch. The controls are only read back by
// LeggiVociCondizioni when SVILUPPO runs. Rows step 360 twips: head 3 (j=2) has its box at y 1020
// and its label at 1050, 30 twips lower so it sits centred beside the box.
QWidget* Sistemi::CreaPaginaCondizioni(QWidget* schede) {
    QWidget* p = NuovaPagina(schede, QStringLiteral("PaginaCondizioni"));

    auto* capi = Cornice(QStringLiteral("Capigioco"), QStringLiteral("FrameCapigioco"), p, 120, 480, 2010, 1800);
    const char* nomi[] = {"Primo :", "Secondo :", "Terzo :", "Quarto :"};
    for (int j = 0; j < 4; ++j) {
        Etichetta(QString::fromLatin1(nomi[j]), capi, 120, 330 + j * 360, 900, 300)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* b = new QLineEdit(capi);
        b->setObjectName(QStringLiteral("TextBox2_%1").arg(j));
        b->setAccessibleName(QStringLiteral("CAPOGIOCO %1").arg(j + 1));
        PosizionaTwips(b, 1080, 300 + j * 360, 825, 330);
        capigioco_[static_cast<size_t>(j)] = b;
    }

    auto* somme = Cornice(QStringLiteral("Somme"), QStringLiteral("FrameSomme"), p, 2205, 480, 2010, 1800);
    Etichetta(QStringLiteral("DA"), somme, 150, 210, 825, 240)->setAlignment(Qt::AlignCenter);
    Etichetta(QStringLiteral("A"), somme, 1050, 210, 825, 240)->setAlignment(Qt::AlignCenter);
    for (int j = 0; j < 4; ++j) {
        auto* da = new QLineEdit(somme);
        da->setObjectName(QStringLiteral("TextBox3_%1").arg(j));
        PosizionaTwips(da, 150, 450 + j * 330, 825, 300);
        auto* a = new QLineEdit(somme);
        a->setObjectName(QStringLiteral("TextBox4_%1").arg(j));
        da->setAccessibleName(QStringLiteral("SOMMA %1 DA").arg(j + 1));
        a->setAccessibleName(QStringLiteral("SOMMA %1 A").arg(j + 1));
        PosizionaTwips(a, 1050, 450 + j * 330, 825, 300);
        sommeDa_[static_cast<size_t>(j)] = da;
        sommeA_[static_cast<size_t>(j)] = a;
    }

    // One entry per frame; caselle points at the member array that the inner loop fills by value.
    struct Gruppo {
        const char* titolo;
        const char* nome;
        std::array<QCheckBox*, 11>* caselle;
        int x;
    } gruppi[] = {{"Pari", "checkbox2", &pari_, 120},
                  {"Interruzioni", "CheckBox3", &interruzioni_, 1485},
                  {"Consecutivita'", "CheckBox4", &consecutivi_, 2850}};
    for (const Gruppo& g : gruppi) {
        auto* f = Cornice(QString::fromLatin1(g.titolo), QStringLiteral("Frame%1").arg(QString::fromLatin1(g.nome)), p,
                          g.x, 2340, 1365, 3180);
        // Box v sits at y 270+262v, so box 10 is at 2890, still inside the frame's 3180 height.
        for (int v = 0; v <= 10; ++v) {
            auto* c = new QCheckBox(QStringLiteral(" - %1").arg(v), f);
            c->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(g.nome)).arg(v));
            c->setAccessibleName(QStringLiteral("%1 %2").arg(QString::fromLatin1(g.titolo).toUpper()).arg(v));
            c->setFont(CarattereSans(8));
            PosizionaTwips(c, 240, 270 + v * 262, 1000, 255);
            (*g.caselle)[static_cast<size_t>(v)] = c;
        }
    }

    auto* attiva = Cornice(QString(), QStringLiteral("FrameAttiva"), p, 120, 5610, 4095, 720);
    attivaCondizioni_ = new QCheckBox(QStringLiteral("  ATTIVA CONDIZIONI"), attiva);
    attivaCondizioni_->setObjectName(QStringLiteral("CheckBox5"));
    attivaCondizioni_->setFont(CarattereSans(9, true));
    PosizionaTwips(attivaCondizioni_, 900, 210, 2600, 360);
    // Only the click sound is wired here; SVILUPPO reads the tick through isChecked.
    connect(attivaCondizioni_, &QCheckBox::clicked, this, [this] { ctx_.suoni.Click(); });
    return p;
}

QWidget* Sistemi::CreaPaginaGruppi(QWidget* schede) {
    QWidget* p = NuovaPagina(schede, QStringLiteral("PaginaGruppi"));
    auto* cornice = Cornice(QString(), QStringLiteral("FrameGruppi"), p, 150, 360, 4050, 5640);
    // How the table is used, over it.
    auto* guida = new QLabel(QStringLiteral("Una colonna per gruppo: i suoi numeri nelle righe 1-30, in Da e A "
                                            "quanti ne deve avere ogni colonna sviluppata. Clicca una casella "
                                            "per scriverla."),
                             cornice);
    guida->setObjectName(QStringLiteral("LabelGuidaGruppi"));
    guida->setWordWrap(true);
    guida->setFont(CarattereSans(6.75));
    PosizionaTwips(guida, 120, 150, 3800, 600);
    grid2_ = new Griglia(cornice);
    grid2_->setObjectName(QStringLiteral("Grid2"));
    grid2_->setAccessibleName(QStringLiteral("GRUPPI"));
    PosizionaTwips(grid2_, 120, 780, 3735, 4785);
    grid2_->setFont(CarattereSans(6));
    grid2_->setTextElideMode(Qt::ElideNone);
    grid2_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click or Enter on the grid both open the entry of the current cell.
    grid2_->viewport()->installEventFilter(new RilascioGriglia(grid2_, [this] { ImmettiGruppo(); }));
    InvioEsegue(grid2_, [this] { ImmettiGruppo(); });

    // The switch of the group condition, in the frame below the table: off at every opening.
    auto* sotto = Cornice(QString(), QStringLiteral("FrameInterruttoreGruppi"), p, 150, 6060, 4050, 450);
    attivaGruppi_ = new QCheckBox(QStringLiteral("  ATTIVA GRUPPI"), sotto);
    attivaGruppi_->setObjectName(QStringLiteral("CheckBoxGruppi"));
    attivaGruppi_->setFont(CarattereSans(8.25, true));
    PosizionaTwips(attivaGruppi_, 900, 60, 2600, 330);
    attivaGruppi_->setToolTip(QStringLiteral("I gruppi filtrano lo sviluppo insieme alle altre condizioni "
                                             "(con ATTIVA CONDIZIONI spuntato)"));
    // toggled also fires on the setChecked(false) in PreparaGriglia2 when the box was on.
    // Reopening therefore switches the state's group condition off as well.
    connect(attivaGruppi_, &QCheckBox::toggled, this, [this](bool acceso) {
        ctx_.suoni.Click();
        ctx_.stato.TabellaGruppi.InterruttoreGruppi = acceso;
    });
    return p;
}

// A 35 x 50 row-major grid, with cell (r, c) at r*50+c. Row 0 numbers the groups 0 to 49, rows 1
// to 30 hold the numbers, row 32 holds "Da" and row 33 holds "A". Rows 31 and 34 are thin
// separators. Stored zeros are left blank, so a value at row 32, column 3 lands in cell 1603.
void Sistemi::PreparaGriglia2() {
    // 35 rows by 50 columns; the fixed row numbers the groups, the fixed column the rows.
    std::vector<QString> celle(35 * 50);
    const auto& t = ctx_.stato.TabellaGruppi.valori;
    for (int c = 0; c < 50; ++c) celle[static_cast<size_t>(c)] = QString::number(c);
    for (int r = 1; r <= 30; ++r) celle[static_cast<size_t>(r) * 50] = QString::number(r);
    celle[32 * 50] = QStringLiteral("Da");
    celle[33 * 50] = QStringLiteral("A");
    // The table keeps its values between openings: show them again.
    for (int r = 1; r <= 33; ++r)
        for (int c = 1; c < 50; ++c)
            if (t[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0)
                celle[static_cast<size_t>(r) * 50 + c] = QString::number(t[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    grid2_->ImpostaTutto(35, 50, std::move(celle));
    grid2_->ImpostaFisse(1, 1);
    for (int c = 0; c < 50; ++c) {
        grid2_->ImpostaLarghezzaColonna(c, 270);
        grid2_->ImpostaAllineamentoColonna(c, Qt::AlignCenter);
    }
    // Rows low enough for the numbers, the empty row and the bounds Da and A to be seen together.
    for (int r = 0; r < 35; ++r) grid2_->setRowHeight(r, r == 31 || r == 34 ? 3 : 9);
    // Unchecked at each preparation, which through toggled also clears InterruttoreGruppi.
    attivaGruppi_->setChecked(false);
}

// A cancelled prompt reads as an empty answer. ImmettiVoceGruppo decides from the current cell and
// the value what happens on the state's table. An out-of-range value is dropped silently, and a
// cell outside the table only gets a message. The grid text changes only when the value was
// written.
void Sistemi::ImmettiGruppo() {
    const std::string risposta =
        ctx_.dialoghi.InputBox("", "IMMETTI IL NUMERO ", "", PosizioneTwips{10, 10}).value_or("");
    const double v = LeggiValore(risposta);
    const int r = grid2_->RigaCorrente();
    const int c = grid2_->ColonnaCorrente();
    switch (ImmettiVoceGruppo(ctx_.stato.TabellaGruppi, r, c, v)) {
        case EsitoVoceGruppo::FuoriIntervallo:
            return;
        case EsitoVoceGruppo::FuoriTabella:
            ctx_.dialoghi.Messaggio("LA CASELLA SCELTA E' FUORI DALLA TABELLA DEI GRUPPI: I NUMERI VANNO NELLE RIGHE "
                                    "DA 1 A 30, I LIMITI NELLE RIGHE \"Da\" E \"A\"",
                                    "ATTENZIONE !!!", IconaMessaggio::Attenzione);
            return;
        case EsitoVoceGruppo::Scritta:
            // The cell is selected and made current again after the dialog, then its text is
            // written.
            grid2_->SelezionaBlocco(r, c, r, c);
            grid2_->ImpostaCellaCorrente(r, c);
            grid2_->ImpostaTesto(r, c, Q(TestoVoceGruppo(v)));
            return;
    }
}

// Collects the raw texts and ticks; SVILUPPO parses them through LeggiCondizioni.
VociCondizioni Sistemi::LeggiVociCondizioni() const {
    VociCondizioni v;
    for (size_t j = 0; j < 4; ++j) {
        v.capigioco[j] = S(capigioco_[j]->text());
        v.sommeDa[j] = S(sommeDa_[j]->text());
        v.sommeA[j] = S(sommeA_[j]->text());
    }
    for (size_t k = 0; k <= 10; ++k) {
        v.pari[k] = pari_[k]->isChecked();
        v.interruzioni[k] = interruzioni_[k]->isChecked();
        v.consecutivi[k] = consecutivi_[k]->isChecked();
    }
    return v;
}

}  // namespace numerello
