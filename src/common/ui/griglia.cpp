/*
 * Keeps a grid's texts in a flat row-major vector inside a table model, shown by a QTableView with
 * hidden header bars, fixed-height rows and read-only cells. Fixed rows and columns (one of each
 * by default) are drawn as cells with a grey background and the view's font in bold, and the model
 * also reports them as header data. Sizes arrive in twips and are turned into pixels. Column
 * widths are remembered so they can be re-applied after a model reset. A text change signals only
 * the touched cell; a change of size or of fixed counts resets the whole model.
 */
#include "common/ui/griglia.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

#include "common/twips.h"

namespace numerello {

QVariant ModelloGriglia::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    const int r = indice.row(), c = indice.column();
    // A cell is fixed when it lies in a fixed row or a fixed column; with one of each, cells (0,3)
    // and (5,0) are fixed and (1,1) is not.
    const bool fissa = r < righeFisse_ || c < colonneFisse_;
    switch (ruolo) {
        case Qt::DisplayRole:
            return celle_[static_cast<size_t>(r) * colonne_ + c];
        case Qt::TextAlignmentRole:
            // Heading rows are centred whatever the column's alignment; other rows take the
            // column's horizontal alignment, centred vertically.
            if (r < righeFisse_) return int(Qt::AlignCenter);
            return int(allineamenti_[c] | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (fissa) return QColor(0xD8, 0xDC, 0xE6);
            return {};
        case Qt::FontRole:
            if (fissa) return carattereFisso_;
            return {};
        default:
            return {};
    }
}

QVariant ModelloGriglia::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo != Qt::DisplayRole && ruolo != Qt::AccessibleTextRole) return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    // Column headings are the texts of row 0 and row headings the texts of column 0, given only
    // when at least one fixed row or column exists.
    if (orientamento == Qt::Horizontal && righeFisse_ > 0 && sezione >= 0 && sezione < colonne_)
        return Testo(0, sezione);
    if (orientamento == Qt::Vertical && colonneFisse_ > 0 && sezione >= 0 && sezione < righe_)
        return Testo(sezione, 0);
    return {};
}

Qt::ItemFlags ModelloGriglia::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ModelloGriglia::ImpostaDimensioni(int righe, int colonne) {
    righe = std::max(0, righe);
    colonne = std::max(0, colonne);
    // An unchanged size returns without a reset, so the selection and the current cell survive.
    if (righe == righe_ && colonne == colonne_) return;
    beginResetModel();
    // Cells move into a fresh vector because the row stride follows the column count. Going from 3
    // to 5 columns, old cell (1,2) at index 1*3+2=5 moves to 1*5+2=7. Cells outside the new size
    // are dropped, and new ones start empty.
    std::vector<QString> nuove(static_cast<size_t>(righe) * colonne);
    for (int r = 0; r < std::min(righe, righe_); ++r)
        for (int c = 0; c < std::min(colonne, colonne_); ++c)
            nuove[static_cast<size_t>(r) * colonne + c] = std::move(celle_[static_cast<size_t>(r) * colonne_ + c]);
    celle_ = std::move(nuove);
    allineamenti_.resize(colonne, Qt::AlignLeft);
    righe_ = righe;
    colonne_ = colonne;
    endResetModel();
}

void ModelloGriglia::ImpostaTutto(int righe, int colonne, std::vector<QString> celle) {
    beginResetModel();
    righe_ = righe;
    colonne_ = colonne;
    celle_ = std::move(celle);
    // The given cells are padded with empty texts or cut to righe*colonne, so a shorter vector is
    // accepted.
    celle_.resize(static_cast<size_t>(righe) * colonne);
    allineamenti_.resize(colonne, Qt::AlignLeft);
    endResetModel();
}

void ModelloGriglia::ImpostaTesto(int riga, int colonna, const QString& testo) {
    if (riga < 0 || riga >= righe_ || colonna < 0 || colonna >= colonne_) return;
    celle_[static_cast<size_t>(riga) * colonne_ + colonna] = testo;
    const QModelIndex i = index(riga, colonna);
    // A fixed cell also signals its header, so the heading a screen reader announces follows the
    // new text.
    emit dataChanged(i, i, {Qt::DisplayRole});
    if (riga < righeFisse_) emit headerDataChanged(Qt::Horizontal, colonna, colonna);
    if (colonna < colonneFisse_) emit headerDataChanged(Qt::Vertical, riga, riga);
}

QString ModelloGriglia::Testo(int riga, int colonna) const {
    if (riga < 0 || riga >= righe_ || colonna < 0 || colonna >= colonne_) return {};
    return celle_[static_cast<size_t>(riga) * colonne_ + colonna];
}

void ModelloGriglia::ImpostaAllineamento(int colonna, Qt::Alignment allineamento) {
    if (colonna < 0 || colonna >= colonne_) return;
    allineamenti_[colonna] = allineamento;
    emit dataChanged(index(0, colonna), index(std::max(0, righe_ - 1), colonna), {Qt::TextAlignmentRole});
}

