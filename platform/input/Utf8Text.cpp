#include "platform/input/Utf8Text.h"

#include "platform/core/Utf8.h"

namespace Platform::Input {

namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8Text::SequenceAt(std::string_view text, std::size_t pos) { return Platform::Core::Utf8::At(text, pos).length; }

std::string Utf8Text::ValidPart(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = SequenceAt(text, pos);
        if (length == 0) {
            ++pos;
            continue;
        }
        out.append(text.substr(pos, length));
        pos += length;
    }
    return out;
}

std::size_t Utf8Text::PrefixWithin(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    std::size_t cut = maxBytes;
    // Step back over continuation bytes to the start of the sequence the cut would split.
    while (cut > 0 && Continuation(static_cast<unsigned char>(text[cut]))) --cut;
    return cut;
}

void Utf8Text::PopBack(std::string& text) {
    if (text.empty()) return;
    std::size_t start = text.size() - 1;
    for (std::size_t back = 0; back < 3 && start > 0 && Continuation(static_cast<unsigned char>(text[start])); ++back)
        --start;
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
