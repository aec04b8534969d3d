/*
 * Reports the owner itself as reached, depending on the other characters in the sphere. The
 * trigger callbacks keep candidates, everyone inside on the wanted side, and UpdateTargets moves
 * those in the wanted state into targets. onEnter fires when targets stops being empty and onExit
 * when it becomes empty again; changes in between are silent. An entry waits for the next
 * UpdateTargets, while an exit takes effect at once through Lose.
 */
#include "src/battle/skill/SphereTriggerSkillRange.h"

#include <algorithm>
#include <stdexcept>

#include "platform/physics/Collider.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

CharacterBehaviour* SphereTriggerSkillRange::Candidate(Platform::Physics::Collider* other) const {
    auto* owner = Owner.get();
    if (isDisposed || !owner || !other) return nullptr;
    auto* character = other->GetComponentInParent<CharacterBehaviour>();
    if (!character || character->IsDestroyRequested()) return nullptr;
    // The owner's own colliders are refused, so it can't reach itself by standing in its own
    // sphere.
    if (!owner->AreSameContext(character->gameObject()) || character->GetInstanceID() == owner->GetInstanceID())
        return nullptr;
    switch (skillTarget) {
        case SkillTarget::Ally: return owner->IsAlly(character) ? character : nullptr;
        case SkillTarget::Enemy: return owner->IsEnemy(*character) ? character : nullptr;
    }
    throw std::invalid_argument("SphereTriggerSkillRange: unknown skill target");
}

bool SphereTriggerSkillRange::MeetsState(CharacterBehaviour& character) const {
    auto* owner = Owner.get();
    if (!owner || !owner->AreSameContext(character.gameObject())) return false;
    switch (skillTargetState) {
        case SkillTargetState::None: return true;
        case SkillTargetState::Injured: return character.IsInjured();
        case SkillTargetState::Dying: return character.IsDying();
    }
    throw std::invalid_argument("SphereTriggerSkillRange: unknown target state");
}

void SphereTriggerSkillRange::OnTriggerEnter(Platform::Physics::Collider* other) {
    if (auto* character = Candidate(other)) candidates.emplace_back(character);
}

void SphereTriggerSkillRange::Lose(int id) {
    // An id that wasn't held changes nothing, so onExit marks just the step from one target to
    // none. With 7 and 9 held, Lose(7) is silent, Lose(9) fires, and a second Lose(9) is silent
    // again.
    if (targets.erase(id) == 0 || !targets.empty()) return;
    if (auto* owner = Owner.get()) onExit.OnNext(owner);
}

void SphereTriggerSkillRange::OnTriggerExit(Platform::Physics::Collider* other) {
    auto* character = Candidate(other);
    if (!character) return;
    auto found = std::find_if(candidates.begin(), candidates.end(), [&](const auto& held) { return held.get() == character; });
    if (found != candidates.end()) candidates.erase(found);
    Lose(character->GetInstanceID());
}

void SphereTriggerSkillRange::UpdateTargets() {
    auto* owner = Owner.get();
    if (isDisposed || !owner) return;
    // A candidate destroyed meanwhile is forgotten; it no longer keeps the owner reached.
    for (auto it = targets.begin(); it != targets.end();) {
        if (it->second) {
            ++it;
            continue;
        }
        it = targets.erase(it);
        if (targets.empty()) onExit.OnNext(owner);
    }
    std::erase_if(candidates, [](const auto& held) { return !held; });
    // Walks a copy, because subscribers called in the loop may change candidates, and Dispose
    // clears it, which would invalidate the iterators.
    const auto current = candidates;
    for (const auto& held : current) {
        auto* character = held.get();
        // Checked on each pass, since an earlier onEnter or onExit may have disposed the range or
        // ended this character.
        if (!character || isDisposed) continue;
        const int id = character->GetInstanceID();
        if (MeetsState(*character)) {
            // Also covers a character listed twice in candidates through two colliders: the second
            // entry finds its id present.
            if (targets.contains(id)) continue;
            // Read before the emplace, after which targets is never empty.
            const bool first = targets.empty();
            targets.emplace(id, character);
            if (first) onEnter.OnNext(owner);
        } else {
            Lose(id);
        }
    }
}

void SphereTriggerSkillRange::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    // Remembered before the clear, so that onExit fires only if an onEnter is still open.
    const bool held = !targets.empty();
    targets.clear();
    candidates.clear();
    if (auto* owner = Owner.get(); held && owner) onExit.OnNext(owner);
}

}  // namespace Orvik::Battle
