#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/world/Trackable.h"

namespace Orvik::Battle {

// A downed survivor's tracker, at any distance while the survivor is dying.
class OnDyingSurvivorTrackable : public Trackable {
public:
    OnDyingSurvivorTrackable() = default;
    OnDyingSurvivorTrackable(const OnDyingSurvivorTrackable& other) = default;

    void Attach(CharacterBehaviour* target, std::vector<InGameCharacterRole> roles);
    bool IsShowableTrack(CharacterBehaviour* from) const override;
    CharacterBehaviour* Target() const;

    Platform::Core::Ref<CharacterBehaviour> target;
};

}  // namespace Orvik::Battle
