#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::Battle {

// At time over: a one-shot start effect, and two seconds after it has loaded a looping one; both
// stay until the component goes with the scene.
class TimeUpEffect : public Platform::Core::Behaviour {
public:
    static constexpr double LoopDelaySeconds = 2.0;

    // Authored: templates of the two effects.
    Platform::Assets::AssetReference loopEffect;
    Platform::Assets::AssetReference startEffect;

    TimeUpEffect();
    // A copy takes the authored references and a loader of its own.
    TimeUpEffect(const TimeUpEffect& other);
    ~TimeUpEffect() override;

    // Completes once the looping effect exists (or could not be made).
    Platform::Async::Task<> Play();

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<AssetLoader> assetLoader;
};

}  // namespace Orvik::Battle
