#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"

namespace Orvik::Testing {

// A body that does nothing: the session only hands it its visibility subject.
class TestBody : public Battle::AbstractCharacterBody {
public:
    using Vector3 = Platform::Math::Vector3;
    TestBody() = default;
    TestBody(const TestBody& other) : AbstractCharacterBody(other) {}

    void Dying() override {}
    void Skill() override {}
    void Pose() override {}
    float NavMeshAgentSpeed() const override { return 0.0f; }
    float WalkSpeed() const override { return 0.0f; }
    bool ReadyToTriggerWeapon() const override { return true; }
    bool InExclusiveAction() const override { return false; }
    bool IsCurrentActionEnd() const override { return true; }
    void UpdateFromNavMeshAgent(Platform::Navigation::NavMeshAgent&, float) override {}
    void Move(const Battle::InGameCharacterInput&, const Vector3&, float, float) override {}
    void MotionMove(const Battle::InGameCharacterInput&, const Vector3&, const Battle::MotionMovement&, float) override {}
    void DoNotMove(const Battle::InGameCharacterInput&, const Vector3&, float) override {}
    void UpdateRotation(const Battle::InGameCharacterInput&, float) override {}
    void SetVelocity(const Vector3&) override {}
    void AttachWeapon(Battle::AbstractWeapon&) override {}
    void AttachMedicalKit() override {}
    void SetMovementSpeedScale(float) override {}
    Battle::IBasicActionAnimationController* BasicActionAnimationController() const override { return nullptr; }
};

// A network character that counts the input ticks it fills and keeps the character from whose
// side the session last had its body shown.
class CountingCharacter : public Battle::NetworkCharacter {
public:
    CountingCharacter() = default;
    CountingCharacter(const CountingCharacter& other) : NetworkCharacter(other) {}
    int inputs = 0;
    Battle::CharacterBehaviour* visibilitySubject = nullptr;
    void OnInput(Platform::Realtime::NetworkInput& input) override {
        ++inputs;
        NetworkCharacter::OnInput(input);
    }
    void SetVisibilitySubject(Battle::CharacterBehaviour* subject) override {
        visibilitySubject = subject;
        NetworkCharacter::SetVisibilitySubject(subject);
    }
};

// A network character template for tests, registered by the fixture at its address.
struct TestCharacter {
    static constexpr const char* Address = "Test/NetworkCharacter.prefab";

    static std::shared_ptr<Platform::Core::GameObject> Template() {
        auto root = Platform::Core::GameObject::CreateTemplate("TestCharacter");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(Address);
        root->AddComponent<Battle::CharacterBehaviour>();
        root->AddComponent<Battle::CharacterInGameVoiceController>();
        root->AddComponent<CountingCharacter>()->defaultCamera = Platform::Assets::AssetReference("Test/Camera");
        Platform::Core::GameObject::Create("Body", root->transform())->AddComponent<TestBody>();
        return root;
    }
};

}  // namespace Orvik::Testing
