/*
 * Declares a component that listens for drags and publishes their direction as a stream.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"

namespace Orvik {

// A horizontal swipe over its area: +1 to the right, -1 to the left, nothing when the drag ran
// across less than minSwipeLength canvas units.
class SwipeCheck : public Platform::Core::Behaviour,
                   public Platform::UI::IBeginDragHandler,
                   public Platform::UI::IDragHandler,
                   public Platform::UI::IEndDragHandler {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Canvas> parentCanvas;
    // Measured in the same local units as the swipe; at 0 no drag is too short.
    float minSwipeLength = 0.0f;

    SwipeCheck() = default;
    // beginPosition and swipeSubject are left out on purpose of the copy: a clone starts with its
    // own stream, and the source's subscribers do not hear it.
    SwipeCheck(const SwipeCheck& other) : Behaviour(other), parentCanvas(other.parentCanvas), minSwipeLength(other.minSwipeLength) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { parentCanvas = map.Map(parentCanvas.get()); }

    Platform::Reactive::Observable<int> SwipeObservable() const { return swipeSubject; }

    void OnBeginDrag(Platform::UI::PointerEventData& eventData) override;
    // Empty because only the two end points of a drag matter.
    void OnDrag(Platform::UI::PointerEventData&) override {}
    void OnEndDrag(Platform::UI::PointerEventData& eventData) override;

private:
    Platform::Math::Vector2 Local(Platform::Math::Vector2 screenPoint) const;

    // Set by OnBeginDrag and read by OnEndDrag, already converted by Local so both points share
    // one space.
    Platform::Math::Vector2 beginPosition;
    Platform::Reactive::Subject<int> swipeSubject;
};

}  // namespace Orvik
