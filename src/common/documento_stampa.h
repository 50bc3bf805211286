#pragma once
// A print document built by the core and rendered by a Stampante: pages of text lines,
// text at given places and unfilled rectangles, all in twips. Control characters are kept
// in the text (the printer does not draw them).
#include <string>
#include <vector>

namespace numerello {

struct ElementoStampa {
    enum class Tipo { Riga, Testo, Rettangolo, Immagine };
    Tipo tipo = Tipo::Riga;
    std::string testo;              // UTF-8; Riga and Testo. Immagine: the picture's PNG bytes
    int x = 0, y = 0;               // Testo: top-left; Rettangolo, Immagine: first corner (twips)
    int x2 = 0, y2 = 0;             // Rettangolo, Immagine: opposite corner (twips)
    bool operator==(const ElementoStampa&) const = default;
};

struct PaginaStampa {
    std::vector<ElementoStampa> elementi;
};

class DocumentoStampa {
public:
    explicit DocumentoStampa(std::string titolo = "Numerello");

    // A line of text in the flow of the page; an empty text is an empty line.
    void Riga(std::string testo = {});
    // Text at a given place of the page (twips from the top-left of the printable area).
    void Testo(int x, int y, std::string testo);
    // An unfilled rectangle between two corners (twips).
    void Rettangolo(int x1, int y1, int x2, int y2);
    // A picture (PNG bytes) drawn as large as fits the box between two corners, its shape kept.
    void Immagine(int x1, int y1, int x2, int y2, std::string png);
    // Ends the current page; the next element starts a new one.
    void NuovaPagina();
    // The pages of another document after these, each its own page.
    void Accoda(const DocumentoStampa& altro);

    const std::string& Titolo() const { return titolo_; }
    const std::vector<PaginaStampa>& Pagine() const { return pagine_; }
    // Every flowing line in order, across pages: what tests compare.
    std::vector<std::string> Righe() const;
    bool Vuoto() const;

private:
    PaginaStampa& Corrente();
    std::string titolo_;
    std::vector<PaginaStampa> pagine_;
    bool paginaChiusa_ = true;
};

enum class EsitoStampa { Stampato, SalvatoPdf, Annullato, Errore };

// Where documents go: the real printer in the program, a recorder in tests.
class Stampante {
public:
    virtual ~Stampante() = default;
    // Stampato or SalvatoPdf when the document went out; Errore when the printer failed.
    virtual EsitoStampa Stampa(const DocumentoStampa& documento) = 0;
    // A run of documents that belong together (the slips of one STAMPA). Where they go to a file
    // (a PDF, a printer printing to a file) they become one file of all their pages, written when
    // the run ends; to paper each goes as it comes, so that slips can be fed one at a time.
    // ChiudiSerie says how the file went (Stampato when nothing was waiting).
    virtual void IniziaSerie() {}
    virtual EsitoStampa ChiudiSerie() { return EsitoStampa::Stampato; }
    // The printer setup: the printer chosen there takes the following documents.
    virtual void ImpostaStampante() {}
    // Shows the document on screen as it would come out of the printer; nothing is printed.
    virtual void Anteprima(const DocumentoStampa& /*documento*/) {}
};

class StampanteRegistrata : public Stampante {
public:
    EsitoStampa Stampa(const DocumentoStampa& documento) override {
        documenti.push_back(documento);
        if (!esiti.empty()) {
            const EsitoStampa e = esiti.front();
            esiti.erase(esiti.begin());
            return e;
        }
        return esito;
    }
    void IniziaSerie() override { ++serieAperte; }
    EsitoStampa ChiudiSerie() override {
        ++serieChiuse;
        return esitoSerie;
    }
    void ImpostaStampante() override { ++impostazioni; }
    void Anteprima(const DocumentoStampa& documento) override { anteprime.push_back(documento); }

    std::vector<DocumentoStampa> documenti;
    std::vector<DocumentoStampa> anteprime;
    int impostazioni = 0;
    int serieAperte = 0;
    int serieChiuse = 0;
    EsitoStampa esitoSerie = EsitoStampa::Stampato;
    // Outcomes of the next documents in order; then esito for every further one.
    std::vector<EsitoStampa> esiti;
    EsitoStampa esito = EsitoStampa::Stampato;
};

}  // namespace numerello
