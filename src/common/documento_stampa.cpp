/*
 * Accumulates print elements into pages. Each element goes to Corrente, which opens a new page
 * when the previous one was closed, so a page exists only once something is added or a page break
 * is forced.
 */
#include "common/documento_stampa.h"

#include <utility>

namespace numerello {

DocumentoStampa::DocumentoStampa(std::string titolo) : titolo_(std::move(titolo)) {}

PaginaStampa& DocumentoStampa::Corrente() {
    // paginaChiusa_ starts true, so the first element creates the first page.
    if (paginaChiusa_) {
        pagine_.emplace_back();
        paginaChiusa_ = false;
    }
    return pagine_.back();
}

void DocumentoStampa::Riga(std::string testo) {
    ElementoStampa e;
    e.tipo = ElementoStampa::Tipo::Riga;
    e.testo = std::move(testo);
    Corrente().elementi.push_back(std::move(e));
}

void DocumentoStampa::Testo(int x, int y, std::string testo) {
    ElementoStampa e;
    e.tipo = ElementoStampa::Tipo::Testo;
    e.testo = std::move(testo);
    e.x = x;
    e.y = y;
    Corrente().elementi.push_back(std::move(e));
}

void DocumentoStampa::Rettangolo(int x1, int y1, int x2, int y2) {
    ElementoStampa e;
    e.tipo = ElementoStampa::Tipo::Rettangolo;
    e.x = x1;
    e.y = y1;
    e.x2 = x2;
    e.y2 = y2;
    Corrente().elementi.push_back(std::move(e));
}

void DocumentoStampa::Immagine(int x1, int y1, int x2, int y2, std::string png) {
    ElementoStampa e;
    e.tipo = ElementoStampa::Tipo::Immagine;
    e.testo = std::move(png);
    e.x = x1;
    e.y = y1;
    e.x2 = x2;
    e.y2 = y2;
    Corrente().elementi.push_back(std::move(e));
}

void DocumentoStampa::NuovaPagina() {
    // On a fresh document, or right after another break, this adds an empty page: two NuovaPagina
    // after content leave one blank page.
    if (paginaChiusa_) pagine_.emplace_back();  // an empty page stays a page
    paginaChiusa_ = true;
}

void DocumentoStampa::Accoda(const DocumentoStampa& altro) {
    pagine_.insert(pagine_.end(), altro.pagine_.begin(), altro.pagine_.end());
    // Closing keeps the next element off the last copied page.
    paginaChiusa_ = true;
}

std::vector<std::string> DocumentoStampa::Righe() const {
    std::vector<std::string> r;
    for (const auto& p : pagine_)
        for (const auto& e : p.elementi)
            if (e.tipo == ElementoStampa::Tipo::Riga) r.push_back(e.testo);
    return r;
}

// Any NuovaPagina makes a document non-empty even with no elements.
bool DocumentoStampa::Vuoto() const { return pagine_.empty(); }

}  // namespace numerello
