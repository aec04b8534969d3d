/*
 * Pins down the flag set that carries pressed buttons: how masks of one or several actions are
 * set, cleared and queried, and which bit number belongs to which action. The property test drives
 * getters and setters through a table of member pointers, starting once from an empty set and once
 * from a full one, so that a stray write shows in either direction. The numeric values matter
 * beyond this class, since the bits are also sent to peers as a plain integer; renumbering an
 * action has to fail here.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "src/battle/hud/ButtonActionBits.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionBits;
using Battle::ButtonActionType;

TEST(ButtonActionBits, FlagsOfSeveralActionsSetAndClearTogetherAndLeaveTheRest) {
    ButtonActionBits bits;
    // Skill is held first so that setting and clearing the other two has something to disturb.
    bits.SetFlag(ButtonActionType::Skill, true);
    bits.SetFlag(ButtonActionType::Jump | ButtonActionType::Attack, true);
    EXPECT_TRUE(bits.JumpPressed());
    EXPECT_TRUE(bits.AttackPressed());
    bits.SetFlag(ButtonActionType::Jump | ButtonActionType::Attack, false);
    // Comparing the whole set, not just the two cleared flags, shows that Skill survived and
    // nothing else appeared.
    EXPECT_EQ(bits.Bits, ButtonActionType::Skill);
    bits.Clear();
    EXPECT_EQ(bits.Bits, ButtonActionType::None);
}

// GetFlag behaves as (bits & flag) == flag. With Jump alone held, Jump | Attack fails because
// Attack is missing, while None asks for no bits and so holds even on an empty set.
TEST(ButtonActionBits, GetFlagWantsEveryBitAndNoneIsAlwaysSet) {
    ButtonActionBits bits;
    EXPECT_TRUE(bits.GetFlag(ButtonActionType::None));
    bits.SetJumpPressed(true);
    EXPECT_FALSE(bits.GetFlag(ButtonActionType::Jump | ButtonActionType::Attack));
    EXPECT_TRUE(bits.GetFlag(ButtonActionType::Jump));
}

// Each pressed property owns exactly the bit of its action.
struct ButtonBitsPropertyCase {
    const char* name;
    // A bit number, not a mask: 5 stands for the value 1 << 5 = 32.
    int bit;
    // Getter and setter are member pointers, so one loop can run the same checks on each property.
    bool (ButtonActionBits::*get)() const;
    void (ButtonActionBits::*set)(bool);
};

TEST(ButtonActionBits, EachPressedPropertyReadsAndWritesOnlyItsOwnBit) {
    // There is no row for bit 21, which the last test shows to be Offensive. A new pressed
    // property needs its own row here.
    const ButtonBitsPropertyCase cases[] = {
        {"Jump", 0, &ButtonActionBits::JumpPressed, &ButtonActionBits::SetJumpPressed},
        {"Attack", 1, &ButtonActionBits::AttackPressed, &ButtonActionBits::SetAttackPressed},
        {"Rise", 2, &ButtonActionBits::RisePressed, &ButtonActionBits::SetRisePressed},
        {"Fall", 3, &ButtonActionBits::FallPressed, &ButtonActionBits::SetFallPressed},
        {"Possess", 4, &ButtonActionBits::PossessPressed, &ButtonActionBits::SetPossessPressed},
        {"Skill", 5, &ButtonActionBits::SkillPressed, &ButtonActionBits::SetSkillPressed},
        {"Movement", 6, &ButtonActionBits::MovementPressed, &ButtonActionBits::SetMovementPressed},
        {"Inventory", 7, &ButtonActionBits::InventoryPressed, &ButtonActionBits::SetInventoryPressed},
        {"Contextual", 8, &ButtonActionBits::ContextualPressed, &ButtonActionBits::SetContextualPressed},
        {"Close", 9, &ButtonActionBits::ClosePressed, &ButtonActionBits::SetClosePressed},
        {"LeftCursorMove", 10, &ButtonActionBits::LeftCursorMovePressed, &ButtonActionBits::SetLeftCursorMovePressed},
        {"UpCursorMove", 11, &ButtonActionBits::UpCursorMovePressed, &ButtonActionBits::SetUpCursorMovePressed},
        {"DownCursorMove", 12, &ButtonActionBits::DownCursorMovePressed, &ButtonActionBits::SetDownCursorMovePressed},
        {"RightCursorMove", 13, &ButtonActionBits::RightCursorMovePressed, &ButtonActionBits::SetRightCursorMovePressed},
        {"Focus", 14, &ButtonActionBits::FocusPressed, &ButtonActionBits::SetFocusPressed},
        {"DropItem", 15, &ButtonActionBits::DropItemPressed, &ButtonActionBits::SetDropItemPressed},
        {"Sensing", 16, &ButtonActionBits::SensingPressed, &ButtonActionBits::SetSensingPressed},
        {"Immortal", 17, &ButtonActionBits::ImmortalPressed, &ButtonActionBits::SetImmortalPressed},
        {"ReleaseImmortal", 18, &ButtonActionBits::ReleaseImmortalPressed, &ButtonActionBits::SetReleaseImmortalPressed},
        {"Mimic", 19, &ButtonActionBits::MimicPressed, &ButtonActionBits::SetMimicPressed},
        {"ReleaseMimic", 20, &ButtonActionBits::ReleaseMimicPressed, &ButtonActionBits::SetReleaseMimicPressed},
        {"ReleasePossession", 22, &ButtonActionBits::ReleasePossessionPressed, &ButtonActionBits::SetReleasePossessionPressed},
        {"BehindLook", 23, &ButtonActionBits::BehindLookPressed, &ButtonActionBits::SetBehindLookPressed},
        {"Call", 24, &ButtonActionBits::CallPressed, &ButtonActionBits::SetCallPressed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new set for each row, so no bit is carried over from the row before.
        ButtonActionBits bits;
        (bits.*c.set)(true);
        // Equality with the whole integer also catches a setter that touches a second bit: for
        // Attack the value must be exactly 2.
        EXPECT_EQ(static_cast<std::int32_t>(bits.Bits), 1 << c.bit);
        EXPECT_TRUE((bits.*c.get)());
        // Starting from All, clearing must take away one bit and keep the other 24; for Jump
        // 33554431 becomes 33554430.
        bits.Bits = ButtonActionType::All;
        (bits.*c.set)(false);
        EXPECT_EQ(static_cast<std::int32_t>(bits.Bits), static_cast<std::int32_t>(ButtonActionType::All) & ~(1 << c.bit));
        EXPECT_FALSE((bits.*c.get)());
    }
}

TEST(ButtonActionBits, TheActionsEnumerateAscendingFromNoneToAllOfTwentyFiveBits) {
    const auto& values = Battle::ButtonActionTypeValues;
    EXPECT_EQ(values.front(), ButtonActionType::None);
    EXPECT_EQ(values.back(), ButtonActionType::All);
    // 25 bits all set: 2^25 - 1.
    EXPECT_EQ(static_cast<std::int32_t>(ButtonActionType::All), 33554431);
    // Bit 21, that is 2^21.
    EXPECT_EQ(static_cast<std::int32_t>(ButtonActionType::Offensive), 2097152);
    // The loop leaves out None at the front and All at the back, which are not single bits.
    // Between them the value at index i is 1 << (i - 1), so index 1 is 1 and index 22 is
    // Offensive; a gap or a swapped pair breaks the sequence.
    for (std::size_t i = 1; i + 1 < values.size(); ++i)
        EXPECT_EQ(static_cast<std::int32_t>(values[i]), 1 << (i - 1)) << "value " << i;
}

}  // namespace
}  // namespace Orvik::Testing
