#pragma once
// Stage pieces the benchmarks build the same way: boxes for floors and walls, and characters with a
// survivor body (eye, ear and target-detection fields, an eye transform) on a controller.
#include <functional>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"

namespace Orvik::Bench {

inline Platform::Core::GameObject* BenchBox(const Platform::Math::Vector3& position, const Platform::Math::Vector3& size,
                                            float yaw = 0) {
    auto* go = Platform::Core::GameObject::Create("Box");
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(Platform::Math::Quaternion::Euler(0, yaw, 0));
    go->AddComponent<Platform::Physics::BoxCollider>()->SetSize(size);
    return go;
}

// Gives `character` a controller, a disabled agent and a survivor body; `fields` sets the body's
// fields of view before it wakes.
inline Battle::SurvivorCharacterBody* BenchCharacterBody(
    Battle::CharacterBehaviour* character, const std::function<void(Battle::SurvivorCharacterBody&)>& fields = {}) {
    auto* go = character->gameObject();
    character->characterController = go->AddComponent<Platform::Physics::CharacterController>();
    character->navMeshAgent = go->AddComponent<Platform::Navigation::NavMeshAgent>();
    character->navMeshAgent->SetEnabled(false);
    auto* composition = go->AddComponent<Battle::CharacterComposition>();
    character->composition = composition;
    composition->Attach(*character);
    auto* bodyObject = Platform::Core::GameObject::Create("Body", go->transform());
    bodyObject->SetActive(false);
    auto* body = bodyObject->AddComponent<Battle::SurvivorCharacterBody>();
    body->navMeshAgentTypeName = "Humanoid";
    body->eyeFieldOfView = std::make_shared<Battle::FieldOfView>();
    body->targetDetectionFieldOfView = std::make_shared<Battle::FieldOfView>();
    body->earFieldOfView = std::make_shared<Battle::FieldOfView>();
    if (fields) fields(*body);
    bodyObject->SetActive(true);
    return body;
}

// The eye the casts start from, at head height, and the body taken up by the composition.
inline void BenchFinishBody(Battle::CharacterBehaviour* character, Battle::SurvivorCharacterBody* body) {
    auto* eye = Platform::Core::GameObject::Create("Eye", body->transform());
    eye->transform()->SetLocalPosition({0, 1.6f, 0});
    body->eye = eye->transform();
    character->composition->SetBody(body);
    character->composition->LoadBody({}).Forget();
}

// A character of `role` on the "Character" layer, standing at `position` turned by `yaw`; with
// `bodies`, on a survivor body whose fields `fields` sets.
inline Battle::CharacterBehaviour* BenchCharacter(Battle::InGameCharacterRole role, const Platform::Math::Vector3& position,
                                                  float yaw, bool bodies,
                                                  const std::function<void(Battle::SurvivorCharacterBody&)>& fields = {}) {
    auto* go = Platform::Core::GameObject::Create("Character");
    go->SetLayer(Platform::Core::LayerMask::Character);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(Platform::Math::Quaternion::Euler(0, yaw, 0));
    auto* character = go->AddComponent<Battle::CharacterBehaviour>();
    character->CharacterRole = role;
    if (bodies) BenchFinishBody(character, BenchCharacterBody(character, fields));
    return character;
}

}  // namespace Orvik::Bench
