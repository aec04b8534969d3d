#include "platform/core/Utf8.h"

#include <limits>

namespace Platform::Core {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length a lead byte announces, with its payload bits and the least code point of that length;
// 0 for a byte that leads nothing.
std::size_t LeadLength(unsigned char lead, char32_t& bits, char32_t& least) {
    if (lead < 0x80) return bits = lead, least = 0, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, least = 0x80, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, least = 0x800, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, least = 0x10000, 4;
    return 0;
}

}  // namespace

Utf8::Sequence Utf8::At(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return {};
    char32_t cp = 0, least = 0;
    const std::size_t length = LeadLength(static_cast<unsigned char>(text[pos]), cp, least);
    if (length == 0 || text.size() - pos < length) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[pos + k]);
        if (!IsContinuation(b)) return {};
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < least || !IsScalarValue(cp)) return {};
    return {cp, length};
}

std::size_t Utf8::MalformedSpan(std::string_view text, std::size_t pos) {
    char32_t bits = 0, least = 0;
    const std::size_t length = pos < text.size() ? LeadLength(static_cast<unsigned char>(text[pos]), bits, least) : 0;
    std::size_t span = 1;
    while (span < length && pos + span < text.size() && IsContinuation(static_cast<unsigned char>(text[pos + span]))) ++span;
    return span;
}

std::u32string Utf8::Decode(std::string_view text) { return Decode(text, std::numeric_limits<std::size_t>::max()); }

std::u32string Utf8::Decode(std::string_view text, std::size_t maxCharacters) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size() && out.size() < maxCharacters) {
        const auto s = At(text, i);
        out.push_back(s.length ? s.codePoint : Replacement);
        i += s.length ? s.length : 1;
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        if (!IsScalarValue(c)) c = Replacement;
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
    for (std::size_t i = 0; i < text.size();) {
        const auto s = At(text, i);
        if (!s.length) return false;
        i += s.length;
    }
    return true;
}

}  // namespace Platform::Core
