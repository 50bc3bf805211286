#pragma once
// The three sounds of the program behind their switches: the click of the commands, the spoken
// welcome and page names, the background music that repeats while it is on.
#include <filesystem>
#include <string>
#include <vector>

#include "common/stato_programma.h"

namespace numerello {

// One media player: open a file, rewind, play without waiting; close. A missing or unplayable
// file is silent.
class LettoreAudio {
public:
    virtual ~LettoreAudio() = default;
    virtual void Suona(const std::filesystem::path& file) = 0;
    virtual void Chiudi() = 0;
};

// A player that only records what it was asked, for tests.
class LettoreRegistrato : public LettoreAudio {
public:
    void Suona(const std::filesystem::path& file) override { eventi.push_back("suona " + file.filename().string()); }
    void Chiudi() override { eventi.push_back("chiudi"); }
    std::vector<std::string> eventi;
};

class Suoni {
public:
    Suoni(StatoProgramma& stato, LettoreAudio& click, LettoreAudio& voce, LettoreAudio& musica);

    // The click that commands play first; nothing while SuoniAttivi is 0.
    void Click();
    // The spoken welcome, played at start whatever the switches say.
    void Benvenuto();
    // The spoken name of page p (0..6) of the main window; nothing while ParlatoAttivo is 0.
    void VocePagina(int pagina);
    // Music from the beginning; MusicaAttiva becomes 1.
    void AvviaMusica();
    // Music closed; MusicaAttiva becomes 0.
    void FermaMusica();
    // The music player's end-of-playback notice: the tune starts again while the music is on.
    void FineMusica();
    // Closes the three players (exit of the program).
    void ChiudiTutto();

    static constexpr const char* kFileClick = "POP.WAV";
    static constexpr const char* kFileMusica = "SONG.mid";
    static std::string FileVocePagina(int pagina);

private:
    std::filesystem::path File(const std::string& nome) const;
    StatoProgramma& stato_;
    LettoreAudio& click_;
    LettoreAudio& voce_;
    LettoreAudio& musica_;
};

}  // namespace numerello
