/*
 * Provides behavior tree tests with tasks whose answers are set in advance and a fixture to run
 * them. The tasks append their callbacks to one shared event list, which tests read to check the
 * order of calls. A test loads a tree from JSON naming the tasks "Script" and "Flag", ticks it by
 * hand and compares statuses and events. The fixture registers those names and clears the list
 * before each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/behaviortree/BehaviorManager.h"
#include "platform/behaviortree/Task.h"
#include "platform/behaviortree/TaskRegistry.h"
#include "platform/behaviortree/TaskSettings.h"
#include "platform/behaviortree/TreeComponent.h"
#include "platform/behaviortree/TreeReader.h"
#include "platform/core/GameObject.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing::BehaviorTreeTest {

using namespace Platform::BehaviorTree;

// What the test tasks did, in order: "<id>:<step>".
inline std::vector<std::string>& Events() {
    // One list for the whole process, shared by every file that includes this header, so events
    // outlast a test until SetUp clears them.
    static std::vector<std::string> events;
    return events;
}

inline int CountEvents(const std::string& event) {
    int count = 0;
    for (const auto& e : Events())
        if (e == event) ++count;
    return count;
}

// An action that answers a scripted sequence of results, one per update: S(uccess), F(ailure),
// R(unning), T(hrow), A (adds 1 to "amount", logs it and succeeds), X (stops its tree and
// succeeds), N (gives its tree its asset again and succeeds); the last letter repeats.
class ScriptTask : public Action {
public:
    void DeclareSettings(TaskSettings& settings) override {
        // These are the keys a tree's JSON uses for the fields; amount is declared shared, the
        // others fixed.
        settings.Fixed("id", id);
        settings.Fixed("results", results);
        settings.Fixed("throwOnStart", throwOnStart);
        settings.Shared("amount", amount);
    }
    void OnAwake() override { Events().push_back(id + ":awake"); }
    void OnStart() override {
        // Logged before the throw, so a refused start still leaves its event.
        Events().push_back(id + ":start");
        if (throwOnStart) throw std::runtime_error("start refused");
    }
    TaskStatus OnUpdate() override {
        Events().push_back(id + ":update");
        // The index stops at the last letter: "RS" gives Running, then Success on every later
        // update. The empty check comes first because size() - 1 would wrap around for an empty
        // script.
        const char letter = results.empty() ? 'S' : results[std::min(step_, results.size() - 1)];
        // Advanced before the switch, so an update that throws still uses up its letter.
        ++step_;
        switch (letter) {
            case 'F': return TaskStatus::Failure;
            case 'R': return TaskStatus::Running;
            case 'T': throw std::runtime_error("update broke");
            case 'X': Tree()->StopTree(); return TaskStatus::Success;
            case 'N': Tree()->SetAsset(Tree()->Asset()); return TaskStatus::Success;
            case 'A':
                amount.SetValue(amount.Value() + 1.0f);
                // The cast drops the decimals, so a first addition to 0 logs "amount=1".
                Events().push_back(id + ":amount=" + std::to_string(static_cast<int>(amount.Value())));
                return TaskStatus::Success;
            default: return TaskStatus::Success;
        }
    }
    void OnPause(bool paused) override { Events().push_back(id + (paused ? ":pause" : ":resume")); }
    void OnEnd() override { Events().push_back(id + ":end"); }
    void OnReset() override {
        Events().push_back(id + ":reset");
        // Only amount goes back to 0. The position in the script is kept, so a reset task carries
        // on with its next letter.
        amount.SetValue(0.0f);
    }

    std::string id = "task";
    std::string results = "S";
    bool throwOnStart = false;
    SharedFloat amount = 0.0f;

private:
    std::size_t step_ = 0;
};

// A conditional that answers its shared bool.
class FlagCondition : public Conditional {
public:
    void DeclareSettings(TaskSettings& settings) override { settings.Shared("value", value); }
    TaskStatus OnUpdate() override {
        // The event has no id, so several flags in one tree log the same text.
        Events().push_back("flag:update");
        return value.Value() ? TaskStatus::Success : TaskStatus::Failure;
    }
    SharedBool value = true;
};

// An engine, the test tasks registered and one tree component on an object.
class TreeFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Events().clear();
        // Registered before any Load, because the JSON refers to tasks by these names.
        TaskRegistry::Register<ScriptTask>("Script");
        TaskRegistry::Register<FlagCondition>("Flag");
        object = Platform::Core::GameObject::Create("Brain");
        tree = object->AddComponent<TreeComponent>();
    }
    void TearDown() override {
        // The registrations are undone for each test, while the engine is still up.
        TaskRegistry::Unregister("Script");
        TaskRegistry::Unregister("Flag");
        EngineFixture::TearDown();
    }

    // Pass start = false to look at or change the tree before it runs.
    void Load(const std::string& json, bool start = true) {
        tree->SetAsset(TreeReader::Parse(json));
        if (start) tree->StartTree();
    }
    TaskStatus Tick() {
        // Ticks this one tree directly instead of running an engine frame, so one call is one
        // step.
        BehaviorManager::Find()->Tick(tree);
        return tree->Status();
    }
    // Returns the status after each tick in order, so a test can compare a whole run at once.
    std::vector<TaskStatus> TickTimes(int count) {
        std::vector<TaskStatus> statuses;
        for (int i = 0; i < count; ++i) statuses.push_back(Tick());
        return statuses;
    }

    // Plain pointers to the object and its component; the fixture does not delete them itself.
    Platform::Core::GameObject* object = nullptr;
    TreeComponent* tree = nullptr;
};

}  // namespace Orvik::Testing::BehaviorTreeTest
