// SVILUPPO, CARICA and SALVA of the systems window.
#include <cctype>

#include "common/testo_numeri.h"
#include "common/ui/twips_qt.h"
#include "library/libreria_sistemi.h"
#include "library/nuova_matrice.h"
#include "systems/comando_sviluppo.h"
#include "systems/file_sistema_sviluppato.h"
#include "systems/libreria_sistema.h"
#include "systems/numeri_sistema.h"
#include "systems/stampa_sviluppo.h"
#include "systems/ui/sistemi.h"
#include "systems/ui/sviluppo_in_corso.h"

namespace numerello {

namespace {
// File filter shared by the open dialog of CARICA and the save dialog of SalvaSuFile, so both only
// list the same kind of file.
const char* kFiltroSistemi = "Sistemi sviluppati (*.SSI)";
}

// Scans the comment lines in order and answers from the first one that starts with "garanzia: "
// and yields a non-empty text: everything after the prefix up to the line's first comma or
// semicolon, in capitals. "garanzia: 4 se 6, 5 se 6 nel 23%" gives "4 SE 6". No such line gives
// nullopt.
std::optional<std::string> GaranziaDeiCommenti(const SistemaCorrenteDati& s) {
    // The comment line "garanzia: 4 se 6, 5 se 6 nel 23%": its first guarantee, in capitals.
    static const std::string kInizio = "garanzia: ";
    for (const std::string& c : s.commenti) {
        // rfind with position 0 only matches the prefix at the very start of the line.
        if (c.rfind(kInizio, 0) != 0) continue;
        // The prefix holds no comma or semicolon, so a separator found is always past it and the
        // subtraction gives the length; with none, npos takes the rest of the line.
        std::string g = c.substr(kInizio.size(), c.find_first_of(",;") == std::string::npos
                                                     ? std::string::npos
                                                     : c.find_first_of(",;") - kInizio.size());
        // The cast to unsigned char keeps bytes above 127 inside the range toupper accepts.
        for (char& ch : g) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // A separator right after the prefix leaves g empty, and the search moves on to later
        // lines.
        if (!g.empty()) return g;
    }
    return std::nullopt;
}

// Clears the grid to 400 rows, the notes and the current system before any check. An early return
// therefore leaves an empty grid with no system to save or check. The development runs on a
// request built from the controls and the state. Its result is applied to the state, copied into
// mostrato_ and written to the grid in a single model reset.
void Sistemi::Sviluppo() {
    ctx_.suoni.Click();
    PreparaGriglia1(400);
    list1_->clear();
    // The grid is empty from here on, and so is the system every command works on.
    mostrato_ = SistemaCorrenteDati{};
    mostratoSviluppato_ = false;
    RichiestaSviluppo r;
    // The "condizionati" note goes in first, so it stays above the count line added at the end.
    if (attivaCondizioni_->isChecked()) {
        list1_->addItem(QStringLiteral("condizionati"));
        r.condizioni = LeggiCondizioni(LeggiVociCondizioni());
    }
    const bool stampa = stampa_->isChecked();
    const long n = Quantita();
    // Fewer than six numbers cannot fill a column of six.
    if (n < 6) {
        label1_->setText(QString::fromLatin1(kNumeriNonSufficienti));
        return;
    }
    // Any message from NumeriMancanti stops the command before the development runs.
    if (const auto mancanti = NumeriMancanti(ctx_.stato.NumeriSistema, n)) {
        ctx_.dialoghi.Messaggio(*mancanti, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    numeri_->setCursor(Qt::WaitCursor);
    r.quantita = n;
    r.garanzia = garanzia_;
    // A negative value from OpzioneSpuntata becomes reduction 0.
    r.riduzione = std::max(0, OpzioneSpuntata());
    r.numeri = ctx_.stato.NumeriSistema;
    r.gruppi = ctx_.stato.TabellaGruppi;

    // The development result goes into the state first. mostrato_ is then copied from the state's
    // current system, so the grid and the commands see the same columns.
    const RisultatoSviluppo risultato = EseguiSviluppo(this, r);
    ApplicaSviluppo(ctx_.stato, r, risultato);
    mostrato_ = ctx_.stato.SistemaCorrente;
    mostratoSviluppato_ = true;
    // The choices are recorded now, so SALVA still describes this development if the controls
    // change afterwards.
    sceltaMostrato_ = SceltaSviluppo{garanzia_, S(combo1_->currentText()), OpzioneSpuntata()};
    quantitaMostrato_ = S(textBox1_->text());

    // The whole grid at once: one model reset, however many columns.
    const long quante = mostrato_.colonne;
    // Cells are row-major, 11 per row. Row 0 is the header, and column k starts at k*11. Column 2,
    // for example, puts "2" in cell 22 and its six numbers in cells 23-28, leaving the last four
    // letters empty.
    const int righe = RigheGrigliaSviluppo(quante, garanzia_);
    std::vector<QString> celle(static_cast<size_t>(righe) * 11);
    celle[0] = QStringLiteral("bol.");
    const char* lettere[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "L"};
    for (int c = 1; c <= 10; ++c) celle[static_cast<size_t>(c)] = QString::fromLatin1(lettere[c - 1]);
    for (long k = 1; k <= quante; ++k) {
        const size_t base = static_cast<size_t>(k) * 11;
        celle[base] = QString::number(k);
        for (int i = 1; i <= 6; ++i) celle[base + static_cast<size_t>(i)] = QString::number(mostrato_.Numero(k, i));
    }
    grid1_->ImpostaTutto(righe, 11, std::move(celle));
    numeri_->unsetCursor();
    // The notes say what was made.
    list1_->addItem(QStringLiteral("SVILUPPATE %1 COLONNE DA 6 NUMERI").arg(quante));

    // The print setting was read before the development (stampa), so ticking it while the
    // development runs has no effect on this run.
    if (stampa) {
        const IntestazioneSviluppo intestazione{std::to_string(n) + " NUMERI", S(combo1_->currentText())};
        if (const auto documento = StampaDelloSviluppo(r, risultato, intestazione))
            ctx_.stampante.Stampa(*documento);
    }
    // The closing message comes only after the grid and the notes are filled.
    if (const auto messaggio = MessaggioFineSviluppo(risultato))
        ctx_.dialoghi.Messaggio(*messaggio, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
}

// The dialog opens in the program folder. A cancelled dialog returns with nothing changed.
void Sistemi::Carica() {
    ctx_.suoni.Click();
    const auto percorso = ctx_.dialoghi.ApriFile("CARICA UN SISTEMA", kFiltroSistemi, ctx_.stato.cartellaProgramma);
    if (!percorso) return;
    const LetturaFileSistema lettura = CaricaFileSistema(*percorso);
    if (!lettura.sistema) {
        // A faulty file changes nothing: grid, list and current system stay as they were.
        ctx_.dialoghi.Messaggio("IL FILE " + percorso->filename().string() + " NON SI PUO' CARICARE.\n" + lettura.errore +
                                    "\nIL SISTEMA ATTUALE NON E' STATO TOCCATO.",
                                "ATTENZIONE !!!", IconaMessaggio::Attenzione);
        return;
    }
    const SistemaCorrenteDati& s = *lettura.sistema;
    // MostraSistema does the display and makes the loaded system the current one.
    MostraSistema(s);
    if (stampa_->isChecked()) ctx_.stampante.Stampa(StampaCaricamento(s));
}

void Sistemi::MostraSistema(const SistemaCorrenteDati& s) {
    list1_->clear();
    const int righe = RigheGrigliaCaricamento(s.colonne);
    std::vector<QString> celle(static_cast<size_t>(righe) * 11);
    celle[0] = QStringLiteral("bol.");
    const char* lettere[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "L"};
    for (int c = 1; c <= 10; ++c) celle[static_cast<size_t>(c)] = QString::fromLatin1(lettere[c - 1]);
    for (long r = 1; r <= s.colonne; ++r) {
        const size_t base = static_cast<size_t>(r) * 11;
        celle[base] = QString::number(r);
        for (int i = 1; i <= s.dimensione && i <= 10; ++i) celle[base + static_cast<size_t>(i)] = Q(TestoNumero(s.Numero(r, i)));
    }
    grid1_->ImpostaTutto(righe, 11, std::move(celle));
    list1_->addItem(QString());
    // Comment index 0 is not listed; the empty line above takes its place.
    for (int k = 1; k <= 10; ++k) list1_->addItem(Q(s.commenti[static_cast<size_t>(k)]));

    mostrato_ = s;
    mostratoSviluppato_ = false;
    const int numeri = ApplicaCaricamento(ctx_.stato, s);
    if (numeri > 0) {
        // The loaded system's numbers become the numbers of the system, so SVILUPPO develops them.
        textBox1_->setText(QString::number(numeri));
        std::string testo = " NUMERI    :   ";
        // NumeriSistema is read 1-based, after ApplicaCaricamento has filled it. For the numbers
        // 5, 12 and 40 the label reads " NUMERI    :   5   12   40   ".
        for (int p = 1; p <= numeri; ++p) testo += std::to_string(ctx_.stato.NumeriSistema[static_cast<size_t>(p)]) + "   ";
        label1_->setText(Q(testo));
    } else {
        // Columns that are not six numbers are not a development of the numbers above: say what
        // the grid holds instead of leaving the numbers of another system there.
        label1_->setText(QStringLiteral("SISTEMA CARICATO: %1 COLONNE DA %2 NUMERI").arg(s.colonne).arg(s.dimensione));
    }
}

// Only a system that PuoEssereMatrice accepts is offered as a library matrix.
void Sistemi::Salva() {
    ctx_.suoni.Click();
    if (!SistemaDellaGriglia()) return;
    // A library matrix is written in positions: only a system on the numbers 1..Q can be one.
    if (PuoEssereMatrice(mostrato_) &&
        ctx_.dialoghi.ChiediSiNo("PUOI SALVARLO COME MATRICE PREDEFINITA !!", "ATTENZIONE!!", IconaMessaggio::Attenzione)) {
        SalvaInLibreria();
        return;
    }
    // Also reached when the user answers no to the matrix question.
    SalvaSuFile();
}

// A loaded system returns its stored lines. A developed one rebuilds them from the count text and
// choices recorded at development, plus the matrix flag.
std::array<std::string, 11> Sistemi::CommentiDaSalvare(bool matrice) const {
    if (!mostratoSviluppato_) return mostrato_.commenti;
    return CommentiSalvataggio(quantitaMostrato_, mostrato_.colonne, matrice, sceltaMostrato_);
}

// The dialog proposes "*.SSI". Getting that exact name back counts as no choice.
void Sistemi::SalvaSuFile() {
    auto percorso = ctx_.dialoghi.SalvaFile("SALVA IL SISTEMA", kFiltroSistemi, ctx_.stato.cartellaProgramma / "*.SSI");
    if (!percorso || percorso->filename() == "*.SSI") return;
    // The extension is added only when none was typed, so a name like "x.txt" is kept as it is.
    if (!percorso->has_extension()) percorso->replace_extension(".SSI");
    // The comments are set on a copy, so mostrato_ keeps its own lines.
    SistemaCorrenteDati s = mostrato_;
    s.commenti = CommentiDaSalvare(false);
    if (const auto errore = SalvaFileSistema(*percorso, s))
        ctx_.dialoghi.Messaggio(*errore + "\nIL FILE CHE C'ERA (SE C'ERA) E' RIMASTO COM'ERA.", "ATTENZIONE !!!",
                                IconaMessaggio::Errore);
}

// A matrix with the same sizes under NomeMatrice's name is replaced only after a yes. Declining
// returns with nothing written. When NomeMatrice gives no name, the save goes ahead without
// asking.
void Sistemi::SalvaInLibreria() {
    SistemaCorrenteDati s = mostrato_;
    s.commenti = CommentiDaSalvare(true);
    // A matrix of the same sizes is already in the library: it is replaced only when the user agrees.
    if (const auto nome = NomeMatrice(s.quantita, s.colonne, s.dimensione);
        nome && EsisteMatrice(CartellaLibreria(ctx_.stato.cartellaProgramma), *nome) &&
        !ctx_.dialoghi.ChiediSiNo(DomandaSostituzione(*nome), "ATTENZIONE !!!", IconaMessaggio::Domanda))
        return;
    const EsitoSalvataggioLibreria esito = SalvaSistemaInLibreria(ctx_.stato, s);
    if (!esito.errore.empty()) {
        ctx_.dialoghi.Messaggio(esito.errore, "ATTENZIONE !!!", IconaMessaggio::Errore);
        return;
    }
    // The label changes only on success; an error leaves it as it was.
    label1_->setText(QStringLiteral("SALVATO NELLA LIBRERIA DEI SISTEMI"));
}

}  // namespace numerello
