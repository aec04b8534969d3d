/*
 * Measures text through one measurer shared by the process, or by an estimate from the UTF-8 bytes
 * when none is installed.
 */
#include "platform/ui/Text.h"

#include <algorithm>

namespace Platform::UI {

namespace {
// A function-local static is built on first use, so a measurer can be installed even during static
// initialisation.
Text::Measurer& InstalledMeasurer() {
    static Text::Measurer measurer;
    return measurer;
}
}  // namespace

void Text::SetMeasurer(Measurer measurer) { InstalledMeasurer() = std::move(measurer); }

bool Text::hasMeasurer() { return static_cast<bool>(InstalledMeasurer()); }

Platform::Math::Vector2 Text::textBounds() const {
    const auto& measurer = InstalledMeasurer();
    return measurer ? measurer(*this) : approximateBounds();
}

Platform::Math::Vector2 Text::approximateBounds() const {
    if (text_.empty()) return {};
    const float size = static_cast<float>(fontSize);
    float widest = 0;
    float line = 0;
    int lines = 1;
    for (std::size_t i = 0; i < text_.size();) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative below.
        auto c = static_cast<unsigned char>(text_[i]);
        if (c == '\n') {
            // A trailing newline still opens a line: "ab\n" at size 14 is 14 wide and 28 high.
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            ++i;
            continue;
        }
        // One code point: its UTF-8 length from the lead byte (a stray continuation byte counts alone).
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        line += c < 0x80 ? size / 2 : size;
        // A sequence cut short at the end may step past the size, which the loop's `<` test
        // accepts.
        i += length;
    }
    widest = std::max(widest, line);
    return {widest, size * static_cast<float>(lines)};
}

}  // namespace Platform::UI
