#pragma once
#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

// A text label.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    int fontSize = 14;

    // The size the rendered text takes. Headless there is no font: an ASCII character advances
    // half the font size, any other one the whole size, and each line is the font size high.
    Platform::Math::Vector2 textBounds() const;

private:
    std::string text_;
};

}  // namespace Platform::UI
