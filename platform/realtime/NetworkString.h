#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/realtime/Utf8.h"

namespace Platform::Realtime {

// A text of at most N characters, as networked properties and calls carry it. A longer text keeps
// its first N characters; the cut falls between characters, never inside a UTF-8 sequence.
template <std::size_t N>
class NetworkString {
public:
    static constexpr std::size_t Capacity = N;

    NetworkString() = default;
    NetworkString(std::string_view text) : chars_(Utf8::Decode(text, N)) {}
    NetworkString(const char* text) : NetworkString(std::string_view(text)) {}
    NetworkString(const std::string& text) : NetworkString(std::string_view(text)) {}
    static NetworkString FromCodePoints(std::u32string chars) {
        NetworkString s;
        if (chars.size() > N) chars.resize(N);
        s.chars_ = std::move(chars);
        return s;
    }

    std::string ToString() const { return Utf8::Encode(chars_); }
    operator std::string() const { return ToString(); }
    const std::u32string& CodePoints() const { return chars_; }
    std::size_t Length() const { return chars_.size(); }
    bool IsEmpty() const { return chars_.empty(); }

    friend bool operator==(const NetworkString&, const NetworkString&) = default;

private:
    std::u32string chars_;
};

}  // namespace Platform::Realtime
