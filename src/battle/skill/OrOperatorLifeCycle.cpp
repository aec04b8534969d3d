/*
 * Attach copies each template under this object, attaches the copies and then subscribes to their
 * finishes, so that the first one heard disposes this life cycle.
 */
#include "src/battle/skill/OrOperatorLifeCycle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Orvik::Battle {

std::vector<AbstractSkillLifeCycle*> OrOperatorLifeCycle::LifeCycles() const {
    std::vector<AbstractSkillLifeCycle*> live;
    // A child destroyed meanwhile reads as null and is left out.
    for (const auto& lifeCycle : lifeCycles)
        if (auto* child = lifeCycle.get()) live.push_back(child);
    return live;
}

void OrOperatorLifeCycle::Attach(CharacterBehaviour* owner) {
    for (const auto* lifeCycleTemplate : lifeCycleTemplates) {
        if (!lifeCycleTemplate) continue;
        auto* object = Platform::Core::Instantiate(lifeCycleTemplate->gameObject(), transform(), false);
        if (auto* child = object ? object->GetComponent<AbstractSkillLifeCycle>() : nullptr) lifeCycles.emplace_back(child);
    }
    // Attaching waits until all children exist. The list is built anew for the second loop, so a
    // child destroyed during the attaches is not subscribed to.
    for (auto* child : LifeCycles()) child->Attach(owner);
    // A child that finished during its own attach is not heard: the Or goes on through the others.
    for (auto* child : LifeCycles())
        Disposable.Add(child->OnFinish().Subscribe([this](Platform::Reactive::Unit) { Dispose(); }));
}

}  // namespace Orvik::Battle
