#pragma once
#include <cstddef>
#include <string>

namespace Orvik {

// What may be sent: at most 100 UTF-16 code units, as the channel counts them.
class ChatCommentValidator {
public:
    static constexpr std::size_t MaxCommentLength = 100;
    static constexpr const char* TooLongMessage = "テキストが長すぎます";

    // True with an empty errorMessage when the text fits; false with the reason otherwise.
    bool Validate(const std::string& commentText, std::string& errorMessage) const;
    // UTF-16 code units of UTF-8 text: a character outside the basic plane counts two; a broken
    // byte counts one, as its replacement character would.
    static std::size_t Utf16Length(const std::string& text);
};

}  // namespace Orvik
