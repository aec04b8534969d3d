#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"

namespace Orvik::Battle {

// The look of a pick: an effect flies from the item to the catcher, then a second one plays on
// the catcher.
class PickItemEffect : public Platform::Core::Behaviour {
public:
    PickItemEffect() = default;
    PickItemEffect(const PickItemEffect& other) = default;

    // Templates; either may be missing.
    const Platform::Core::GameObject* getEffectTemplate = nullptr;
    const Platform::Core::GameObject* doneEffectTemplate = nullptr;
    float playTime = 0.25f;

    // How long the done effect stays on the catcher.
    static constexpr float DoneEffectSeconds = 5.0f;

    // Ends when the flight has landed (or at once without a target).
    Platform::Async::Task<> Play(Platform::Core::Transform* from, Platform::Core::Transform* target);

    // The flight's quintic ease-in.
    static float EaseInQuint(float t) { return t * t * t * t * t; }
};

}  // namespace Orvik::Battle
