/*
 * Each bench owns a program environment and one Sistemi window; its helpers fill the system
 * numbers and count box, drive the guarantee combo and the reduction buttons, and read the grid
 * back as text.
 */
#pragma once
// The systems window on a scratch program folder, with shortcuts to its controls, shared by the
// window tests of Sistemi.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/ui/griglia.h"
#include "supporto/ambiente_prova.h"
#include "systems/ui/sistemi.h"

namespace numerello::prova {

struct BancoSistemi {
    prova::AmbienteProva amb;
    std::unique_ptr<Sistemi> finestra;

    // The synthetic archive and its count are in place before the window is created, so the window
    // is built over a folder with that many draws.
    explicit BancoSistemi(long estrazioni = 30) {
        amb.ScriviArchivioSintetico(estrazioni);
        amb.stato.TotaleEstrazioni = estrazioni;
        finestra = std::make_unique<Sistemi>(amb.contesto, amb.navigatore);
    }
    template <typename T>
    T* Trova(const QString& nome) const {
        // qFatal ends the whole test run, so a renamed control fails loudly instead of handing
        // back a null pointer.
        T* w = finestra->findChild<T*>(nome);
        if (!w) qFatal("manca %s", qPrintable(nome));
        return w;
    }
    Griglia* Grid1() const { return Trova<Griglia>(QStringLiteral("Grid1")); }
    Griglia* Grid2() const { return Trova<Griglia>(QStringLiteral("Grid2")); }
    QLabel* Label1() const { return Trova<QLabel>(QStringLiteral("Label1")); }
    QListWidget* List1() const { return Trova<QListWidget>(QStringLiteral("List1")); }
    QCheckBox* Casella(const QString& nome) const { return Trova<QCheckBox>(nome); }
    QLineEdit* Box(const QString& nome) const { return Trova<QLineEdit>(nome); }
    // Positions start at 1 and p ends as the count, so Numeri({5, 9}) sets positions 1 and 2 and
    // writes 2 into TextBox1.
    void Numeri(std::initializer_list<int> numeri) {
        int p = 0;
        for (int n : numeri) amb.stato.NumeriSistema[static_cast<size_t>(++p)] = n;
        Box(QStringLiteral("TextBox1"))->setText(QString::number(p));
    }
    void NumeriDaUno(int n) {
        for (int p = 1; p <= n; ++p) amb.stato.NumeriSistema[static_cast<size_t>(p)] = p;
        Box(QStringLiteral("TextBox1"))->setText(QString::number(n));
    }
    void Garanzia(int indice) {
        auto* c = Trova<QComboBox>(QStringLiteral("Combo1"));
        c->setCurrentIndex(indice);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is emitted by hand to run the window's handler.
        emit c->activated(indice);
    }
    void Riduzione(int i) { Trova<QRadioButton>(QStringLiteral("OptionButton1_%1").arg(i))->click(); }
    QStringList Riga(int r) const {
        QStringList l;
        for (int c = 0; c <= 6; ++c) l << Grid1()->Testo(r, c);
        return l;
    }
    void Indice() const {
        std::ofstream(amb.Cartella() / "sistena" / "SISTEMI.TXT", std::ios::binary) << "\"\"\r\n\"STOP\"\r\n";
    }
};

}  // namespace numerello::prova
