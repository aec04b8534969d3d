#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Realtime {

// UTF-8 for network texts, which count characters (code points), not bytes.
class Utf8 {
public:
    // Code points of `text`; a byte that starts no valid sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view text);
    // Stops after `maxCharacters` code points, so a cut never splits a sequence.
    static std::u32string Decode(std::string_view text, std::size_t maxCharacters);
    static std::string Encode(std::u32string_view codePoints);
    static bool IsValid(std::string_view text);
    // A code point that UTF-8 can carry (no surrogate, at most U+10FFFF).
    static bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }
};

}  // namespace Platform::Realtime
