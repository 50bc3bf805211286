#include "systems/ottimizza_parti.h"

// The start built on parts: plans are made on the sizes known so far, with a lower bound for the
// parts not yet tried; the parts of the best plan are then had (known, or searched), and the plan
// made again, until its parts are all had or the time is over. The best plan of parts had wins.
#include <chrono>
#include <map>
#include <set>
#include <utility>

#include "systems/costruzioni_copertura.h"

namespace numerello::ottimizza_interno {

ColonneSistema CostruisciSuParti(const RichiestaOttimizza& r, double secondi, const std::function<bool()>& continua) {
    const int t = r.t;
    if (r.m <= t) return {};
    const auto inizio = std::chrono::steady_clock::now();
    const auto passati = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    };
    // Each part's system once had; an empty one when none could be had.
    std::map<std::pair<int, int>, ColonneSistema> avuti;
    const auto avuto = [&](int n, int soglia) -> const ColonneSistema* {
        const auto i = avuti.find({n, soglia});
        return i == avuti.end() ? nullptr : &i->second;
    };
    std::set<std::pair<int, int>> chiesti;  // the known systems asked for
    // A part not had yet is guessed from its lower bound: for a covering the bound itself, else
    // times how far above their bounds the parts of the same threshold had so far came (2 at first).
    std::map<int, std::pair<double, int>> sopra;  // per threshold: sum of size / bound, parts
    const auto stima = [&](int n, int soglia) -> long {
        if (n <= 6) return 1;
        if (const ColonneSistema* s = avuto(n, soglia)) return s->empty() ? -1 : static_cast<long>(s->size());
        if (r.noti && chiesti.insert({n, soglia}).second) {
            ColonneSistema noto = r.noti(n, t, soglia);
            if (!noto.empty()) {
                const long misura = static_cast<long>(noto.size());
                avuti[{n, soglia}] = std::move(noto);
                return misura;
            }
        }
        RichiestaOttimizza q;
        q.v = n;
        q.t = t;
        q.m = soglia;
        if (!ProblemaOttimizza(q).empty()) return -1;
        const auto& [somma, quanti] = sopra[soglia];
        // The bound of a covering is kept as it is: the plans are then tried from the least
        // bound up, and the first whose parts are all had is the best of them.
        const double fattore = soglia == t ? 1.0 : quanti > 0 ? somma / quanti : 2.0;
        return static_cast<long>(static_cast<double>(LimiteInferiore(n, t, soglia)) * fattore + 0.5);
    };
    const auto noto = [&](int n, int soglia) -> long {
        const ColonneSistema* s = avuto(n, soglia);
        return s && !s->empty() ? static_cast<long>(s->size()) : -1;
    };
    // The search of one part's system (one thread, proving only its guarantee), the round
    // giving its own seed.
    const auto perParte = [&](const ParteSistema& p, double perSecondi, int giro) {
        RichiestaOttimizza q;
        q.v = p.numeri;
        q.t = t;
        q.m = p.soglia;
        q.secondi = perSecondi;
        q.tempoProcessore = r.tempoProcessore;
        q.seme = r.seme + static_cast<uint64_t>(p.numeri * 8 + p.soglia + 1000 * giro);
        q.fili = 1;
        q.passi = r.passi;
        q.soloGaranzia = true;
        return q;
    };
    const auto cerca = [&](const RichiestaOttimizza& q) {
        return Ottimizza(q, [&](double, long) { return continua(); }, [&](double) { return continua(); });
    };
    while (continua() && passati() < secondi) {
        const std::vector<ParteSistema> piano = PianoParti(r.v, t, r.m, stima);
        if (piano.empty()) return {};
        int daCercare = 0;
        for (const ParteSistema& p : piano) daCercare += p.numeri > 6 && !avuto(p.numeri, p.soglia);
        if (daCercare == 0) break;
        for (const ParteSistema& p : piano) {
            if (p.numeri <= 6 || avuto(p.numeri, p.soglia)) continue;
            RichiestaOttimizza q = perParte(p, std::max(0.2, std::min((secondi - passati()) / (daCercare-- + 1), secondi / 50)), 0);
            q.noti = r.noti;
            q.costruzioni = p.numeri > MassimoNumeriRicerca(t, p.soglia);
            const RisultatoOttimizza esito = cerca(q);
            avuti[{p.numeri, p.soglia}] = esito.Verificato(t, p.soglia) ? esito.colonne : ColonneSistema{};
            if (esito.Verificato(t, p.soglia)) {
                auto& [somma, quanti] = sopra[p.soglia];
                somma += static_cast<double>(esito.colonne.size()) /
                         static_cast<double>(std::max(1L, LimiteInferiore(p.numeri, t, p.soglia)));
                ++quanti;
            }
            if (!continua()) break;
        }
    }
    // With time left, the parts of the best plan are searched again, each from the system it has
    // and for its share of what is left, and the plan made again; until a round gains nothing.
    for (int giro = 0; giro < 4 && continua() && passati() < secondi * 0.9; ++giro) {
        std::vector<ParteSistema> daMigliorare;
        for (const ParteSistema& p : PianoParti(r.v, t, r.m, noto))
            if (p.numeri > 6 && p.numeri <= MassimoNumeriRicerca(t, p.soglia)) daMigliorare.push_back(p);
        bool meglio = false;
        for (size_t i = 0; i < daMigliorare.size() && continua(); ++i) {
            const ParteSistema& p = daMigliorare[i];
            const ColonneSistema ha = *avuto(p.numeri, p.soglia);
            RichiestaOttimizza q =
                perParte(p, std::max(0.2, (secondi - passati()) / static_cast<double>(daMigliorare.size() - i)), giro + 1);
            q.noti = [&](int n, int tt, int soglia) {
                return n == p.numeri && soglia == p.soglia && tt == t ? ha : r.noti ? r.noti(n, tt, soglia) : ColonneSistema{};
            };
            const RisultatoOttimizza esito = cerca(q);
            if (esito.Verificato(t, p.soglia) && esito.colonne.size() < ha.size()) {
                avuti[{p.numeri, p.soglia}] = esito.colonne;
                meglio = true;
            }
        }
        if (!meglio) break;
    }
    const std::vector<ParteSistema> piano = PianoParti(r.v, t, r.m, noto);
    if (piano.empty()) return {};
    std::vector<ColonneSistema> sistemi;
    std::vector<int> numeri;
    for (const ParteSistema& p : piano) {
        sistemi.push_back(p.numeri <= 6 ? ColonnaUnica(p.numeri) : *avuto(p.numeri, p.soglia));
        numeri.push_back(p.numeri);
    }
    return UnisciParti(sistemi, numeri);
}

}  // namespace numerello::ottimizza_interno
