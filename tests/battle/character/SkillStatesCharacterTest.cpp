/*
 * Checks how a character approaches and uses a lock device terminal, from renting a seat to the
 * change of state on arrival or on giving up. The first two tests call the character through its
 * skill state interface, with no frames in between. The last one gives a character a terminal as
 * its target, puts it into the approach state and lets frames decide where it ends. MakeTerminal
 * supplies the terminal for these tests, and MakeApproacher the character for the last one.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/ICharacterSkillStateContext.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/StageTargetKinds.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::CharacterBehaviourFixture;

class SkillStatesCharacterTest : public CharacterBehaviourFixture {
protected:
    void TearDown() override {
        // Uninstall also runs after tests that never called Install, so it has to tolerate that.
        // It comes before the base class takes the rest of the stage down.
        StageTargetKinds::Uninstall();
        CharacterBehaviourFixture::TearDown();
    }
    // A survivor whose approaches are the real ones and whose unlocking only says what it is.
    CharacterBehaviour* MakeApproacher(const Platform::Math::Vector3& position) {
        auto* go = Platform::Core::GameObject::Create("Approacher");
        go->transform()->SetPosition(position);
        auto* character = go->AddComponent<CharacterBehaviour>();
        character->CharacterRole = InGameCharacterRole::Survivor;
        character->SetMaxHp(100);
        character->SetActualHp(100);
        // The builder is replaced before the character enters its first state. Arriving at a seat
        // then ends in a plain state that stays put, so the test can read Unlocking long after the
        // arrival.
        character->StateMachine()->SetStateBuilder(
            CharacterStateType::Unlocking, [](ICharacterStateContext&, IContextualActionTarget*) {
                return std::make_unique<Orvik::Testing::CharacterBehaviourPlainState>(CharacterStateType::Unlocking, false);
            });
        character->SetState(CharacterStateType::Default);
        character->SetInitialized(true);
        return character;
    }
    LockDeviceTerminal* MakeTerminal() {
        auto* terminal = Platform::Core::GameObject::Create("Terminal")->AddComponent<LockDeviceTerminal>();
        // The farther seat comes first in the list, so a search that simply took the first entry
        // would be noticed.
        for (float x : {3.0f, -1.0f}) {
            auto* seat = Platform::Core::GameObject::Create("Seat", terminal->transform());
            seat->transform()->SetPosition({x, 0, 0});
            terminal->seats.push_back(seat->transform());
        }
        return terminal;
    }
};

TEST_F(SkillStatesCharacterTest, TheCharacterRentsTheNearestSeatOfATerminalAndNoneOfAnythingElse) {
    auto* character = Make(InGameCharacterRole::Survivor);
    auto* other = Make(InGameCharacterRole::Survivor, "Other");
    auto* terminal = MakeTerminal();
    ICharacterSkillStateContext& context = *character;
    // Seat 1 stands at x = -1 and seat 0 at x = 3, so distance decides here and not list order.
    EXPECT_EQ(context.RentSeat(terminal), terminal->seats[1]);
    EXPECT_EQ(context.RentSeat(other), nullptr);
    EXPECT_EQ(context.RentSeat(nullptr), nullptr);
    // Has no expectation of its own: giving back a null seat to a target that is no terminal just
    // has to pass without a crash.
    context.ReturnSeat(other, nullptr);
}

TEST_F(SkillStatesCharacterTest, TheSkillStateSideReachesTheSensorAndTheSkills) {
    auto* character = Make(InGameCharacterRole::Survivor);
    auto* terminal = MakeTerminal();
    ICharacterSkillStateContext& context = *character;
    // Set through the state interface and read back through the character, which shows that both
    // sides share one target.
    context.StateSetContextualActionTarget(terminal);
    EXPECT_EQ(character->ContextualActionTarget(), terminal);
    // Without a skill component there is no active skill to move the body.
    EXPECT_EQ(context.StateActiveSkillMotionType(), ActiveSkillMotionType::None);
}

TEST_F(SkillStatesCharacterTest, ACharacterOnTheSeatStartsUnlockingAndOneFarAwayIsBackInDefaultAfterFiveSeconds) {
    StageTargetKinds::Install();
    auto* terminal = MakeTerminal();
    struct Case {
        Platform::Math::Vector3 position;
        CharacterStateType after1s;
        CharacterStateType after6s;
    };
    // The first position is about 0.04 from the seat at x = -1 on the level and 0.5 above it,
    // which counts as being on the seat. The second is 19 away from the nearest seat, too far to
    // arrive, so it is still approaching after 1 s and has given up by 6 s.
    const Case cases[] = {
        {{-1.02f, 0.5f, 0.03f}, CharacterStateType::Unlocking, CharacterStateType::Unlocking},
        {{-20, 0, 0}, CharacterStateType::ApproachTerminal, CharacterStateType::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position.x);
        auto* character = MakeApproacher(c.position);
        // The target has to be set before the approach state is entered, since the state has
        // nothing else here that tells it which terminal to go to.
        character->Sensor()->SetContextualActionTarget(terminal);
        character->SetState(CharacterStateType::ApproachTerminal);
        ASSERT_EQ(character->StateMachine()->CurrentStateType(), CharacterStateType::ApproachTerminal);
        RunFrames(60);
        EXPECT_EQ(character->StateMachine()->CurrentStateType(), c.after1s);
        // Another 5 s on top of the first one, so this check falls at 6 s, just beyond the
        // five-second limit.
        RunFrames(300);
        EXPECT_EQ(character->StateMachine()->CurrentStateType(), c.after6s);
        // Both cases share one terminal, so the first character is removed at once and cannot
        // stand in the way of the second.
        Platform::Core::Object::DestroyImmediate(character->gameObject());
    }
}

}  // namespace
