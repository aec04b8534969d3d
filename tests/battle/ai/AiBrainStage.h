#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/behaviortree/TaskRegistry.h"
#include "platform/behaviortree/TreeComponent.h"
#include "platform/behaviortree/TreeReader.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshBaker.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/sound/ITensionReceiver.h"
#include "tests/battle/sensor/SensorStage.h"

namespace Orvik::Testing {

// A brain that notes when its character updates move it, so tests can see the update rate.
class AiStageBrain : public Battle::CharacterBrain {
public:
    std::vector<float> moveTimes;
    void MoveByController(float approachingDist, const Vector3& targetPos, bool aiming) override {
        moveTimes.push_back(Platform::Core::Time::time());
        CharacterBrain::MoveByController(approachingDist, targetPos, aiming);
    }
};

// A tree leaf that runs for ever and notes the game time of every tick it gets.
class AiStageTickTask : public Platform::BehaviorTree::Action {
public:
    static std::vector<float>& Ticks() {
        static std::vector<float> ticks;
        return ticks;
    }
    Platform::BehaviorTree::TaskStatus OnUpdate() override {
        Ticks().push_back(Platform::Core::Time::time());
        return Platform::BehaviorTree::TaskStatus::Running;
    }
};

// A tension receiver on a character's body (sound players are such receivers).
class AiStageTension : public Platform::Core::Behaviour, public Sound::ITensionReceiver {
public:
    float tension = -1.0f;
    float Tension() const override { return tension; }
    void SetTension(float value) override { tension = value; }
};

// The sensor stage (floor, world, camera, characters with eyes) with brains on the characters:
// each brain sits on a child object of its character, attached and stopped.
class AiBrainStageFixture : public SensorStageFixture {
protected:
    void SetUp() override {
        SensorStageFixture::SetUp();
        AiStageTickTask::Ticks().clear();
        Platform::BehaviorTree::TaskRegistry::Register<AiStageTickTask>("AiStageTick");
    }
    void TearDown() override {
        Platform::BehaviorTree::TaskRegistry::Unregister("AiStageTick");
        SensorStageFixture::TearDown();
    }

    struct Bot {
        BodyTestCharacter c;
        AiStageBrain* brain = nullptr;
        Platform::BehaviorTree::TreeComponent* tree = nullptr;
    };

    // `withTree` puts a tree with every shared variable the brain writes on the brain's object.
    Bot MakeBot(InGameCharacterRole role, const Vector3& position, bool withTree = false, float yaw = 0.0f) {
        return AddBrain(Make(role, position, yaw), withTree);
    }
    Bot AddBrain(BodyTestCharacter character, bool withTree) {
        Bot bot{std::move(character)};
        auto* object = GameObject::Create("Brain", bot.c.object->transform());
        if (withTree) {
            bot.tree = object->AddComponent<Platform::BehaviorTree::TreeComponent>();
            bot.tree->SetAsset(Platform::BehaviorTree::TreeReader::Parse(R"({
                "variables": [{"name": "Self", "type": "object"}, {"name": "ApproachingCandidate", "type": "object"},
                              {"name": "ApproachingTarget", "type": "object"},
                              {"name": "EaseOrCaution", "type": "float", "value": 0},
                              {"name": "AttackReach", "type": "float", "value": 0}],
                "root": {"type": "AiStageTick"}})"));
        }
        bot.brain = object->AddComponent<AiStageBrain>();
        bot.brain->Attach(bot.c.character);
        return bot;
    }

    void Think(Battle::AbstractBrain* brain) {
        brain->StartThinking();
        Await(brain->WaitForQueueCompleted());
        ASSERT_TRUE(brain->Thinking());
    }
    void Stop(Battle::AbstractBrain* brain) {
        brain->StopThinking();
        Await(brain->WaitForQueueCompleted());
    }

    // A navigation mesh over every "Default" collider there is now.
    void BakeNavMesh() {
        auto results = Platform::Navigation::NavMeshBaker::BakeStaticColliders(LayerMask::GetMask("Default"), dataDir);
        ASSERT_FALSE(results.empty());
        ASSERT_TRUE(results[0].data) << results[0].error;
    }

    static float Now() { return Platform::Core::Time::time(); }
};

}  // namespace Orvik::Testing
