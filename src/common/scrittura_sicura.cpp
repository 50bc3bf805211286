/*
 * Replaces files whole by way of a temporary file beside them and appends to existing files.
 * FileProvvisorio resolves the target through symbolic links, removes orphans in that folder and
 * creates a uniquely named temporary file. Callers then use Aggiungi, then Chiudi and then
 * Sostituisci, and the rename happens only after fsync. Any failure goes through Abbandona, which
 * removes the temporary file. ProcessoDelNome reads the owner's process id back out of a temporary
 * name, and the orphan sweep uses it to leave alone files whose process still runs.
 */
#include "common/scrittura_sicura.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#if defined(__unix__)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace numerello {

namespace {

constexpr std::string_view kMarca = ".numerello.";
constexpr std::string_view kEstensione = ".tmp";

// Elsewhere this is 0, so every temporary name carries pid 0.
long IdProcesso() {
#if defined(__unix__)
    return static_cast<long>(::getpid());
#else
    return 0;
#endif
}

// The file a path stands for: a symbolic link (or a chain of them) is followed to its target, so
// that the target is replaced and the link stays.
std::filesystem::path Bersaglio(const std::filesystem::path& file) {
    std::filesystem::path p = file;
    // Forty hops stop a loop of links; a relative target is taken from the link's own folder.
    for (int salti = 0; salti < 40; ++salti) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(p, ec)) return p;
        const std::filesystem::path dove = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        p = dove.is_absolute() ? dove : p.parent_path() / dove;
    }
    return p;
}

// The process id in a temporary file name, or -1 when the name is not one of ours.
long ProcessoDelNome(std::string_view nome) {
    // Example: ".conf.numerello.123.4.tmp" loses ".tmp", the text after the last marker is
    // "123.4", the dot sits at 3, and the pid is 123.
    if (nome.size() < 2 || nome.front() != '.' || !nome.ends_with(kEstensione)) return -1;
    nome.remove_suffix(kEstensione.size());
    // ".<name>.numerello.<pid>.<count>": the count, then the pid, after the last marker.
    const size_t marca = nome.rfind(kMarca);
    // A marker at position 0 would mean no file name before it.
    if (marca == std::string_view::npos || marca == 0) return -1;
    const std::string_view resto = nome.substr(marca + kMarca.size());
    const size_t punto = resto.find('.');
    if (punto == std::string_view::npos || punto == 0 || punto + 1 >= resto.size()) return -1;
    long pid = 0;
    for (char c : resto.substr(0, punto)) {
        // The cap keeps pid * 10 well inside a long.
        if (c < '0' || c > '9' || pid > 100000000) return -1;
        pid = pid * 10 + (c - '0');
    }
    for (char c : resto.substr(punto + 1))
        if (c < '0' || c > '9') return -1;
    return pid;
}

bool ProcessoVivo(long pid) {
#if defined(__unix__)
    if (pid <= 0) return false;
    // Signal 0 only checks that the process exists; any error but ESRCH, such as EPERM for another
    // user's process, counts as alive.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#else
    (void)pid;
    // Elsewhere every owner counts as alive, so the sweep removes nothing.
    return true;
#endif
}

}  // namespace

bool NomeTemporaneo(std::string_view nome) { return ProcessoDelNome(nome) >= 0; }

void PulisciTemporaneiOrfani(const std::filesystem::path& cartella) {
    std::error_code ec;
    // parent_path of a bare file name is empty, which means the current folder.
    std::filesystem::directory_iterator voci(cartella.empty() ? std::filesystem::path(".") : cartella, ec);
    if (ec) return;
    for (const auto& voce : voci) {
        const long pid = ProcessoDelNome(voce.path().filename().string());
        // This process's own files are skipped, since another object may still be writing them.
        if (pid < 0 || pid == IdProcesso() || ProcessoVivo(pid)) continue;
        std::error_code e;
        if (voce.is_regular_file(e)) std::filesystem::remove(voce.path(), e);
    }
}

