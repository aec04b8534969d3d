#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace Orvik::UI {

// An element of a scrolling area whose overlap with the viewport an observer works out each frame.
class RectTransformOverlapObservable : public Platform::Core::Behaviour {
public:
    Platform::UI::RectTransform* RectTransform() const { return rect.get(); }
    bool Visible() const { return visible; }
    const Platform::Math::Vector2& Diff() const { return diff; }
    void SetVisible(bool overlapped) { visible = overlapped; }
    void SetDiff(const Platform::Math::Vector2& value) { diff = value; }

protected:
    void Awake() override { rect = GetComponent<Platform::UI::RectTransform>(); }

private:
    Platform::Core::Ref<Platform::UI::RectTransform> rect;
    bool visible = false;
    Platform::Math::Vector2 diff;
};

}  // namespace Orvik::UI
