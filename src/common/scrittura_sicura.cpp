#include "common/scrittura_sicura.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <system_error>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace numerello {

namespace {
bool ScriviTutto(std::FILE* f, std::string_view byte) {
    if (!byte.empty() && std::fwrite(byte.data(), 1, byte.size(), f) != byte.size()) return false;
    if (std::fflush(f) != 0) return false;
#if defined(__unix__)
    if (::fsync(::fileno(f)) != 0) return false;
#endif
    return true;
}
}  // namespace

bool ScriviFileSicuro(const std::filesystem::path& file, std::string_view byte) {
    static std::atomic<unsigned> contatore{0};
    // Built by appending: g++ 12 warns falsely on "." + string at -O2.
    std::string nome(1, '.');
    nome.append(file.filename().string()).append(".").append(std::to_string(++contatore)).append(".tmp");
    const std::filesystem::path temporaneo = file.parent_path() / nome;
    std::FILE* f = std::fopen(temporaneo.c_str(), "wb");
    if (!f) return false;
    const bool scritto = ScriviTutto(f, byte);
    const bool chiuso = std::fclose(f) == 0;
    std::error_code ec;
    if (!scritto || !chiuso) {
        std::filesystem::remove(temporaneo, ec);
        return false;
    }
    std::filesystem::rename(temporaneo, file, ec);
    if (ec) {
        std::filesystem::remove(temporaneo, ec);
        return false;
    }
    return true;
}

bool AccodaAFile(const std::filesystem::path& file, std::string_view byte) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (!f) return false;
    const bool scritto = ScriviTutto(f, byte);
    return std::fclose(f) == 0 && scritto;
}

}  // namespace numerello
