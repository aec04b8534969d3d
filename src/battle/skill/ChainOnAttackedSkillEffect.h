#pragma once
#include <vector>

#include "platform/reactive/Disposables.h"
#include "src/battle/skill/AbstractChainSkillEffect.h"

namespace Orvik::Battle {

// Starts a chained activation owned by the target at each attack on it, for as long as this
// component exists; taking the effect back ends no watch.
class ChainOnAttackedSkillEffect : public AbstractChainSkillEffect {
public:
    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* /*character*/) override {}

protected:
    void OnDestroy() override;

private:
    std::vector<Platform::Reactive::DisposablePtr> watches_;
};

}  // namespace Orvik::Battle
