/*
 * Builds the library window as two tabs. On the first, picking a quantity from 1 to 90 reads the
 * library index and fills sixteen buttons with that quantity's systems; << and >> page through
 * them, and each button's tooltip shows the matrix's guarantee line. On the second, the radio
 * buttons and the Q and C boxes write into nuova_, which the NUMERI and COMMENTO commands read
 * while filling lista2_ through a VistaLista. voci_ and primo_ hold the listed systems and the
 * first one shown; every change to them is followed by MostraPaginaSistemi, which redraws all
 * buttons from them. Coming back from the systems window with a newly saved matrix marks it for
 * comments and refreshes the page.
 */
#include "library/ui/archivio.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

#include "common/ui/controlli_twips.h"
#include "common/ui/tastiera.h"
#include "common/ui/twips_qt.h"
#include "library/ui/editor_testo.h"

namespace numerello {

namespace {

// The selectors on the "sistema" and "vuoto" properties match the dynamic properties
// MostraPaginaSistemi sets on each system button, so a full button and an empty one look
// different.
constexpr const char* kStile = R"(
QDialog { background: #0f2a52; }
QTabWidget::pane { border: 2px solid #c8921c; background: #163a6e; top: -2px; }
QTabBar::tab { background: #0f2a52; color: #e9d9a8; border: 2px solid #c8921c; border-bottom: none;
               padding: 4px 14px; font-weight: bold; }
QTabBar::tab:selected { background: #163a6e; color: white; }
QLabel { color: #fbe7a1; font-weight: bold; background: transparent; }
QLabel#Pagina { color: white; font-weight: normal; }
QListWidget { background: #fffdf3; color: #0e2245; border: 1px solid #7a5406; }
QGroupBox { color: #fbe7a1; font-weight: bold; border: 1px solid #c8921c; border-radius: 4px; margin-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QRadioButton { color: white; background: transparent; }
QRadioButton::indicator { width: 10px; height: 10px; border-radius: 7px; border: 2px solid #fbe7a1; background: #0f2a52; }
QRadioButton::indicator:checked { background: #fbe7a1; border-color: white; }
QLineEdit { background: #fffdf3; color: #0e2245; border: 1px solid #7a5406; font-weight: bold; padding: 1px 4px; }
QPushButton { color: #0e2245; font-weight: bold; border: 1px solid #7a5406; border-radius: 5px;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3c4, stop:0.5 #e9b949, stop:1 #c8921c); }
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe6, stop:0.5 #f3cb63, stop:1 #d9a02a); }
QPushButton:pressed { background: #c8921c; }
QPushButton:disabled { color: #8a7a50; background: #d8c89a; border-color: #a89060; }
QPushButton[sistema="true"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d5e3f7);
                              border: 1px solid #5a7fb5; text-align: left; padding-left: 8px; }
QPushButton[sistema="true"]:hover { background: #fff3c4; }
QPushButton[vuoto="true"] { background: #1d4680; border: 1px dashed #3d659f; }
QToolTip { color: #0e2245; background: #fffdf3; border: 1px solid #c8921c; font-weight: normal; }
)";

// Every button of this window is built with the same size 8.5; position and size are passed
// through as they are.
QPushButton* Pulsante(const QString& testo, const QString& nome, QWidget* genitore, int x, int y, int l, int a) {
    return NuovoPulsante(testo, nome, genitore, 8.5, x, y, l, a);
}

// Returns the label so that the caller can keep it, as the constructor does for the page label.
QLabel* Titolo(const QString& testo, QWidget* genitore, int x, int y, int l, int a) {
    auto* t = new QLabel(testo, genitore);
    t->setFont(CarattereSans(9, true));
    t->setAlignment(Qt::AlignCenter);
    PosizionaTwips(t, x, y, l, a);
    return t;
}

// The guarantee line among a library matrix's comments ("garanzia: 4 se 5, 5 se 6 nel 96%"), for
// its button's tooltip; a matrix that does not say it, or cannot be read, says so.
QString GaranziaMatrice(const std::filesystem::path& cartella, const std::string& nome) {
    // The whole matrix is read each time a tooltip is built, which happens once per full button on
    // every page redraw.
    const LetturaMatrice letta = LeggiMatrice(cartella, nome);
    // If the matrix cannot be read, the library's message for that failure becomes the tooltip.
    if (letta.esito != EsitoLibreria::Ok) return Q(MessaggioLibreria(letta.esito, nome));
    for (const std::string& riga : letta.matrice.commenti) {
        const size_t inizio = riga.find_first_not_of(' ');
        // Leading blanks are skipped and the nine characters "garanzia:" must follow. The first
        // matching line wins and is shown from its first non-blank, so "  garanzia: 4 se 5" shows
        // as "garanzia: 4 se 5".
        if (inizio != std::string::npos && riga.compare(inizio, 9, "garanzia:") == 0)
            return Q(riga.substr(inizio));
    }
    return QStringLiteral("garanzia non indicata nei commenti del sistema");
}

// The list of the new matrix as the library commands see it.
class VistaLista : public VistaNuovaMatrice {
public:
    // Holds the list without owning it; Numeri and Commento build one on the stack for the length
    // of a single command.
    explicit VistaLista(QListWidget* lista) : lista_(lista) {}
    void Svuota() override { lista_->clear(); }
    void AggiungiRiga(const std::string& riga) override { lista_->addItem(Q(riga)); }
    void PrimaRigaVisibile(int riga) override {
        // A row past the end has no item, so the list does not scroll.
        if (QListWidgetItem* voce = lista_->item(riga)) lista_->scrollToItem(voce, QAbstractItemView::PositionAtTop);
    }

private:
    QListWidget* lista_;
};

}  // namespace

// avviaEditor starts as the real editor launcher; the two list pointers stay null until their
// pages build them.
Archivio::Archivio(Contesto& contesto, Navigatore& navigatore, QWidget* parent)
    : FinestraSoloEsci(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      avviaEditor(ApriInEditorDiTesto),
      contesto_(contesto),
      navigatore_(navigatore),
      schede_(new QTabWidget(this)),
      lista1_(nullptr),
      lista2_(nullptr) {
    PreparaFinestra(this, QStringLiteral("Archivio"), 7275, 6390);
    setStyleSheet(QString::fromLatin1(kStile));
    schede_->setObjectName(QStringLiteral("SSTab1"));
    PosizionaTwips(schede_, 60, 60, 7155, 6270);
    schede_->setFont(CarattereSans(9, true));
    schede_->tabBar()->setAccessibleName(QStringLiteral("PAGINE DELL'ARCHIVIO"));

    // Page " Sistemi Presenti".
    auto* presenti = new QWidget;
    Titolo(QStringLiteral("LISTA"), presenti, 120, 90, 1080, 300);
    lista1_ = new QListWidget(presenti);
    lista1_->setObjectName(QStringLiteral("List1"));
    lista1_->setAccessibleName(QStringLiteral("QUANTITA' DI NUMERI"));
    lista1_->setFont(CarattereSans(10, true));
    PosizionaTwips(lista1_, 120, 390, 1080, 4680);
    // Row r holds quantity r + 1, which is why ScegliQuantita adds one to the row.
    for (int q = 1; q <= 90; ++q) lista1_->addItem(QString::number(q));
    // The signal gives -1 when no row is current, and ScegliQuantita then leaves the page empty.
    connect(lista1_, &QListWidget::currentRowChanged, this, &Archivio::ScegliQuantita);

    Titolo(QStringLiteral("SISTEMI PRESENTI"), presenti, 1380, 90, 5580, 300);
    for (int i = 0; i < kPulsantiSistema; ++i) {
        auto* b = Pulsante(QStringLiteral(" "), QStringLiteral("CommandButton3_%1").arg(i), presenti,
                           1380 + (i % 2) * 2835, 390 + (i / 2) * 525, 2745, 450);
        b->setFont(CarattereSans(8.5, true));
        // Marked empty from the start, so the dashed look holds before the first page is drawn.
        b->setProperty("vuoto", true);
        b->setCursor(Qt::ArrowCursor);
        // The lambda captures the button's place, not a system; ApriSistema adds primo_ to it.
        connect(b, &QPushButton::clicked, this, [this, i] { ApriSistema(i); });
        sistemi_.push_back(b);
    }
    // More systems of one quantity than buttons: the buttons page through them.
    precedenti_ = Pulsante(QStringLiteral("<<"), QStringLiteral("Precedenti"), presenti, 1380, 4620, 900, 390);
    successivi_ = Pulsante(QStringLiteral(">>"), QStringLiteral("Successivi"), presenti, 6060, 4620, 900, 390);
    pagina_ = Titolo(QString(), presenti, 2340, 4620, 3660, 390);
    pagina_->setObjectName(QStringLiteral("Pagina"));
    connect(precedenti_, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        // Subtracts at most primo_, so the first index never goes below zero. From 16 it goes to
        // 0, and at 0 it stays at 0.
        primo_ -= std::min(primo_, static_cast<size_t>(kPulsantiSistema));
        MostraPaginaSistemi();
    });
    connect(successivi_, &QPushButton::clicked, this, [this] {
        contesto_.suoni.Click();
        // Moves forward only if the next page has at least one system. With 20 systems, 0 becomes
        // 16, and from 16 it stays because 32 is not below 20.
        if (primo_ + kPulsantiSistema < voci_.size()) primo_ += kPulsantiSistema;
        MostraPaginaSistemi();
    });
    auto* riduzione = Pulsante(QStringLiteral("RIDUZIONE GENERALE"), QStringLiteral("CommandButton2"), presenti,
                               1380, 5190, 2745, 540);
    auto* esci = Pulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton1"), presenti, 4215, 5190, 2745, 540);
    connect(riduzione, &QPushButton::clicked, this, &Archivio::ApriSistemi);
    connect(esci, &QPushButton::clicked, this, &QDialog::accept);
    schede_->addTab(presenti, QStringLiteral(" Sistemi Presenti"));

    // Page "Nuovo Sistema".
    auto* nuovo = new QWidget;
    Titolo(QStringLiteral("NUOVA MATRICE DI SISTEMA"), nuovo, 120, 90, 3780, 300);
    lista2_ = new QListWidget(nuovo);
    lista2_->setObjectName(QStringLiteral("List2"));
    lista2_->setAccessibleName(QStringLiteral("NUOVA MATRICE DI SISTEMA"));
    // In the sans font a blank is half a digit wide, so the columns' numbers stand in line as in a
    // fixed font while a column of ten numbers fits the list's width; a long comment wraps instead
    // of running off under a horizontal scroll bar.
    lista2_->setFont(CarattereSans(8.5));
    lista2_->setWordWrap(true);
    lista2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista2_->setResizeMode(QListView::Adjust);
    lista2_->setTextElideMode(Qt::ElideNone);
    PosizionaTwips(lista2_, 120, 390, 3780, 5340);

    auto* bollette = new QGroupBox(QStringLiteral("BOLLETTE"), nuovo);
    PosizionaTwips(bollette, 4080, 300, 2880, 1800);
    auto* gruppo = new QButtonGroup(this);
    const char* opzioni[8] = {"-- Terzine", "Quartine --", "-- Cinquine", "Sestine  --",
                              "-- Settine", "Ottine      --", "-- Novine", "Decine   --"};
    for (int i = 0; i < 8; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(opzioni[i]), bollette);
        o->setObjectName(QStringLiteral("OptionButton1_%1").arg(i));
        o->setFont(CarattereSans(8.5, true));
        PosizionaTwips(o, 90 + (i % 2) * 1410, 300 + (i / 2) * 360, 1380, 330);
        gruppo->addButton(o, i);
        // Button 3 maps to size 6, the same default StatoNuovaMatrice holds, so the checked button
        // and the state agree from the start.
        if (i == 3) o->setChecked(true);
    }
    // Button ids 0 to 7 give sizes 3 to 10. Only a click updates the size; checking a button from
    // code would not.
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int i) { nuova_.dimensione = i + 3; });

    // The two sizes, each in its frame with the box on the right of the caption.
    auto riquadro = [nuovo](const QString& titolo, const QString& nome, int y) {
        auto* g = new QGroupBox(nuovo);
        PosizionaTwips(g, 4080, y, 2880, 540);
        auto* t = new QLabel(titolo, g);
        t->setFont(CarattereSans(8.5, true));
        PosizionaTwips(t, 120, 150, 1680, 330);
        auto* box = new QLineEdit(g);
        box->setObjectName(nome);
        box->setAccessibleName(titolo.toUpper());
        box->setFont(CarattereSans(9, true));
        box->setAlignment(Qt::AlignRight);
        PosizionaTwips(box, 1800, 120, 960, 360);
        return box;
    };
    auto* testoQ = riquadro(QStringLiteral("Quantità Numeri"), QStringLiteral("TextBox1"), 2160);
    auto* testoC = riquadro(QStringLiteral("Quantità Bollette"), QStringLiteral("TextBox2"), 2760);
    // Every edit is copied at once, so a command always reads the current text. The boxes start
    // empty, as do the strings in nuova_.
    connect(testoQ, &QLineEdit::textChanged, this, [this](const QString& t) { nuova_.testoQuantita = S(t); });
    connect(testoC, &QLineEdit::textChanged, this, [this](const QString& t) { nuova_.testoBollette = S(t); });

    auto* numeri = Pulsante(QStringLiteral("NUMERI"), QStringLiteral("CommandButton24"), nuovo, 4080, 3405, 2880, 420);
    auto* commento =
        Pulsante(QStringLiteral("COMMENTO"), QStringLiteral("CommandButton25"), nuovo, 4080, 3885, 2880, 420);
    auto* corregge =
        Pulsante(QStringLiteral("CORREGGE"), QStringLiteral("CommandButton23"), nuovo, 4080, 4365, 2880, 420);
    auto* riduzione2 = Pulsante(QStringLiteral("RIDUZIONE GENERALE"), QStringLiteral("CommandButton22"), nuovo,
                                4080, 4845, 2880, 420);
    auto* esci2 = Pulsante(QStringLiteral("ESCI"), QStringLiteral("CommandButton21"), nuovo, 4080, 5325, 2880, 420);
    connect(numeri, &QPushButton::clicked, this, &Archivio::Numeri);
    connect(commento, &QPushButton::clicked, this, &Archivio::Commento);
    connect(corregge, &QPushButton::clicked, this, &Archivio::Corregge);
    connect(riduzione2, &QPushButton::clicked, this, &Archivio::ApriSistemi);
    connect(esci2, &QPushButton::clicked, this, &QDialog::accept);
    schede_->addTab(nuovo, QStringLiteral("Nuovo Sistema"));
    Scorciatoia(riduzione, QKeySequence(Qt::ALT | Qt::Key_R));
    Scorciatoia(precedenti_, QKeySequence(Qt::ALT | Qt::Key_Left));
    Scorciatoia(successivi_, QKeySequence(Qt::ALT | Qt::Key_Right));
    // Esc leaves as ESCI does; the window opens on the list of quantities.
    PreparaTastiera(this, lista1_, esci);

    // The first draw has no systems: all buttons are blank and the paging controls are hidden.
    MostraPaginaSistemi();
}

void Archivio::ScegliQuantita(int riga) {
    // Cleared before the index is read, so a failed read or a row of -1 leaves an empty first
    // page.
    voci_.clear();
    primo_ = 0;
    if (riga >= 0) {
        // The index is read again on every choice, so systems added since the last read show up.
        const LetturaIndice indice = LeggiIndice(CartellaLibreria(contesto_.stato.cartellaProgramma));
        if (indice.esito != EsitoLibreria::Ok)
            contesto_.dialoghi.Messaggio(MessaggioLibreria(indice.esito), "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        else
            voci_ = MatriciPerQuantita(indice.righe, riga + 1);
    }
    MostraPaginaSistemi();
}

void Archivio::MostraPaginaSistemi() {
    // Worked out once for all the tooltips of the page.
    const auto cartella = CartellaLibreria(contesto_.stato.cartellaProgramma);
    for (size_t i = 0; i < sistemi_.size(); ++i) {
        QPushButton* b = sistemi_[i];
        // With primo_ at 16 and 20 systems, buttons 0 to 3 show systems 16 to 19 and buttons 4 to
        // 15 are blank.
        const bool pieno = primo_ + i < voci_.size();
        b->setText(pieno ? Q(voci_[primo_ + i].didascalia) : QStringLiteral(" "));
        b->setToolTip(pieno ? GaranziaMatrice(cartella, voci_[primo_ + i].nome) : QString());
        b->setProperty("sistema", pieno);
        b->setProperty("vuoto", !pieno);
        b->setCursor(pieno ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // An empty button is no stop of Tab; a full one is named by its caption and its place.
        b->setFocusPolicy(pieno ? Qt::StrongFocus : Qt::NoFocus);
        // The number is the system's place in the whole list: button 2 on the second page reads
        // "SISTEMA 19".
        b->setAccessibleName(pieno ? QStringLiteral("%1 - SISTEMA %2").arg(b->text()).arg(primo_ + i + 1)
                                   : QStringLiteral("VUOTO %1").arg(i + 1));
        // Changing a dynamic property does not restyle a widget by itself; unpolishing and
        // polishing again applies the selectors that depend on it.
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
    // The paging controls appear only when the systems outnumber the sixteen buttons.
    const bool pagine = voci_.size() > sistemi_.size();
    precedenti_->setVisible(pagine);
    successivi_->setVisible(pagine);
    pagina_->setVisible(pagine);
    if (pagine) {
        precedenti_->setEnabled(primo_ > 0);
        successivi_->setEnabled(primo_ + sistemi_.size() < voci_.size());
        // With 20 systems, the second page reads "SISTEMI 17 - 20 DI 20".
        pagina_->setText(QStringLiteral("SISTEMI %1 - %2 DI %3")
                             .arg(primo_ + 1)
                             .arg(std::min(primo_ + sistemi_.size(), voci_.size()))
                             .arg(voci_.size()));
    }
}

void Archivio::ApriSistema(int pulsante) {
    const size_t i = primo_ + static_cast<size_t>(pulsante);
    // primo_ is added first, so a button's meaning follows the page it is on.
    if (i >= voci_.size()) return;  // a blank button does nothing
    contesto_.suoni.Click();
    // The chosen name travels through the shared state. It is cleared once ApriPresenti returns,
    // so it holds only for that call.
    contesto_.stato.MatriceScelta = voci_[i].nome;
    navigatore_.ApriPresenti(this, false);
    contesto_.stato.MatriceScelta.clear();
}

void Archivio::ApriSistemi() {
    contesto_.suoni.Click();
    // Must be a copy: NomeUltimaMatrice returns a reference into the state, and a reference would
    // follow the change and always compare equal.
    const std::string prima = NomeUltimaMatrice(contesto_.stato);
    navigatore_.ApriSistemi(this);
    // A matrix saved to the library from the systems window can take its comments here.
    const std::string& dopo = NomeUltimaMatrice(contesto_.stato);
    // Nothing happens when no new matrix was saved, or when NomeSicuro rejects the new name.
    if (dopo == prima || !NomeSicuro(dopo)) return;
    // Allows COMMENTO to work on the matrix just saved from the systems window.
    nuova_.inserimento = true;
    // The library has grown: the chosen quantity shows its systems again, on the same page.
    const size_t primo = primo_;
    ScegliQuantita(lista1_->currentRow());
    // Keeps the old page unless it now lies past the last page start. With 33 systems the limit is
    // 32 / 16 × 16 = 32; with 16 systems it is 15 / 16 × 16 = 0.
    primo_ = std::min(primo, voci_.empty() ? 0 : (voci_.size() - 1) / kPulsantiSistema * kPulsantiSistema);
    MostraPaginaSistemi();
}

void Archivio::Numeri() {
    contesto_.suoni.Click();
    // The view exists only for this call; the list keeps the lines written into it.
    VistaLista vista(lista2_);
    InserisciNuovaMatrice(contesto_.stato, nuova_, contesto_.dialoghi, vista);
}

void Archivio::Commento() {
    contesto_.suoni.Click();
    VistaLista vista(lista2_);
    InserisciCommenti(contesto_.stato, nuova_, contesto_.dialoghi, vista);
}

void Archivio::Corregge() {
    contesto_.suoni.Click();
    const auto file = FileDaCorreggere(contesto_.stato);
    // The first check: with no matrix entered last (or one whose name is not a bare file name),
    // nothing can be opened.
    if (!file) {
        contesto_.dialoghi.Messaggio("NON HAI ANCORA IMMESSO NESSUN SISTEMA DA CORREGGERE", "ATTENZIONE !!!",
                                     IconaMessaggio::Attenzione);
        return;
    }
    // The second check: the file may have gone since it was entered. The message names only the
    // file, not the folder.
    if (!std::filesystem::exists(*file)) {
        contesto_.dialoghi.Messaggio(MessaggioLibreria(EsitoLibreria::MatriceMancante, file->filename().string()),
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    // avviaEditor may be replaced. If no editor starts, the full path is shown so that the user
    // can open the file by hand.
    if (!avviaEditor(QString::fromStdString(file->string())))
        contesto_.dialoghi.Messaggio("NON TROVO UN EDITOR DI TESTO DA AVVIARE. IL SISTEMA E' NEL FILE " + file->string(),
                                     "ATTENZIONE !!!", IconaMessaggio::Attenzione);
}

}  // namespace numerello
