/*
 * A row of three buttons that add results to the archive or take the last import back. IMPORTA
 * reads a file the player picks, and AGGIORNA downloads from the address saved in Setup. Both hand
 * the bytes to ImportaByte, which parses them, prepares the archive, plans the import, shows the
 * plan in FinestraPiano for confirmation and writes it. After a write or an undo, the total in
 * contesto_.stato is updated and archivioCambiato carries the new count. Every failure path ends
 * with a message and returns before the total is touched.
 */
#include "archive/ui/pannello_importazione.h"

#include <QHBoxLayout>

#include "archive/importazione_risultati.h"
#include "archive/indirizzo_aggiornamento.h"
#include "archive/salva_estrazione.h"
#include "archive/ui/finestra_piano.h"
#include "common/ui/twips_qt.h"

namespace numerello {

namespace {
// autoDefault is off, so the button never becomes the default of a dialog it ends up in. The style
// sheet gives it a gradient face and a thicker border when focused.
QPushButton* Pulsante(const QString& testo, const QString& nome, const QString& suggerimento, QWidget* genitore) {
    auto* p = new QPushButton(testo, genitore);
    p->setObjectName(nome);
    p->setToolTip(suggerimento);
    p->setFont(CarattereSans(7.5, true));
    p->setCursor(Qt::PointingHandCursor);
    p->setAutoDefault(false);
    p->setStyleSheet(QStringLiteral(
        "QPushButton { color: #0e2245; border: 1px solid #7a5406; border-radius: 5px; padding: 3px 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3c4, stop:0.5 #e9b949, stop:1 #c8921c); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe6,"
        " stop:0.5 #f3cb63, stop:1 #d9a02a); }"
        "QPushButton:pressed { background: #c8921c; padding-top: 4px; }"
        "QPushButton:focus { outline: none; border: 2px solid #0e2245; }"));
    return p;
}

// Lists at most quante refused rows, each starting with a newline so that the list can follow a
// sentence. With seven rows and quante = 3, only the first three appear. An empty vector gives an
// empty string.
std::string Elenco(const std::vector<RigaRifiutata>& righe, size_t quante) {
    std::string t;
    for (size_t i = 0; i < righe.size() && i < quante; ++i)
        t += "\nriga " + std::to_string(righe[i].riga) + ": " + righe[i].motivo;
    return t;
}
}  // namespace

PannelloImportazione::PannelloImportazione(Contesto& contesto, QWidget* parent)
    : QWidget(parent), contesto_(contesto) {
    setObjectName(QStringLiteral("PannelloImportazione"));
    importa_ = Pulsante(QStringLiteral("IMPORTA"), QStringLiteral("Importa"),
                        QStringLiteral("Aggiunge all'archivio le estrazioni di un file di risultati (CSV o testo)"), this);
    aggiorna_ = Pulsante(QStringLiteral("AGGIORNA"), QStringLiteral("Aggiorna"),
                         QStringLiteral("Scarica i risultati dall'indirizzo scritto in Setup e li importa"), this);
    annulla_ = Pulsante(QStringLiteral("ANNULLA IMPORTAZIONE"), QStringLiteral("AnnullaImportazione"),
                        QStringLiteral("Rimette l'archivio com'era prima dell'ultima importazione"), this);
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(TwipsInPixel(150));
    riga->addWidget(importa_);
    riga->addWidget(aggiorna_);
    riga->addWidget(annulla_);
    connect(importa_, &QPushButton::clicked, this, &PannelloImportazione::Importa);
    connect(aggiorna_, &QPushButton::clicked, this, &PannelloImportazione::Aggiorna);
    connect(annulla_, &QPushButton::clicked, this, &PannelloImportazione::AnnullaImportazione);
}

void PannelloImportazione::Avvisa(const std::string& testo) {
    contesto_.dialoghi.Messaggio(testo, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
}

void PannelloImportazione::Importa() {
    contesto_.suoni.Click();
    // The filter names both cases of each extension, so the files show on file systems that tell
    // case apart. Cancelling the chooser yields no file and ends here.
    const auto file = contesto_.dialoghi.ApriFile("IMPORTA UN FILE DI RISULTATI",
                                                  "Risultati (*.csv *.CSV *.txt *.TXT);;Tutti i file (*)",
                                                  contesto_.stato.cartellaProgramma);
    if (!file) return;
    const FileLetto letto = LeggiFileDaImportare(*file);
    // Without bytes, letto.errore says why the file could not be read.
    if (!letto.byte) {
        Avvisa("IMPOSSIBILE LEGGERE IL FILE !!!\n" + letto.errore);
        return;
    }
    // The path becomes the origin shown in the heading of the plan.
    ImportaByte(*letto.byte, QString::fromStdString(file->string()));
}

void PannelloImportazione::Aggiorna() {
    contesto_.suoni.Click();
    const std::string indirizzo = LeggiIndirizzoAggiornamento(contesto_.stato.cartellaProgramma);
    // A missing address is not an error, so it gets an information icon and tells the player where
    // to write one.
    if (indirizzo.empty()) {
        contesto_.dialoghi.Messaggio(
            "NON E' STATO SCRITTO NESSUN INDIRIZZO DA CUI SCARICARE I RISULTATI !!!\n"
            "Aprire Setup (il pulsante delle impostazioni nella finestra principale) e scrivere nella casella "
            "\"Indirizzo per AGGIORNA\" l'indirizzo http:// o https:// di un file di risultati (CSV o testo).",
            "AGGIORNA", IconaMessaggio::Informazione);
        return;
    }
    // The address is checked before any download. A non-empty result is the text of the problem.
    if (const auto problema = ProblemaIndirizzo(indirizzo)) {
        Avvisa(*problema + "\nCorreggere l'indirizzo in Setup.");
        return;
    }
    const RisultatoScaricamento scaricato = Scarica(QUrl(Q(indirizzo)), this, limiti_);
    if (!scaricato.riuscito) {
        Avvisa(S(scaricato.errore));
        return;
    }
    // The address takes the place of a file path as the origin in the plan's heading.
    ImportaByte(scaricato.byte.toStdString(), Q(indirizzo));
}

void PannelloImportazione::ImportaByte(const std::string& byte, const QString& origine) {
    const LetturaRisultati lettura = LeggiFileRisultati(byte);
    // Nothing can be planned from a file without a single usable row. Up to three refused rows are
    // listed as examples.
    if (lettura.NonETabella()) {
        Avvisa("IL FILE NON E' UNA TABELLA DI RISULTATI !!!\n"
               "Non contiene nessuna riga con una data e i numeri di un'estrazione: nulla e' stato importato." +
               Elenco(lettura.rifiutate, 3));
        return;
    }
    // A tail shorter than a record is offered to be cut; any other damage is refused with its remedy.
    const ArchivioPronto pronto = PreparaArchivio(contesto_.stato.cartellaProgramma, contesto_.dialoghi);
    // rinuncia ends silently: the player has already answered a question.
    if (pronto.rinuncia) return;
    if (pronto.esito != EsitoArchivio::Ok) {
        Avvisa(MessaggioScritturaImportazione(pronto.esito));
        return;
    }
    // The plan compares the parsed rows with pronto.contenuto, and the same content is passed to
    // the write below.
    PianoImportazione piano = PianificaImportazione(pronto.contenuto, lettura);
    // With nothing new and no conflicts, no window is shown. Up to five refused rows are listed,
    // while rifiutateTotali counts them all.
    if (piano.nuove.empty() && piano.conflitti.empty()) {
        std::string testo = "L'ARCHIVIO E' GIA' AGGIORNATO: nessuna estrazione nuova nel file (" +
                            std::to_string(piano.giaPresenti) + " gia' presenti).";
        if (piano.rifiutateTotali > 0)
            testo += "\n" + std::to_string(piano.rifiutateTotali) + " righe rifiutate:" + Elenco(piano.rifiutate, 5);
        contesto_.dialoghi.Messaggio(testo, "IMPORTA", IconaMessaggio::Informazione);
        return;
    }
    {
        FinestraPiano finestra(std::move(piano), origine, window());
        if (finestra.exec() != QDialog::Accepted) return;
        piano = finestra.Piano();
    }
    // The choices made in the window can leave nothing to write, and then the archive is not
    // touched.
    if (piano.NienteDaScrivere()) return;
    const EsitoScritturaImportazione esito = ScriviImportazione(contesto_.stato.cartellaProgramma, pronto.contenuto, piano);
    if (esito.esito != EsitoArchivio::Ok) {
        Avvisa(MessaggioScritturaImportazione(esito.esito));
        return;
    }
    // The shared total is set before the signal, so the pages that receive it read the new count.
    contesto_.stato.TotaleEstrazioni = esito.totale;
    emit archivioCambiato(esito.totale);
    std::string testo = "IMPORTATE " + std::to_string(piano.nuove.size()) + " ESTRAZIONI NUOVE";
    // The replaced count appears only when at least one draw was replaced.
    if (piano.Sostituite() > 0) testo += " E SOSTITUITE " + std::to_string(piano.Sostituite());
    testo += ".\nL'archivio ha ora " + std::to_string(esito.totale) + " estrazioni.";
    // The undo is mentioned only when the write reports that it can be undone.
    if (esito.annullabile) testo += "\nANNULLA IMPORTAZIONE lo rimette com'era.";
    contesto_.dialoghi.Messaggio(testo, "IMPORTA", IconaMessaggio::Informazione);
}

void PannelloImportazione::AnnullaImportazione() {
    contesto_.suoni.Click();
    const std::filesystem::path& cartella = contesto_.stato.cartellaProgramma;
    // The check runs before the question, so the player is never asked to confirm an undo that
    // cannot happen.
    const EsitoAnnullamento controllo = ControllaAnnullamento(cartella);
    if (controllo != EsitoAnnullamento::Ok) {
        // Nessuna gets an information icon, and every other refusal gets a warning.
        contesto_.dialoghi.Messaggio(MessaggioAnnullamento(controllo), "ANNULLA IMPORTAZIONE",
                                     controllo == EsitoAnnullamento::Nessuna ? IconaMessaggio::Informazione
                                                                              : IconaMessaggio::Attenzione);
        return;
    }
    if (!contesto_.dialoghi.ChiediSiNo("RIMETTO L'ARCHIVIO COM'ERA PRIMA DELL'ULTIMA IMPORTAZIONE ?\n"
                                       "Le estrazioni importate saranno tolte.",
                                       "RICHIESTA", IconaMessaggio::Domanda))
        return;
    // The numerello:: qualifier is needed: unqualified, the name would find this member function
    // instead of the archive function.
    const Annullamento a = numerello::AnnullaImportazione(cartella);
    if (a.esito != EsitoAnnullamento::Ok) {
        Avvisa(MessaggioAnnullamento(a.esito));
        return;
    }
    contesto_.stato.TotaleEstrazioni = a.totale;
    emit archivioCambiato(a.totale);
    // The success text also comes from MessaggioAnnullamento, here with the Ok result.
    contesto_.dialoghi.Messaggio(MessaggioAnnullamento(a.esito), "ANNULLA IMPORTAZIONE", IconaMessaggio::Informazione);
}

}  // namespace numerello
