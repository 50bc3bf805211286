#pragma once
// The 8-bit files (archive, library, layout) hold windows-1252 text; the windows speak UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace numerello {

// windows-1252 bytes to UTF-8; the five undefined bytes become U+FFFD.
std::string Cp1252InUtf8(std::string_view byte);

// UTF-8 to windows-1252; nothing when a character has no place in windows-1252 or the UTF-8 is broken.
std::optional<std::string> Utf8InCp1252(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text.
size_t LunghezzaUtf8(std::string_view utf8);

}  // namespace numerello
