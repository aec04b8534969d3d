/*
 * Common ground for the skill trigger tests: a probe that hosts a trigger and counts its firings,
 * and a fixture that puts characters and terminals into the stage world. A test creates its
 * actors, attaches the probe's trigger to an owner, changes the world and reads the count.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "tests/battle/character/CharacterBehaviourPlainState.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {

using Battle::CharacterStateType;

// A trigger on an object of its own, counting its firings.
template <class T>
struct SkillTriggersProbe {
    T* trigger = GameObject::Create("Trigger")->AddComponent<T>();
    int fired = 0;
    // Declared last because members are initialised in order: the trigger and the counter must
    // exist first. The lambda captures this, so a probe must not be copied or moved.
    Platform::Reactive::DisposablePtr counting = trigger->OnTrigger().Subscribe([this](auto) { ++fired; });
};

// Characters of the stage world whose states can be set freely, and the stage's terminals.
class SkillTriggersFixture : public SkillsFixture {
protected:
    CharacterBehaviour* Actor(const std::string& name, Role role = Role::Survivor, Vector3 position = {}) {
        auto* character = Character(name, role, position);
        for (auto type : {CharacterStateType::Default, CharacterStateType::Dying, CharacterStateType::Dead,
                          CharacterStateType::Stun, CharacterStateType::Possessing}) {
            // Plain states stand in for these five types, so a test can enter them without meeting
            // the real states' needs.
            character->StateMachine()->SetStateBuilder(type, [type](Battle::ICharacterStateContext&, Battle::IContextualActionTarget*) {
                return std::make_unique<CharacterBehaviourPlainState>(type);
            });
        }
        // Must follow the loop, as this first change already uses one of the builders.
        character->SetState(CharacterStateType::Default);
        return character;
    }
    Battle::LockDeviceTerminal* Terminal(Vector3 position) {
        auto* object = GameObject::Create("Terminal");
        object->transform()->SetPosition(position);
        auto* terminal = object->AddComponent<Battle::LockDeviceTerminal>();
        // Makes the terminal known to the environment; creating the object alone does not register
        // it.
        environment->Register(terminal);
        return terminal;
    }
    static void MoveTo(CharacterBehaviour* character, Vector3 position) { character->transform()->SetPosition(position); }
};

}  // namespace Orvik::Testing
