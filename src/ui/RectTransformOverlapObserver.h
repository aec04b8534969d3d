#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "src/ui/RectTransformOverlapObservable.h"

namespace Orvik::UI {

// Tells every frame which elements of a scrolling area overlap its viewport and where each lies
// relative to it. The elements are collected by Refresh (the owner calls it after adding some) and
// again when one of them has been destroyed.
class RectTransformOverlapObserver : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::RectTransform> viewPort;

    void RemapReferences(const Platform::Core::CloneMap& map) override { viewPort = map.Map(viewPort.get()); }

    // The active elements below this object, in hierarchy order.
    void Refresh();
    std::vector<RectTransformOverlapObservable*> Visibles() const;
    std::vector<RectTransformOverlapObservable*> Invisibles() const;
    // Strict overlap: rectangles that only share an edge do not overlap.
    static bool IsOverlapped(const Platform::Math::Rect& a, const Platform::Math::Rect& b);
    // b's minimum corner from a's.
    static Platform::Math::Vector2 GetDiff(const Platform::Math::Rect& a, const Platform::Math::Rect& b);

protected:
    void LateUpdate() override;

private:
    std::vector<RectTransformOverlapObservable*> Where(bool visible) const;
    std::vector<Platform::Core::Ref<RectTransformOverlapObservable>> targets;
};

}  // namespace Orvik::UI
