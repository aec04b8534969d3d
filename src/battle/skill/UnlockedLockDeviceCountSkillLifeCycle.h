#pragma once
#include <optional>

#include "src/battle/skill/AbstractSkillLifeCycle.h"
#include "src/battle/skill/ComparisonOperator.h"

namespace Orvik::Battle {

// Finishes at the first unlock after which the towers still to unlock compare true with `count`.
class UnlockedLockDeviceCountSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    int count = 0;
    ComparisonOperator comparisonOperator = ComparisonOperator::Less;

    UnlockedLockDeviceCountSkillLifeCycle() = default;
    UnlockedLockDeviceCountSkillLifeCycle(const UnlockedLockDeviceCountSkillLifeCycle& other)
        : AbstractSkillLifeCycle(other), count(other.count), comparisonOperator(other.comparisonOperator) {}

    void Attach(CharacterBehaviour* owner) override;

private:
    // The last result heard: equal results in a row are one.
    std::optional<bool> last_;
};

}  // namespace Orvik::Battle
