/*
 * Builds the chart data by opening the archive, scanning the window once to learn which draws hold
 * a Jolly and a SuperStar, then running either the number statistic or one of the class
 * statistics. Every chance figure is mixed over those draws: a draw without a Jolly is expected
 * with the Jolly position not counted, and likewise for the SuperStar. The sentence builders only
 * read the finished DatiGrafici, and each returns the same fixed sentence when the window held no
 * draws.
 */
#include "stats/dati_grafici.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "common/testo_numeri.h"
#include "stats/scansione_statistiche.h"
#include "stats/statistica_numeri.h"
#include "stats/statistiche_classi.h"

namespace numerello {

namespace {

const Gioco kGioco{90, 6};

size_t U(long i) { return static_cast<size_t>(i); }

// Which draws of the window hold a Jolly and a SuperStar where they are counted (draws of old
// had none), in scan order.
struct Presenze {
    std::vector<bool> jolly, stella;
    std::vector<long> jollyPrima, stellaPrima;  // [d]: draws among the first d that hold one
    // back() is the count over the whole window; the vectors always hold at least one element
    // after LeggiPresenze.
    long Jolly() const { return jollyPrima.back(); }
    long Stella() const { return stellaPrima.back(); }
};

Presenze LeggiPresenze(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra, const PosizioniAttive& attive) {
    Presenze p;
    ScorriValori(archivio, finestra, attive, [&](long, const NumeriEstrazione& v) {
        p.jolly.push_back(v[kPosJolly] != 0);
        p.stella.push_back(v[kPosSuperStar] != 0);
    });
    // The prefix arrays have one slot more than draws, so [0] is 0 and [d] counts the first d
    // draws; flags true, false, true give 0, 1, 1, 2.
    p.jollyPrima.assign(p.jolly.size() + 1, 0);
    p.stellaPrima.assign(p.stella.size() + 1, 0);
    for (size_t i = 0; i < p.jolly.size(); ++i) {
        p.jollyPrima[i + 1] = p.jollyPrima[i] + (p.jolly[i] ? 1 : 0);
        p.stellaPrima[i + 1] = p.stellaPrima[i] + (p.stella[i] ? 1 : 0);
    }
    return p;
}

// The six main positions follow attive; the Jolly and the SuperStar count only when the page has
// them on and the draw holds them.
PosizioniContate Contate(const PosizioniAttive& attive, bool jolly, bool stella) {
    PosizioniContate p{};
    for (int k = 1; k <= 6; ++k) p[U(k)] = attive[U(k)];
    p[kPosJolly] = attive[kPosJolly] && jolly;
    p[kPosSuperStar] = attive[kPosSuperStar] && stella;
    return p;
}

// (1 - p)^n, with 0^0 = 1.
double Assente(double p, long n) { return n == 0 ? 1.0 : std::pow(1 - p, static_cast<double>(n)); }

void Numeri(const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra, const PosizioniAttive& attive,
            const Presenze& presenze, DatiGrafici& dati) {
    const RisultatoNumeri r = StatisticaNumeri(archivio, finestra, attive);
    dati.estrazioni = r.scansionate;
    const long n = r.scansionate, conJolly = presenze.Jolly(), conStella = presenze.Stella();
    // A counted SuperStar adds a flat 1/numeri chance in each draw that holds one; with it off,
    // stella is 0 and its factor is 1, so it drops out.
    const double stella = attive[kPosSuperStar] ? 1.0 / kGioco.numeri : 0.0;
    GraficoNumeri& g = dati.numeri;
    // Numbers counted alike share their band: with the six all counted that is every number.
    std::map<std::pair<double, double>, FasciaFrequenza> fasce;
    // The band mixes three groups of draws: those with a Jolly at conJ, the rest at senzaJ, and
    // those with a SuperStar at stella. The map key is the pair of chances, so FasciaDi runs once
    // for each distinct pair.
    for (int x = 1; x <= 90; ++x) {
        const double conJ = ProbabilitaNumero(kGioco, Contate(attive, true, false), x).traISette.Valore();
        const double senzaJ = ProbabilitaNumero(kGioco, Contate(attive, false, false), x).traISette.Valore();
        auto [voce, nuova] = fasce.try_emplace({conJ, senzaJ});
        if (nuova)
            voce->second = FasciaDi(DistribuzioneFrequenza({{conJ, conJolly}, {senzaJ, n - conJolly}, {stella, conStella}}));
        const FasciaFrequenza& f = voce->second;
        // The chance the number is missing from the first d draws scanned, that is a delay of at
        // least d. Draws with a Jolly each miss it with 1 - conJ, the others with 1 - senzaJ, and
        // SuperStar draws add a factor 1 - stella. Example: d = 3 with one Jolly draw among them
        // gives (1 - conJ)(1 - senzaJ)^2 times the SuperStar factor. The clamp keeps d a valid
        // prefix index.
        auto almeno = [&](long d) {
            d = std::clamp(d, 0L, n);
            const long j = presenze.jollyPrima[U(d)], s = presenze.stellaPrima[U(d)];
            return Assente(conJ, j) * Assente(senzaJ, d - j) * Assente(stella, s);
        };
        NumeroGrafico& v = g.numeri[U(x)];
        v.freq = r.freq[U(x)];
        v.rit = r.RitMostrato(x);
        v.attesa = f.attesa;
        v.fasciaMin = f.minimo;
        v.fasciaMax = f.massimo;
        // A number never met has rit equal to n, so its chance is that of missing every draw
        // scanned.
        v.probRitardo = almeno(v.rit);
        v.rarita = v.probRitardo < kSogliaMoltoRaro ? RaritaRitardo::MoltoRaro
                   : v.probRitardo < kSogliaRaro   ? RaritaRitardo::Raro
                                                   : RaritaRitardo::Comune;
        g.fuoriFascia += v.freq < v.fasciaMin || v.freq > v.fasciaMax ? 1 : 0;
        g.fuoriFasciaAttesi += f.fuori;
        g.rari += v.rarita != RaritaRitardo::Comune ? 1 : 0;
        g.moltoRari += v.rarita == RaritaRitardo::MoltoRaro ? 1 : 0;
        // A delay under the threshold happens exactly when it reaches the shortest one that is;
        // the thresholds are strict, so step just under them.
        g.rariAttesi += RitardoRaroDa(almeno, std::nextafter(kSogliaRaro, 0.0), n).probabilita;
        g.moltoRariAttesi += RitardoRaroDa(almeno, std::nextafter(kSogliaMoltoRaro, 0.0), n).probabilita;
    }
    // The minima and maxima start from number 1 and scan 2..90; slot 0 is unused.
    g.minimo = g.massimo = g.numeri[1].freq;
    g.ritMinimo = g.ritMassimo = g.numeri[1].rit;
    for (int x = 2; x <= 90; ++x) {
        g.minimo = std::min(g.minimo, g.numeri[U(x)].freq);
        g.massimo = std::max(g.massimo, g.numeri[U(x)].freq);
        g.ritMinimo = std::min(g.ritMinimo, g.numeri[U(x)].rit);
        g.ritMassimo = std::max(g.ritMassimo, g.numeri[U(x)].rit);
    }
}

using Distribuzione = std::vector<Intero128> (*)(const Gioco&, const PosizioniContate&);

// The draws expected in each class: each draw of the window after the distribution of the
// positions it holds.
std::vector<double> Attese(Distribuzione distribuzione, const PosizioniAttive& attive, const Presenze& presenze, size_t classi) {
    // quante splits the window's draws into four groups by Jolly and SuperStar presence. Each
    // non-empty group adds its count times the share of possible draws in each class, for the
    // positions that group holds. Example: 10 draws with neither, in a class holding a quarter of
    // the possible draws, add 2.5.
    std::vector<double> attese(classi, 0.0);
    long quante[2][2] = {{0, 0}, {0, 0}};
    for (size_t i = 0; i < presenze.jolly.size(); ++i) ++quante[presenze.jolly[i] ? 1 : 0][presenze.stella[i] ? 1 : 0];
    for (int j = 0; j <= 1; ++j)
        for (int s = 0; s <= 1; ++s) {
            if (quante[j][s] == 0) continue;
            const PosizioniContate pos = Contate(attive, j == 1, s == 1);
            const std::vector<Intero128> d = distribuzione(kGioco, pos);
            const double tutte = static_cast<double>(EstrazioniPossibili(kGioco, pos));
            // Classes past either size keep an expectation of 0.
            for (size_t c = 0; c < std::min(d.size(), classi); ++c)
                attese[c] += static_cast<double>(quante[j][s]) * static_cast<double>(d[c]) / tutte;
        }
    return attese;
}

void Classi(Statistica statistica, const ArchivioEstrazioni& archivio, const FinestraAnalisi& finestra,
            const PosizioniAttive& attive, const Presenze& presenze, DatiGrafici& dati) {
    RisultatoClassi r;
    // Even/odd is the default distribution; Somma and any other statistic swap in their own, and
    // anything not PariDispari or Somma is computed as interruptions.
    Distribuzione distribuzione = DistribuzionePariPosizioni;
    if (statistica == Statistica::PariDispari) {
        r = StatisticaPariDispari(archivio, finestra, attive);
    } else if (statistica == Statistica::Somma) {
        r = StatisticaSomma(archivio, finestra, attive);
        distribuzione = DistribuzioneSommaPosizioni;
    } else {
        r = StatisticaInterruzioni(archivio, finestra, attive);
        distribuzione = DistribuzioneInterruzioniPosizioni;
    }
    dati.estrazioni = r.scansionate;
    const size_t classi = static_cast<size_t>(r.conteggio.Classi());
    std::vector<long> osservate(classi);
    for (size_t c = 0; c < classi; ++c) osservate[c] = r.conteggio.Freq(static_cast<int>(c));
    const std::vector<double> attese = Attese(distribuzione, attive, presenze, classi);
    // The chi-square uses the classes one by one, before the grouping below.
    dati.classi.chi = ConfrontaChiQuadroAttesi(osservate, attese);

    // The classes that can happen or did happen, the totals in about two dozen groups.
    long primo = -1, ultimo = -1;
    // A class is shown when it was observed or its expectation exceeds 1e-12; lower expectations
    // count as impossible. This trims the empty classes at both ends.
    for (size_t c = 0; c < classi; ++c)
        if (osservate[c] > 0 || attese[c] > 1e-12) {
            if (primo < 0) primo = static_cast<long>(c);
            ultimo = static_cast<long>(c);
        }
    // With nothing observed or possible there are no bars; the chi-square is already set.
    if (primo < 0) return;
    // Only Somma is grouped, in steps of about a twenty-fourth of the span. Example: classes
    // 21..399 give (378 + 24) / 24 = 16, so 379 classes make 24 bars.
    const long passo = statistica == Statistica::Somma ? std::max(1L, (ultimo - primo + 24) / 24) : 1;
    for (long c = primo; c <= ultimo; c += passo) {
        ClasseGrafico g;
        // The last group is clipped at ultimo and may be shorter.
        const long fine = std::min(ultimo, c + passo - 1);
        if (statistica == Statistica::PariDispari)
            g.etichetta = std::to_string(c) + " - " + std::to_string(6 - c);
        else if (passo == 1)
            g.etichetta = std::to_string(c);
        else
            g.etichetta = std::to_string(c) + "-" + std::to_string(fine);
        for (long k = c; k <= fine; ++k) {
            g.osservate += osservate[U(k)];
            g.attese += attese[U(k)];
        }
        dati.classi.classi.push_back(std::move(g));
    }
}

}  // namespace

// When the archive cannot be opened only esito is set. An empty archive leaves estrazioni at 0,
// which the sentence builders turn into the no-draws sentence.
DatiGrafici CalcolaGrafici(Statistica statistica, const std::filesystem::path& cartellaProgramma,
                           const FinestraAnalisi& finestra, const PosizioniAttive& attive) {
    DatiGrafici dati;
    dati.statistica = statistica;
    ArchivioEstrazioni archivio(cartellaProgramma);
    dati.esito = archivio.Apri();
    if (dati.esito != EsitoArchivio::Ok) return dati;
    if (archivio.Totale() > 0) {
        const Presenze presenze = LeggiPresenze(archivio, finestra, attive);
        if (statistica == Statistica::Numeri)
            Numeri(archivio, finestra, attive, presenze, dati);
        else
            Classi(statistica, archivio, finestra, attive, presenze, dati);
    }
    archivio.Chiudi();
    return dati;
}

// The thresholds pick the form: 0.995 or more shows as 100%, 1% and up gets one decimal, 0.1% and
// up two, and smaller positive values show as one in the rounded inverse, so p = 0.0004 gives one
// in 2500.
std::string TestoProbabilita(double p) {
    if (p >= 0.995) return "100%";
    if (p >= 0.01) return NumeroDecimale(100 * p, 1) + "%";
    if (p >= 0.001) return NumeroDecimale(100 * p, 2) + "%";
    if (p <= 0) return "0%";
    return "1 su " + NumeroRaggruppato(std::llround(1 / p));
}

std::string TitoloGrafico(const DatiGrafici& dati, bool ritardo) {
    std::string t;
    if (dati.statistica == Statistica::Numeri)
        t = ritardo ? "Ritardo dei 90 numeri" : "Frequenza dei 90 numeri";
    else
        t = TitoloStatistica(dati.statistica);
    return t + " \xE2\x80\x93 " + NumeroRaggruppato(dati.estrazioni) + (dati.estrazioni == 1 ? " estrazione" : " estrazioni");
}

// Says a single "circa" figure when all 90 expectations lie within 0.05 of each other, otherwise
// the range; the 95% band is quoted only when every number shares number 1's band.
std::string FraseFrequenza(const DatiGrafici& dati) {
    if (dati.estrazioni == 0) return "Nessuna estrazione nel periodo scelto.";
    const GraficoNumeri& g = dati.numeri;
    double minimo = g.numeri[1].attesa, massimo = minimo;
    for (int x = 2; x <= 90; ++x) {
        minimo = std::min(minimo, g.numeri[U(x)].attesa);
        massimo = std::max(massimo, g.numeri[U(x)].attesa);
    }
    const bool uguali = massimo - minimo < 0.05;
    bool stessaFascia = true;
    for (int x = 2; x <= 90; ++x)
        stessaFascia = stessaFascia && g.numeri[U(x)].fasciaMin == g.numeri[1].fasciaMin &&
                       g.numeri[U(x)].fasciaMax == g.numeri[1].fasciaMax;
    std::string t = "Il caso da solo darebbe ";
    t += uguali ? "circa " + NumeroDecimale(minimo, 1) + " uscite per numero"
                : "da " + NumeroDecimale(minimo, 1) + " a " + NumeroDecimale(massimo, 1) +
                      " uscite, secondo il numero e le posizioni contate";
    if (stessaFascia)
        t += ", e 95 volte su 100 fra " + NumeroRaggruppato(g.numeri[1].fasciaMin) + " e " +
             NumeroRaggruppato(g.numeri[1].fasciaMax);
    t += " (la linea e la fascia chiara; nel tabellone un bordo oro segna i numeri fuori dalla fascia). "
         "Anche per puro caso, in media " +
         NumeroDecimale(g.fuoriFasciaAttesi, 1) + " numeri su 90 restano fuori dalla fascia: qui sono " +
         std::to_string(g.fuoriFascia) + ".";
    return t;
}

std::string FraseRitardo(const DatiGrafici& dati) {
    if (dati.estrazioni == 0) return "Nessuna estrazione nel periodo scelto.";
    const GraficoNumeri& g = dati.numeri;
    return "Anche per puro caso, tra 90 numeri in media " + NumeroDecimale(g.rariAttesi, 1) +
           " mostrano un ritardo che il caso da solo d\xC3\xA0 meno di 5 volte su 100 (in oro e rosso), e " +
           NumeroDecimale(g.moltoRariAttesi, 1) + " uno che d\xC3\xA0 meno di 1 volta su 100 (in rosso). Qui sono " +
           std::to_string(g.rari) + " e " + std::to_string(g.moltoRari) +
           ". Ogni estrazione \xC3\xA8 nuova: un ritardo lungo non rende un numero pi\xC3\xB9 probabile.";
}

std::string FraseClassi(const DatiGrafici& dati) {
    if (dati.estrazioni == 0) return "Nessuna estrazione nel periodo scelto.";
    const ChiQuadro& c = dati.classi.chi;
    // Zero degrees of freedom means the chi-square could not compare the window with chance.
    if (c.gradiLiberta == 0) return "Le estrazioni del periodo sono troppo poche per confrontarle con il caso.";
    return "Scarto dal caso (chi quadro): " + NumeroDecimale(c.statistica, 2) + " con " +
           std::to_string(c.gradiLiberta) + (c.gradiLiberta == 1 ? " grado" : " gradi") +
           " di libert\xC3\xA0. Il caso da solo darebbe uno scarto almeno cos\xC3\xAC grande nel " +
           TestoProbabilita(c.pValore) + " dei periodi come questo.";
}

}  // namespace numerello
