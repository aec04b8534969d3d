/*
 * Builds a stage on which tests can create complete characters with a body and run possession with
 * short periods. SetUp puts the game setting, the brain template and an asset catalog in place
 * before it creates the environment. Make relies on them: the record it hands to a character names
 * the brain by the address that was registered and catalogued. It assembles the object, the body
 * and the record in that order and awaits the initialisation before it returns. A derived fixture
 * can replace the setting by overriding SettingJson.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {

inline constexpr const char* kPossessionBrainAddress = "Test/PossessionBrain.prefab";

// One character of the stage, initialised as the network's load call does it.
struct PossessionCharacter {
    GameObject* object = nullptr;
    Battle::CharacterBehaviour* character = nullptr;
    Battle::CharacterComposition* composition = nullptr;
    Battle::AbstractCharacterBody* body = nullptr;
};

// A floor, a stage world, a brain template and a game setting with short possession periods
// (catch 0.5 s, possession 1 s, release 1 s).
class PossessionStageFixture : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        GameSetting::SetInstance(GameSetting::FromJson(SettingJson(), "GameSetting"));
        Platform::Assets::TemplateRegistry::Register(kPossessionBrainAddress, [] {
            auto root = GameObject::CreateTemplate("Brain");
            root->AddComponent<Battle::CharacterBrain>();
            return root;
        });
        nlohmann::json catalog = {
            {"catalogId", "PossessionTest"},
            {"assets",
             {{{"address", kPossessionBrainAddress}, {"guid", "000000000000000000000000000005a1"}, {"type", "GameObject"}}}}};
        // The temporary stream closes at the end of this statement, so the catalog is fully
        // written before Addressables is configured with its folder.
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);
        GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
    }
    // The game setting is cleared after the base teardown, so whatever ends with the stage still
    // finds an instance.
    void TearDown() override {
        Platform::Assets::TemplateRegistry::Unregister(kPossessionBrainAddress);
        Platform::Assets::Addressables::Configure({});
        BodyStageFixture::TearDown();
        GameSetting::SetInstance(nullptr);
    }
    // Extra members of the game setting's possession block and top level, as JSON text.
    virtual std::string SettingJson() const {
        return R"({"possession": {"catchPeriod": 0.5, "possessionPeriod": 1, "releasePossessionPeriod": 1},
                   "mimicWeapon": "mimic-weapon", "immortalPower": {"maxValue": 100}})";
    }

    // A character with a body of type `Body` below it; `prepare` fills the body's template-set parts
    // before it wakes, `parameter` the initialisation record.
    template <class Body>
    PossessionCharacter Make(const std::string& name, MasterData::InGameCharacterRole role, const Vector3& position,
                             const std::function<void(Body&)>& prepare = {},
                             const std::function<void(Battle::CharacterInitializationParameter&)>& parameter = {}) {
        PossessionCharacter c;
        auto made = MakeBodyStageCharacterObject(name, position, role);
        c.object = made.object;
        c.character = made.character;
        c.composition = made.composition;
        auto* bodyObject = GameObject::Create(name + " Body", c.object->transform());
        // Adding the component to an active object would wake the body at once, before `prepare`
        // could fill it.
        bodyObject->SetActive(false);
        auto* body = bodyObject->AddComponent<Body>();
        if (prepare) prepare(*body);
        bodyObject->SetActive(true);
        c.composition->SetBody(body);
        c.body = body;
        Battle::CharacterInitializationParameter record;
        record.Role = role;
        record.MaxHp = 100;
        record.BrainAssetRuntimeKey = kPossessionBrainAddress;
        // The callback runs after the defaults, so it can replace any of them, the health and the
        // brain key included, and before Initialize takes the record.
        if (parameter) parameter(record);
        Await(c.character->Initialize(record));
        return c;
    }

    // Counts 60 frames to a second and rounds to the nearest one: 0.33 s is 19.8 frames and runs
    // 20.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Serves as the assets root and holds the catalog file, so it has to last as long as the test.
    TempDir assets;
};

}  // namespace Orvik::Testing
