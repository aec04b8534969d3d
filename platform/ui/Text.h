#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace Platform::UI {

// A text label.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    int fontSize = 14;

private:
    std::string text_;
};

}  // namespace Platform::UI
