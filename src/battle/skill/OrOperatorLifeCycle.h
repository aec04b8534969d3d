#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Finishes with the first of its children to finish; the children live under its own object.
class OrOperatorLifeCycle : public AbstractSkillLifeCycle {
public:
    std::vector<const AbstractSkillLifeCycle*> lifeCycleTemplates;

    OrOperatorLifeCycle() = default;
    // A copy takes the templates; its children are its own.
    OrOperatorLifeCycle(const OrOperatorLifeCycle& other)
        : AbstractSkillLifeCycle(other), lifeCycleTemplates(other.lifeCycleTemplates) {}

    void Attach(CharacterBehaviour* owner) override;

    std::vector<AbstractSkillLifeCycle*> LifeCycles() const;

private:
    std::vector<Platform::Core::Ref<AbstractSkillLifeCycle>> lifeCycles;
};

}  // namespace Orvik::Battle
