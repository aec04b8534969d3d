#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Input {

// UTF-8 of typed text, which arrives from the window system as bytes.
class Utf8Text {
public:
    // The valid code points of `text`, in order; bytes that start no valid sequence are dropped.
    static std::string ValidPart(std::string_view text);
    // The bytes of the longest start of `text` within `maxBytes` that does not end inside a sequence.
    static std::size_t PrefixWithin(std::string_view text, std::size_t maxBytes);
    // Removes the last code point (the last byte when the text does not end on a valid sequence).
    static void PopBack(std::string& text);
    // Code points of a valid text.
    static std::size_t CodePoints(std::string_view text);
    // The length of the valid sequence starting at text[pos], 0 when none starts there.
    static std::size_t SequenceAt(std::string_view text, std::size_t pos);
};

}  // namespace Platform::Input
