#pragma once
#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A single-line text entry. Headless, typing is setting the text.
class InputField : public Selectable {
public:
    UIEvent<const std::string&> onValueChanged;

    const std::string& text() const { return text_; }
    // Tells onValueChanged when the text changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value) { text_ = std::move(value); }

private:
    std::string text_;
};

}  // namespace Platform::UI
