#pragma once
// Writing whole files (library, developed systems, slip layout) without ever leaving half a file behind.
#include <filesystem>
#include <string_view>

namespace numerello {

// Replaces the file with these bytes: they go to a temporary file in the same folder, which is
// renamed over the old file only once every byte is on disk. On any failure (disk full, file-size
// limit, no permission) the temporary file is removed, the old file stays as it was and the
// answer is false.
bool ScriviFileSicuro(const std::filesystem::path& file, std::string_view byte);

// Appends bytes at the end of an existing file; false when it is missing or cannot be written.
bool AccodaAFile(const std::filesystem::path& file, std::string_view byte);

}  // namespace numerello
