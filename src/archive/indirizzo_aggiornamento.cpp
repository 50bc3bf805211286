/*
 * Reads, stores and checks the update address kept under one key through LeggiImpostazione and
 * SalvaImpostazione. Blanks around the address are trimmed both when it is read and when it is
 * saved.
 */
#include "archive/indirizzo_aggiornamento.h"

#include <cctype>

#include "common/impostazioni.h"

namespace numerello {

namespace {
constexpr const char* kChiave = "indirizzo_aggiornamento";

// Trims spaces, tabs, CR and LF at both ends, and a text made only of those gives an empty text.
std::string Rifila(const std::string& s) {
    const auto inizio = s.find_first_not_of(" \t\r\n");
    if (inizio == std::string::npos) return {};
    const auto fine = s.find_last_not_of(" \t\r\n");
    return s.substr(inizio, fine - inizio + 1);
}

}  // namespace

std::string LeggiIndirizzoAggiornamento(const std::filesystem::path& cartellaProgramma) {
    return Rifila(LeggiImpostazione(cartellaProgramma, kChiave).value_or(std::string()));
}

bool SalvaIndirizzoAggiornamento(const std::filesystem::path& cartellaProgramma, const std::string& indirizzo) {
    return SalvaImpostazione(cartellaProgramma, kChiave, Rifila(indirizzo));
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
