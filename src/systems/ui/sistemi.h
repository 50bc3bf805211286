#pragma once
// The systems window: the numbers of a system, how to develop them, the conditions, the
// developed columns, and the commands over them (check, slips, copy, save, load).
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include "common/ui/finestra_solo_esci.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <array>
#include <optional>
#include <string>

#include "common/contesto.h"
#include "common/ui/griglia.h"
#include "common/ui/navigatore.h"
#include "systems/condizioni_sviluppo.h"
#include "systems/garanzia.h"
#include "systems/salva_sistema.h"

namespace numerello {

// The guarantee a system's comments state ("garanzia: 4 se 6, ..." gives "4 SE 6"), for the
// guarantee box after another window has made the system.
std::optional<std::string> GaranziaDeiCommenti(const SistemaCorrenteDati& sistema);

class Sistemi : public FinestraSoloEsci {
    Q_OBJECT
public:
    Sistemi(Contesto& contesto, Navigatore& navigatore, QWidget* parent = nullptr);

    // The commands, as their buttons run them.
    void Numeri();
    void Sviluppo();
    void Carica();
    void Salva();
    void Controllo();
    void Schedine();
    void Copia();
    void Verifica();
    void Storico();
    // The group entry on the current cell of Grid2 (what a click on the grid does).
    void ImmettiGruppo();

    // The tab control's pages: 0 "Sistema", 1 "Condizioni", 2 "Link AND", 3 "Verifica".
    void MostraPagina(int indice);
    int GaranziaScelta() const { return garanzia_; }

private:
    QWidget* CreaPaginaSistema(QWidget* schede);
    QWidget* CreaPaginaCondizioni(QWidget* schede);
    QWidget* CreaPaginaGruppi(QWidget* schede);
    QWidget* CreaPaginaVerifica(QWidget* schede);
    // The odds and cost frame of the Verifica page: the cost per draw and the expected winning
    // columns of the grid's system at once, the odds of its best column when CALCOLA is pressed.
    void CreaCorniceQuote(QWidget* cornice);
    void MostraQuote();
    void CalcolaQuote();
    QWidget* NuovaPagina(QWidget* schede, const QString& nome);
    void PreparaGriglia1(int righe);
    void PreparaGriglia2();
    void ScegliGaranzia(int indice);
    void ScegliRiduzione(int indice);
    void EstrazioneScelta(int valore);
    VociCondizioni LeggiVociCondizioni() const;
    int OpzioneSpuntata() const;
    long Quantita() const;
    // The grid's system becomes the current one for a command; false (and a message) when the
    // grid holds no column.
    bool SistemaDellaGriglia();
    // A whole system into the grid, its comments into the list and its numbers into the count
    // and label, and it becomes the current system (as CARICA does).
    void MostraSistema(const SistemaCorrenteDati& sistema);
    void SalvaInLibreria();
    void SalvaSuFile();
    // The ten comment lines SALVA writes for the grid's system.
    std::array<std::string, 11> CommentiDaSalvare(bool matrice) const;

    Contesto& ctx_;
    Navigatore& nav_;

    Griglia* grid1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QTabBar* linguette_ = nullptr;
    std::vector<QWidget*> pagine_;
    QPushButton* sviluppo_ = nullptr;
    QPushButton* numeri_ = nullptr;
    QLineEdit* textBox1_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    std::array<QRadioButton*, 4> riduzione_{};
    QComboBox* combo1_ = nullptr;
    QCheckBox* stampa_ = nullptr;
    QListWidget* list1_ = nullptr;

    std::array<QLineEdit*, 4> capigioco_{};
    std::array<QLineEdit*, 4> sommeDa_{};
    std::array<QLineEdit*, 4> sommeA_{};
    std::array<QCheckBox*, 11> pari_{};
    std::array<QCheckBox*, 11> interruzioni_{};
    std::array<QCheckBox*, 11> consecutivi_{};
    QCheckBox* attivaCondizioni_ = nullptr;
    QCheckBox* attivaGruppi_ = nullptr;
    Griglia* grid2_ = nullptr;

    int garanzia_ = 1;

    QLabel* costo_ = nullptr;
    QTableWidget* quote_ = nullptr;
    ColonneSistema colonneQuote_;  // the system whose best-column odds the frame shows

    // The system the grid shows, whatever put it there (a development, complete or stopped, a
    // load, the verification window): every command works on it and on nothing else.
    SistemaCorrenteDati mostrato_;
    // Developed here: SALVA describes it by how it was developed, not by the controls as they
    // stand now; a loaded system keeps its own comment lines.
    bool mostratoSviluppato_ = false;
    SceltaSviluppo sceltaMostrato_;
    std::string quantitaMostrato_;  // the count box as typed when it was developed
};

}  // namespace numerello
