#pragma once
// What every kind of test needs around files: a scratch folder removed at the end, a file read or
// written whole, and a piece of work run in a child process whose files cannot grow past a limit.
// Standard C++ and POSIX only, for the core, window and command-line tests alike.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

namespace numerello::prova {

// A folder of its own under the system's temporary folder, removed with everything in it.
class CartellaTemporanea {
public:
    explicit CartellaTemporanea(const std::string& prefisso = "numerello_prova_") {
        static std::mt19937_64 caso{std::random_device{}()};
        do {
            percorso_ = std::filesystem::temp_directory_path() / (prefisso + std::to_string(caso()));
        } while (!std::filesystem::create_directory(percorso_));
    }
    ~CartellaTemporanea() {
        std::error_code ec;
        std::filesystem::remove_all(percorso_, ec);
    }
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

    const std::filesystem::path& Percorso() const { return percorso_; }

private:
    std::filesystem::path percorso_;
};

// The bytes of a file, all of them; empty when it cannot be read.
inline std::string LeggiFile(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Writes the file whole with exactly these bytes, replacing what it held. The folder must exist.
inline void ScriviFile(const std::filesystem::path& file, const std::string& byte) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << byte;
}

// Runs corpo in a child process whose files cannot grow past limite bytes, with the file-size signal
// at its default (killing) action, as a fresh program starts. Gives back the child's exit code, or
// nothing when a signal ended it or it could not be started: a killed child never reads as an exit
// code, so it never passes for the answer a test expects.
template <typename Corpo>
std::optional<int> ConLimiteDimensione(rlim_t limite, Corpo&& corpo) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit r{limite, limite};
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(90);
        ::_exit(corpo());
    }
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato)) return std::nullopt;
    return WEXITSTATUS(stato);
}

}  // namespace numerello::prova
