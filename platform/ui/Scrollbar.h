#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A horizontal scroll position between 0 and 1 that moves its scroll view's content across: 0 puts
// the content's left edge at the viewport's, 1 its right edge. Tween its value to slide the content.
class Scrollbar : public Platform::Core::Behaviour {
public:
    // Authored: the scroll view it moves.
    Platform::Core::Ref<ScrollRect> scrollRect;
    // Each change of the value; setting the value it holds tells nothing.
    UIEvent<float> onValueChanged;

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other) : Behaviour(other), scrollRect(other.scrollRect), value_(other.value_) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { scrollRect = map.Map(scrollRect.get()); }

    float value() const { return value_; }
    // Clamped to 0..1; the content follows at once.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void Set(float value, bool notify);

    float value_ = 0.0f;
};

}  // namespace Platform::UI
