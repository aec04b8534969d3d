#include "src/battle/skill/InGameSkill.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/masterdata/SkillMasterData.h"

namespace Orvik::Battle {

InGameSkill::InGameSkill(CharacterBehaviour* owner, std::shared_ptr<const MasterData::SkillMasterData> master,
                         std::int32_t level)
    : owner_(owner), master_(std::move(master)), level_(level) {
    if (master_) masterId_ = master_->Id();
}

void InGameSkill::InvokeSkill() {
    if (owner_ && availableOnlyWhileAlive && owner_->IsDeadOrDying()) {
        // A skill of the living does not fire from the ground: the owner counts as down and the
        // invocation stops here.
        ownerMarkedDying_ = true;
        return;
    }
    if (usageLimited && remainingUses <= 0) return;
    if (usageLimited) remainingUses = std::max(0, remainingUses - 1);
    lastInvokedTime_ = Platform::Core::Time::timeAsDouble();
    onInvoked_.OnNext({});
}

}  // namespace Orvik::Battle
