#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterDyingState.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace Orvik::Testing {
namespace {

// Dying characters on a stage whose spectator view follows their watcher events.
class CharacterBehaviourDyingTest : public CharacterBehaviourFixture {
protected:
    void SetUp() override {
        CharacterBehaviourFixture::SetUp();
        environment = Platform::Core::GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
    }
    CharacterBehaviour* Dying(InGameCharacterRole role, bool local) {
        auto* character = Make(role);
        character->StateMachine()->SetStateBuilder(
            CharacterStateType::Dying, [](Battle::ICharacterStateContext& context, Battle::IContextualActionTarget*) {
                return std::make_unique<Battle::CharacterDyingState>(context);
            });
        environment->Register(character);
        character->SetControlEnabled(local);
        character->SetState(CharacterStateType::Dying);
        RunFrames(1);  // without a body the lying down ends at once
        return character;
    }
    void PressContextual(CharacterBehaviour* character) {
        for (bool pressed : {true, false}) {
            character->CurrentInput().Buttons.SetContextualPressed(pressed);
            character->UpdateLogic(1.0f / 60.0f);
        }
    }

    Battle::GameEnvironment* environment = nullptr;
};

TEST_F(CharacterBehaviourDyingTest, TheLocalDyingSurvivorOpensTheStagesSpectatorViewAndHealingClosesIt) {
    auto* survivor = Dying(InGameCharacterRole::Survivor, true);
    PressContextual(survivor);
    EXPECT_TRUE(environment->IsCharacterWatcherActive());
    survivor->ReceiveHealing();
    EXPECT_FALSE(environment->IsCharacterWatcherActive());
}

TEST_F(CharacterBehaviourDyingTest, LeavingDyingClosesTheSpectatorView) {
    auto* survivor = Dying(InGameCharacterRole::Survivor, true);
    PressContextual(survivor);
    ASSERT_TRUE(environment->IsCharacterWatcherActive());
    survivor->SetState(CharacterStateType::Default);
    EXPECT_FALSE(environment->IsCharacterWatcherActive());
}

TEST_F(CharacterBehaviourDyingTest, AnotherPlayersRevivalLeavesTheLocalSpectatorViewOpen) {
    auto* local = Dying(InGameCharacterRole::Survivor, true);
    auto* other = Dying(InGameCharacterRole::Survivor, false);
    PressContextual(local);
    ASSERT_TRUE(environment->IsCharacterWatcherActive());
    other->SetState(CharacterStateType::Default);
    EXPECT_TRUE(environment->IsCharacterWatcherActive());
}

}  // namespace
}  // namespace Orvik::Testing
