#pragma once
// The grid of the windows: a table of texts with one fixed heading row and one fixed column,
// widths, heights and alignments in twips, a current cell and the selection as text. Tab leaves
// the grid; the arrows move inside it.
#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>
#include <vector>

namespace numerello {

class ModelloGriglia : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : righe_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : colonne_; }
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    // The fixed row and column as the headings a screen reader announces (the grid draws them as
    // cells; its own header bars stay hidden).
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    void ImpostaDimensioni(int righe, int colonne);
    void ImpostaTesto(int riga, int colonna, const QString& testo);
    QString Testo(int riga, int colonna) const;
    void ImpostaAllineamento(int colonna, Qt::Alignment allineamento);
    void ImpostaFisse(int righeFisse, int colonneFisse);
    // The grid's own font: fixed cells show it in bold.
    void ImpostaCarattere(const QFont& carattere);
    int RigheFisse() const { return righeFisse_; }
    int ColonneFisse() const { return colonneFisse_; }
    // Replaces every cell at once (one model reset), for large fills.
    void ImpostaTutto(int righe, int colonne, std::vector<QString> celle);

private:
    int righe_ = 0;
    int colonne_ = 0;
    int righeFisse_ = 1;
    int colonneFisse_ = 1;
    std::vector<QString> celle_;  // row-major
    std::vector<Qt::Alignment> allineamenti_;
    QFont carattereFisso_;
};

class Griglia : public QTableView {
    Q_OBJECT
public:
    explicit Griglia(QWidget* parent = nullptr);

    void ImpostaRighe(int righe);
    void ImpostaColonne(int colonne);
    int Righe() const { return modello_.rowCount(); }
    int Colonne() const { return modello_.columnCount(); }
    void ImpostaFisse(int righeFisse, int colonneFisse) { modello_.ImpostaFisse(righeFisse, colonneFisse); }

    void ImpostaLarghezzaColonna(int colonna, int twips);
    void ImpostaAltezzaRiga(int riga, int twips);
    void ImpostaAllineamentoColonna(int colonna, Qt::Alignment allineamento);

    void ImpostaTesto(int riga, int colonna, const QString& testo) { modello_.ImpostaTesto(riga, colonna, testo); }
    QString Testo(int riga, int colonna) const { return modello_.Testo(riga, colonna); }
    void ImpostaTutto(int righe, int colonne, std::vector<QString> celle);

    void ImpostaCellaCorrente(int riga, int colonna);
    int RigaCorrente() const;
    int ColonnaCorrente() const;

    // The selected block as text: cells of a row separated by tabs, one row a line (line feeds, as
    // editors and spreadsheets paste them).
    QString SelezioneComeTesto() const;
    // Selects a block of cells (for tests and for commands that select).
    void SelezionaBlocco(int riga1, int colonna1, int riga2, int colonna2);

    ModelloGriglia& Modello() { return modello_; }

protected:
    void changeEvent(QEvent* evento) override;

private:
    ModelloGriglia modello_;
    std::vector<int> larghezze_;
};

}  // namespace numerello
