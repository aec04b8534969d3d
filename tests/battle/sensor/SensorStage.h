#pragma once
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/character/ICharacterState.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/TpsCamera.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/battle/world/IHighlightable.h"
#include "tests/battle/body/BodyTestStage.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Testing {

using Battle::CharacterStateType;
using Battle::InGameCharacterRole;
// A stage object the contextual button can act on and the stage can light up: a door or a rock.
class SensorStageObject : public Platform::Core::Behaviour,
                          public Battle::IContextualActionTarget,
                          public Battle::IHighlightable {
public:
    // Given as the answer to every character that asks, so a test can forbid the interaction
    // without changing the tag or the place.
    bool canInteract = true;
    // Goes up on each call, also when the value stays the same, so a test can prove that no call
    // was made.
    int highlightCalls = 0;
    bool highlighted = false;

    std::string ActionName() const override { return "Open"; }
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    bool CanInteract(const Battle::CharacterBehaviour*) const override { return canInteract; }
    Platform::Core::GameObject* ObjectRoot() const override { return gameObject(); }
    void EnableHighlight(bool value) override {
        ++highlightCalls;
        highlighted = value;
    }
    Platform::Core::Transform* GetTransform() const override { return transform(); }
};

// Something lit on a body, in place of its material.
class SensorStageBodyLight : public Platform::Core::Behaviour, public Battle::IHighlightable {
public:
    bool highlighted = false;
    void EnableHighlight(bool value) override { highlighted = value; }
    Platform::Core::Transform* GetTransform() const override { return transform(); }
};

// A floor, the stage world and a camera; characters stand at rest with their eyes 1.6 above their
// feet, initialised and registered, their states plain, their bodies not driven.
class SensorStageFixture : public BodyStageFixture {
protected:
    // The order matters: the base stage first, then the environment that Make registers with, and
    // last the camera, which needs frames to go live.
    void SetUp() override {
        BodyStageFixture::SetUp();
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        cameras = GameObject::Create("Cameras")->AddComponent<Battle::CameraOrganizer>();
        // The organizer's live camera, at the origin facing +z.
        cameras->Transit(catalog.Add("Test/SensorCamera", [] {
            auto root = GameObject::CreateTemplate("Camera");
            root->AddComponent<Battle::TpsCamera>();
            return root;
        }), Battle::CameraOrganizer::BaseCameraPriority);
        // The camera is not live as soon as Transit returns, so frames run until there is one;
        // LookThrough would otherwise have a null transform to move.
        ASSERT_TRUE(RunUntil([&] { return cameras->current() != nullptr; }));
        camera = cameras->current();
    }

    // Faces +z unless turned by `yaw` degrees.
    BodyTestCharacter Make(InGameCharacterRole role, const Vector3& position, float yaw = 0.0f) {
        // The callback gives the body its fields of view while it is being made, each a separate
        // object with default values.
        auto c = MakeSurvivor(position, role, [](Battle::SurvivorCharacterBody& body) {
            body.eyeFieldOfView = std::make_shared<Battle::FieldOfView>();
            body.targetDetectionFieldOfView = std::make_shared<Battle::FieldOfView>();
            body.earFieldOfView = std::make_shared<Battle::FieldOfView>();
        });
        c.object->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        // A child of the body, so the eye follows when the character is moved or turned.
        auto* eye = GameObject::Create("Eye", c.body->transform());
        eye->transform()->SetLocalPosition({0, 1.6f, 0});
        c.body->eye = eye->transform();
        c.driver->moving = false;
        auto* character = c.character;
        // 100 is full health, so a test that sets 30 gets a hurt character.
        character->SetMaxHp(100);
        character->SetActualHp(100);
        // Plain states replace these so that SetState works without the healing, unlocking or
        // skill logic behind them. The builder ignores its context and target, and it copies
        // `type` because the loop variable is gone by the time it runs.
        for (auto type : {CharacterStateType::Dying, CharacterStateType::Unlocking, CharacterStateType::Healing,
                          CharacterStateType::Unboxing, CharacterStateType::ApproachTerminal,
                          CharacterStateType::ApproachTerminalAndInvokeActiveSkill, CharacterStateType::SelfHealing,
                          CharacterStateType::Stun})
            character->StateMachine()->SetStateBuilder(type, [type](Battle::ICharacterStateContext&,
                                                                    Battle::IContextualActionTarget*) {
                return std::make_unique<CharacterBehaviourPlainState>(type, false);
            });
        // Comes after eye, fields of view and states are in place, since the sensor's tasks begin
        // once the character is initialised.
        character->SetInitialized(true);
        environment->Register(character);
        return c;
    }

    // The camera 4 behind the character's eye, looking where the character looks.
    void LookThrough(const BodyTestCharacter& c) {
        const auto rotation = c.object->transform()->rotation();
        // For a character at the origin with no yaw this gives {0, 1.6, -4}. It is set once and
        // does not follow, so a character that moves later needs another call.
        camera->SetPosition(c.body->eye->position() - rotation * Vector3::forward() * 4.0f);
        camera->SetRotation(rotation);
    }

    SensorStageObject* MakeObject(const std::string& name, const Vector3& position, bool interactive = true) {
        // The box is 2 high, so a position with y 1 stands it on the floor.
        auto* box = BodyStageBox(name, position, {1, 2, 1});
        // Without the tag the object is still registered and can be lit, but the sensor does not
        // take it as a target.
        if (interactive) box->gameObject()->SetTag("Interactive");
        auto* object = box->gameObject()->AddComponent<SensorStageObject>();
        // The object has several base classes; the cast chooses the registration for things that
        // can be lit.
        environment->Register(static_cast<Battle::IHighlightable*>(object));
        return object;
    }

    // Runs fixed steps until the game time has moved on by `seconds`.
    void Wait(float seconds) {
        // Counts from the present game time, so waits one after another add up.
        const double until = Platform::Core::Time::timeAsDouble() + seconds;
        // The second argument limits the steps in case time does not move on: 4 s allows 480 + 10
        // = 490.
        RunUntil([&] { return Platform::Core::Time::timeAsDouble() >= until; }, static_cast<int>(seconds * 120) + 10);
    }

    // Follows both pointers unchecked, so it needs a character that came from Make.
    static Battle::CharacterBehaviourSensor& SensorOf(const BodyTestCharacter& c) { return *c.character->Sensor(); }

    Battle::GameEnvironment* environment = nullptr;
    TemplateCatalog catalog;
    Battle::CameraOrganizer* cameras = nullptr;
    // The transform of the organizer's current camera, null until SetUp has seen it go live.
    Platform::Core::Transform* camera = nullptr;
};

}  // namespace Orvik::Testing
