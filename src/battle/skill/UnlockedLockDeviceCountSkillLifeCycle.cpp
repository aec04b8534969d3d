/*
 * Listens to the owner's tower count events and disposes the life cycle when the comparison turns
 * true. Without an owner, a sender or the observable, nothing is subscribed and this code never
 * ends it.
 */
#include "src/battle/skill/UnlockedLockDeviceCountSkillLifeCycle.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/Compariser.h"
#include "src/battle/world/ISituationEventSender.h"
#include "src/battle/world/OnChangedUnlockedTowerCountSituationEventObservable.h"

namespace Orvik::Battle {

void UnlockedLockDeviceCountSkillLifeCycle::Attach(CharacterBehaviour* owner) {
    auto* sender = owner ? owner->SituationEventSender : nullptr;
    auto counts = sender ? sender->GetObservable<OnChangedUnlockedTowerCountSituationEventObservable>() : nullptr;
    if (!counts) return;
    Disposable.Add(counts->AsObservable().Subscribe([this](const UnlockedTowerCounts& towers) {
        bool result = false;
        try {
            result = Compariser::Comparison(comparisonOperator, towers.remainedTowerCountToUnlock, count);
        } catch (const std::invalid_argument& error) {
            // A failed comparison is logged and its event dropped; last_ stays as it was and the
            // subscription goes on.
            Platform::Core::Debug::LogException(error, this);
            return;
        }
        // last_ starts empty, so the first result always passes. For false, false, true the second
        // is skipped and the third disposes.
        if (last_ == result) return;
        last_ = result;
        if (result) Dispose();
    }));
}

}  // namespace Orvik::Battle
