#pragma once
// The tab control of the main window: a strip of picture captions over pages that each cover the
// whole control, so that places inside a page count from the control's own top-left corner.
#include <QTabBar>
#include <QWidget>
#include <vector>

namespace numerello {

class Pagina;

class Schede : public QWidget {
    Q_OBJECT
public:
    explicit Schede(QWidget* parent = nullptr);

    void AggiungiPagina(Pagina* pagina, const QPixmap& didascalia, const QString& testo);
    int PaginaCorrente() const { return barra_->currentIndex(); }
    void ImpostaPagina(int indice);
    Pagina* PaginaN(int indice) const { return pagine_.at(static_cast<size_t>(indice)); }
    int NumeroPagine() const { return static_cast<int>(pagine_.size()); }
    QTabBar* Barra() const { return barra_; }

signals:
    void paginaCambiata(int indice);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Mostra(int indice);
    QTabBar* barra_;
    std::vector<Pagina*> pagine_;
};

}  // namespace numerello
