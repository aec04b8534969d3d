#include "platform/ui/InputField.h"

namespace Platform::UI {

void InputField::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    onValueChanged.Invoke(text_);
}

}  // namespace Platform::UI
