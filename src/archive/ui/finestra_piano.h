#pragma once
// The plan of an import shown before anything is written: the counts on top, the list below (new
// draws, conflicts with a choice each, rows refused), CONFERMA and ANNULLA.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "archive/piano_importazione.h"

namespace numerello {

class FinestraPiano : public QDialog {
    Q_OBJECT
public:
    // origine: the file or the address the rows came from, shown in the heading.
    FinestraPiano(PianoImportazione piano, const QString& origine, QWidget* parent = nullptr);

    // The plan with the player's choice for every conflict.
    PianoImportazione Piano() const;

    QTableWidget* Tabella() const { return tabella_; }
    QComboBox* SceltaConflitto(int i) const { return scelte_.at(static_cast<size_t>(i)); }
    QPushButton* Conferma() const { return conferma_; }
    QPushButton* Annulla() const { return annulla_; }

private:
    void AggiornaConteggi();

    PianoImportazione piano_;
    QLabel* conteggi_;
    QTableWidget* tabella_;
    std::vector<QComboBox*> scelte_;
    QPushButton* conferma_;
    QPushButton* annulla_;
};

}  // namespace numerello
