#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik::Battle {

class AbstractCharacterBody;
class VisualEffectLocator;

// The killer's possession and transformation sequences. Each task completes when its animation ends.
class IKillerBody {
public:
    virtual ~IKillerBody() = default;
    virtual Platform::Async::Task<> PlayPossessionAnimation(VisualEffectLocator* vfxLocator,
                                                            Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<> ResetPossessionAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<> PlayKillerTransformationAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<> ResetKillerTransformationAnimation() = 0;
    // The possession aimed at a possessed body: at its effect locator, or at the body itself when
    // it carries none (many mob assets have no locator).
    virtual Platform::Async::Task<> PlayPossessionAnimation(AbstractCharacterBody& targetBody,
                                                            Platform::Async::CancellationToken cancellation) = 0;
};

}  // namespace Orvik::Battle
