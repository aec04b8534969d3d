#pragma once
#include <map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class AutoUnlocker;
class LockDeviceTerminal;

// Places an automatic unlocker at a nearby locked terminal for the target, and keeps the target
// from unlocking by hand while it works. Each target keeps its own unlockers and restrictions:
// taking the effect back from one target ends only that target's unlockers.
class UnlockTowerSkillEffect : public AbstractSkillEffect {
public:
    float range = 10.0f;
    float unlockSpeed = 10.0f;
    const AutoUnlocker* autoUnlockerTemplate = nullptr;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

    // The last terminal found.
    LockDeviceTerminal* TargetTerminal() const;
    // The unlockers still running for the character.
    std::vector<AutoUnlocker*> AutoUnlockers(const CharacterBehaviour* character) const;

protected:
    void OnDestroy() override;

private:
    struct Running {
        Platform::Core::Ref<AutoUnlocker> unlocker;
        Platform::Reactive::DisposablePtr watch;
    };
    struct PerTarget {
        Platform::Core::Ref<CharacterBehaviour> target;
        std::vector<Running> running;
    };
    void OnUnlocked(int targetId, const AutoUnlocker* unlocker);
    static void LiftRestriction(CharacterBehaviour* character);

    Platform::Core::Ref<LockDeviceTerminal> targetTerminal_;
    // Keyed by the target's instance id.
    std::map<int, PerTarget> autoUnlockers_;
};

}  // namespace Orvik::Battle
