#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"

namespace Orvik::UI {

// Drives a canvas group's alpha with a tween's eased value: 0 at the tween's start, 1 at its end.
// Authored beside the two, so each copy of a template hooks its own tween to its own group.
class CanvasGroupAlphaTween : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Tween::TweenAnimation> tween;
    Platform::Core::Ref<Platform::UI::CanvasGroup> group;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        tween = map.Map(tween.get());
        group = map.Map(group.get());
    }

protected:
    void Awake() override;
};

}  // namespace Orvik::UI
