#pragma once
#include <cstdint>

#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/ComparisonOperator.h"

namespace Orvik::Battle {

// At each unlock, compares the number of lock devices still needed to open the exit with `count`;
// fires when that comparison becomes true (the first unlock counts as a change).
class OnChangedUnlockedLockDeviceCountSkillTrigger : public AbstractSkillTrigger {
public:
    std::int32_t count = 0;
    ComparisonOperator comparisonOperator = ComparisonOperator::Less;

    void Attach(CharacterBehaviour* owner) override;
};

}  // namespace Orvik::Battle
