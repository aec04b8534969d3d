#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Text.h"

namespace Platform::Render {

class FontLibrary;

// Where each glyph of a text goes, in pixels from the top-left of its rectangle (y down): lines
// broken at explicit newlines and, when wrapping, where the next character would cross the
// rectangle's width (after spaces, or between any two characters next to a CJK one, or inside a
// word that is wider than the line), then placed by the alignment. Lines overflow the height.
class TextLayout {
public:
    struct Request {
        std::string text;
        int fontSize = 14;
        // Window pixels per text unit (the glyphs' pixel size is the font size times this).
        float pixelsPerUnit = 1.0f;
        // The rectangle in pixels; without `wrap` only the alignment uses it.
        float width = 0.0f;
        float height = 0.0f;
        bool wrap = false;
        Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::UpperLeft;
        bool richText = true;
        float lineSpacing = 1.0f;

        bool operator==(const Request&) const = default;
    };

    struct Glyph {
        char32_t code = 0;
        int pixelSize = 0;
        // The pen at the glyph's origin and the top of its line box at its own size.
        float x = 0.0f;
        float y = 0.0f;
        Platform::Math::Color color;
        bool colored = false;  // false: the text's colour
    };

    // Empty when the library has no font.
    static TextLayout Build(FontLibrary& fonts, const Request& request);

    // Only glyphs that leave ink (no spaces, newlines or control characters).
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    // The widest line (trailing spaces left out) by the lines' total height, in pixels.
    Platform::Math::Vector2 size() const { return size_; }
    int lineCount() const { return lineCount_; }

    // Characters a line may break before or after without a space.
    static bool IsCjk(char32_t code);

private:
    std::vector<Glyph> glyphs_;
    Platform::Math::Vector2 size_;
    int lineCount_ = 0;
};

}  // namespace Platform::Render
