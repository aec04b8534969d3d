#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/world/Trackable.h"

namespace Orvik::Battle {

// The tracker of a character found by sensing: shows, at any distance, a survivor whose silhouette
// the observer sees.
class OnDetectedSensingCharacterTrackable : public Trackable {
public:
    OnDetectedSensingCharacterTrackable() = default;
    OnDetectedSensingCharacterTrackable(const OnDetectedSensingCharacterTrackable& other) = default;

    // Also ignores the distance.
    void Attach(CharacterBehaviour* target, Battle::TrackerType trackerType, std::vector<InGameCharacterRole> roles,
                Platform::Math::Color color);
    bool IsShowableTrack(CharacterBehaviour* from) const override;
    CharacterBehaviour* Target() const;
    // The target is a survivor.
    bool IsTargetTrackable() const;

    Platform::Core::Ref<CharacterBehaviour> target;
};

}  // namespace Orvik::Battle
