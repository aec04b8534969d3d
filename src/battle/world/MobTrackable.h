#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/world/Trackable.h"

namespace Orvik::Battle {

// A mob's tracker, coloured by the mob's mood; hidden while the mob is down.
class MobTrackable : public Trackable {
public:
    static constexpr float MobShowableDistance = 30.0f;

    MobTrackable() = default;
    MobTrackable(const MobTrackable& other) = default;

    // Also sets the distance to 30 and the limit to the observer's sight.
    void Attach(CharacterBehaviour* target, Battle::TrackerType trackerType, std::vector<InGameCharacterRole> roles,
                bool enabled);
    // The colour of the highest mood threshold at or below the mob's mood (the settings' map).
    Platform::Math::Color32 HudColor() const override;
    bool IsShowableTrack(CharacterBehaviour* from) const override;
    CharacterBehaviour* Target() const;

    Platform::Core::Ref<CharacterBehaviour> target;
};

}  // namespace Orvik::Battle
