/*
 * Decodes UTF-8 by hand to count code points, then applies the length, control character and
 * blankness rules on top of that count. Acceptable scans single bytes only after Length has
 * accepted the text, and AcceptableDisplayName runs the DisplayNameForm check last, on text that
 * already passed both.
 */
#include "services/backend/PlayerText.h"

#include <cstdint>

#include "services/backend/DisplayNameForm.h"

namespace Orvik::Services::Backend {

std::optional<std::size_t> PlayerText::Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t extra = 0;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                extra = 1;
            } else if ((lead & 0xF0) == 0xE0) {
                extra = 2;
            } else if ((lead & 0xF8) == 0xF0) {
                extra = 3;
            } else {
                return std::nullopt;
            }
        }
        // A sequence cut off by the end of the text is refused here, before text[i + k] could read
        // past it.
        if (text.size() - i <= extra) return std::nullopt;
        // The mask keeps the lead byte's payload bits. With extra = 2 it is 0x0F, so E2 82 AC goes
        // 0x2, 0x82, 0x20AC.
        std::uint32_t codePoint = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Smallest code point for each count of extra bytes: C0 80 decodes to 0, below 0x80, and
        // is refused.
        static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (codePoint < kMinimum[extra] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return std::nullopt;  // overlong forms and surrogates
        }
        i += extra + 1;
    }
    return count;
}

bool PlayerText::Acceptable(std::string_view text, std::size_t minLength, std::size_t maxLength, bool allowLineBreaks) {
    auto length = Length(text);
    if (!length || *length < minLength || *length > maxLength) return false;
    bool blank = true;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte == '\n' && allowLineBreaks) continue;
        if (byte < 0x20 || byte == 0x7F) return false;
        if (byte != ' ') blank = false;
    }
    // An empty text never clears blank, yet passes when minLength is 0; one of only spaces or line
    // breaks fails.
    return !blank || length == 0u;
}

bool PlayerText::AcceptableDisplayName(std::string_view text) {
    return Acceptable(text, kMinDisplayNameLength, kMaxDisplayNameLength, false) && DisplayNameForm::Clean(text);
}

}  // namespace Orvik::Services::Backend
