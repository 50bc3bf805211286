#pragma once
// The library window: the library's systems of a chosen quantity, each on a button that opens the
// system check on it, and the entry of a new matrix position by position with its comments.
#include <QDialog>

#include "common/ui/finestra_solo_esci.h"
#include <QString>
#include <functional>
#include <vector>

#include "common/contesto.h"
#include "common/ui/navigatore.h"
#include "library/libreria_sistemi.h"
#include "library/nuova_matrice.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace numerello {

class Archivio : public FinestraSoloEsci {
    Q_OBJECT
public:
    static constexpr int kPulsantiSistema = 16;

    Archivio(Contesto& contesto, Navigatore& navigatore, QWidget* parent = nullptr);

    // How "CORREGGE" starts the text editor; tests put their own in its place.
    std::function<bool(const QString&)> avviaEditor;

    QTabWidget* Schede() const { return schede_; }

private:
    void ScegliQuantita(int riga);
    void MostraPaginaSistemi();
    void ApriSistema(int pulsante);
    void ApriSistemi();
    void Numeri();
    void Commento();
    void Corregge();

    Contesto& contesto_;
    Navigatore& navigatore_;
    StatoNuovaMatrice nuova_;

    QTabWidget* schede_;
    QListWidget* lista1_;
    QListWidget* lista2_;
    std::vector<QPushButton*> sistemi_;
    QPushButton* precedenti_;
    QPushButton* successivi_;
    QLabel* pagina_;
    // The systems of the chosen quantity and the first of them on the buttons.
    std::vector<VoceLibreria> voci_;
    size_t primo_ = 0;
};

}  // namespace numerello
