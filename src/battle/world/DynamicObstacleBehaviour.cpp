/*
 * Sinks an obstacle into the ground and later raises it, using the collider's bounds height both
 * ways. BuryInToGround has to succeed before Move lifts anything, because it sets isBuried; Move
 * plays the director in either case.
 */
#include "src/battle/world/DynamicObstacleBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/timeline/PlayableDirector.h"

namespace Orvik::Battle {

void DynamicObstacleBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    rigidbody = map.Map(rigidbody);
    collider = map.Map(collider);
    director = map.Map(director);
}

void DynamicObstacleBehaviour::Fetch() {
    if (!rigidbody) rigidbody = gameObject()->GetComponent<Platform::Physics::Rigidbody>();
    if (!collider) collider = gameObject()->GetComponent<Platform::Physics::Collider>();
}

void DynamicObstacleBehaviour::BuryInToGround() {
    Fetch();
    if (!rigidbody || !collider) return;
    Platform::Physics::RaycastHit hit;
    // Starts one unit above the object, so ground level with its origin still lies ahead of the
    // ray.
    const auto origin = transform()->position() + Platform::Math::Vector3::up();
    if (!Platform::Physics::Physics::Raycast(origin, Platform::Math::Vector3::down(), hit,
                                             Platform::Physics::Physics::Infinity,
                                             Platform::Core::LayerMask::GetMask("Default"))) {
        return;
    }
    // With ground at y = 2 and bounds 3 high the body goes to y = -1; Move then aims for -1 + 3 =
    // 2, the ground height again.
    rigidbody->SetPosition(hit.point - Platform::Math::Vector3(0.0f, collider->bounds().size().y, 0.0f));
    isBuried = true;
}

void DynamicObstacleBehaviour::Move() {
    if (isBuried && rigidbody && collider) {
        rigidbody->MovePosition(rigidbody->position() + Platform::Math::Vector3(0.0f, collider->bounds().size().y, 0.0f));
    }
    if (director) director->Play();
}

}  // namespace Orvik::Battle
