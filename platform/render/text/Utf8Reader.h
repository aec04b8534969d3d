#pragma once
#include <cstddef>
#include <string_view>

namespace Platform::Render {

// Reads code points from UTF-8 text; every byte that does not start a well-formed sequence
// (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short) reads as U+FFFD.
class Utf8Reader {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    explicit Utf8Reader(std::string_view text) : text_(text) {}
    bool done() const { return at_ >= text_.size(); }
    std::size_t position() const { return at_; }
    // Moves to a byte offset (one that starts a character, such as the one after an ASCII byte).
    void SkipTo(std::size_t position) { at_ = position < text_.size() ? position : text_.size(); }
    // The next code point (Replacement past the end).
    char32_t Next();

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace Platform::Render
