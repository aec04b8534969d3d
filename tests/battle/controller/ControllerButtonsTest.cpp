/*
 * Checks which button presses of a locally controlled character turn into published requests, and
 * what holds them back: role, power, cooldown, stun, a jump or control being switched off. Most
 * tests follow one path: MakeLocal creates the character, Record subscribes to its request events,
 * Press triggers a button, and the published names are compared with the expected list. Record has
 * to come before the press, or the request goes unseen. The movement test reads the mode from the
 * input view and the character instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "tests/battle/controller/ControllerStage.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;

// Every request a press can publish, by name, in the order published.
class ControllerButtonsTest : public ControllerStageFixture {
protected:
    void Record(CharacterBehaviour* character) {
        // Builds one handler per event. The generic parameter lets the same lambda take whatever
        // payload an event carries, and the name is a string literal, so keeping the bare pointer
        // is fine.
        auto add = [this](const char* name) { return [this, name](auto) { published.emplace_back(name); }; };
        subscriptions.Add(character->OnCall().Subscribe(add("call")));
        subscriptions.Add(character->OnRequestReleasePossession().Subscribe(add("releasePossession")));
        subscriptions.Add(character->OnRequestImmortalTransform().Subscribe(add("immortal")));
        subscriptions.Add(character->OnRequestReleaseImmortalTransform().Subscribe(add("releaseImmortal")));
        subscriptions.Add(character->OnRequestMimicTransform().Subscribe(add("mimic")));
        subscriptions.Add(character->OnRequestReleaseMimicTransform().Subscribe(add("releaseMimic")));
        subscriptions.Add(character->OnRequestOffensive().Subscribe(add("offensive")));
        subscriptions.Add(character->OnRequestSensing().Subscribe(add("sensing")));
    }
    void TearDown() override {
        // The handlers write into this fixture, so they are dropped before the base class takes
        // the stage and its characters down.
        subscriptions.Clear();
        ControllerStageFixture::TearDown();
    }

    std::vector<std::string> published;
    Platform::Reactive::CompositeDisposable subscriptions;
};

TEST_F(ControllerButtonsTest, APressBecomesARequestOnlyForTheRoleThatMayAskIt) {
    struct Case {
        const char* name;
        InGameCharacterRole role;
        ButtonActionType button;
        const char* expected;  // empty: nothing
    };
    // Many rows come in pairs: the same button pressed by a role that may ask and by one that may
    // not. A killer pressing Immortal gets nothing here because no power was replicated to it; the
    // next test repeats that press at full power.
    const Case cases[] = {
        {"survivor senses", InGameCharacterRole::Survivor, ButtonActionType::Sensing, ""},
        {"survivor immortal", InGameCharacterRole::Survivor, ButtonActionType::Immortal, ""},
        {"survivor mimic", InGameCharacterRole::Survivor, ButtonActionType::Mimic, ""},
        {"survivor releases possession", InGameCharacterRole::Survivor, ButtonActionType::ReleasePossession, ""},
        {"killer senses", InGameCharacterRole::Killer, ButtonActionType::Sensing, "sensing"},
        {"mob senses", InGameCharacterRole::Mob, ButtonActionType::Sensing, "sensing"},
        {"killer releases possession", InGameCharacterRole::Killer, ButtonActionType::ReleasePossession, ""},
        {"mob releases possession", InGameCharacterRole::Mob, ButtonActionType::ReleasePossession, "releasePossession"},
        {"killer releases immortal", InGameCharacterRole::Killer, ButtonActionType::ReleaseImmortal, ""},
        {"immortal releases", InGameCharacterRole::ImmortalKiller, ButtonActionType::ReleaseImmortal, "releaseImmortal"},
        {"killer releases mimic", InGameCharacterRole::Killer, ButtonActionType::ReleaseMimic, ""},
        {"mimic releases", InGameCharacterRole::MimicSurvivor, ButtonActionType::ReleaseMimic, "releaseMimic"},
        {"mimic goes offensive", InGameCharacterRole::MimicSurvivor, ButtonActionType::Offensive, "offensive"},
        {"killer goes offensive", InGameCharacterRole::Killer, ButtonActionType::Offensive, ""},
        {"killer without power", InGameCharacterRole::Killer, ButtonActionType::Immortal, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto self = MakeLocal(c.role, {0, 0, 0});
        published.clear();
        Record(self.character);
        Press(c.button);
        const std::vector<std::string> expected = *c.expected ? std::vector<std::string>{c.expected}
                                                              : std::vector<std::string>{};
        EXPECT_EQ(published, expected);
        // Unsubscribed before the character goes, so nothing it might publish while being
        // destroyed is recorded.
        subscriptions.Clear();
        Platform::Core::Object::Destroy(self.object);
        // Gives the destruction a frame to take effect before the next case creates its own local
        // character.
        RunFrames(1);
    }
}

TEST_F(ControllerButtonsTest, TheKillerTransformsOnlyAtFullPowerAndAnOffensiveMimicDoesNotAskAgain) {
    auto killer = MakeLocal(InGameCharacterRole::Killer, {0, 0, 0});
    Record(killer.character);
    // Filled to the maximum of the setting and not to a fixed number, so the test still holds if
    // that maximum is changed.
    killer.character->ReplicateImmortalPower(static_cast<float>(GameSetting::ImmortalPower().MaxValue()));
    Press(ButtonActionType::Immortal);
    EXPECT_EQ(published, std::vector<std::string>{"immortal"});
    EXPECT_TRUE(inputView->CurrentInputButtons()->immortalButton->interactable()) << "the HUD follows the power";

    published.clear();
    // The same character, still recorded, takes the mimic role. A mimic that is not yet offensive
    // does publish on this button, as the table above shows, so the flag alone explains the
    // silence here.
    killer.character->CharacterRole = InGameCharacterRole::MimicSurvivor;
    killer.character->IsOffensive = true;
    Press(ButtonActionType::Offensive);
    EXPECT_TRUE(published.empty());
}

TEST_F(ControllerButtonsTest, SensingWaitsForItsCooldownAndIsRefusedWhileStunned) {
    auto killer = MakeLocal(InGameCharacterRole::Killer, {0, 0, 0});
    Record(killer.character);
    // The cooldown is started by hand for 2 s, and the wait of 2.1 s below goes just past it.
    inputView->SensingTimer->Start(2.0f);
    Press(ButtonActionType::Sensing);
    EXPECT_TRUE(published.empty()) << "cooling down";
    Wait(2.1f);
    Press(ButtonActionType::Sensing);
    // Exactly one entry after two presses: the one made during the cooldown is dropped and not
    // kept for later.
    EXPECT_EQ(published, std::vector<std::string>{"sensing"});

    published.clear();
    killer.character->StateMachine()->SetState(*killer.character, CharacterStateType::Stun);
    // Makes sure the stun really took hold; otherwise the silence checked below would prove
    // nothing.
    ASSERT_TRUE(killer.character->StateMachine()->Stun());
    Press(ButtonActionType::Sensing);
    // ReleaseImmortal is published for this role when it is not stunned, so the role is changed
    // first to leave the stun as the only reason for a refusal.
    killer.character->CharacterRole = InGameCharacterRole::ImmortalKiller;
    Press(ButtonActionType::ReleaseImmortal);
    EXPECT_TRUE(published.empty()) << "a stunned killer neither senses nor leaves its immortal form";
}

TEST_F(ControllerButtonsTest, TheMimicButtonCopiesOnlyAfterItsCooldownAndTransformsOnceCopied) {
    auto killer = MakeLocal(InGameCharacterRole::Killer, {0, 0, 0});
    Record(killer.character);
    int copies = 0;
    // Copying has an event of its own that Record does not cover, so it is counted separately from
    // the requests.
    subscriptions.Add(killer.character->OnCopyMimicTarget().Subscribe([&](auto) { ++copies; }));
    auto survivor = Make(InGameCharacterRole::Survivor, {0, 0, 2});
    survivor.character->CharacterWithSkin =
        ::Orvik::CharacterWithSkin(::Orvik::CharacterId("42a9a3af-c89a-40f4-80d2-b0a2a432fb37"), ::Orvik::CharacterSkinId());
    LookThrough(killer);
    // The sensor needs some frames to pick up the survivor 2 ahead. Without a mimic target the
    // presses below would have nothing to copy.
    Wait(0.3f);
    ASSERT_NE(SensorOf(killer).MimicTarget(), nullptr);

    inputView->CopyMimicTimer->Start(3.0f);
    Press(ButtonActionType::Mimic);
    EXPECT_EQ(copies, 0) << "the copy cooldown runs";
    EXPECT_TRUE(published.empty());

    Wait(3.1f);
    Press(ButtonActionType::Mimic);
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(published.empty()) << "a copy is no transformation yet";

    // The press only raised the copy event. The test delivers the copied look itself, and from
    // then on the same button asks for the transformation.
    killer.character->ReplicateMimicTarget(survivor.character->CharacterWithSkin);
    auto* mimicText = inputView->CurrentInputButtons()->mimicButton->text.get();
    // The button text changes in a later frame, so the test waits for it, for at most 60 frames,
    // before pressing again.
    ASSERT_TRUE(RunUntil([&] { return mimicText->text() == Battle::MimicButton::MimicText; }, 60)) << "the HUD shows the copied look";
    Press(ButtonActionType::Mimic);
    EXPECT_EQ(published, std::vector<std::string>{"mimic"});
}

TEST_F(ControllerButtonsTest, MovementChangesAreIgnoredWhileJumping) {
    using Battle::CharacterMovement;
    auto survivor = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
    Press(ButtonActionType::Movement);
    ASSERT_EQ(inputView->Movement(), CharacterMovement::Sneak);
    EXPECT_EQ(survivor.character->Movement(), CharacterMovement::Sneak);
    EXPECT_EQ(survivor.character->CurrentInput().Movement, static_cast<int>(CharacterMovement::Sneak));

    survivor.body->jumpAbility.Jumping = true;
    Press(ButtonActionType::Movement);
    EXPECT_EQ(inputView->Movement(), CharacterMovement::Sneak) << "no toggle mid-air";
    // Toggles the view directly, past the button. The view's mode changes, but the character does
    // not take it over while jumping.
    inputView->ToggleMovement();
    EXPECT_EQ(survivor.character->Movement(), CharacterMovement::Sneak) << "the character keeps its mode";

    survivor.body->jumpAbility.Jumping = false;
    Press(ButtonActionType::Movement);
    // The view was left on run by the direct toggle, so this press brings it back to sneak. Had
    // that toggle been lost, the press would have ended on run and the check would fail.
    EXPECT_EQ(survivor.character->Movement(), CharacterMovement::Sneak) << "toggled back from run";
}

TEST_F(ControllerButtonsTest, SwitchingControlOffEndsEveryBinding) {
    auto killer = MakeLocal(InGameCharacterRole::Killer, {0, 0, 0});
    Record(killer.character);
    // The recording stays subscribed, so an empty list means that the press no longer reaches the
    // character. The same press by a killer under local control publishes "sensing".
    killer.character->EnableLocalControl(false);
    Press(ButtonActionType::Sensing);
    EXPECT_TRUE(published.empty());
}

}  // namespace
}  // namespace Orvik::Testing
