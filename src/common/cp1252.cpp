/*
 * Converts between windows-1252 bytes and UTF-8 in both directions through one table of the bytes
 * 0x80..0x9F. Every other byte is the code point of the same value. The UTF-8 reader rejects
 * broken sequences and characters with no byte.
 */
#include "common/cp1252.h"

#include <array>
#include <cstdint>

namespace numerello {

namespace {
// Code points of bytes 0x80..0x9F; 0 marks the five bytes windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> kAlti = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three UTF-8 bytes; every code point passed in this file is below 0x10000, so
// four-byte forms are never needed.
void AggiungiUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

std::string Cp1252InUtf8(std::string_view byte) {
    std::string out;
    out.reserve(byte.size());
    for (char ch : byte) {
        auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b <= 0x9F) c = kAlti[b - 0x80] ? kAlti[b - 0x80] : 0xFFFD;
        AggiungiUtf8(out, c);
    }
    return out;
}

std::optional<std::string> Utf8InCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        size_t n;
        // The lead byte gives the sequence length and its payload bits; a stray continuation byte
        // or a lead above 0xF7 fails.
        if (b < 0x80) { c = b; n = 1; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 2; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 3; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 4; }
        else return std::nullopt;
        // A sequence cut short by the end of the text fails rather than reading past it.
        if (i + n > utf8.size()) return std::nullopt;
        for (size_t k = 1; k < n; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (cont & 0x3F);
        }
        i += n;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        bool trovato = false;
        // Any other code point is looked up in the table and becomes byte 0x80 plus its index;
        // four-byte characters never match.
        for (size_t k = 0; k < kAlti.size(); ++k) {
            if (kAlti[k] != 0 && kAlti[k] == c) {
                out += static_cast<char>(0x80 + k);
                trovato = true;
                break;
            }
        }
        if (!trovato) return std::nullopt;
    }
    return out;
}

size_t LunghezzaUtf8(std::string_view utf8) {
    size_t n = 0;
    for (char ch : utf8)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace numerello
