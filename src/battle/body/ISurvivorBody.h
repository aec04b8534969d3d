/*
 * Mixes awaitable animations, each taking a cancellation token, with one plain call: the light
 * stagger returns no task, so its caller passes the length in and has nothing to await.
 * SetOffensive covers both directions through its flag.
 */
#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik::Battle {

// The survivor's own animations. Each task completes when its animation ends.
class ISurvivorBody {
public:
    virtual ~ISurvivorBody() = default;
    virtual Platform::Async::Task<> PlayMimicPossessionAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<> PlayReleasePossessionAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<> SetOffensive(bool value, Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<> PlayActiveSkillAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual void ApplyLightStagger(float duration) = 0;
};

}  // namespace Orvik::Battle
