#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"

namespace Orvik::Testing {

class TestBody : public Battle::SurvivorCharacterBody {
public:
    TestBody() = default;
    TestBody(const TestBody& other) : SurvivorCharacterBody(other) {}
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
