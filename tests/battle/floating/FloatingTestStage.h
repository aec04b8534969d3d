#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/MobFloaterCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "tests/battle/body/BodyTestStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// Moves a floating body from a held input record each fixed step, as the character's tick does,
// with the stage's height limit and the normal of the last controller contact.
class FloatingTestDriver : public Platform::Core::Behaviour {
public:
    Battle::AbstractFloaterCharacterBody* body = nullptr;
    Battle::InGameCharacterInput* input = nullptr;
    Platform::Math::Vector3 contactNormal = Platform::Math::Vector3::up();
    float heightLimit = 1000.0f;
    bool moving = true;
    int moves = 0;
    // The body's height and vertical velocity after each move.
    std::vector<float> heights, verticalSpeeds;

protected:
    void FixedUpdate() override {
        if (!body || !input || !moving) return;
        body->Move(*input, contactNormal, heightLimit, Platform::Core::Time::fixedDeltaTime());
        ++moves;
        heights.push_back(body->transform()->position().y);
        verticalSpeeds.push_back(body->Velocity.y);
    }
    void OnControllerColliderHit(const Platform::Physics::ControllerColliderHit& hit) override { contactNormal = hit.normal; }
};

struct FloatingTestCharacter {
    Platform::Core::GameObject* object = nullptr;
    Platform::Physics::CharacterController* controller = nullptr;
    Battle::CharacterBehaviour* character = nullptr;
    Battle::CharacterComposition* composition = nullptr;
    Battle::MobFloaterCharacterBody* body = nullptr;
    Platform::Core::Transform* cameraTarget = nullptr;
    FloatingTestDriver* driver = nullptr;
    std::unique_ptr<Battle::InGameCharacterInput> input;

    Platform::Math::Vector3 Position() const { return body->transform()->position(); }
};

// A Bullet stage with a floor whose top is at y = 0 and floating mobs over it.
class FloatingStageFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FloatingStageBox("Floor", {0, -0.5f, 0}, {400, 1, 400});
    }

    static Platform::Physics::BoxCollider* FloatingStageBox(const char* name, const Platform::Math::Vector3& position,
                                                            const Platform::Math::Vector3& size) {
        auto* go = Platform::Core::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(Platform::Core::LayerMask::Default);
        auto* box = go->AddComponent<Platform::Physics::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // A floating mob whose body stands at `bodyPosition`; `prepare` fills the body's asset
    // fields before it wakes. The driver starts idle: tests move the body themselves or set moving.
    FloatingTestCharacter MakeFloater(const Platform::Math::Vector3& bodyPosition,
                                      const std::function<void(Battle::MobFloaterCharacterBody&)>& prepare = {}) {
        using Platform::Core::GameObject;
        FloatingTestCharacter c;
        auto made = MakeBodyStageCharacterObject("Floater", bodyPosition, MasterData::InGameCharacterRole::Mob);
        c.object = made.object;
        c.controller = made.controller;
        c.character = made.character;
        c.composition = made.composition;
        // The composition lowers the body by the skin width: the character stands that much higher.
        c.object->transform()->SetPosition(bodyPosition + Platform::Math::Vector3{0, c.controller->skinWidth(), 0});
        auto* bodyObject = GameObject::Create("Body", c.object->transform());
        bodyObject->SetActive(false);
        c.body = bodyObject->AddComponent<Battle::MobFloaterCharacterBody>();
        c.body->navMeshAgentTypeName = "Humanoid";
        c.cameraTarget = GameObject::Create("CameraTarget", bodyObject->transform())->transform();
        c.body->cameraFollowTargetTransform = c.cameraTarget;
        if (prepare) prepare(*c.body);
        bodyObject->SetActive(true);
        c.composition->SetBody(c.body);
        Await(c.composition->LoadBody({}));
        c.input = std::make_unique<Battle::InGameCharacterInput>(c.character);
        c.driver = c.object->AddComponent<FloatingTestDriver>();
        c.driver->body = c.body;
        c.driver->input = c.input.get();
        c.driver->moving = false;
        return c;
    }

    // Runs frames until `count` more moves were made.
    void Moves(const FloatingTestCharacter& c, int count) {
        c.driver->moving = true;
        const int target = c.driver->moves + count;
        RunUntil([&] { return c.driver->moves >= target; }, count * 4 + 10);
        c.driver->moving = false;
    }
};

}  // namespace Orvik::Testing
