/*
 * Builds a comparison key for a name and tests a name for characters it may not hold, both with
 * ICU. The two functions share no state, but each first lets PlayerText::Length turn the name
 * away, so the ICU steps run only on text that passed that check.
 */
#include "services/backend/DisplayNameForm.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "services/backend/PlayerText.h"

namespace Orvik::Services::Backend {

std::optional<std::string> DisplayNameForm::Key(std::string_view name) {
    if (!PlayerText::Length(name)) return std::nullopt;  // ICU would turn bad bytes into U+FFFD
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) return std::nullopt;
    auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
    icu::UnicodeString folded = folding->normalize(text, status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string key;
    folded.toUTF8String(key);
    return key;
}

bool DisplayNameForm::Clean(std::string_view name) {
    if (!PlayerText::Length(name)) return false;
    auto size = static_cast<std::int32_t>(name.size());
    std::int32_t at = 0;
    UChar32 c = 0;
    bool first = true;
    // U8_NEXT moves at past one whole code point, so a multi-byte character is judged once. "a b"
    // passes because its space is neither first nor last; " a" fails in the loop and "a " at the
    // return.
    while (at < size) {
        U8_NEXT(name.data(), at, size, c);
        if (c < 0) return false;
        if (u_charType(c) == U_FORMAT_CHAR || u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL)) return false;
        if (first && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) return false;
        first = false;
    }
    return !u_hasBinaryProperty(c, UCHAR_WHITE_SPACE);  // c is the last character
}

}  // namespace Orvik::Services::Backend
