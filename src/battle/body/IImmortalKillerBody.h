/*
 * Abstract contract of awaitable animations, each taking its own cancellation token, so a caller
 * can run them in sequence without knowing the concrete body. The virtual destructor lets an
 * implementation be deleted through this type.
 */
#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik::Battle {

// The immortal killer's transformation, release and skill animations.
class IImmortalKillerBody {
public:
    virtual ~IImmortalKillerBody() = default;
    virtual Platform::Async::Task<> PlayImmortalKillerTransformationAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<> PlayImmortalKillerReleaseAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<> PlayActiveSkillAnimation(Platform::Async::CancellationToken cancellation) = 0;
};

}  // namespace Orvik::Battle
