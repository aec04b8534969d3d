/*
 * Fires when the number of towers still to unlock comes to meet a configured comparison. Attach
 * builds the whole chain once from the owner's situation events; if the owner, its sender or the
 * observable is absent, the trigger stays silent.
 */
#include "src/battle/skill/OnChangedUnlockedLockDeviceCountSkillTrigger.h"

#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/Compariser.h"
#include "src/battle/world/ISituationEventSender.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/OnChangedUnlockedTowerCountSituationEventObservable.h"

namespace Orvik::Battle {

void OnChangedUnlockedLockDeviceCountSkillTrigger::Attach(CharacterBehaviour* owner) {
    if (!owner || !owner->SituationEventSender) return;
    auto counts = owner->SituationEventSender->GetObservable<OnChangedUnlockedTowerCountSituationEventObservable>();
    if (!counts) return;
    Platform::Reactive::AddTo(counts->AsObservable()
                                  .Select([this](const UnlockedTowerCounts& value) {
                                      // The remaining count is the left operand and the configured
                                      // count the right; swapping them would reverse the ordering
                                      // comparisons.
                                      return Compariser::Comparison(comparisonOperator, value.remainedTowerCountToUnlock, count);
                                  })
                                  .DistinctUntilChanged()
                                  .Subscribe([this](bool satisfied) {
                                      // Only a change of the result gets here. For "less than 3",
                                      // remaining counts 4, 3, 2, 1 fire once, at 2.
                                      if (satisfied) Fire();
                                  }),
                              this);
}

}  // namespace Orvik::Battle
