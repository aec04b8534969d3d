/*
 * Builds a small battle scene in code and keeps hold of what its tests need. The constructor
 * installs process-wide settings and target kinds, and the destructor removes them, so the stage
 * has to exist for as long as its characters are worked on. The factories return plain pointers to
 * components that belong to their game objects. A test makes a survivor and something to work on,
 * joins them with Engage, hands them to a host task, and uses Record to collect what the task
 * announces.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/ICharacterState.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/StageTargetKinds.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/character/CharacterBehaviourPlainState.h"

namespace Orvik::Testing {

using HostTasksStageState = CharacterBehaviourPlainState;

// Survivors, towers with terminals and item boxes built by code on an empty stage, for the host
// tasks to work on. Every step lasts one frame's delta time; speeds are given per step.
class HostTasksStage {
public:
    // Both globals are in place before the first game object is created, so components added later
    // can already read them.
    HostTasksStage() {
        GameSetting::SetInstance(GameSetting::FromJson(R"({"parameterCorrection": {
            "unlockSpeedParameterCorrectionMin": 0, "unlockSpeedParameterCorrectionMax": 10,
            "unboxSpeedParameterCorrectionMin": 0, "unboxSpeedParameterCorrectionMax": 10,
            "healTimeParameterCorrectionMin": 0, "healTimeParameterCorrectionMax": 10}})",
                                                       "GameSetting"));
        Battle::StageTargetKinds::Install();
        environment = Platform::Core::GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
    }
    // Undoes the global part of the constructor in reverse order. The game objects built by the
    // factories are not destroyed here.
    ~HostTasksStage() {
        Battle::StageTargetKinds::Uninstall();
        GameSetting::SetInstance(nullptr);
    }

    static float Step() { return Platform::Core::Time::deltaTime(); }

    // A survivor at the position whose unlock and unbox speeds add `perStep` each step and whose
    // heal takes `healSteps` steps; the states of long actions are plain markers.
    Battle::CharacterBehaviour* Survivor(const std::string& name, Platform::Math::Vector3 position, float perStep = 1.0f,
                                         float healSteps = 4.0f) {
        auto* go = Platform::Core::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* bodyObject = Platform::Core::GameObject::Create("Body", go->transform());
        auto* body = bodyObject->AddComponent<Battle::SurvivorCharacterBody>();
        body->characterBodyMaterial = bodyObject->AddComponent<Battle::CharacterBodyMaterial>();
        // Turns an amount per step into a rate per second. With a step of 0.02 s, a perStep of 1
        // becomes 50 per second, and 50 × 0.02 gives 1 again on each step.
        body->unlockSpeed = perStep / Step();
        body->unboxSpeed = perStep / Step();
        // A duration is multiplied by the step where a speed is divided: 4 steps of 0.02 s make
        // 0.08 s.
        body->healTime = healSteps * Step();
        // Added after the body and its speeds, so whatever the character looks up in its children
        // is already complete.
        auto* character = go->AddComponent<Battle::CharacterBehaviour>();
        character->CharacterRole = Battle::InGameCharacterRole::Survivor;
        character->SetMaxHp(100);
        character->SetActualHp(100);
        for (auto type : {Battle::CharacterStateType::Unlocking, Battle::CharacterStateType::Unboxing,
                          Battle::CharacterStateType::Healing}) {
            // The builder replaces the state made for this type and ignores the context and target
            // it is given. It captures the type by value because it runs after the loop variable
            // is gone.
            character->StateMachine()->SetStateBuilder(type, [type](Battle::ICharacterStateContext&, Battle::IContextualActionTarget*) {
                return std::make_unique<HostTasksStageState>(type);
            });
        }
        character->SetState(Battle::CharacterStateType::Default);
        environment->Register(character);
        return character;
    }

    // Puts the character at its target in the given long-action state.
    static void Engage(Battle::CharacterBehaviour* character, Battle::IContextualActionTarget* target,
                       Battle::CharacterStateType state) {
        // The target comes before the state, so code that runs on entering the state already finds
        // whom or what to work on.
        character->Sensor()->SetContextualActionTarget(target);
        character->SetState(state);
    }

    // Two non-owning pointers into the same object tree; the terminal sits on a child of the
    // device's object.
    struct Tower {
        Battle::LockDeviceBehaviour* device = nullptr;
        Battle::LockDeviceTerminal* terminal = nullptr;
    };
    // A tower of the maximum progress with one terminal at the origin: a 4 × 4 area and `seats`
    // seats 1 unit apart along x.
    Tower MakeTower(float maxProgress = 10.0f, int seats = 2) {
        auto* go = Platform::Core::GameObject::Create("Tower");
        Tower tower;
        tower.device = go->AddComponent<Battle::LockDeviceBehaviour>();
        tower.device->maxProgress = maxProgress;
        auto* terminalObject = Platform::Core::GameObject::Create("Terminal", go->transform());
        tower.terminal = terminalObject->AddComponent<Battle::LockDeviceTerminal>();
        // The link from terminal to device is set by hand, as nothing else in this method connects
        // the two.
        tower.terminal->lockDeviceBehaviour = tower.device;
        auto* area = terminalObject->AddComponent<Platform::Physics::BoxCollider>();
        area->SetSize(Platform::Math::Vector3(4, 4, 4));
        area->SetIsTrigger(true);
        tower.terminal->interactableArea = area;
        for (int i = 0; i < seats; ++i) {
            auto* seat = Platform::Core::GameObject::Create("Seat" + std::to_string(i), terminalObject->transform());
            // Seat i stands at x = i, so the default two are at 0 and 1, and their order in the
            // list follows x.
            seat->transform()->SetPosition(Platform::Math::Vector3(static_cast<float>(i), 0, 0));
            tower.terminal->seats.push_back(seat->transform());
        }
        return tower;
    }

    // Takes the speed per step like Survivor and converts it the same way, so the progress of both
    // can be compared directly.
    Battle::AutoUnlocker* MakeAutoUnlocker(Battle::CharacterBehaviour* owner, Battle::LockDeviceTerminal* target,
                                           float perStep) {
        auto* unlocker = Platform::Core::GameObject::Create("AutoUnlocker")->AddComponent<Battle::AutoUnlocker>();
        unlocker->Initialize(owner, target, perStep / Step());
        return unlocker;
    }

    Battle::ItemBoxBehaviour* MakeBox(float maxProgress = 10.0f) {
        auto* box = Platform::Core::GameObject::Create("ItemBox")->AddComponent<Battle::ItemBoxBehaviour>();
        box->maxProgress = maxProgress;
        return box;
    }

    // The list is shared between the caller and the handler, so the caller may keep reading it
    // after the stage is gone. Each value is copied in, in the order of arrival; for pointer types
    // only the pointer is kept.
    template <class T>
    std::shared_ptr<std::vector<T>> Record(const Platform::Reactive::Observable<T>& stream) {
        auto seen = std::make_shared<std::vector<T>>();
        subscriptions.Add(stream.Subscribe([seen](const T& value) { seen->push_back(value); }));
        return seen;
    }

    Battle::GameEnvironment* environment = nullptr;
    // Holds the subscriptions made by Record for as long as the stage lives.
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Testing
