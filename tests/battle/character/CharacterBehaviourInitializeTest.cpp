#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "src/battle/body/CharacterComposition.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/world/CharacterBrain.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;

constexpr const char* kInitializeBrainAddress = "Test/InitializeBrain.prefab";

// A character made from a template, as the network spawns one, with its composition set in the
// template and a survivor body already held; a brain template to load.
class CharacterBehaviourInitializeTest : public CharacterBehaviourFixture {
protected:
    void SetUp() override {
        CharacterBehaviourFixture::SetUp();
        Platform::Assets::TemplateRegistry::Register(kInitializeBrainAddress, [] {
            auto root = GameObject::CreateTemplate("Brain");
            root->AddComponent<Battle::CharacterBrain>();
            return root;
        });
        nlohmann::json catalog = {{"catalogId", "InitializeTest"},
                                  {"assets", {{{"address", kInitializeBrainAddress},
                                               {"guid", "00000000000000000000000000000abc"},
                                               {"type", "GameObject"}}}}};
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);

        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        characterTemplate = GameObject::CreateTemplate("Character");
        auto* behaviour = characterTemplate->AddComponent<CharacterBehaviour>();
        behaviour->composition = characterTemplate->AddComponent<Battle::CharacterComposition>();
        auto* copy = Platform::Core::Instantiate(characterTemplate.get());
        character = copy->GetComponent<CharacterBehaviour>();
        auto* body = GameObject::Create("Body", copy->transform())->AddComponent<Battle::SurvivorCharacterBody>();
        character->Composition()->SetBody(body);
    }
    void TearDown() override {
        Platform::Assets::TemplateRegistry::Unregister(kInitializeBrainAddress);
        Platform::Assets::Addressables::Configure({});
        CharacterBehaviourFixture::TearDown();
    }

    TempDir assets;
    std::shared_ptr<GameObject> characterTemplate;
    Battle::GameEnvironment* environment = nullptr;
    CharacterBehaviour* character = nullptr;
};

TEST_F(CharacterBehaviourInitializeTest, InitializationTakesTheRecordLoadsTheBrainAndJoinsTheStage) {
    ASSERT_EQ(character->Composition()->CharacterBehaviour(), character) << "the composition knows its character";
    Battle::CharacterInitializationParameter parameter;
    parameter.Role = InGameCharacterRole::Survivor;
    parameter.MaxHp = 50;
    parameter.AttackDamageScale = 1.5f;
    parameter.StunTime = 3;
    parameter.PossessedMessage = "poem";
    parameter.BrainAssetRuntimeKey = kInitializeBrainAddress;
    auto actualChanges = Record(character->OnActualHpChanged());

    Await(character->Initialize(parameter));

    EXPECT_TRUE(character->IsInitialized());
    EXPECT_EQ(character->MaxHp(), 50);
    EXPECT_EQ(character->ActualHp(), 50);
    EXPECT_EQ(character->GhostHp(), 50);
    EXPECT_EQ(*actualChanges, (std::vector<std::int32_t>{50}));
    EXPECT_FLOAT_EQ(character->AttackDamageParameterCorrection().Scale(), 1.5f);
    EXPECT_FLOAT_EQ(character->PossessedDamageRatio, 1.0f) << "kept without a value";
    EXPECT_EQ(character->PossessedMessage, "poem");
    EXPECT_FLOAT_EQ(character->StunTime, 3);
    ASSERT_NE(character->Brain(), nullptr);
    EXPECT_FALSE(character->Brain()->Thinking()) << "the brain is stopped once loaded";
    EXPECT_NE(character->Skill(), nullptr);
    EXPECT_FALSE(character->ControlEnabled());
    EXPECT_EQ(environment->characters(), (std::vector<CharacterBehaviour*>{character}));

    // The command loop runs from now on.
    character->StopAttackMotion();
    RunFrames(2);
    EXPECT_EQ(character->QueuedCommandCount(), 0u);

    auto failure = Failure(character->Initialize(parameter));
    EXPECT_TRUE(failure != nullptr) << "a second initialisation";

    Platform::Core::Object::Destroy(character->gameObject());
    RunFrames(1);
    EXPECT_TRUE(environment->characters().empty()) << "a destroyed character leaves the stage";
}

TEST_F(CharacterBehaviourInitializeTest, ReplicatedPoseReachesTheBodyOnlyOnceInitialised) {
    auto* body = dynamic_cast<Battle::SurvivorCharacterBody*>(character->Body());
    ASSERT_NE(body, nullptr);
    character->ReplicateGrounded(true);
    character->ReplicateVelocity({1, 0, 2});
    EXPECT_FALSE(body->Grounded) << "dropped before initialisation";
    EXPECT_EQ(body->Velocity, Platform::Math::Vector3());
    Battle::CharacterInitializationParameter parameter;
    parameter.BrainAssetRuntimeKey = kInitializeBrainAddress;
    Await(character->Initialize(parameter));
    character->ReplicateGrounded(true);
    character->ReplicateVelocity({1, 0, 2});
    EXPECT_TRUE(body->Grounded);
    EXPECT_EQ(body->Velocity, Platform::Math::Vector3(1, 0, 2));
}

TEST_F(CharacterBehaviourInitializeTest, AFailedLoadLeavesTheCharacterUninitialised) {
    Battle::CharacterInitializationParameter parameter;
    parameter.MaxHp = 10;
    parameter.BrainAssetRuntimeKey = "Test/NoSuchBrain.prefab";
    auto failure = Failure(character->Initialize(parameter));
    EXPECT_TRUE(failure != nullptr);
    EXPECT_FALSE(character->IsInitialized());
    EXPECT_TRUE(environment->characters().empty());
    character->StopAttackMotion();
    RunFrames(2);
    EXPECT_EQ(character->QueuedCommandCount(), 1u) << "no command loop";
}

}  // namespace
}  // namespace Orvik::Testing
