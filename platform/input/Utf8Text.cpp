/*
 * Checks, trims and counts UTF-8 by bytes. SequenceAt does the actual validation, and ValidPart
 * and PopBack build on it. PrefixWithin and CodePoints look only at continuation bytes, so they
 * rely on text that is already valid.
 */
#include "platform/input/Utf8Text.h"

namespace Platform::Input {

namespace {

// Bytes after the lead byte have the form 10xxxxxx.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8Text::SequenceAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    // The lead byte gives the length and the top bits. For E2 82 AC the length is 3 and c goes
    // 0x2, 0x82, 0x20AC.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return 1;
    std::size_t length;
    char32_t c;
    // C0 and C1 are left out because they could only start overlong two-byte forms, so the
    // overlong check further down needs just lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if (!Continuation(next)) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not text.
    if ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000)) return 0;
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    return length;
}

std::string Utf8Text::ValidPart(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = SequenceAt(text, pos);
        if (length == 0) {
            // Skips a single byte, so a valid sequence right after a bad byte is still found.
            ++pos;
            continue;
        }
        out.append(text.substr(pos, length));
        pos += length;
    }
    return out;
}

std::size_t Utf8Text::PrefixWithin(std::string_view text, std::size_t maxBytes) {
    // Also keeps text[cut] below in bounds, as maxBytes is less than the size from here on.
    if (text.size() <= maxBytes) return text.size();
    std::size_t cut = maxBytes;
    // Step back over continuation bytes to the start of the sequence the cut would split.
    while (cut > 0 && Continuation(static_cast<unsigned char>(text[cut]))) --cut;
    // For the bytes 61 E2 82 AC and a limit of 3, the cut moves from 3 back to 1, leaving just the
    // first letter.
    return cut;
}

void Utf8Text::PopBack(std::string& text) {
    if (text.empty()) return;
    std::size_t start = text.size() - 1;
    // Three steps back are enough, as a sequence has at most four bytes.
    for (std::size_t back = 0; back < 3 && start > 0 && Continuation(static_cast<unsigned char>(text[start])); ++back)
        --start;
    // The sequence must reach exactly to the end of the text; otherwise only one byte goes.
    if (SequenceAt(text, start) == text.size() - start)
        text.resize(start);
    else
        text.pop_back();
}

std::size_t Utf8Text::CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!Continuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

}  // namespace Platform::Input
