/*
 * Limits a comment by its UTF-16 length, worked out straight from the UTF-8 bytes without
 * converting the text. Text of exactly MaxCommentLength units still passes.
 */
#include "src/matchmaking/ChatCommentValidator.h"

namespace Orvik {

std::size_t ChatCommentValidator::Utf16Length(const std::string& text) {
    std::size_t units = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
        }
        // The bounds test comes before the loop so that a sequence cut off by the end of the text
        // is never read past it.
        bool whole = length > 1 && i + length <= n && !(lead > 0xF4);
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        // Only one byte is skipped, so reading resumes at the very next one: a three-byte
        // character cut to its first two bytes counts two units.
        if (!whole) length = 1;
        // Four-byte sequences lie outside the basic plane: a surrogate pair.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

bool ChatCommentValidator::Validate(const std::string& commentText, std::string& errorMessage) const {
    if (Utf16Length(commentText) > MaxCommentLength) {
        errorMessage = TooLongMessage;
        return false;
    }
    errorMessage.clear();
    return true;
}

}  // namespace Orvik
