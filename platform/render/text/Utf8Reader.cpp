/*
 * Decodes UTF-8 one code point per call, taking the length from the lead byte. Each call before
 * the end moves forward by at least one byte, even on bad input, so a loop until done() finishes.
 */
#include "platform/render/text/Utf8Reader.h"

namespace Platform::Render {

char32_t Utf8Reader::Next() {
    if (done()) return Replacement;
    const auto lead = static_cast<unsigned char>(text_[at_]);
    if (lead < 0x80) {
        ++at_;
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        ++at_;
        return Replacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (at_ + k >= text_.size()) {
            at_ += k;
            return Replacement;
        }
        const auto next = static_cast<unsigned char>(text_[at_ + k]);
        if ((next & 0xC0) != 0x80) {
            // The byte that broke the sequence starts the next read.
            at_ += k;
            return Replacement;
        }
        // E2 82 AC builds up as 0x2, 0x82, then 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    at_ += length;
    // C0 80 gives 0, below the 0x80 two bytes must reach, so the pair reads as one Replacement.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return Replacement;
    return value;
}

}  // namespace Platform::Render
