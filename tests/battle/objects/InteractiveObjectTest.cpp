/*
 * Checks objects that characters can switch on and off, using a small recording subclass and a
 * door. TurnOn and TurnOff change the state at once, and the state stream and action name follow
 * immediately. The look, meaning OnTurnOn and OnTurnOff, is debounced: it runs after the state has
 * gone three frames without a toggle, and the first value to settle is skipped. Who may interact
 * depends on the object's roles, its one-shot flag and its current state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenAnimation.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/DoorBehaviour.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameCharacterRole;
using Platform::Core::GameObject;

// Writes down each look change the object runs.
class InteractiveJournalObject : public Battle::AbstractInteractiveBehaviour {
public:
    std::vector<bool> looks;
    std::string ActionName() const override { return "Journal"; }

protected:
    void OnTurnOn() override { looks.push_back(true); }
    void OnTurnOff() override { looks.push_back(false); }
};

class InteractiveObjectTest : public EngineFixture {
protected:
    InteractiveJournalObject* Make() {
        // The object starts switched off and admits survivors; tests that need other roles
        // overwrite the list.
        auto* object = GameObject::Create("Interactive")->AddComponent<InteractiveJournalObject>();
        object->availableRoles = {InGameCharacterRole::Survivor};
        return object;
    }
};

TEST_F(InteractiveObjectTest, LooksFollowTheStateOnlyOnceItHeldThreeFramesAndNeverTheFirstSettledValue) {
    struct DebounceCase {
        const char* name;
        // Toggles made right after the object's first frame, one list per frame.
        std::vector<std::vector<bool>> early;
        // A later toggle once everything settled.
        std::vector<bool> later;
        // Look changes expected in order, true for OnTurnOn and false for OnTurnOff.
        std::vector<bool> looks;
    };
    // In the second and third rows the early toggle replaces the initial off before it settles, so
    // on becomes the skipped first value and no look runs for it. In the last row five quiet
    // frames let the initial off settle first. Then on is replaced by off one frame later, and
    // that off is still reported although it equals the settled value.
    const std::vector<DebounceCase> cases{
        {"nothing happens", {}, {}, {}},
        {"opened at once keeps its look", {{true}}, {}, {}},
        {"opened at once, its next change shows", {{true}}, {false}, {false}},
        {"a change after the start settled shows", {}, {true}, {true}},
        {"two toggles in one frame show the final state once", {}, {true, false, true}, {true}},
        {"toggled back within three frames shows the final state once", {{}, {}, {}, {}, {}, {true}, {false}}, {}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = Make();
        // One frame lets the object start before the toggles arrive.
        RunFrames(1);
        for (const auto& frame : c.early) {
            for (bool on : frame) on ? object->TurnOn() : object->TurnOff();
            RunFrames(1);
        }
        // Five frames are more than the three of the debounce, so whatever is pending settles
        // before the later toggles.
        RunFrames(5);
        for (bool on : c.later) on ? object->TurnOn() : object->TurnOff();
        RunFrames(5);
        EXPECT_EQ(object->looks, c.looks);
    }
}

TEST_F(InteractiveObjectTest, ALookWaitsThreeFramesAfterTheLastChange) {
    auto* object = Make();
    RunFrames(6);
    object->TurnOn();
    RunFrames(2);
    // Four frames after TurnOn nothing has run, because TurnOff restarted the wait and just two
    // frames have passed since. The third one delivers the off, and the on is never shown.
    object->TurnOff();
    RunFrames(2);
    EXPECT_TRUE(object->looks.empty());
    RunFrames(1);
    EXPECT_EQ(object->looks, std::vector<bool>{false});
}

TEST_F(InteractiveObjectTest, RolesAndTheOneShotRuleDecideWhoMayAct) {
    auto* survivorObject = GameObject::Create("Survivor");
    auto* survivor = survivorObject->AddComponent<Battle::CharacterBehaviour>();
    survivor->CharacterRole = InGameCharacterRole::Survivor;
    auto* killer = GameObject::Create("Killer")->AddComponent<Battle::CharacterBehaviour>();
    killer->CharacterRole = InGameCharacterRole::Killer;
    struct RoleCase {
        const char* name;
        std::vector<InGameCharacterRole> roles;
        bool oneShot;
        bool on;
        bool survivorMay;
        bool killerMay;
        bool psychokinesis;
    };
    // Psychokinesis follows from the role list: in these rows it is true exactly where Survivor is
    // missing, the empty list included. The one-shot flag refuses both characters once the object
    // is on, but not before.
    const std::vector<RoleCase> cases{
        {"survivors only", {InGameCharacterRole::Survivor}, false, false, true, false, false},
        {"killers only", {InGameCharacterRole::Killer, InGameCharacterRole::ImmortalKiller}, false, true, false, true, true},
        {"nobody, yet psychokinesis", {}, false, false, false, false, true},
        {"one shot, still off", {InGameCharacterRole::Survivor, InGameCharacterRole::Killer}, true, false, true, true, false},
        {"one shot, on", {InGameCharacterRole::Survivor, InGameCharacterRole::Killer}, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = Make();
        object->availableRoles = c.roles;
        object->isOneShot = c.oneShot;
        if (c.on) object->TurnOn();
        EXPECT_EQ(object->CanInteract(survivor), c.survivorMay);
        EXPECT_EQ(object->CanInteract(killer), c.killerMay);
        EXPECT_EQ(object->IsPsychokinesisObject(), c.psychokinesis);
        // No character at all is refused in all rows, whatever the roles.
        EXPECT_FALSE(object->CanInteract(nullptr));
    }
}

TEST_F(InteractiveObjectTest, TheStateStreamStartsWithTheCurrentState) {
    auto* object = Make();
    object->TurnOn();
    std::vector<bool> seen;
    auto subscription = object->OnStateChanged().Subscribe([&](bool on) { seen.push_back(on); });
    // A repeated TurnOn is not a change and adds nothing; the first true is the state that was
    // already set on subscribing.
    object->TurnOn();
    object->TurnOff();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(InteractiveObjectTest, ADoorPlaysItsLeafForwardToOpenAndBackToCloseAndNamesTheNextAction) {
    auto* root = GameObject::Create("Door");
    auto* door = root->AddComponent<Battle::DoorBehaviour>();
    door->tweenAnimation = root->AddComponent<Platform::Tween::TweenAnimation>();
    // 0.1 seconds are 6 frames, so the 30 frames run after each toggle leave ample room for the
    // delay before the look as well.
    door->tweenAnimation->duration = 0.1f;
    RunFrames(5);
    EXPECT_EQ(door->ActionName(), "Open");
    door->TurnOn();
    // The name describes the next action and flips without a frame being run, before the leaf has
    // moved.
    EXPECT_EQ(door->ActionName(), "Close");
    RunFrames(30);
    EXPECT_FLOAT_EQ(door->tweenAnimation->Progress(), 1.0f);
    door->TurnOff();
    RunFrames(30);
    EXPECT_FLOAT_EQ(door->tweenAnimation->Progress(), 0.0f);
}

}  // namespace
}  // namespace Orvik::Testing
