/*
 * Listens to tower unlocks through the owner's situation event sender and resolves each event's
 * unlocker to a character before asking the filter. Nothing is subscribed when the owner, its
 * sender or the observable is missing.
 */
#include "src/battle/skill/OnUnlockedLockDeviceSkillTrigger.h"

#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IUnlocker.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/ISituationEventSender.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/OnTowerUnlockedSituationEventObservable.h"

namespace Orvik::Battle {

CharacterBehaviour* OnUnlockedLockDeviceSkillTrigger::UnlockingCharacter(IUnlocker* unlocker) {
    if (!unlocker) return nullptr;
    // The event carries only the interface, so the concrete kind is found at run time.
    if (auto* character = dynamic_cast<CharacterBehaviour*>(unlocker)) return character;
    if (auto* autoUnlocker = dynamic_cast<AutoUnlocker*>(unlocker)) return autoUnlocker->Owner();
    return nullptr;
}

void OnUnlockedLockDeviceSkillTrigger::Attach(CharacterBehaviour* owner) {
    if (!owner || !owner->SituationEventSender) return;
    auto unlocks = owner->SituationEventSender->GetObservable<OnTowerUnlockedSituationEventObservable>();
    if (!unlocks) return;
    Platform::Reactive::AddTo(unlocks->Subscribe([this](const InGameSituation::TowerUnlocked& event) {
        // An unlocker of any other kind resolves to null, and that null is passed on, so the
        // filter has to cope with it.
        if (filter.IsTarget(UnlockingCharacter(event.unlocker))) Fire();
    }), this);
}

}  // namespace Orvik::Battle
