/*
 * Replays a developed system over a run of draws and turns the outcome into report lines, a
 * printed document and a clipboard table. StoricoSistema first builds, for each number, a bit row
 * of the regular draws that hold it, then counts each column's matches in 64 draws at a time.
 * Irregular draws, columns with a repeated number and every five or better go through the win
 * check's ConfrontaColonna instead. That slow path records through Registra, which counts its 2s
 * and keeps the capped list of big wins, while the bit path counts 2s, threes and fours itself.
 * StoricoArchivio copies the range out of the archive, runs the check and then sets the saved
 * price.
 */
#include "check/storico_sistema.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>

#include "common/cp1252.h"
#include "common/testo_numeri.h"
#include "odds/probabilita.h"

namespace numerello {

namespace {

// The playable range: a draw slot outside it is skipped by the regularity test and never gets a
// bit row below.
bool Giocabile(int n) { return n >= 1 && n <= 90; }

// A draw whose six numbers (those in 1..90) are all different and whose Jolly is none of them: every
// column meets each drawn number at most once, and a column's Jolly is never also a match.
bool EstrazioneRegolare(const NumeriEstrazione& n) {
    std::array<bool, 91> visto{};
    for (int p = 1; p <= 6; ++p) {
        if (!Giocabile(n[p])) continue;
        if (visto[n[p]]) return false;
        visto[n[p]] = true;
    }
    // A Jolly outside 1..90 never makes a draw irregular; one inside it must differ from each of
    // the six.
    return !Giocabile(n[7]) || !visto[n[7]];
}

// The date's year and month from its archive form ("12DIC2026"); 0 when it is not one.
int AnnoMese(const std::string& data) {
    static const char* const mesi[12] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
    // The form needs nine characters: two for the day, three for the month, four for the year.
    if (data.size() < 9) return 0;
    int mese = 0;
    for (int m = 0; m < 12; ++m)
        if (data.compare(2, 3, mesi[m]) == 0) mese = m + 1;
    int anno = 0;
    for (size_t i = 5; i < 9; ++i) {
        if (data[i] < '0' || data[i] > '9') return 0;
        anno = anno * 10 + (data[i] - '0');
    }
    // An unknown month text also gives 0. Year Y and month M become Y*100+M, so values order by
    // year, then month: year 2009, month 7 gives 200907, the threshold PagaIlDue compares against.
    return mese ? anno * 100 + mese : 0;
}

// Order of the kept big wins: earlier draw first (by its place in the list, not its date), then
// lower column number.
bool PrimaVincita(const VincitaMaggiore& a, const VincitaMaggiore& b) {
    return a.indice != b.indice ? a.indice < b.indice : a.colonna.colonna < b.colonna.colonna;
}

// Keeps only the first kMaggioriTenute big wins.
void Sfoltisci(RisultatoStorico& r) {
    std::stable_sort(r.maggiori.begin(), r.maggiori.end(), PrimaVincita);
    if (r.maggiori.size() > kMaggioriTenute) r.maggiori.resize(kMaggioriTenute);
}

// Records column c's outcome v in draw d: a 2 counts only where paga marks the draw, and
// categories 5 and above are the big wins.
void Registra(RisultatoStorico& r, size_t d, long c, ColonnaVincente v, const std::vector<bool>& paga) {
    if (v.trovati.size() == 2 && paga[d]) ++r.due;
    const int categoria = Categoria(static_cast<int>(v.trovati.size()), v.jolly);
    Conta(r.estrazioni[d].conteggi, categoria);
    if (categoria >= 5) {
        ++r.maggioriTotali;
        // Report column numbers start at 1, c at 0.
        v.colonna = c + 1;
        r.maggiori.push_back({d, std::move(v)});
        // Trimming only at twice the cap keeps sorts rare while memory stays within
        // 2*kMaggioriTenute entries. A win cut here has kMaggioriTenute kept wins ahead of it in
        // PrimaVincita order, so it could never be among the first kMaggioriTenute at the end.
        if (r.maggiori.size() >= 2 * kMaggioriTenute) Sfoltisci(r);
    }
}

// Longer text comes back whole, not cut, which pushes the later cells right.
std::string Destra(const std::string& testo, size_t larghezza) {
    return testo.size() >= larghezza ? testo : std::string(larghezza - testo.size(), ' ') + testo;
}

std::string Sinistra(const std::string& testo, size_t larghezza) {
    return testo.size() >= larghezza ? testo : testo + std::string(larghezza - testo.size(), ' ');
}

// Each count right-aligned in nine characters, to sit under the nine-character headings of
// kIntestazioneConteggi.
std::string Conteggi(const ConteggiVincite& c) {
    std::string s;
    for (long v : c.Valori()) s += Destra(std::to_string(v), 9);
    return s;
}

const char* const kIntestazioneConteggi = "      Tre  Quattro   Cinque Cinque+1      Sei";

}  // namespace

// A date not in the archive form gives 0 and so never pays the 2.
bool PagaIlDue(const Estrazione& estrazione) { return AnnoMese(estrazione.data) >= 200907; }

long long SpesaStorico(const RisultatoStorico& r) {
    return CostoColonne(r.colonne, r.prezzoCentesimi) * static_cast<long long>(r.estrazioni.size());
}

long RisultatoStorico::EstrazioniVincenti() const {
    return static_cast<long>(
        std::count_if(estrazioni.begin(), estrazioni.end(), [](const auto& e) { return e.conteggi.Vincente(); }));
}

RisultatoStorico StoricoSistema(const SistemaCorrenteDati& sistema, const std::vector<Estrazione>& estrazioni,
                                long primoRecord, long passo) {
    RisultatoStorico r;
    r.colonne = sistema.colonne;
    r.dimensione = sistema.dimensione;
    r.estrazioni.resize(estrazioni.size());
    for (size_t d = 0; d < estrazioni.size(); ++d) {
        // Records follow the order the draws were given in: with primoRecord 100 and passo -1 the
        // third draw is record 98.
        r.estrazioni[d].record = primoRecord + passo * static_cast<long>(d);
        r.estrazioni[d].estrazione = estrazioni[d];
    }

    // For each number, the regular draws that hold it, one bit per draw. The odd draws are checked
    // one by one with the win check itself.
    const size_t parole = (estrazioni.size() + 63) / 64;
    std::vector<std::uint64_t> presenze(91 * parole, 0);
    // The draws that paid a 2, one bit per draw as well.
    std::vector<bool> paga(estrazioni.size());
    std::vector<std::uint64_t> pagaDue(parole, 0);
    for (size_t d = 0; d < estrazioni.size(); ++d)
        if (PagaIlDue(estrazioni[d])) {
            paga[d] = true;
            pagaDue[d / 64] |= std::uint64_t{1} << (d % 64);
            ++r.estrazioniConDue;
        }
    std::vector<size_t> irregolari;
    for (size_t d = 0; d < estrazioni.size(); ++d) {
        const NumeriEstrazione& n = estrazioni[d].numeri;
        // An irregular draw sets no bit in any row, so the bit path sees zero matches for it and
        // it is never counted twice.
        if (!EstrazioneRegolare(n)) {
            irregolari.push_back(d);
            continue;
        }
        for (int p = 1; p <= 6; ++p)
            if (Giocabile(n[p])) presenze[static_cast<size_t>(n[p]) * parole + d / 64] |= std::uint64_t{1} << (d % 64);
    }

    // righe points at the presence rows of one column's numbers and is refilled for each column.
    const ColonneControllo colonne(sistema);
    std::vector<const std::uint64_t*> righe;
    for (long c = 0; c < colonne.Quante(); ++c) {
        const std::span<const int> colonna = colonne.Colonna(c);
        std::array<bool, 91> nellaColonna{};
        bool doppi = false;
        righe.clear();
        for (int n : colonna) {
            if (!Giocabile(n)) continue;
            if (nellaColonna[n]) doppi = true;
            nellaColonna[n] = true;
            righe.push_back(presenze.data() + static_cast<size_t>(n) * parole);
        }
        if (doppi) {
            // A number twice in a column counts twice, as in the win check: that column goes the slow way.
            for (size_t d = 0; d < estrazioni.size(); ++d)
                Registra(r, d, c, ConfrontaColonna(colonna, estrazioni[d].numeri), paga);
            continue;
        }
        // The odd draws, absent from the bit rows, get the win check; the loop below covers the
        // regular ones.
        for (size_t d : irregolari) Registra(r, d, c, ConfrontaColonna(colonna, estrazioni[d].numeri), paga);

        // The matches of the column in 64 draws at a time, as three bit planes of a counter (a
        // column of distinct numbers meets at most the six of a regular draw).
        for (size_t w = 0; w < parole; ++w) {
            // b0, b1 and b2 are the ones, twos and fours bits of a counter per draw. Each row adds
            // 1 where its number was drawn: r0 carries into twos, r1 into fours, which is ORed
            // since the count cannot pass 6. A draw met three times: after one row b0=1; after two
            // b0=0, b1=1; after three b0=1, b1=1, that is 3.
            std::uint64_t b0 = 0, b1 = 0, b2 = 0;
            for (const std::uint64_t* riga : righe) {
                const std::uint64_t x = riga[w];
                const std::uint64_t r0 = b0 & x;
                b0 ^= x;
                const std::uint64_t r1 = b1 & r0;
                b1 ^= r0;
                b2 |= r1;
            }
            // Exactly two is b1 alone, counted only where the draw paid a 2; bits past the last
            // draw are zero in every row and never count.
            r.due += std::popcount(b1 & ~b0 & ~b2 & pagaDue[w]);
            // Three is b0 with b1; any count with b2 set is four or more.
            std::uint64_t almenoTre = (b0 & b1) | b2;
            while (almenoTre) {
                const int bit = std::countr_zero(almenoTre);
                // Clears the lowest set bit, so each draw with three or more is visited once.
                almenoTre &= almenoTre - 1;
                const size_t d = w * 64 + static_cast<size_t>(bit);
                const int trovati =
                    static_cast<int>((b0 >> bit) & 1) + 2 * static_cast<int>((b1 >> bit) & 1) + 4 * static_cast<int>((b2 >> bit) & 1);
                // The few fives and sixes (a five may be one with the Jolly) get their count and
                // their line from the win check itself.
                if (trovati >= 5)
                    Registra(r, d, c, ConfrontaColonna(colonna, estrazioni[d].numeri), paga);
                else
                    Conta(r.estrazioni[d].conteggi, trovati);
            }
        }
    }

    // The last sort and cut leave maggiori in draw, then column order, however many trims ran
    // before.
    Sfoltisci(r);
    // Totals are summed from the per-draw counts, so they agree with the table of draws.
    for (const auto& e : r.estrazioni) r.totali += e.conteggi;
    return r;
}

StoricoDaArchivio StoricoArchivio(const std::filesystem::path& cartellaProgramma, const SistemaCorrenteDati& sistema,
                                  const FinestraAnalisi& finestra) {
    StoricoDaArchivio s;
    ArchivioEstrazioni archivio(cartellaProgramma);
    s.esito = archivio.Apri();
    // A failed open returns an empty result with the default price.
    if (s.esito != EsitoArchivio::Ok) return s;
    const long totale = archivio.Totale();
    std::vector<Estrazione> estrazioni;
    // Both ends are kept within 1..totale; with an empty archive both become 1 and nothing is
    // read.
    FinestraAnalisi f{std::clamp(finestra.dal, 1L, std::max(1L, totale)), std::clamp(finestra.al, 1L, std::max(1L, totale))};
    if (totale > 0) {
        estrazioni.reserve(static_cast<size_t>(f.Estrazioni()));
        ScorriFinestra(archivio, f, [&](long, long, const Estrazione& e) { estrazioni.push_back(e); });
    }
    // The draws are copied out first, so the archive is closed before the check runs.
    archivio.Chiudi();
    // Records are numbered from the kept start by the window's step, in the order ScorriFinestra
    // handed the draws over.
    s.risultato = StoricoSistema(sistema, estrazioni, f.dal, f.Passo());
    // The saved price replaces the default only here; StoricoSistema alone leaves
    // kPrezzoPredefinito.
    s.risultato.prezzoCentesimi = PrezzoColonnaSalvato(cartellaProgramma);
    return s;
}

long TotaleArchivio(const std::filesystem::path& cartellaProgramma) {
    ArchivioEstrazioni archivio(cartellaProgramma);
    return archivio.Apri() == EsitoArchivio::Ok ? archivio.Totale() : 0;
}

std::string NumeriStorico(const Estrazione& estrazione) {
    // The six are sorted for display; the Jolly stays last.
    const NumeriEstrazione n = OrdinaSestina(estrazione.numeri);
    std::string s;
    for (int p = 1; p <= 6; ++p) s += DueCifre(n[p]) + " ";
    return s + "J" + DueCifre(n[7]);
}

std::string RigaMaggiore(const RisultatoStorico& r, const VincitaMaggiore& v) {
    const Estrazione& e = r.estrazioni[v.indice].estrazione;
    return TestoData(e) + "  " + NumeriStorico(e) + "   " + RigaControllo(v.colonna);
}

std::vector<std::string> RigheStorico(const RisultatoStorico& r) {
    std::vector<std::string> righe;
    righe.push_back("STORICO DEL SISTEMA");
    righe.push_back("");
    righe.push_back("Numeri per bolletta  : " + std::to_string(r.dimensione));
    righe.push_back("Quantita' bollette   : " + std::to_string(r.colonne));
    // With no draws the report stops after the system's sizes: no range, totals or lists.
    if (r.estrazioni.empty()) {
        righe.push_back("Estrazioni esaminate : 0");
        return righe;
    }
    righe.push_back("Estrazioni esaminate : " + std::to_string(r.estrazioni.size()) + "  (dal " +
                    TestoData(r.estrazioni.front().estrazione) + " al " + TestoData(r.estrazioni.back().estrazione) +
                    ")");
    righe.push_back("Estrazioni vincenti  : " + std::to_string(r.EstrazioniVincenti()));
    righe.push_back("");
    righe.push_back(std::string("TOTALI      ") + kIntestazioneConteggi);
    righe.push_back("            " + Conteggi(r.totali));
    righe.push_back("DUE PUNTI   " + Destra(NumeroRaggruppato(r.due), 9) + "  (nelle " + NumeroRaggruppato(r.estrazioniConDue) +
                    " estrazioni dal luglio 2009: prima il 2 non era pagato)");
    righe.push_back("");
    righe.push_back("SPESA       : " + NumeroRaggruppato(r.colonne) + (r.colonne == 1 ? " colonna x " : " colonne x ") +
                    TestoEuro(r.prezzoCentesimi) + " x " + NumeroRaggruppato(static_cast<long long>(r.estrazioni.size())) +
                    " estrazioni = " + TestoEuro(SpesaStorico(r)));
    righe.push_back("VINCITE     : " + std::to_string(r.totali.tre) + " da 3, " + std::to_string(r.totali.quattro) + " da 4, " +
                    std::to_string(r.totali.cinque) + " da 5, " + std::to_string(r.totali.cinquePiuUno) + " da 5+1, " +
                    std::to_string(r.totali.sei) + " da 6, " + std::to_string(r.due) + " da 2");
    righe.push_back("              I premi cambiano da un concorso all'altro e il programma non li conosce:");
    righe.push_back("              il valore delle vincite non e' calcolato.");
    righe.push_back("");

    righe.push_back("VINCITE DI CINQUE O PIU'");
    if (r.maggiori.empty()) righe.push_back("  nessuna");
    for (const auto& v : r.maggiori) righe.push_back("  " + RigaMaggiore(r, v));
    // Shown only when the cap dropped some: maggioriTotali counts every big win, maggiori only the
    // kept ones.
    if (r.maggioriTotali > static_cast<long long>(r.maggiori.size()))
        righe.push_back("  ... E ALTRE " + std::to_string(r.maggioriTotali - static_cast<long long>(r.maggiori.size())) +
                        " (MOSTRATE LE PRIME " + std::to_string(r.maggiori.size()) + " DI " +
                        std::to_string(r.maggioriTotali) + ")");
    righe.push_back("");

    righe.push_back("ESTRAZIONI CON VINCITE");
    if (r.EstrazioniVincenti() == 0) {
        righe.push_back("  nessuna");
        return righe;
    }
    righe.push_back(Sinistra("  N.    DATA       ESTRAZIONE", 41) + kIntestazioneConteggi);
    // Only draws with at least one win get a row, in checking order.
    for (const auto& e : r.estrazioni) {
        if (!e.conteggi.Vincente()) continue;
        righe.push_back(Destra(std::to_string(e.record), 6) + "  " + Sinistra(TestoData(e.estrazione), 9) + "  " +
                        NumeriStorico(e.estrazione) + Conteggi(e.conteggi));
    }
    return righe;
}

std::string TestoStorico(const RisultatoStorico& risultato) {
    std::string testo;
    for (const auto& riga : RigheStorico(risultato)) testo += riga + "\n";
    return testo;
}

DocumentoStampa StampaStorico(const RisultatoStorico& risultato) {
    DocumentoStampa doc("Storico sistema");
    for (auto& riga : RigheStorico(risultato)) doc.Riga(std::move(riga));
    return doc;
}

std::string TestoCopiaStorico(const RisultatoStorico& r) {
    // Every draw gets a row here, winning or not, unlike the report's list.
    std::string testo = "N.\tDATA\tNUMERI\tJOLLY\tTRE\tQUATTRO\tCINQUE\tCINQUE+1\tSEI\r\n";
    for (const auto& e : r.estrazioni) {
        const NumeriEstrazione n = OrdinaSestina(e.estrazione.numeri);
        testo.append(std::to_string(e.record)).append("\t").append(TestoData(e.estrazione)).append("\t");
        // Numbers in the cell are separated by single blanks, with none before the first.
        for (int p = 1; p <= 6; ++p) testo.append(p > 1 ? " " : "").append(DueCifre(n[p]));
        testo.append("\t").append(DueCifre(n[7]));
        for (long v : e.conteggi.Valori()) testo.append("\t").append(std::to_string(v));
        testo.append("\r\n");
    }
    return testo;
}

}  // namespace numerello
