#pragma once
#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"
#include "src/battle/skill/ComparisonOperator.h"

namespace Orvik::Battle {

// Finishes at the first survivor state change after which the standing survivors of the owner's
// context compare true with `threshold`.
class WhileAliveSurvivorsCountLifeCycle : public AbstractSkillLifeCycle {
public:
    int threshold = 0;
    ComparisonOperator comparisonOperator = ComparisonOperator::Less;

    void Attach(CharacterBehaviour* owner) override;

private:
    void Evaluate(CharacterBehaviour* changed);

    Platform::Core::Ref<CharacterBehaviour> owner_;
};

}  // namespace Orvik::Battle
