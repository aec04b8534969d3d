/*
 * Puts survivors into the real dying state and checks when the stage's spectator view opens and
 * closes. A character is built by the shared fixture, given the dying state, registered with the
 * environment and moved into that state; a contextual button press then asks for the view. The
 * environment answers over later frames, so the tests let some frames pass before they query it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterDyingState.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/world/CharacterWatcher.h"
#include "src/battle/world/CharacterWatcherFactory.h"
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
        watcherTemplate = Platform::Core::GameObject::CreateTemplate("Watcher");
        watcherTemplate->AddComponent<Battle::CharacterWatcher>();
        watcherFactory = std::make_unique<Battle::CharacterWatcherFactory>(watcherTemplate);
        // The environment gets a raw pointer, and the watcherFactory member keeps the factory
        // alive for the length of the test.
        environment->Inject(nullptr, watcherFactory.get());
    }
    CharacterBehaviour* Dying(InGameCharacterRole role, bool local) {
        auto* character = Make(role);
        // Has to come before SetState below: Make has already put a plain state under Dying, and
        // that one would be entered instead.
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
        // A press and then a release, with one logic step of 1/60 s for each, so the button is up
        // again when the call returns.
        for (bool pressed : {true, false}) {
            character->CurrentInput().Buttons.SetContextualPressed(pressed);
            character->UpdateLogic(1.0f / 60.0f);
        }
    }

    // The spectator switch answers from the world's next frames.
    void Settle() { RunFrames(3); }

    Battle::GameEnvironment* environment = nullptr;
    std::shared_ptr<Platform::Core::GameObject> watcherTemplate;
    std::unique_ptr<Battle::CharacterWatcherFactory> watcherFactory;
};

TEST_F(CharacterBehaviourDyingTest, TheLocalDyingSurvivorOpensTheStagesSpectatorViewAndHealingClosesIt) {
    auto* survivor = Dying(InGameCharacterRole::Survivor, true);
    PressContextual(survivor);
    Settle();
    EXPECT_TRUE(environment->IsCharacterWatcherActive());
    survivor->ReceiveHealing();
    Settle();
    EXPECT_FALSE(environment->IsCharacterWatcherActive());
}

TEST_F(CharacterBehaviourDyingTest, LeavingDyingClosesTheSpectatorView) {
    auto* survivor = Dying(InGameCharacterRole::Survivor, true);
    PressContextual(survivor);
    Settle();
    // ASSERT stops the test here: had the view not opened, the check for closing below would pass
    // without proving anything.
    ASSERT_TRUE(environment->IsCharacterWatcherActive());
    // No healing is involved; the bare change of state is enough to close the view.
    survivor->SetState(CharacterStateType::Default);
    Settle();
    EXPECT_FALSE(environment->IsCharacterWatcherActive());
}

TEST_F(CharacterBehaviourDyingTest, AnotherPlayersRevivalLeavesTheLocalSpectatorViewOpen) {
    auto* local = Dying(InGameCharacterRole::Survivor, true);
    auto* other = Dying(InGameCharacterRole::Survivor, false);
    PressContextual(local);
    Settle();
    ASSERT_TRUE(environment->IsCharacterWatcherActive());
    // This survivor was made with control disabled and pressed nothing, so its recovery must not
    // touch the view that the other one opened.
    other->SetState(CharacterStateType::Default);
    Settle();
    EXPECT_TRUE(environment->IsCharacterWatcherActive());
}

}  // namespace
}  // namespace Orvik::Testing
