#pragma once
// Page ESTRAZIONI: one draw of the archive at a time, the entry of a new draw and its save.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <optional>

#include "common/estrazione.h"

#include "common/ui/pagina.h"
#include "common/ui/pulsante_animato.h"
#include "common/ui/griglia.h"

namespace numerello {

class PaginaSestine;

class PaginaEstrazioni : public Pagina {
    Q_OBJECT
public:
    explicit PaginaEstrazioni(AmbienteFinestra& ambiente, QWidget* parent = nullptr);

    void Carica(long totale) override;
    void Mostrata() override;

    // The SESTINE browser, which follows every save as this page's browser does.
    void ImpostaPaginaSestine(PaginaSestine* sestine) { sestine_ = sestine; }

    // The browser follows a save: a new maximum (after an append) and the record to show.
    void MostraRecord(long massimo, long record);

    // "NUOVA ESTRAZIONE": the numbers one at a time through the entry window.
    void NuovaEstrazione();
    // "SALVA": the numbers typed with NUOVA ESTRAZIONE (or, after a question that shows them, those
    // of the current draw) under the date of the date box.
    void Salva();
    // Hidden "converti": import of the older text archive.
    void Converti();

    Griglia* Grid5() const { return grid5_; }
    QScrollBar* VScroll1() const { return vscroll1_; }
    QLineEdit* Textbox2() const { return textbox2_; }
    // The numbers typed with NUOVA ESTRAZIONE and not saved yet.
    const std::optional<NumeriEstrazione>& DaSalvare() const { return daSalvare_; }

    // What the date column of the row shows in place of a date while it holds numbers to save.
    static QString SegnoDaSalvare() { return QStringLiteral("DA SALVARE"); }

signals:
    // The archive now holds n draws (after a save or an import): every range bar reaches them.
    void archivioCambiato(long n);

private:
    // Refresh from the bar: the browsed draw in the row, its date in the date box. While typed numbers
    // wait to be saved, the bar only picks the date: the row keeps them.
    void Aggiorna();
    // Row 1: the numbers to save, marked as such, or else the browsed draw read again.
    void MostraRiga();
    void MostraNumeriDaSalvare(const NumeriEstrazione& numeri);
    void Segna(bool daSalvare);

    Griglia* grid5_;
    QScrollBar* vscroll1_;
    QLineEdit* textbox2_;
    PulsanteAnimato* nuova_;
    PulsanteAnimato* salva_;
    QPushButton* command1_;
    PaginaSestine* sestine_ = nullptr;
    std::optional<NumeriEstrazione> daSalvare_;
};

}  // namespace numerello
