#include "archive/indirizzo_aggiornamento.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "common/scrittura_sicura.h"

namespace numerello {

namespace {
constexpr const char* kChiave = "indirizzo_aggiornamento=";

std::string Rifila(const std::string& s) {
    const auto inizio = s.find_first_not_of(" \t\r\n");
    if (inizio == std::string::npos) return {};
    const auto fine = s.find_last_not_of(" \t\r\n");
    return s.substr(inizio, fine - inizio + 1);
}

std::vector<std::string> Righe(const std::filesystem::path& file) {
    std::vector<std::string> righe;
    std::ifstream f(file, std::ios::binary);
    std::string riga;
    // A settings file is a few lines: anything far larger is not read.
    while (righe.size() < 1000 && std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(riga.substr(0, 4096));
    }
    return righe;
}
}  // namespace

std::filesystem::path PercorsoImpostazioni(const std::filesystem::path& cartellaProgramma) {
    return cartellaProgramma / "impostazioni.txt";
}

std::string LeggiIndirizzoAggiornamento(const std::filesystem::path& cartellaProgramma) {
    for (const std::string& riga : Righe(PercorsoImpostazioni(cartellaProgramma)))
        if (riga.rfind(kChiave, 0) == 0) return Rifila(riga.substr(std::string(kChiave).size()));
    return {};
}

bool SalvaIndirizzoAggiornamento(const std::filesystem::path& cartellaProgramma, const std::string& indirizzo) {
    const auto file = PercorsoImpostazioni(cartellaProgramma);
    std::string testo;
    bool scritto = false;
    const std::string nuova = std::string(kChiave) + Rifila(indirizzo);
    for (const std::string& riga : Righe(file)) {
        if (riga.rfind(kChiave, 0) == 0) {
            if (!scritto) testo += nuova + "\n";
            scritto = true;
        } else {
            testo += riga + "\n";
        }
    }
    if (!scritto) {
        if (testo.empty()) testo = "# Impostazioni di Numerello (scritte dal programma)\n";
        testo += nuova + "\n";
    }
    return ScriviFileSicuro(file, testo);
}

std::optional<std::string> ProblemaIndirizzo(const std::string& grezzo) {
    const std::string indirizzo = Rifila(grezzo);
    if (indirizzo.empty()) return std::nullopt;
    std::string minuscolo = indirizzo;
    for (char& c : minuscolo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t resto = 0;
    if (minuscolo.rfind("http://", 0) == 0)
        resto = 7;
    else if (minuscolo.rfind("https://", 0) == 0)
        resto = 8;
    else
        return std::string("L'INDIRIZZO DEVE COMINCIARE CON http:// OPPURE https://");
    for (unsigned char c : indirizzo)
        if (c <= ' ' || c == 0x7F) return std::string("L'INDIRIZZO NON PUO' CONTENERE SPAZI");
    if (indirizzo.size() <= resto || indirizzo[resto] == '/') return std::string("MANCA IL NOME DEL SITO DOPO " + indirizzo.substr(0, resto));
    if (indirizzo.size() > 2000) return std::string("L'INDIRIZZO E' TROPPO LUNGO");
    return std::nullopt;
}

}  // namespace numerello
