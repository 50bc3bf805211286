#pragma once
// Writing whole files (library, developed systems, slip layout) without ever leaving half a file behind.
//
// A new version is written to a temporary file beside the old one, named
// ".<name>.numerello.<process id>.<count>.tmp", so that two processes never share one. A program
// killed while writing leaves such a file; the next write into the same folder removes those whose
// process is gone.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace numerello {

// Replaces the file with these bytes: they go to a temporary file in the same folder, which is
// renamed over the old file only once every byte is on disk. A symbolic link is written through
// (the file it points to is replaced, the link stays) and an existing file keeps its permissions.
// On any failure (disk full, file-size limit, no permission) the temporary file is removed, the
// old file stays as it was and the answer is false.
bool ScriviFileSicuro(const std::filesystem::path& file, std::string_view byte);

// Appends bytes at the end of an existing file; false when it is missing or cannot be written.
bool AccodaAFile(const std::filesystem::path& file, std::string_view byte);

// A new version of a file built in steps: bytes are added to the temporary file, and Sostituisci
// puts it in the file's place. Until then the old file is untouched; an object destroyed before
// Sostituisci (or after a failure) removes its temporary file.
class FileProvvisorio {
public:
    explicit FileProvvisorio(const std::filesystem::path& file);
    ~FileProvvisorio();
    FileProvvisorio(const FileProvvisorio&) = delete;
    FileProvvisorio& operator=(const FileProvvisorio&) = delete;

    // False when the temporary file could not be created.
    bool Aperto() const { return f_ != nullptr; }
    // Adds bytes (flushed at once, so that a full disk shows now); false on any failure, which
    // also removes the temporary file.
    bool Aggiungi(std::string_view byte);
    // Puts every byte on disk and closes the temporary file; false on failure (file removed).
    bool Chiudi();
    // Closes if needed and renames over the file; false on failure (temporary file removed).
    bool Sostituisci();
    // Removes the temporary file; the old file stays as it was.
    void Abbandona();

    // The file that will be replaced (a symbolic link resolved) and the temporary file.
    const std::filesystem::path& Destinazione() const { return destinazione_; }
    const std::filesystem::path& Temporaneo() const { return temporaneo_; }

private:
    std::filesystem::path destinazione_;
    std::filesystem::path temporaneo_;
    std::FILE* f_ = nullptr;
    bool chiuso_ = false;
    bool fatto_ = false;
};

// Removes the temporary files this program left in a folder when its process is gone (killed
// while writing). Files of processes still running are left alone.
void PulisciTemporaneiOrfani(const std::filesystem::path& cartella);

// Whether a file name is one of this program's temporary files.
bool NomeTemporaneo(std::string_view nome);

}  // namespace numerello
