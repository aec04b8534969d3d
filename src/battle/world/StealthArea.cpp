/*
 * Tracks which characters stand inside a set of boxes and tells them about it. Start collects the
 * boxes once. Each FixedUpdate then compares the characters overlapping now with those remembered
 * from the step before, sends the enter and exit calls for the differences, and last lets enemies
 * inside reveal each other. The remembered list holds refs, so a destroyed character reads as null
 * and is dropped at the next step.
 */
#include "src/battle/world/StealthArea.h"

#include <algorithm>
#include <span>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

std::vector<CharacterBehaviour*> StealthArea::EnteredCharacters() const {
    std::vector<CharacterBehaviour*> inside;
    for (const auto& character : enteredCharacters)
        if (auto* live = character.get()) inside.push_back(live);
    return inside;
}

void StealthArea::Start() {
    // The boxes are collected here only, so a collider added below the object later is not part of
    // the area.
    boxColliders.clear();
    for (auto* box : gameObject()->GetComponentsInChildren<Platform::Physics::BoxCollider>()) boxColliders.emplace_back(box);
}

std::vector<CharacterBehaviour*> StealthArea::Overlapping() {
    std::vector<CharacterBehaviour*> current;
    for (const auto& boxRef : boxColliders) {
        auto* box = boxRef.get();
        if (!box) continue;
        auto* boxTransform = box->transform();
        const auto center = boxTransform->TransformPoint(box->center());
        const auto size = box->size();
        const auto scale = boxTransform->lossyScale();
        // The box's size is local and full, while the query takes world half extents: a size of 4
        // at scale 0.5 gives 4 * 0.5 * 0.5 = 1.
        const Platform::Math::Vector3 halfExtents{size.x * scale.x * 0.5f, size.y * scale.y * 0.5f, size.z * scale.z * 0.5f};
        const int count = Platform::Physics::Physics::OverlapBoxNonAlloc(center, halfExtents, std::span(hitColliders),
                                                                         boxTransform->rotation(),
                                                                         CharacterBehaviour::CharacterHitLayerMask());
        const auto boxStart = current.size();
        // The buffer is reused for each box, so only the first count entries belong to this one.
        for (int i = 0; i < count; ++i) {
            auto* collider = hitColliders[static_cast<std::size_t>(i)];
            auto* character = collider ? collider->GetComponentInParent<CharacterBehaviour>() : nullptr;
            if (!character) continue;
            // Distinct within one box; a character in two boxes is listed once for each.
            if (std::find(current.begin() + static_cast<std::ptrdiff_t>(boxStart), current.end(), character) == current.end())
                current.push_back(character);
        }
    }
    return current;
}

void StealthArea::FixedUpdate() {
    // A character destroyed inside leaves the list without being told.
    std::erase_if(enteredCharacters, [](const auto& character) { return !character; });
    // Taken before any change, so that the exit loop below looks only at those who were inside
    // when the step began.
    const auto previous = EnteredCharacters();
    const auto current = Overlapping();
    auto contains = [](const std::vector<CharacterBehaviour*>& list, const CharacterBehaviour* character) {
        return std::find(list.begin(), list.end(), character) != list.end();
    };

    for (auto* character : current) {
        // The second test reads the list as it is now: a newcomer standing in two boxes appears
        // twice in current, but enters once.
        if (contains(previous, character) || contains(EnteredCharacters(), character)) continue;
        enteredCharacters.emplace_back(character);
        character->EnterStealthArea();
    }
    for (auto* character : previous) {
        if (contains(current, character)) continue;
        std::erase_if(enteredCharacters, [character](const auto& entry) { return entry.get() == character; });
        character->ExitStealthArea();
    }
    // Runs after entries and exits, so newcomers take part and those who left do not. Each pair is
    // looked at from both sides, and each side asks its own IsEnemy.
    for (auto* seeker : current) {
        for (auto* target : EnteredCharacters()) {
            if (target == seeker) continue;
            if (seeker->IsEnemy(*target)) target->RevealStealth();
        }
    }
}

}  // namespace Orvik::Battle
