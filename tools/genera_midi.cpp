// Writes the background music SONG.mid: a short waltz in C major for accordion, nylon guitar,
// acoustic bass and light percussion (standard MIDI file, type 1, 480 ticks per quarter note).
// Usage: genera_midi <file>.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kTickBattuta = 480;  // ticks per beat
constexpr int kBattuteBarra = 3;   // waltz: three beats to the bar

struct Evento {
    long tick;
    int ordine;  // note-offs before note-ons at the same tick
    std::vector<uint8_t> dati;
};

class Traccia {
public:
    void Aggiungi(long tick, std::vector<uint8_t> dati, int ordine = 1) {
        eventi_.push_back({tick, ordine, std::move(dati)});
    }
    void Nota(int canale, long inizio, long durata, int nota, int forza) {
        Aggiungi(inizio, {static_cast<uint8_t>(0x90 | canale), static_cast<uint8_t>(nota), static_cast<uint8_t>(forza)});
        Aggiungi(inizio + durata, {static_cast<uint8_t>(0x80 | canale), static_cast<uint8_t>(nota), 0}, 0);
    }
    void Programma(int canale, long tick, int programma) {
        Aggiungi(tick, {static_cast<uint8_t>(0xC0 | canale), static_cast<uint8_t>(programma)}, 0);
    }
    void Controllo(int canale, long tick, int numero, int valore) {
        Aggiungi(tick, {static_cast<uint8_t>(0xB0 | canale), static_cast<uint8_t>(numero), static_cast<uint8_t>(valore)},
                 0);
    }
    void Meta(long tick, uint8_t tipo, std::vector<uint8_t> dati) {
        std::vector<uint8_t> e{0xFF, tipo, static_cast<uint8_t>(dati.size())};
        e.insert(e.end(), dati.begin(), dati.end());
        Aggiungi(tick, std::move(e), 0);
    }
    void Nome(const std::string& nome) { Meta(0, 0x03, std::vector<uint8_t>(nome.begin(), nome.end())); }

    std::vector<uint8_t> Byte() const {
        std::vector<Evento> ordinati = eventi_;
        std::stable_sort(ordinati.begin(), ordinati.end(), [](const Evento& a, const Evento& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.ordine < b.ordine;
        });
        std::vector<uint8_t> out;
        long ultimo = 0;
        for (const Evento& e : ordinati) {
            Quantita(out, e.tick - ultimo);
            ultimo = e.tick;
            out.insert(out.end(), e.dati.begin(), e.dati.end());
        }
        Quantita(out, 0);
        out.insert(out.end(), {0xFF, 0x2F, 0x00});  // end of track
        return out;
    }

private:
    static void Quantita(std::vector<uint8_t>& out, long valore) {
        // Variable-length quantity: seven bits a byte, high bit on all but the last.
        uint8_t buf[5];
        int n = 0;
        buf[n++] = static_cast<uint8_t>(valore & 0x7F);
        while ((valore >>= 7) > 0) buf[n++] = static_cast<uint8_t>(0x80 | (valore & 0x7F));
        while (n > 0) out.push_back(buf[--n]);
    }
    std::vector<Evento> eventi_;
};

void Scrivi32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}
void Scrivi16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

struct Nota {
    int altezza;  // MIDI note number
    int battute;  // length in beats
};

enum Accordo { Do, Do7, Fa, Sol7 };

struct Battuta {
    Accordo accordo;
    std::vector<Nota> melodia;
};

// Two eight-bar phrases: the first moves to the dominant and back, the second to the subdominant.
const std::vector<Battuta> kFraseA = {
    {Do, {{72, 1}, {76, 1}, {79, 1}}},   {Do, {{84, 2}, {79, 1}}},   {Sol7, {{77, 1}, {76, 1}, {74, 1}}},
    {Sol7, {{79, 3}}},                   {Sol7, {{74, 1}, {77, 1}, {79, 1}}}, {Sol7, {{83, 2}, {79, 1}}},
    {Do, {{76, 1}, {74, 1}, {72, 1}}},   {Do, {{72, 3}}},
};
const std::vector<Battuta> kFraseB = {
    {Do, {{76, 1}, {77, 1}, {79, 1}}},   {Do7, {{82, 2}, {79, 1}}},  {Fa, {{81, 1}, {79, 1}, {77, 1}}},
    {Fa, {{81, 3}}},                     {Do, {{79, 1}, {76, 1}, {72, 1}}}, {Sol7, {{74, 1}, {77, 1}, {71, 1}}},
    {Do, {{72, 2}, {67, 1}}},            {Do, {{72, 3}}},
};

