#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/ICharacterState.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/character/CharacterBehaviourPlainState.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Battle {

// Reaches the engine callbacks of a character, as the collision world would call them.
class CharacterBehaviourTestAccess {
public:
    static void TriggerEnter(CharacterBehaviour& character, Platform::Physics::Collider* other) {
        character.OnTriggerEnter(other);
    }
    static void ControllerHit(CharacterBehaviour& character, const Platform::Physics::ControllerColliderHit& hit) {
        character.OnControllerColliderHit(hit);
    }
};

}  // namespace Orvik::Battle

namespace Orvik::Testing {

using Battle::CharacterBehaviour;
using Battle::CharacterStateType;
using Battle::InGameCharacterRole;

// Characters on an empty stage, with a game setting of known values; every state type can be set.
class CharacterBehaviourFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The text {} selects the built-in values in UseSetting; it does not produce an empty
        // setting.
        UseSetting(R"({})");
    }
    void TearDown() override {
        // Subscriptions end first, before the setting and the engine are taken down; the base
        // class goes last, the reverse of SetUp.
        subscriptions.clear();
        GameSetting::SetInstance(nullptr);
        EngineFixture::TearDown();
    }

    // Fields replace the built-in JSON as a whole and are not merged into it. A test that passes
    // just parameterCorrection gets no lowHpLine of 0.3 from here.
    void UseSetting(const std::string& fields) {
        std::string json = R"({"lowHpLine": 0.3, "dyingCharacterRecoveryHp": 20, "enemyWhiffDetectionRange": 15,
            "immortalPower": {"maxValue": 100},
            "parameterCorrection": {"takingDamageCorrectionMin": 0, "takingDamageCorrectionMax": 10,
                                    "attackDamageParameterCorrectionMin": 0, "attackDamageParameterCorrectionMax": 10,
                                    "unlockSpeedParameterCorrectionMin": 0, "unlockSpeedParameterCorrectionMax": 10},
            "characterSoundMaterialTypeMap": [{"key": "Water", "value": "Shallow"}, {"key": "Stone", "value": "Rock"}]})";
        if (fields != "{}") json = fields;
        GameSetting::SetInstance(GameSetting::FromJson(json, "GameSetting"));
    }

    CharacterBehaviour* Make(InGameCharacterRole role, const std::string& name = "Character", int maxHp = 100) {
        auto* go = Platform::Core::GameObject::Create(name);
        auto* character = go->AddComponent<CharacterBehaviour>();
        character->CharacterRole = role;
        character->SetMaxHp(maxHp);
        character->SetActualHp(maxHp);
        // Covers the state types whose values lie from Dying to SelfHealing, both ends included. A
        // type outside that range gets no plain state.
        for (int type = static_cast<int>(CharacterStateType::Dying); type <= static_cast<int>(CharacterStateType::SelfHealing);
             ++type) {
            auto stateType = static_cast<CharacterStateType>(type);
            // These three keep whatever the state machine already has for them, and the
            // SetState(Default) at the end of Make relies on that.
            if (stateType == CharacterStateType::Default || stateType == CharacterStateType::Dead ||
                stateType == CharacterStateType::Despawn)
                continue;
            character->StateMachine()->SetStateBuilder(
                stateType, [stateType](Battle::ICharacterStateContext&, Battle::IContextualActionTarget*) {
                    return std::make_unique<CharacterBehaviourPlainState>(stateType, stateType == CharacterStateType::Stun);
                });
        }
        character->SetState(CharacterStateType::Default);
        return character;
    }

    // The vector is shared by the caller and the callback, so it stays valid whichever lets go
    // first. A stream that publishes its current value on subscription puts that value in front,
    // as OnImmortalPowerChanged does with its 0.
    template <class T>
    std::shared_ptr<std::vector<T>> Record(const Platform::Reactive::Observable<T>& stream) {
        auto seen = std::make_shared<std::vector<T>>();
        subscriptions.push_back(stream.Subscribe([seen](const T& value) { seen->push_back(value); }));
        return seen;
    }

    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

}  // namespace Orvik::Testing
