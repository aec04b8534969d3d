#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/world/Trackable.h"

namespace Orvik::Battle {

// A character's tracker: shows only while another player (or nobody) controls the character.
class CharacterTrackable : public Trackable {
public:
    CharacterTrackable() = default;
    CharacterTrackable(const CharacterTrackable& other) = default;

    void Attach(CharacterBehaviour* target, Battle::TrackerType trackerType, std::vector<InGameCharacterRole> roles,
                Platform::Math::Color32 color, bool enabled, float distance, bool useEye);
    bool IsShowableTrack(CharacterBehaviour* from) const override;
    CharacterBehaviour* Target() const;

    Platform::Core::Ref<CharacterBehaviour> target;
};

}  // namespace Orvik::Battle
