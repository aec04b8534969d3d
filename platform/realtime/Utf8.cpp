/*
 * Converts between UTF-8 bytes and code points, and checks that bytes are well formed. Decode and
 * IsValid share Next, which moves on by at least one byte even on failure, so their loops end.
 * Decode puts U+FFFD in place of what Next rejects, where IsValid stops at once; Encode makes the
 * same replacement for values that are not scalar.
 */
#include "platform/realtime/Utf8.h"

#include <limits>

namespace Platform::Realtime {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at `i`, advancing `i`; false for an invalid sequence (then `i` moves one byte).
bool Next(std::string_view text, std::size_t& i, char32_t& out) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        out = b0;
        ++i;
        return true;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest value that needs this length; anything lower is an overlong form, such as C0 80
    // for zero.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return false;
    }
    // A sequence cut off by the end fails one byte at a time, so a trailing E2 82 decodes to two
    // replacements.
    if (i + length > text.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k < length; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || !Utf8::IsScalarValue(cp)) {
        ++i;
        return false;
    }
    out = cp;
    i += length;
    return true;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) { return Decode(text, std::numeric_limits<std::size_t>::max()); }

std::u32string Utf8::Decode(std::string_view text, std::size_t maxCharacters) {
    std::u32string out;
    std::size_t i = 0;
    // The limit counts characters, replacements included, and the bytes after it are not read.
    while (i < text.size() && out.size() < maxCharacters) {
        char32_t cp = 0;
        out.push_back(Next(text, i, cp) ? cp : kReplacement);
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    // One byte a character is exact for ASCII; longer forms let the string grow.
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        if (!IsScalarValue(c)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        if (!Next(text, i, cp)) return false;
    }
    return true;
}

}  // namespace Platform::Realtime
