#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/behaviortree/TreeComponent.h"
#include "platform/behaviortree/TreeReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/BehaviorTreeTasks.h"
#include "tests/battle/body/BodyTestStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

using Platform::BehaviorTree::TaskStatus;

// A brain whose own schedule is held still: the tests tick its tree themselves, one evaluation
// at a time, and decide what attacking and looking report.
class AiTaskBrain : public Battle::AbstractBrain {
public:
    AiTaskBrain() = default;
    AiTaskBrain(const AiTaskBrain& other) = default;

    void MoveByController(float, const Vector3&, bool) override {}
    void LookAt(const Vector3& targetPos) override { lookedAt.push_back(targetPos); }
    bool CanAttack() const override { return canAttack; }
    void Attack(float duration) override {
        attacks.push_back(duration);
        IsAttackTriggering = true;
    }

    bool canAttack = false;
    std::vector<float> attacks;
    std::vector<Vector3> lookedAt;

protected:
    void FixedUpdate() override {}
};

// Characters on a registered environment, each with a loaded AiTaskBrain that carries a tree
// component; `own` (without a body) is the one whose tree runs.
class AiTaskStageFixture : public BodyStageFixture {
protected:
    static constexpr const char* kAiTaskBrainAddress = "Test/AiTasks/Brain.prefab";
    static constexpr const char* kAiTaskBrainGuid = "00000000000000000000000000000a43";

    void SetUp() override {
        BodyStageFixture::SetUp();
        Battle::BehaviorTreeTasks::Register();
        Platform::Assets::TemplateRegistry::Register(kAiTaskBrainAddress, [] {
            auto root = GameObject::CreateTemplate("Brain");
            root->AddComponent<AiTaskBrain>();
            root->AddComponent<Platform::BehaviorTree::TreeComponent>();
            return root;
        });
        nlohmann::json catalog = {{"catalogId", "AiTasksTest"},
                                  {"assets", {{{"address", kAiTaskBrainAddress}, {"guid", kAiTaskBrainGuid}, {"type", "GameObject"}}}}};
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        Own(MakeCharacter("Own", {0, 0, 0}));
    }
    void TearDown() override {
        BodyStageFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(kAiTaskBrainAddress);
        Platform::Assets::Addressables::Configure({});
    }

    // A registered character facing +z, with its brain loaded and attached.
    Battle::CharacterBehaviour* MakeCharacter(const std::string& name, const Vector3& position,
                                              MasterData::InGameCharacterRole role = MasterData::InGameCharacterRole::Mob) {
        auto c = MakeBodyStageCharacterObject(name, position, role);
        environment->Register(c.character);
        Await(c.character->LoadBrain(kAiTaskBrainGuid));
        return c.character;
    }
    // The same with a survivor body whose eyes see 20 units ahead and ears hear around it.
    Battle::CharacterBehaviour* MakeSeeingCharacter(const Vector3& position, MasterData::InGameCharacterRole role) {
        auto c = MakeSurvivor(position, role, [](Battle::SurvivorCharacterBody& body) {
            body.eyeFieldOfView = std::make_shared<Battle::FieldOfView>();
            body.earFieldOfView = std::make_shared<Battle::FieldOfView>();
        });
        auto* eye = GameObject::Create("Eye", c.body->transform());
        eye->transform()->SetLocalPosition({0, 1.6f, 0});
        c.body->eye = eye->transform();
        c.driver->moving = false;
        c.character->SetInitialized(true);
        seeingInputs.push_back(std::move(c.input));
        environment->Register(c.character);
        Await(c.character->LoadBrain(kAiTaskBrainGuid));
        return c.character;
    }
    // Runs the tree of that character's brain from now on.
    void Own(Battle::CharacterBehaviour* character) {
        own = character;
        brain = BrainOf(character);
        tree = brain->gameObject()->GetComponent<Platform::BehaviorTree::TreeComponent>();
    }
    static AiTaskBrain* BrainOf(const Battle::CharacterBehaviour* character) {
        return dynamic_cast<AiTaskBrain*>(character->Brain());
    }

    // Loads the tree into the own brain and starts it, as thinking would (a woken brain is stopped).
    void Load(const std::string& json) {
        tree->SetEnabled(true);
        tree->SetAsset(Platform::BehaviorTree::TreeReader::Parse(json));
        tree->StartTree();
    }
    // A tree of one task with its params (a JSON object).
    void LoadTask(const std::string& type, const std::string& params = "{}", const std::string& variables = "[]") {
        Load(R"({"variables": )" + variables + R"(, "root": {"type": ")" + type + R"(", "params": )" + params + "}}");
    }
    TaskStatus Tick() {
        tree->Tick();
        return tree->Status();
    }
    // Ticks once a frame for `seconds` of game time; answers the first status that ends the root
    // (a finished root starts again at the next tick), else Running.
    TaskStatus TickFor(float seconds) {
        const float until = Platform::Core::Time::time() + seconds;
        TaskStatus status = Tick();
        while (status == TaskStatus::Running && Platform::Core::Time::time() < until) {
            RunFrames(1);
            status = Tick();
        }
        return status;
    }
    void SetObject(const std::string& variable, Battle::CharacterBehaviour* character) {
        tree->SetVariable(variable, Platform::BehaviorTree::ObjectValue(character ? character->gameObject() : nullptr));
    }
    void SetObject(const std::string& variable, GameObject* object) {
        tree->SetVariable(variable, Platform::BehaviorTree::ObjectValue(object));
    }

    TempDir assets;
    std::vector<std::unique_ptr<Battle::InGameCharacterInput>> seeingInputs;
    Battle::GameEnvironment* environment = nullptr;
    Battle::CharacterBehaviour* own = nullptr;
    AiTaskBrain* brain = nullptr;
    Platform::BehaviorTree::TreeComponent* tree = nullptr;
};

}  // namespace Orvik::Testing
