#pragma once
#include <algorithm>

#include "platform/ui/Selectable.h"

namespace Platform::UI {

// A gauge between minValue and maxValue (0 and 1 unless set); the value is kept within them.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float value() const { return value_; }
    void SetValue(float v) { value_ = std::clamp(v, minValue, maxValue); }
    float normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

private:
    float value_ = 0.0f;
};

}  // namespace Platform::UI
