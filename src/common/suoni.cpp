/*
 * Sends the program's sounds to three players and reads the switches in the shared StatoProgramma
 * before each play, with every file taken from the program folder. MusicaAttiva is set by
 * AvviaMusica and FermaMusica and read by FineMusica to decide whether the tune restarts.
 */
#include "common/suoni.h"

namespace numerello {

Suoni::Suoni(StatoProgramma& stato, LettoreAudio& click, LettoreAudio& voce, LettoreAudio& musica)
    : stato_(stato), click_(click), voce_(voce), musica_(musica) {}

std::filesystem::path Suoni::File(const std::string& nome) const { return stato_.cartellaProgramma / nome; }

// Page 0 plays PARLATO2.wav and page 6 plays PARLATO8.wav; PARLATO1 is the welcome.
std::string Suoni::FileVocePagina(int pagina) { return "PARLATO" + std::to_string(pagina + 2) + ".wav"; }

void Suoni::Click() {
    if (stato_.SuoniAttivi == 1) click_.Suona(File(kFileClick));
}

void Suoni::Benvenuto() { voce_.Suona(File("PARLATO1.wav")); }

void Suoni::VocePagina(int pagina) {
    if (stato_.ParlatoAttivo == 1 && pagina >= 0 && pagina <= 6) voce_.Suona(File(FileVocePagina(pagina)));
}

void Suoni::AvviaMusica() {
    musica_.Suona(File(kFileMusica));
    stato_.MusicaAttiva = 1;
}

void Suoni::FermaMusica() {
    musica_.Chiudi();
    stato_.MusicaAttiva = 0;
}

void Suoni::FineMusica() {
    if (stato_.MusicaAttiva != 1) return;
    musica_.Chiudi();
    // Closing before playing again rewinds the tune to its start.
    musica_.Suona(File(kFileMusica));
}

void Suoni::ChiudiTutto() {
    click_.Chiudi();
    voce_.Chiudi();
    musica_.Chiudi();
}

}  // namespace numerello
