#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/core/Object.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Battle {

// The battle cameras: what the current camera follows, and the camera switches asked for.
class CameraOrganizer : public UniqueBehaviour<CameraOrganizer> {
public:
    using Transition = std::pair<Platform::Assets::AssetReference, std::int32_t>;

    // Stops following the previous target and follows this one.
    void Follow(CharacterBehaviour* target) { target_ = target; }
    CharacterBehaviour* FollowTarget() const { return target_.get(); }
    // Queues a switch to the camera of the asset, keeping the follow target.
    void Transit(const Platform::Assets::AssetReference& cameraAsset, std::int32_t priority) {
        lastTransition_ = Transition{cameraAsset, priority};
    }
    const std::optional<Transition>& LastTransition() const { return lastTransition_; }

private:
    Platform::Core::Ref<CharacterBehaviour> target_;
    std::optional<Transition> lastTransition_;
};

}  // namespace Orvik::Battle
