#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool notify) {
    // A value that is not a number would leave the content nowhere.
    const float next = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (auto* scroll = scrollRect.get()) scroll->SetHorizontalNormalizedPosition(next);
    if (next == value_) return;
    value_ = next;
    if (notify) onValueChanged.Invoke(value_);
}

}  // namespace Platform::UI
