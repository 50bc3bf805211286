/*
 * Opens every window of the systems half through one template that builds it on the stack, centres
 * it and runs it modally, all sharing the program's Contesto. ApriFileDato examines a given file
 * first. A developed system opens Sistemi with a wrapper around the dialogs, so that the window's
 * own CARICA receives that file instead of asking. A library matrix opens Archivio with its
 * quantity selected. ApriPresenti sets the forecast flag in the shared state only around its
 * window's run.
 */
#include "app/ui/navigatore_programma.h"

#include <QListWidget>
#include <QWidget>
#include <utility>

#include "app/file_da_aprire.h"
#include "app/ui/setup.h"
#include "check/ui/controllo.h"
#include "check/ui/storico.h"
#include "check/ui/presenti.h"
#include "library/ui/archivio.h"
#include "slips/ui/schedine.h"
#include "systems/ui/sistemi.h"
#include "systems/ui/verifica.h"

namespace numerello {

namespace {

// Each window is built when asked for, shown modally and centred over the window that asked, and
// lives while it is shown.
template <typename Finestra, typename... Argomenti>
void MostraModale(Contesto& contesto, Navigatore& navigatore, QWidget* genitore, Argomenti&&... argomenti) {
    // The parent goes after the forwarded arguments, so each window's constructor takes context,
    // navigator, any extra arguments, then parent. exec blocks until the window closes, and the
    // window is destroyed on return.
    Finestra finestra(contesto, navigatore, std::forward<Argomenti>(argomenti)..., genitore);
    CentraSulloSchermo(&finestra);
    finestra.exec();
}

// The dialogs of Sistemi opened on a given file: the first file asked for (by CARICA) is that
// file; every other question goes to the program's own dialogs.
class DialoghiConFile : public Dialoghi {
public:
    // Keeps only a reference to the program's dialogs, which must outlive this wrapper; here both
    // live in ApriFileDato's scope.
    DialoghiConFile(Dialoghi& dialoghi, std::filesystem::path file) : dialoghi_(dialoghi), file_(std::move(file)) {}

    bool ChiediSiNo(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override {
        return dialoghi_.ChiediSiNo(testo, titolo, icona);
    }
    void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override {
        dialoghi_.Messaggio(testo, titolo, icona);
    }
    std::optional<std::string> InputBox(const std::string& domanda, const std::string& titolo, const std::string& predefinito,
                                        std::optional<PosizioneTwips> posizione) override {
        return dialoghi_.InputBox(domanda, titolo, predefinito, posizione);
    }
    std::optional<std::filesystem::path> ApriFile(const std::string& titolo, const std::string& filtro,
                                                  const std::filesystem::path& cartella) override {
        // std::exchange empties the stored path, so only the first file request gets the given
        // file; a second CARICA in the same window asks the player as usual.
        if (!file_.empty()) return std::exchange(file_, {});
        return dialoghi_.ApriFile(titolo, filtro, cartella);
    }
    std::optional<std::filesystem::path> SalvaFile(const std::string& titolo, const std::string& filtro,
                                                   const std::filesystem::path& proposto) override {
        return dialoghi_.SalvaFile(titolo, filtro, proposto);
    }

private:
    Dialoghi& dialoghi_;
    std::filesystem::path file_;
};

}  // namespace

void NavigatoreProgramma::ApriFileDato(QWidget* genitore, const std::filesystem::path& file) {
    const FileDaAprire esame = EsaminaFileDaAprire(file);
    switch (esame.tipo) {
        case TipoFileDaAprire::Illeggibile:
            // The examination's own message is shown and no window opens.
            contesto_.dialoghi.Messaggio(esame.messaggio, "ATTENZIONE !!!", IconaMessaggio::Attenzione);
            return;
        case TipoFileDaAprire::Sistema: {
            // A local context sharing state, printer and sounds, with only the dialogs replaced.
            // Windows opened from Sistemi through this navigator still get contesto_ and the plain
            // dialogs.
            DialoghiConFile dialoghi(contesto_.dialoghi, file);
            Contesto contesto{contesto_.stato, dialoghi, contesto_.stampante, contesto_.suoni};
            Sistemi finestra(contesto, *this, genitore);
            CentraSulloSchermo(&finestra);
            // Loading runs before exec, so the window shows with the file already loaded; Carica
            // takes the file through the wrapper's ApriFile.
            finestra.Carica();
            finestra.exec();
            return;
        }
        case TipoFileDaAprire::Matrice: {
            Archivio finestra(contesto_, *this, genitore);
            // The quantities 1..90 are the rows of the window's first list.
            if (auto* quantita = finestra.findChild<QListWidget*>(QStringLiteral("List1")))
                quantita->setCurrentRow(esame.quantita - 1);
            CentraSulloSchermo(&finestra);
            finestra.exec();
            return;
        }
    }
}

void NavigatoreProgramma::ApriSistemi(QWidget* genitore) { MostraModale<Sistemi>(contesto_, *this, genitore); }

void NavigatoreProgramma::ApriArchivio(QWidget* genitore) { MostraModale<Archivio>(contesto_, *this, genitore); }

void NavigatoreProgramma::ApriPresenti(QWidget* genitore, bool modoPrevisione) {
    // Forecast mode lasts as long as the window.
    contesto_.stato.ModoPrevisione = modoPrevisione;
    MostraModale<Presenti>(contesto_, *this, genitore);
    contesto_.stato.ModoPrevisione = false;
}

void NavigatoreProgramma::ApriControllo(QWidget* genitore) { MostraModale<Controllo>(contesto_, *this, genitore); }

void NavigatoreProgramma::ApriSchedine(QWidget* genitore, ColonneGriglia colonne) {
    // The columns are moved into the forwarded arguments and reach the Schedine constructor just
    // before the parent.
    MostraModale<Schedine>(contesto_, *this, genitore, std::move(colonne));
}

void NavigatoreProgramma::ApriVerifica(QWidget* genitore) { MostraModale<Verifica>(contesto_, *this, genitore); }

void NavigatoreProgramma::ApriStorico(QWidget* genitore) { MostraModale<Storico>(contesto_, *this, genitore); }

}  // namespace numerello
