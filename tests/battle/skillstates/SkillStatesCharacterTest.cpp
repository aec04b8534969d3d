/*
 * Checks that the real character fulfils the interface its skill states work through, which the
 * tests of those states replace with a fake. The calls go through an ICharacterSkillStateContext
 * reference, as a state would make them. They cover renting a seat from a terminal, passing on the
 * contextual target, and the motion type of a character without skills.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/ICharacterSkillStateContext.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::CharacterBehaviourFixture;

class SkillStatesCharacterTest : public CharacterBehaviourFixture {
protected:
    LockDeviceTerminal* MakeTerminal() {
        auto* terminal = Platform::Core::GameObject::Create("Terminal")->AddComponent<LockDeviceTerminal>();
        // The farther seat is added first, so a choice that simply took the first seat in the list
        // would fail.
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
    EXPECT_EQ(context.RentSeat(terminal), terminal->seats[1]);
    // Another character is also a possible contextual target, but it has no seats. The answer is
    // null, as for a null target.
    EXPECT_EQ(context.RentSeat(other), nullptr);
    EXPECT_EQ(context.RentSeat(nullptr), nullptr);
    // There is nothing to compare here: the call has to get through a target that is no terminal
    // and a null seat.
    context.ReturnSeat(other, nullptr);
}

TEST_F(SkillStatesCharacterTest, TheSkillStateSideReachesTheSensorAndTheSkills) {
    auto* character = Make(InGameCharacterRole::Survivor);
    auto* terminal = MakeTerminal();
    ICharacterSkillStateContext& context = *character;
    context.StateSetContextualActionTarget(terminal);
    EXPECT_EQ(character->ContextualActionTarget(), terminal);
    // Without a skill component there is no active skill to move the body.
    EXPECT_EQ(context.StateActiveSkillMotionType(), ActiveSkillMotionType::None);
}

}  // namespace
