/*
 * Runs the archive search and formats its lines. CercaNellArchivio hands a visiting lambda to
 * ScorriFinestra, which fills a local RisultatoRicerca, the index of the previous win and a reused
 * list of matched numbers. Only after the scan is the result moved into UltimaRicerca, so a failed
 * opening leaves it as it was. RigaRicerca and RigaLista build the list lines, which
 * TestoCopiaRicerca later splits back into tab-separated clipboard text.
 */
#include "search/ricerca.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "common/combinazioni.h"
#include "common/testo_numeri.h"
#include "stats/scansione_statistiche.h"

namespace numerello {

const std::array<const char*, 12> kMesiRicerca = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                                  "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

const std::array<const char*, 6> kNomiSorte = {"-- Singolo",  "-- Ambo",     "-- Terno",
                                               "-- Quaterna", "-- Cinquina", "-- Sestina"};

// Walks 1..90 upward, so the result comes out ascending; entry 0 and any value other than 1 are
// skipped.
std::vector<int> NumeriDaScelti(const std::array<int, 91>& numeriScelti) {
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (numeriScelti[n] == 1) numeri.push_back(n);
    return numeri;
}

std::string RigaRicerca(const std::string& data, const std::vector<int>& trovati, long indice) {
    std::string riga = data;
    for (int n : trovati) riga.append(" ").append(TestoNumero(n));
    riga.append("  (").append(TestoNumero(indice)).append(") ");
    return riga;
}

std::string RigaLista(long ordinale, const std::string& rigaRicerca) {
    std::string riga = TestoNumero(ordinale);
    riga.append(" ").append(rigaRicerca);
    return riga;
}

namespace {

// Characters 3-5 of a stored date are one of the ticked months; with no month ticked, every draw is.
bool MeseAmmesso(const std::string& data, const std::array<bool, 12>& mesi) {
    if (std::none_of(mesi.begin(), mesi.end(), [](bool b) { return b; })) return true;
    // A date under five bytes cannot hold a month at characters 3-5, and the view below would read
    // past its end.
    if (data.size() < 5) return false;
    const std::string_view mese(data.data() + 2, 3);
    for (int k = 0; k < 12; ++k)
        if (mesi[k] && mese == kMesiRicerca[k]) return true;
    return false;
}

// Byte length of the first n UTF-8 characters of s (or all of s when shorter).
size_t ByteDeiCaratteri(std::string_view s, size_t n) {
    size_t i = 0;
    // Each step takes a lead byte, then every continuation byte (10xxxxxx): for "Mé" and n = 2,
    // 'M' gives 1 byte and 'é' 2, so 3.
    for (size_t c = 0; c < n && i < s.size(); ++c) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

}  // namespace

EsitoArchivio CercaNellArchivio(const CriteriRicerca& criteri, StatoProgramma& stato) {
    ArchivioEstrazioni archivio(stato.cartellaProgramma);
    const EsitoArchivio apertura = archivio.Apri();
    if (apertura != EsitoArchivio::Ok) return apertura;

    RisultatoRicerca r;
    r.numeriScelti = criteri.numeri;
    // Out-of-range sorti are pulled in: 0 searches Singolo, 9 Sestina.
    r.sorte = std::clamp(criteri.sorte, 1, 6);
    r.tutteLeRuote = true;
    stato.TotaleEstrazioni = archivio.Totale();

    long precedente = 0;  // scan index of the previous win; 0 before the first
    std::vector<int> trovati;
    trovati.reserve(16);
    // Bars left beyond a shortened archive: blank records past its end take no scan index.
    const FinestraAnalisi finestra = FinestraEntro(criteri.finestra, archivio.Totale());
    auto visita = [&](long i, long, const Estrazione& e) {
        if (!MeseAmmesso(e.data, criteri.mesi)) return;  // a skipped draw still uses up its index
        ++r.esaminate;
        const NumeriEstrazione ordinati = OrdinaSestina(e.numeri);
        stato.EstrazioneCorrente.ImpostaNumeri(ordinati);

        trovati.clear();
        // Positions are walked in order, so trovati lists matches by position, not by value. The
        // find stops a number held at two active positions, such as one of the six that is also
        // the SuperStar, from counting twice.
        for (int k = 1; k <= 8; ++k) {
            if (!criteri.posizioni[k]) continue;
            for (int c : criteri.numeri)
                if (ordinati[k] == c && std::find(trovati.begin(), trovati.end(), c) == trovati.end())
                    trovati.push_back(c);
        }
        const int h = static_cast<int>(trovati.size());
        if (h < r.sorte) {
            // Only draws before the first win count toward the initial run without wins.
            if (r.vincite == 0) ++r.senzaVinciteIniziali;
            return;
        }

        // ritardo is the scan index of the first win met.
        if (r.vincite == 0) r.ritardo = i;
        ++r.vincite;
        // Every group of the sorte inside the matched numbers counts: 3 matches with Ambo add C(3,
        // 2) = 3.
        r.frequenza += Combinazioni(h, r.sorte);
        r.righe.push_back(RigaRicerca(TestoData(e), trovati, i));
        stato.EstrazioneCorrente.data = e.data;
        // The gap is measured from index 0 before the first win: wins at 4 and 11 give gaps 4 and
        // 7.
        r.ritardoMassimo = std::max(r.ritardoMassimo, i - precedente);
        precedente = i;
    };
    if (archivio.Totale() > 0) ScorriFinestra(archivio, finestra, visita);
    archivio.Chiudi();

    stato.UltimaRicerca = std::move(r);
    return EsitoArchivio::Ok;
}

// The opening result is dropped: on failure this gives back the previous UltimaRicerca unchanged.
const RisultatoRicerca& Ricerca(const CriteriRicerca& criteri, StatoProgramma& stato) {
    CercaNellArchivio(criteri, stato);
    return stato.UltimaRicerca;
}

std::string TestoCopiaRicerca(const std::vector<std::string>& righeLista) {
    std::string testo;
    for (const std::string& riga : righeLista) {
        const std::string_view l(riga);
        // The ordinal: its sign blank and its digits, whatever their number.
        size_t fine = l.empty() ? 0 : 1;
        while (fine < l.size() && std::isdigit(static_cast<unsigned char>(l[fine]))) ++fine;
        // Starting at 1 skips the sign blank; an empty line gives an empty ordinal and an empty
        // rest.
        const std::string_view ordinale = l.substr(0, fine);
        std::string_view resto = l.substr(std::min(l.size(), fine + 1));  // past the space after it
        // The date is cut by characters, not bytes, since a UTF-8 date may hold multi-byte
        // letters.
        const size_t lunghezzaData = ByteDeiCaratteri(resto, kLunghezzaData);
        const std::string_view data = resto.substr(0, lunghezzaData);
        resto.remove_prefix(lunghezzaData);
        if (!resto.empty()) resto.remove_prefix(1);  // the first of the blanks before each number
        testo.append(ordinale).append("\t").append(data).append("\t").append(resto).append("\r");
    }
    // The extra carriage return closes the text even when no line was given.
    testo += "\r";
    return testo;
}

}  // namespace numerello