void ModelloGriglia::ImpostaCarattere(const QFont& carattere) {
    carattereFisso_ = carattere;
    // Bold is forced here, so callers pass the view's plain font.
    carattereFisso_.setBold(true);
    if (righe_ > 0 && colonne_ > 0) emit dataChanged(index(0, 0), index(righe_ - 1, colonne_ - 1), {Qt::FontRole});
}

void ModelloGriglia::ImpostaFisse(int righeFisse, int colonneFisse) {
    // This is a reset rather than a dataChanged, because colours, fonts and alignments of whole
    // rows and columns change at once.
    beginResetModel();
    righeFisse_ = righeFisse;
    colonneFisse_ = colonneFisse;
    endResetModel();
}

Griglia::Griglia(QWidget* parent) : QTableView(parent) {
    setModel(&modello_);
    modello_.ImpostaCarattere(font());
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is 240 twips plus two pixels high, and the Fixed mode keeps the user from dragging
    // it; ImpostaAltezzaRiga can still set a single row.
    verticalHeader()->setDefaultSectionSize(TwipsInPixel(240) + 2);
    verticalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setMinimumSectionSize(4);
    // Only one rectangular block can be selected, which is what SelezioneComeTesto relies on.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setStyleSheet(QStringLiteral(
        "QTableView { background: white; gridline-color: #9aa3b5; selection-background-color: #1f4e9c;"
        " selection-color: white; }"));
    // Widths set through ImpostaLarghezzaColonna are re-applied after every reset, up to the
    // current column count.
    connect(&modello_, &QAbstractItemModel::modelReset, this, [this] {
        for (int c = 0; c < static_cast<int>(larghezze_.size()) && c < modello_.columnCount(); ++c)
            setColumnWidth(c, larghezze_[c]);
    });
}

void Griglia::changeEvent(QEvent* evento) {
    // A new font on the view also restyles the fixed cells.
    if (evento->type() == QEvent::FontChange) modello_.ImpostaCarattere(font());
    QTableView::changeEvent(evento);
}

void Griglia::ImpostaRighe(int righe) { modello_.ImpostaDimensioni(righe, modello_.columnCount()); }
void Griglia::ImpostaColonne(int colonne) { modello_.ImpostaDimensioni(modello_.rowCount(), colonne); }

void Griglia::ImpostaTutto(int righe, int colonne, std::vector<QString> celle) {
    modello_.ImpostaTutto(righe, colonne, std::move(celle));
}

void Griglia::ImpostaLarghezzaColonna(int colonna, int twips) {
    if (colonna < 0) return;
    // Columns before this one that have no width of their own get 960 twips; setting column 3
    // first gives columns 0 to 2 that width when a reset re-applies them.
    if (static_cast<int>(larghezze_.size()) <= colonna) larghezze_.resize(colonna + 1, TwipsInPixel(960));
    larghezze_[colonna] = TwipsInPixel(twips);
    setColumnWidth(colonna, larghezze_[colonna]);
}

void Griglia::ImpostaAltezzaRiga(int riga, int twips) { setRowHeight(riga, TwipsInPixel(twips)); }

void Griglia::ImpostaAllineamentoColonna(int colonna, Qt::Alignment allineamento) {
    modello_.ImpostaAllineamento(colonna, allineamento);
}

void Griglia::ImpostaCellaCorrente(int riga, int colonna) {
    const QModelIndex i = modello_.index(riga, colonna);
    // Only the current cell moves; NoUpdate leaves the selection as it is.
    if (i.isValid()) selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
}

// With no current cell, both give 0, the first row and column.
int Griglia::RigaCorrente() const { return currentIndex().isValid() ? currentIndex().row() : 0; }
int Griglia::ColonnaCorrente() const { return currentIndex().isValid() ? currentIndex().column() : 0; }

void Griglia::SelezionaBlocco(int riga1, int colonna1, int riga2, int colonna2) {
    QItemSelection s(modello_.index(riga1, colonna1), modello_.index(riga2, colonna2));
    selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

QString Griglia::SelezioneComeTesto() const {
    const QModelIndexList scelti = selectionModel()->selectedIndexes();
    // With nothing selected, the current cell's text alone is returned, or an empty string if
    // there is no current cell.
    if (scelti.isEmpty()) {
        const QModelIndex c = currentIndex();
        return c.isValid() ? modello_.Testo(c.row(), c.column()) : QString();
    }
    // The bounding box of the selected indexes is the selected block. Selecting (2,1) to (3,2)
    // gives r1=2, r2=3, c1=1, c2=2, and text like "a\tb\nc\td".
    int r1 = INT_MAX, c1 = INT_MAX, r2 = -1, c2 = -1;
    for (const QModelIndex& i : scelti) {
        r1 = std::min(r1, i.row());
        r2 = std::max(r2, i.row());
        c1 = std::min(c1, i.column());
        c2 = std::max(c2, i.column());
    }
    QString testo;
    for (int r = r1; r <= r2; ++r) {
        if (r > r1) testo += QLatin1Char('\n');
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) testo += QLatin1Char('\t');
            testo += modello_.Testo(r, c);
        }
    }
    return testo;
}

}  // namespace numerello
