#pragma once
#include <algorithm>
#include <cmath>

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A gauge between minValue and maxValue (0 and 1 unless set); the value is kept within them and,
// with wholeNumbers, rounded to a whole number (halves to the even neighbour). A press or a drag
// along its rectangle sets the value from the pointer's place, left to right.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Each change of the value, by hand or by SetValue; setting the value it holds tells nothing.
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool sendCallback) {
        float next = std::clamp(v, minValue, maxValue);
        if (wholeNumbers) next = std::nearbyint(next);
        if (next == value_) return;
        value_ = next;
        if (sendCallback) onValueChanged.Invoke(value_);
    }
    void UpdateDrag(const PointerEventData& eventData);

    float value_ = 0.0f;
};

}  // namespace Platform::UI