std::vector<int> NoteAccordo(Accordo a) {
    switch (a) {
        case Do: return {60, 64, 67};
        case Do7: return {58, 64, 67};
        case Fa: return {60, 65, 69};
        default: return {59, 62, 65};
    }
}
int Fondamentale(Accordo a) { return a == Fa ? 41 : a == Sol7 ? 43 : 48; }
int Quinta(Accordo a) { return a == Fa ? 48 : a == Sol7 ? 38 : 43; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: genera_midi <file.mid>\n");
        return 2;
    }
    std::vector<Battuta> brano;
    for (const auto* frase : {&kFraseA, &kFraseB, &kFraseA, &kFraseB}) brano.insert(brano.end(), frase->begin(), frase->end());

    Traccia tempo, melodia, chitarra, basso, batteria;
    tempo.Nome("Numerello");
    tempo.Meta(0, 0x51, {0x06, 0xEF, 0x91});  // 454,545 us a beat: 132 beats a minute
    tempo.Meta(0, 0x58, {0x03, 0x02, 0x18, 0x08});  // 3/4
    melodia.Nome("Fisarmonica");
    chitarra.Nome("Chitarra");
    basso.Nome("Basso");
    batteria.Nome("Percussioni");
    melodia.Programma(0, 0, 21);  // accordion
    melodia.Controllo(0, 0, 7, 112);
    melodia.Controllo(0, 0, 10, 58);
    chitarra.Programma(1, 0, 24);  // nylon guitar
    chitarra.Controllo(1, 0, 7, 100);
    chitarra.Controllo(1, 0, 10, 80);
    basso.Programma(2, 0, 32);  // acoustic bass
    basso.Controllo(2, 0, 7, 114);
    batteria.Controllo(9, 0, 7, 80);

    const long barra = static_cast<long>(kTickBattuta) * kBattuteBarra;
    const long meta = static_cast<long>(brano.size() / 2) * barra;
    melodia.Programma(0, meta, 73);  // the second half on the flute
    long t = 0;
    for (size_t b = 0; b < brano.size(); ++b) {
        const Battuta& battuta = brano[b];
        long m = t;
        for (const Nota& n : battuta.melodia) {
            const long durata = static_cast<long>(n.battute) * kTickBattuta;
            melodia.Nota(0, m, durata - 30, n.altezza, m == t ? 104 : 90);
            m += durata;
        }
        // Oom-pah-pah: bass on the first beat, chord on the second and third.
        basso.Nota(2, t, kTickBattuta - 40, b % 2 == 0 ? Fondamentale(battuta.accordo) : Quinta(battuta.accordo), 96);
        for (int beat = 1; beat < 3; ++beat)
            for (int nota : NoteAccordo(battuta.accordo))
                chitarra.Nota(1, t + beat * kTickBattuta, kTickBattuta - 60, nota, beat == 1 ? 70 : 62);
        batteria.Nota(9, t, 120, 35, 70);                          // kick
        batteria.Nota(9, t + kTickBattuta, 100, 42, 40);           // closed hi-hat
        batteria.Nota(9, t + 2 * kTickBattuta, 100, 42, 34);
        if (b % 8 == 7) batteria.Nota(9, t + 2 * kTickBattuta, 200, 54, 50);  // tambourine closing a phrase
        t += barra;
    }
    // Final chord, held.
    melodia.Nota(0, t, barra * 2, 72, 84);
    for (int nota : {48, 60, 64, 67}) chitarra.Nota(1, t, barra * 2, nota, 64);
    basso.Nota(2, t, barra * 2, 36, 90);
    batteria.Nota(9, t, 300, 49, 50);  // crash
    tempo.Meta(t + barra * 2, 0x01, {});

    std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
    Scrivi32(file, 6);
    Scrivi16(file, 1);  // type 1: one track per part
    const std::vector<const Traccia*> tracce = {&tempo, &melodia, &chitarra, &basso, &batteria};
    Scrivi16(file, static_cast<uint16_t>(tracce.size()));
    Scrivi16(file, kTickBattuta);
    for (const Traccia* tr : tracce) {
        const std::vector<uint8_t> byte = tr->Byte();
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        Scrivi32(file, static_cast<uint32_t>(byte.size()));
        file.insert(file.end(), byte.begin(), byte.end());
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) {
        std::fprintf(stderr, "non riesco a scrivere %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %zu byte, %zu battute\n", argv[1], file.size(), brano.size() + 2);
    return 0;
}
