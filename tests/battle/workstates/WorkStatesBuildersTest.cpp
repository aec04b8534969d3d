/*
 * Puts real characters into the work states through their own state machines and checks what each
 * state is built around and how its events come out again. A contextual target goes to the
 * character's sensor, SetState makes the machine build the state from it, and the stage records
 * what the character then announces. The target must therefore be sensed before the state is
 * requested. Stepping the machine by hand with FixedUpdate lets a test place an input or an event
 * exactly between two steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterHealingState.h"
#include "src/battle/character/CharacterUnboxingState.h"
#include "src/battle/character/CharacterUnlockingState.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "tests/battle/hosttasks/HostTasksStage.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik;
using Battle::CharacterBehaviour;
using Battle::CharacterStateType;

// Real survivors whose machines build the work states themselves.
class BuildersTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        stage = std::make_unique<Testing::HostTasksStage>();
    }
    void TearDown() override {
        // The stage is let go before the base fixture tears down, the reverse of the order in
        // SetUp.
        stage.reset();
        EngineFixture::TearDown();
    }

    // Builds a survivor with a body and material below it, at 100 of 100 health. It ends in
    // Default, the state from which the tests enter each work and to which they return between two
    // works.
    CharacterBehaviour* Survivor(const std::string& name) {
        auto* go = Platform::Core::GameObject::Create(name);
        auto* bodyObject = Platform::Core::GameObject::Create("Body", go->transform());
        auto* body = bodyObject->AddComponent<Battle::SurvivorCharacterBody>();
        body->characterBodyMaterial = bodyObject->AddComponent<Battle::CharacterBodyMaterial>();
        auto* character = go->AddComponent<CharacterBehaviour>();
        character->CharacterRole = Battle::InGameCharacterRole::Survivor;
        character->SetMaxHp(100);
        character->SetActualHp(100);
        character->SetState(CharacterStateType::Default);
        return character;
    }

    // The sensor comes first: with the calls swapped, the state would be built around whatever the
    // sensor held before.
    static void Engage(CharacterBehaviour* character, Battle::IContextualActionTarget* target, CharacterStateType type) {
        character->Sensor()->SetContextualActionTarget(target);
        character->SetState(type);
    }

    std::unique_ptr<Testing::HostTasksStage> stage;
};

TEST_F(BuildersTest, EachWorkStateIsBuiltAroundItsContextualTarget) {
    auto tower = stage->MakeTower();
    auto* box = stage->MakeBox();
    auto* worker = Survivor("Worker");
    auto* wounded = Survivor("Wounded");

    Engage(worker, tower.terminal, CharacterStateType::Unlocking);
    auto* unlocking = dynamic_cast<Battle::CharacterUnlockingState*>(worker->StateMachine()->CurrentState());
    // The cast gives null if the machine refused the change or built another state, and the
    // assertion stops the test before the pointer is used.
    ASSERT_TRUE(unlocking);
    // The sensed target is the tower's terminal, but the state works on the device behind it.
    EXPECT_EQ(unlocking->Target(), tower.device);

    // Leaves the finished work first, so that every work is entered from Default.
    worker->SetState(CharacterStateType::Default);
    Engage(worker, box, CharacterStateType::Unboxing);
    auto* unboxing = dynamic_cast<Battle::CharacterUnboxingState*>(worker->StateMachine()->CurrentState());
    ASSERT_TRUE(unboxing);
    EXPECT_EQ(unboxing->Target(), box);

    worker->SetState(CharacterStateType::Default);
    Engage(worker, wounded, CharacterStateType::Healing);
    auto* healing = dynamic_cast<Battle::CharacterHealingState*>(worker->StateMachine()->CurrentState());
    ASSERT_TRUE(healing);
    EXPECT_EQ(worker->StateMachine()->CurrentStateType(), CharacterStateType::Healing);
    ASSERT_TRUE(healing->Target());
    // The healing target is seen through the work interface, so WorkCharacter is used to get back
    // to the real character for the comparison.
    EXPECT_EQ(healing->Target()->WorkCharacter(), wounded);

    // A self-heal targets the character whatever its sensor shows.
    worker->SetState(CharacterStateType::Default);
    // The sensor is given a terminal on purpose. If the self-heal were built from the sensor, its
    // target could not be the worker.
    Engage(worker, tower.terminal, CharacterStateType::SelfHealing);
    auto* self = dynamic_cast<Battle::CharacterHealingState*>(worker->StateMachine()->CurrentState());
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->SelfHealing());
    EXPECT_EQ(self->Target()->WorkCharacter(), worker);
}

TEST_F(BuildersTest, AContextualHealOfOneselfIsRefused) {
    auto* worker = Survivor("Worker");
    // The worker senses itself. The request has to be turned down, which leaves the machine in the
    // Default state set by Survivor; healing oneself goes through SelfHealing.
    Engage(worker, worker, CharacterStateType::Healing);
    EXPECT_EQ(worker->StateMachine()->CurrentStateType(), CharacterStateType::Default);
}

TEST_F(BuildersTest, TheCharactersEventsReachTheHostsTasksAndItsCancel) {
    auto tower = stage->MakeTower();
    auto* worker = Survivor("Worker");
    // Recording has to begin before Engage, because the start is announced during the state change
    // itself.
    auto started = stage->Record(worker->OnStartUnlocking());
    auto ended = stage->Record(worker->OnEndUnlocking());
    auto cancels = stage->Record(worker->OnCancelInGameTask());
    Engage(worker, tower.terminal, CharacterStateType::Unlocking);
    EXPECT_EQ(*started, (std::vector<Battle::LockDeviceBehaviour*>{tower.device}));
    worker->StateMachine()->FixedUpdate();
    EXPECT_TRUE(cancels->empty());
    // Far beyond the stick's dead range. The step before it, with an idle stick, recorded no
    // cancel, so the single entry stems from this input.
    worker->CurrentInput().LStickX = 0.5f;
    worker->StateMachine()->FixedUpdate();
    EXPECT_EQ(cancels->size(), 1u);
    // The host answers the cancel with Default.
    worker->SetState(CharacterStateType::Default);
    EXPECT_EQ(*ended, (std::vector<Battle::LockDeviceBehaviour*>{tower.device}));
}

// Checks that real actions of the healed character reach the healer's state. The wounded one acts
// between two steps of the worker: the first step must leave the heal running, the second must
// request exactly one cancel.
TEST_F(BuildersTest, AHealedCharacterThatSwitchesItsItemOrFiresBreaksOffTheHeal) {
    struct Case {
        // Holds plain function pointers, which works because the lambdas below capture nothing.
        const char* name;
        void (*act)(CharacterBehaviour*);
    };
    const Case cases[] = {
        {"switches its item", [](CharacterBehaviour* c) { c->ChangeCurrentItem(""); }},
        {"fires a replicated weapon",
         [](CharacterBehaviour* c) { c->ReplicateWeaponTrigger("", Platform::Math::Vector3(), Platform::Math::Vector3(), 0); }},
    };
    for (const auto& c : cases) {
        // Each case gets its own pair, so an action heard in one case cannot break off the heal of
        // the next.
        auto* worker = Survivor("Worker");
        auto* wounded = Survivor("Wounded");
        auto cancels = stage->Record(worker->OnCancelInGameTask());
        Engage(worker, wounded, CharacterStateType::Healing);
        worker->StateMachine()->FixedUpdate();
        EXPECT_TRUE(cancels->empty()) << c.name;
        c.act(wounded);
        worker->StateMachine()->FixedUpdate();
        EXPECT_EQ(cancels->size(), 1u) << c.name;
        worker->SetState(CharacterStateType::Default);
    }
}

}  // namespace
