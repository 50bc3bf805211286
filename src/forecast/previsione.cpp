/*
 * Turns the archive into a forecast, and the forecast into what the page, the program state, the
 * printout and the systems window use. CalcolaPrevisione flags the numbers in numeriInGioco, lists
 * them in ascending order and checks the draws after D, building each hits line with RigaUscita.
 * RigheUsciteAttese sets those hits beside the chance average from UsciteAttesePerCaso.
 * RegistraPrevisione copies the result into StatoProgramma. ConsegnaAiSistemi reads
 * ListaPrevisione back from there, so it finds a forecast only after RegistraPrevisione has run.
 */
#include "forecast/previsione.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/testo_numeri.h"
#include "odds/probabilita.h"

namespace numerello {

const char* const kMessaggioNumeriPrevisione =
    "NUMERI NEL SISTEMA DEVE ESSERE UN NUMERO INTERO DA 0 A 90 !!!";

std::optional<int> LeggiNumeriPrevisione(std::string_view testo) {
    // The value is tested as a double before the cast: "12.5" fails the whole-number test, "-3"
    // fails the range and "90" gives 90.
    const double v = LeggiValore(testo);
    if (v < 0 || v > 90 || v != std::floor(v)) return std::nullopt;
    return static_cast<int>(v);
}

std::string TestoPrevisione(const std::vector<int>& numeri) {
    std::string t;
    for (int n : numeri) {
        // A number below 10 gets four blanks before it and any other number gets two, so the
        // numbers' texts end at even columns.
        if (n < 10) t += "  ";
        t += "  " + TestoNumero(n);
    }
    return t;
}

std::string TestoPrevisioneInRighe(const std::vector<int>& numeri, size_t perRiga) {
    std::string t;
    for (size_t i = 0; i < numeri.size(); ++i) {
        // A break goes before each index that is a multiple of perRiga, never before the first.
        // With perRiga 9, 25 numbers make rows of 9, 9 and 7. A perRiga of 0 keeps them all on one
        // line.
        if (i > 0 && perRiga > 0 && i % perRiga == 0) t += '\n';
        t += "  " + DueCaratteri(numeri[i]);
    }
    return t;
}

std::string NessunSistemaPrevisione(long long quantita) {
    return "NESSUN SISTEMA DI " + std::to_string(quantita) + " NUMERI IN LIBRERIA";
}

const char* const kIntestazioneUscite = "DIST. DATA       USCITI";

std::string RigaUscita(int k, const Estrazione& estrazione, const std::vector<int>& presi) {
    std::string riga = std::to_string(k);
    // The distance is right-aligned in five characters: k 3 gives four blanks and "3", k 40 three
    // blanks and "40". A wider number gets no padding.
    riga = std::string(riga.size() < 5 ? 5 - riga.size() : 0, ' ') + riga + " " + TestoData(estrazione) + " ";
    for (int n : presi) {
        if (n < 10) riga += ' ';
        riga += TestoNumero(n);
    }
    return riga;
}

Previsione CalcolaPrevisione(const ArchivioEstrazioni& archivio, long d, int n) {
    Previsione p;
    p.richiesti = n;
    int trovati = 0;
    // Newest first from D - 1; record 1 is the oldest there is, so the collection stops there.
    for (long r = std::max(1L, d - 1); trovati < n && r >= 1; --r) {
        // Each number enters once, however many draws hold it: its flag is tested before it is
        // counted, and values outside 1..90 are skipped. The scan stops mid-draw once n are found,
        // and with n 0 it reads no record.
        const Estrazione e = OrdinaSestina(archivio.LeggiEstrazione(r));
        for (int k = 1; k <= 6 && trovati < n; ++k) {
            const int x = e.numeri[k];
            if (x >= 1 && x <= 90 && p.numeriInGioco[x] == 0) {
                p.numeriInGioco[x] = 1;
                ++trovati;
            }
        }
    }
    // The list is built by walking 1..90, so it comes out ascending whatever order the scan found
    // the numbers in.
    for (int x = 1; x <= 90; ++x)
        if (p.numeriInGioco[x] == 1) p.numeri.push_back(x);
    p.testo = TestoPrevisione(p.numeri);

    // All 40 positions after D are read. verificate counts only those with d + k within Totale,
    // and ultimaVerificata is left holding the read of D + 40.
    for (int k = 1; k <= kEstrazioniVerifica; ++k) {
        if (d + k <= archivio.Totale()) ++p.verificate;
        p.ultimaVerificata = OrdinaSestina(archivio.LeggiEstrazione(d + k));
        std::vector<int> presi;
        for (int i = 1; i <= 6; ++i) {
            const int x = p.ultimaVerificata.numeri[i];
            if (x >= 1 && x <= 90 && p.numeriInGioco[x] == 1) presi.push_back(x);
        }
        if (static_cast<int>(presi.size()) >= kUsciteMinime) p.uscite.push_back(RigaUscita(k, p.ultimaVerificata, presi));
    }
    return p;
}

Frazione UsciteAttesePerCaso(int n, int estrazioni) {
    Frazione p;
    // The terms for k from kUsciteMinime to 6 are summed into the chance for one draw, then
    // multiplied by the draws checked. A negative count of draws counts as 0.
    for (int k = kUsciteMinime; k <= 6; ++k) p = p + ProbabilitaVincentiTra(Gioco{}, n, k);
    return p * Frazione::Intero(static_cast<Intero128>(std::max(0, estrazioni)));
}

std::vector<std::string> RigheUsciteAttese(const Previsione& p) {
    if (p.verificate == 0) return {"NESSUNA ESTRAZIONE DOPO QUELLA SCELTA DA CONTROLLARE"};
    // The average takes two decimals below 1 and one decimal from 1 up. The first line says
    // ESTRAZIONE for exactly one hit draw and ESTRAZIONI otherwise.
    const double attese = UsciteAttesePerCaso(static_cast<int>(p.numeri.size()), p.verificate).Valore();
    const std::string su = std::to_string(p.verificate);
    return {"QUI: " + std::to_string(p.uscite.size()) + (p.uscite.size() == 1 ? " ESTRAZIONE" : " ESTRAZIONI") +
                " CON 3 O PIU' USCITI SU " + su,
            "PER CASO: " + std::to_string(p.numeri.size()) + " NUMERI PRESI A CASO NE DAREBBERO IN MEDIA " +
                NumeroDecimale(attese, attese < 1 ? 2 : 1)};
}

void RegistraPrevisione(StatoProgramma& stato, long d, const Previsione& previsione) {
    stato.InizioPrevisione = d;
    stato.UltimaRicerca.vincite = 0;
    stato.UltimaRicerca.ritardoMassimo = 0;
    // The systems window's record of the reduction option clicked last goes back to the first option.
    stato.UltimaRiduzioneScelta = 0;
    stato.NumeriInGioco = previsione.numeriInGioco;
    // Entry 0 is a placeholder, so entry i holds the i-th forecast number, the layout
    // ConsegnaAiSistemi reads as positions 1..k.
    stato.ListaPrevisione.assign(1, 0);
    stato.ListaPrevisione.insert(stato.ListaPrevisione.end(), previsione.numeri.begin(), previsione.numeri.end());
    stato.EstrazioneCorrente.ImpostaNumeri(previsione.ultimaVerificata.numeri);
}

std::string MessaggioPrevisioneIncompleta(const Previsione& previsione, const std::string& dataD) {
    const auto trovati = previsione.numeri.size();
    return "PRIMA DELL'ESTRAZIONE DEL " + dataD + " L'ARCHIVIO HA SOLO " + std::to_string(trovati) +
           " NUMERI DIVERSI:\nLA PREVISIONE NE CONTIENE " + std::to_string(trovati) + " INVECE DI " +
           std::to_string(previsione.richiesti) + ".";
}

DocumentoStampa StampaPrevisione(const std::array<int, 91>& numeriInGioco, const std::string& etichettaDal,
                                 const std::string& testoNumeri, const std::vector<std::string>& uscite) {
    const std::string trattini(38, '_');
    DocumentoStampa d("Previsione");
    d.Riga("\x1bM");
    d.Riga();
    d.Riga("  STAMPA PREVISIONE SISTEMA ENALOTTO");
    d.Riga(trattini);
    // The page's label reads "DAL: 03GEN2026": the title names the date alone.
    std::string_view data = etichettaDal;
    if (data.starts_with("DAL:")) data.remove_prefix(4);
    while (!data.empty() && data.front() == ' ') data.remove_prefix(1);
    d.Riga(" PREVISIONE DEL " + std::string(data) + ": I NUMERI USCITI PRIMA DI QUESTA ESTRAZIONE");
    d.Riga(" TOTALE NUMERI " + testoNumeri);
    d.Riga(trattini);
    d.Riga("NUMERI IN GIOCO :");
    // Nine numbers a line: the counter skips each multiple of ten as it ends a line.
    std::string riga;
    int contatore = 1;
    for (int n = 1; n <= 90; ++n) {
        if (numeriInGioco[static_cast<size_t>(n)] == 1) {
            if (n < 10) riga += ' ';
            riga.append(TestoNumero(n)).append(" ");
            ++contatore;
        }
        // The test runs for every n, flagged or not, and the extra step past each multiple of ten
        // makes it true once per nine numbers. The ninth number brings the counter to 10, the line
        // goes out and the counter moves to 11; the next line ends at 20.
        if (contatore % 10 == 0) {
            d.Riga(riga);
            riga.clear();
            ++contatore;
        }
    }
    d.Riga(riga);
    d.Riga(trattini);
    d.Riga(" USCITE :");
    if (!uscite.empty()) d.Riga(kIntestazioneUscite);
    for (const std::string& u : uscite) d.Riga(u);
    d.Riga(trattini);
    return d;
}

bool ConsegnaAiSistemi(StatoProgramma& stato) {
    if (stato.ListaPrevisione.size() < 2) return false;
    // k is the count of numbers the forecast holds, capped at 90. A 25-number forecast has 26
    // entries and gives k 25, quantita "25", and a label with each number in two digits followed
    // by three blanks.
    const int k = static_cast<int>(std::min<size_t>(stato.ListaPrevisione.size() - 1, 90));
    ConsegnaSistemiDati& c = stato.ConsegnaSistemi;
    c.quantita = TestoNumero(k);
    c.etichetta = TestoNumero(k) + " NUMERI    :   ";
    for (int i = 1; i <= k; ++i) {
        const int n = stato.ListaPrevisione[static_cast<size_t>(i)];
        stato.NumeriSistema[static_cast<size_t>(i)] = n;
        c.etichetta += DueCifre(n) + "   ";
    }
    return true;
}

}  // namespace numerello
