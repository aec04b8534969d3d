/*
 * Wraps a raw progression pointer with a reference to its owning object, and reads through the
 * pointer only while that owner exists. Each successful read is cached, and the cache answers once
 * the owner is gone.
 */
#include "src/battle/hud/survivors/ObjectProgression.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"

namespace Orvik::Battle {

std::shared_ptr<const IProgression> ObjectProgression::Of(const IProgression* target) {
    if (!target) return nullptr;
    const Platform::Core::Object* owner = dynamic_cast<const Platform::Core::Object*>(target);
    // A heal's progress lives in its character.
    if (!owner)
        if (auto* healing = dynamic_cast<const CharacterBehaviourHealingTarget*>(target)) owner = healing->target;
    // The constructor is private, so std::make_shared can't reach it.
    return std::shared_ptr<const IProgression>(new ObjectProgression(target, owner));
}

ObjectProgression::ObjectProgression(const IProgression* target, const Platform::Core::Object* owner)
    : target(target), owner(owner), owned(owner != nullptr) {}

// `owned` tells "never had an owner" (read the target directly) from "owner has gone" (null, so
// the cached value is used).
const IProgression* ObjectProgression::Live() const { return !owned || owner ? target : nullptr; }

float ObjectProgression::Progress() const {
    if (auto* live = Live()) lastProgress = live->Progress();
    return lastProgress;
}

float ObjectProgression::MaxProgress() const {
    if (auto* live = Live()) lastMaxProgress = live->MaxProgress();
    return lastMaxProgress;
}

}  // namespace Orvik::Battle
