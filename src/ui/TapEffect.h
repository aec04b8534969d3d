#pragma once
#include "platform/animation/Animator.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace Orvik::UI {

// The short mark a touch leaves where it came down.
class TapEffect : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::Animation::Animator> animator;

    void RemapReferences(const Platform::Core::CloneMap& map) override { animator = map.Map(animator.get()); }

    // Puts the mark at the screen position and ends once its animation has played through once;
    // a cancellation (or the mark's destruction) ends it as cancelled.
    Platform::Async::Task<> ShowTapEffect(Platform::Math::Vector2 position, Platform::Async::CancellationToken cancellationToken);
};

}  // namespace Orvik::UI
