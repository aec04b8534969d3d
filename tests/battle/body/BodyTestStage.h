#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/PhysicsAttributeType.h"
#include "src/battle/character/SimplePhysicsAttribute.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// Moves a body from a held input record each fixed step, as the character's tick does, with the
// normal of the last controller contact as the ground normal.
class BodyTestDriver : public Platform::Core::Behaviour {
public:
    Battle::AbstractCharacterBody* body = nullptr;
    Battle::InGameCharacterInput* input = nullptr;
    Vector3 contactNormal = Vector3::up();
    bool moving = true;
    std::vector<float> verticalTrace;

protected:
    void FixedUpdate() override {
        if (!body || !input || !moving) return;
        body->Move(*input, contactNormal, 0.0f, Platform::Core::Time::fixedDeltaTime());
        if (auto* runner = dynamic_cast<Battle::AbstractRunnerCharacterBody*>(body))
            verticalTrace.push_back(runner->jumpAbility.VerticalVelocity);
    }
    void OnControllerColliderHit(const Platform::Physics::ControllerColliderHit& hit) override { contactNormal = hit.normal; }
};

// The object of a test character as its template has it, without a body: capsule controller, idle
// navigation agent, and the behaviour with its composition attached.
struct BodyStageCharacterObject {
    GameObject* object = nullptr;
    Platform::Physics::CharacterController* controller = nullptr;
    Platform::Navigation::NavMeshAgent* agent = nullptr;
    Battle::CharacterBehaviour* character = nullptr;
    Battle::CharacterComposition* composition = nullptr;
};

inline BodyStageCharacterObject MakeBodyStageCharacterObject(const std::string& name, const Vector3& position,
                                                             MasterData::InGameCharacterRole role) {
    BodyStageCharacterObject c;
    c.object = GameObject::Create(name);
    c.object->SetLayer(LayerMask::Character);
    c.object->transform()->SetPosition(position);
    c.controller = c.object->AddComponent<Platform::Physics::CharacterController>();
    c.agent = c.object->AddComponent<Platform::Navigation::NavMeshAgent>();
    c.agent->SetEnabled(false);
    c.character = c.object->AddComponent<Battle::CharacterBehaviour>();
    c.character->CharacterRole = role;
    c.character->characterController = c.controller;
    c.character->navMeshAgent = c.agent;
    c.composition = c.object->AddComponent<Battle::CharacterComposition>();
    c.character->composition = c.composition;
    c.composition->Attach(*c.character);
    return c;
}

// A test character as its object template has it: capsule controller, idle navigation agent,
// behaviour and composition, and a survivor body below it without an animation controller.
struct BodyTestCharacter : BodyStageCharacterObject {
    Battle::SurvivorCharacterBody* body = nullptr;
    BodyTestDriver* driver = nullptr;
    std::unique_ptr<Battle::InGameCharacterInput> input;
};

// Builders of a small Bullet stage: boxes and meshes by name and position.
inline Platform::Physics::BoxCollider* BodyStageBox(const std::string& name, const Vector3& position, const Vector3& size,
                                                     int layer = LayerMask::Default, bool trigger = false) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    auto* box = go->AddComponent<Platform::Physics::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

inline void BodyStageAttribute(Platform::Physics::Collider* collider, Battle::PhysicsAttributeType type) {
    collider->gameObject()->AddComponent<Battle::SimplePhysicsAttribute>()->type = type;
}

// A ramp of `length` along +z rising by `rise`, `width` wide, its low edge at the object's origin.
inline Platform::Physics::MeshCollider* BodyStageRamp(const std::string& name, const Vector3& position, float width,
                                                       float length, float rise) {
    auto mesh = std::make_shared<Platform::Physics::Mesh>();
    float w = width / 2;
    mesh->SetVertices({{-w, 0, 0}, {-w, rise, length}, {w, rise, length}, {w, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* collider = go->AddComponent<Platform::Physics::MeshCollider>();
    collider->SetSharedMesh(std::move(mesh));
    return collider;
}

class BodyStageFixture : public EngineFixture {
protected:
    // A floor with its top at y = 0.
    void SetUp() override {
        EngineFixture::SetUp();
        BodyStageBox("Floor", {0, -0.5f, 0}, {200, 1, 200});
    }

    // `prepare` fills the body's template-set parts before it wakes.
    BodyTestCharacter MakeSurvivor(const Vector3& position,
                                   MasterData::InGameCharacterRole role = MasterData::InGameCharacterRole::Survivor,
                                   const std::function<void(Battle::SurvivorCharacterBody&)>& prepare = {}) {
        BodyTestCharacter c;
        static_cast<BodyStageCharacterObject&>(c) = MakeBodyStageCharacterObject("Character", position, role);
        auto* bodyObject = GameObject::Create("Body", c.object->transform());
        bodyObject->SetActive(false);
        c.body = bodyObject->AddComponent<Battle::SurvivorCharacterBody>();
        c.body->navMeshAgentTypeName = "Humanoid";
        if (prepare) prepare(*c.body);
        bodyObject->SetActive(true);
        c.composition->SetBody(c.body);
        Await(c.composition->LoadBody({}));
        c.input = std::make_unique<Battle::InGameCharacterInput>(c.character);
        c.driver = c.object->AddComponent<BodyTestDriver>();
        c.driver->body = c.body;
        c.driver->input = c.input.get();
        return c;
    }

    // Runs fixed steps (a frame at a time) until `count` more moves were made.
    void Steps(const BodyTestCharacter& c, int count) {
        auto target = c.driver->verticalTrace.size() + static_cast<std::size_t>(count);
        RunUntil([&] { return c.driver->verticalTrace.size() >= target; }, count * 4 + 10);
    }

    static float Horizontal(const Vector3& v) { return Vector3(v.x, 0, v.z).magnitude(); }
};

}  // namespace Orvik::Testing
