/*
 * Picks a spawn point where the owner aims and requests a mob there. The point is refined in
 * stages: the aim hit or a spot at full distance, then the ground below, then the nearest walkable
 * place on the navigation mesh. A stage that finds nothing leaves the point as it was, so the
 * request goes out in any case.
 */
#include "src/battle/skill/SpawnMobSkillEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/SkillEffectAim.h"
#include "src/masterdata/MobMasterData.h"

namespace Orvik::Battle {

namespace {

int SpawnMobWalkableAreaMask() {
    static const int mask = [] {
        const int area = Platform::Navigation::NavMesh::GetAreaFromName("Walkable");
        // The area index becomes one bit, so index 3 gives mask 8. A negative index means the name
        // is unknown, and then all areas are allowed.
        return area < 0 ? Platform::Navigation::NavMesh::AllAreas : 1 << area;
    }();
    return mask;
}

}  // namespace

void SpawnMobSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* /*target*/) {
    using Platform::Math::Vector3;
    if (!owner || !owner->ControlEnabled() || !mobMasterData) return;
    const auto direction = SkillEffectAim::Direction(owner);
    Vector3 point;
    if (auto hit = SkillEffectAim::LookAt(owner, maxDistance))
        point = *hit;
    else
        point = owner->transform()->position() + direction * maxDistance;

    // Down onto the ground, unless the ground there is outside the play field.
    Platform::Physics::RaycastHit down;
    // Starts 0.1 above the point, because a ray that begins exactly on a surface may miss it.
    if (Platform::Physics::Physics::Raycast(point + Vector3::up() * 0.1f, Vector3::down(), down, 100.0f,
                                            SkillEffectAim::DefaultLayerMask(),
                                            Platform::Physics::QueryTriggerInteraction::Ignore) &&
        !(down.collider && down.collider->CompareTag("OutOfPlayField")))
        point = down.point;

    Platform::Navigation::NavMeshHit sampled;
    // Moves the point by at most maxErrorDistance.
    if (Platform::Navigation::NavMesh::SamplePosition(point, sampled, maxErrorDistance, SpawnMobWalkableAreaMask()))
        point = sampled.position;

    owner->RequestSpawnMob(mobMasterData->Id(), point, spawnEffectDuration);

    if (spawnEffectTemplate) {
        auto* visual = Platform::Core::Instantiate(spawnEffectTemplate);
        visual->transform()->SetPosition(point);
        visual->transform()->SetRotation(Platform::Math::Quaternion::identity());
        // The visual lives as long as the duration sent with the request.
        Platform::Core::Object::Destroy(visual, spawnEffectDuration);
    }
}

}  // namespace Orvik::Battle