FileProvvisorio::FileProvvisorio(const std::filesystem::path& file) : destinazione_(Bersaglio(file)) {
    // One counter shared by every object, so two temporaries of one process never share a name.
    static std::atomic<unsigned> contatore{0};
    PulisciTemporaneiOrfani(destinazione_.parent_path());
    // Built by appending: g++ 12 warns falsely on "." + string at -O2.
    std::string nome(1, '.');
    nome.append(destinazione_.filename().string())
        .append(kMarca)
        .append(std::to_string(IdProcesso()))
        .append(".")
        .append(std::to_string(++contatore))
        .append(kEstensione);
    temporaneo_ = destinazione_.parent_path() / nome;
#if defined(__unix__)
    // "x": never opens a file someone else made under this name.
    f_ = std::fopen(temporaneo_.c_str(), "wbx");
    struct stat vecchio {};
    // The old file's permission bits go onto the temporary file so that the rename keeps them; a
    // new target keeps the default mode.
    if (f_ && ::stat(destinazione_.c_str(), &vecchio) == 0) ::fchmod(::fileno(f_), vecchio.st_mode & 07777);
#else
    f_ = std::fopen(temporaneo_.string().c_str(), "wb");
#endif
}

FileProvvisorio::~FileProvvisorio() {
    if (!fatto_) Abbandona();
}

void FileProvvisorio::Abbandona() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
    // After a successful rename fatto_ is true, so the file now in place is not removed.
    if (!fatto_ && !temporaneo_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temporaneo_, ec);
    }
    fatto_ = true;
}

bool FileProvvisorio::Aggiungi(std::string_view byte) {
    if (!f_ || chiuso_) return false;
    // Flushing on each call makes a full disk fail here and not at Chiudi.
    if ((!byte.empty() && std::fwrite(byte.data(), 1, byte.size(), f_) != byte.size()) || std::fflush(f_) != 0) {
        Abbandona();
        return false;
    }
    return true;
}

bool FileProvvisorio::Chiudi() {
    if (chiuso_) return true;
    if (!f_) return false;
    bool ok = std::fflush(f_) == 0;
#if defined(__unix__)
    ok = ok && ::fsync(::fileno(f_)) == 0;
#endif
    // fclose runs even when flush or fsync failed, so the handle is always released.
    ok = std::fclose(f_) == 0 && ok;
    f_ = nullptr;
    if (!ok) {
        Abbandona();
        return false;
    }
    chiuso_ = true;
    return true;
}

bool FileProvvisorio::Sostituisci() {
    // After Abbandona or a completed rename fatto_ is set, so a second call returns false.
    if (fatto_ || !Chiudi()) return false;
    std::error_code ec;
    std::filesystem::rename(temporaneo_, destinazione_, ec);
    if (ec) {
        Abbandona();
        return false;
    }
    fatto_ = true;
    return true;
}

bool ScriviFileSicuro(const std::filesystem::path& file, std::string_view byte) {
    FileProvvisorio f(file);
    return f.Aggiungi(byte) && f.Sostituisci();
}

bool AccodaAFile(const std::filesystem::path& file, std::string_view byte) {
    std::error_code ec;
    // The file must already exist; following a link to a regular file is accepted.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
#if defined(__unix__)
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat prima {};
    const bool misurato = ::fstat(fd, &prima) == 0;
    bool scritto = true;
    // Partial writes continue from where they stopped, and EINTR retries the same piece.
    for (size_t fatto = 0; scritto && fatto < byte.size();) {
        const ssize_t n = ::write(fd, byte.data() + fatto, byte.size() - fatto);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) scritto = false;
        else fatto += static_cast<size_t>(n);
    }
    scritto = scritto && ::fsync(fd) == 0;
    // A write cut short (disk full, file-size limit) leaves no piece of a line behind.
    if (!scritto && misurato) (void)::ftruncate(fd, prima.st_size);
    return ::close(fd) == 0 && scritto;
#else
    std::FILE* f = std::fopen(file.string().c_str(), "ab");
    if (!f) return false;
    // This branch cannot take back a partial write.
    const bool scritto = (byte.empty() || std::fwrite(byte.data(), 1, byte.size(), f) == byte.size()) && std::fflush(f) == 0;
    return std::fclose(f) == 0 && scritto;
#endif
}

}  // namespace numerello
