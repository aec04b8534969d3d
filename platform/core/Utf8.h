#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Core {

// UTF-8 as the network, typed text and drawn text read it: bytes that start no well-formed
// sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short) are not text.
class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    struct Sequence {
        char32_t codePoint = Replacement;
        // 0 when no well-formed sequence starts at the position.
        std::size_t length = 0;
    };
    static Sequence At(std::string_view text, std::size_t pos);
    // The bytes a malformed sequence at `pos` spans: its lead and the continuation bytes that
    // follow it, at most as many as the lead announces (at least 1).
    static std::size_t MalformedSpan(std::string_view text, std::size_t pos);

    // Code points of `text`; every byte that starts no valid sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view text);
    // Stops after `maxCharacters` code points, so a cut never splits a sequence.
    static std::u32string Decode(std::string_view text, std::size_t maxCharacters);
    static std::string Encode(std::u32string_view codePoints);
    static bool IsValid(std::string_view text);
    // A code point that UTF-8 can carry (no surrogate, at most U+10FFFF).
    static bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }
};

}  // namespace Platform::Core
