/*
 * Attach asks the physics system once for the colliders around this object, finds the character on
 * each, and announces those on the wanted side and in the owner's context through onEnter. They
 * are held in targets until Dispose releases them.
 */
#include "src/battle/skill/OnshotSphereSkillRange.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void OnshotSphereSkillRange::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    if (isDisposed || !owner) return;
    // A fixed buffer: a crowd larger than it is cut, never overrun.
    std::array<Platform::Physics::Collider*, 64> hits{};
    // The centre is the range's own transform, not the owner's. Only the first count entries of
    // the buffer are read.
    const int count = Platform::Physics::Physics::OverlapSphereNonAlloc(transform()->position(), radius, hits,
                                                                       CharacterBehaviour::CharacterLayerMask());
    for (int i = 0; i < count; ++i) {
        auto* collider = hits[static_cast<std::size_t>(i)];
        // The component is looked up on the collider's own object; a collider without a character
        // there is skipped.
        auto* character = collider ? collider->gameObject()->GetComponent<CharacterBehaviour>() : nullptr;
        if (!character || character->IsDestroyRequested()) continue;
        bool side = false;
        switch (skillTarget) {
            case SkillTarget::Ally: side = owner->IsAlly(character); break;
            case SkillTarget::Enemy: side = owner->IsEnemy(*character); break;
            // The first live character already leads here, before anything was entered.
            default: throw std::invalid_argument("OnshotSphereSkillRange: unknown skill target");
        }
        if (!side || !owner->AreSameContext(character->gameObject())) continue;
        Platform::Core::Debug::Log("Enter " + character->gameObject()->name());
        onEnter.OnNext(character);
        targets.emplace_back(character);
    }
}

void OnshotSphereSkillRange::Dispose() {
    if (isDisposed) return;
    // Set before the release, so a Dispose reached from within it returns at once.
    isDisposed = true;
    LetEveryoneGo(targets);
}

}  // namespace Orvik::Battle
