#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/world/HealingInfo.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// The host's healing, one step per server fixed step: one healer per target.
class InGameServerHealingTask {
public:
    // A healer farther than the square root of this from its target stops healing.
    static constexpr float MaxHealingSquaredDistance = 3.0f;

    // Ignored when the target already has a healer.
    void Start(CharacterBehaviour* from, CharacterBehaviour* target);
    // Resets the target's healing progress.
    void End(CharacterBehaviour* target);
    void Update();

    // Every step in which the target's healing is complete.
    Platform::Reactive::Observable<HealingInfo> OnHealing() const { return onHealing; }

    CharacterBehaviour* HealerOf(const CharacterBehaviour* target) const;

private:
    struct HealingRecord {
        // Compared only, never called: they may be gone.
        CharacterBehaviour* FromRaw = nullptr;
        CharacterBehaviour* TargetRaw = nullptr;
        Platform::Core::Ref<CharacterBehaviour> From;
        Platform::Core::Ref<CharacterBehaviour> Target;
    };

    // Keyed by the target's instance id.
    std::map<std::int32_t, HealingRecord> healingMap;
    Platform::Reactive::Subject<HealingInfo> onHealing;
};

}  // namespace Orvik::Battle
