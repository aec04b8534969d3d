#pragma once
#include <functional>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

// Where a text's lines sit in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text label. Lines wrap within the rectangle's width (at spaces, or between any two characters
// next to a CJK one) and overflow its height.
class Text : public Graphic {
public:
    // Measures a text's unwrapped size in its own units (font size units).
    using Measurer = std::function<Platform::Math::Vector2(const Text&)>;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    int fontSize = 14;
    // Middle centre: the shipped screens never set it and their labels sit on buttons and toggles.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Whether <color>, <b>, <i> and <size> tags are read as tags.
    bool supportRichText = true;
    // Multiplies the font's line height.
    float lineSpacing = 1.0f;

    // The size the rendered text takes, unwrapped: from the installed measurer, else approximateBounds().
    Platform::Math::Vector2 textBounds() const;
    // Without a font: an ASCII character advances half the font size, any other one the whole
    // size, and each line is the font size high.
    Platform::Math::Vector2 approximateBounds() const;

    // Replaces the measurement of every text in the process (an empty one restores the approximation).
    static void SetMeasurer(Measurer measurer);
    static bool hasMeasurer();

private:
    std::string text_;
};

}  // namespace Platform::UI
