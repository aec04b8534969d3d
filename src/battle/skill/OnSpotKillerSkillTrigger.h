#pragma once
#include "platform/core/Object.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

class CharacterTrackable;

// Fires each time the killer becomes spotted for the owner: its silhouette or track shown to the
// owner, an offensive mimic, an immortal killer, or a possessing killer while no mimic exists.
class OnSpotKillerSkillTrigger : public AbstractSkillTrigger {
public:
    OnSpotKillerSkillTrigger() = default;
    // A copy gets its own flag and subscriptions.
    OnSpotKillerSkillTrigger(const OnSpotKillerSkillTrigger& other) : AbstractSkillTrigger(other) {}

    void Attach(CharacterBehaviour* owner) override;

    Platform::Core::Ref<CharacterBehaviour> Owner;
    // Taken at attach, or from the first killer seen after it.
    Platform::Core::Ref<Battle::CharacterTrackable> KillerTrackable;
    Platform::Reactive::ReactiveProperty<bool> spotting{false};

protected:
    void Update() override;
};

}  // namespace Orvik::Battle
