/*
 * Fixes the byte layout of the controller input record that peers exchange, and what is refused
 * when reading it. A sample record goes through NetworkInput into bytes, which are compared word
 * by word, read back into a new record, or damaged in one place and offered again. Floats are
 * compared by their bits, because the layout must carry them without rounding. Adding, removing or
 * reordering a field changes the word numbers used throughout these tests.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/realtime/NetworkInput.h"
#include "src/battle/hud/ControllerInputData.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;
using Battle::ControllerInputData;
using Platform::Realtime::NetworkInput;

// Every field different, floats that fixed point would round.
ControllerInputData ControllerInputSample() {
    ControllerInputData d;
    d.LStick = {0.1234567f, -0.7654321f};
    d.Pitch = -12.3456789f;
    d.Yaw = 359.99991f;
    d.Aiming = true;
    d.Movement = 2;
    d.Position = {1.0001f, 2.0002f, -3.0003f};
    d.Rotation = {0.1f, 0.2f, 0.3f, 0.9273618f};
    d.Velocity = {4.5e-5f, -6.25f, 7.0f};
    d.Grounded = true;
    d.AimIKEnabled = true;
    d.FocusPosition = {8.0f, 9.0f, 10.000123f};
    // Bits 0 and 24, the lowest and highest single actions, so both ends of the button word are
    // exercised.
    d.ButtonBits = ButtonActionType::Jump | ButtonActionType::Call;
    return d;
}

// Puts a 32-bit word together from its highest byte down, whatever the byte order of the machine
// running the test. Bytes 84 to 87 of the sample are 01 00 00 01, so word 21 reads 0x01000001. An
// index past the end throws through at().
std::uint32_t ControllerInputWord(const std::vector<std::uint8_t>& bytes, std::size_t word) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes.at(word * 4 + static_cast<std::size_t>(i));
    return v;
}

std::vector<std::uint8_t> ControllerInputBytes(const ControllerInputData& d) {
    NetworkInput input;
    input.Set(d);
    return input.Bytes();
}

TEST(ControllerInputData, TravelsAsTwentyTwoLittleEndianWordsWithFloatsAsTheyStand) {
    auto d = ControllerInputSample();
    auto bytes = ControllerInputBytes(d);
    // 22 words of 4 bytes. A wrong size stops the test here, before the loop reads words by
    // position.
    ASSERT_EQ(bytes.size(), 88u);
    auto f = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    // In order: stick 0-1, pitch 2, yaw 3, aiming 4, movement 5, position 6-8, rotation 9-12,
    // velocity 13-15, grounded 16, aim IK 17, focus position 18-20, buttons 21. Flags take a whole
    // word although they need one bit.
    const std::uint32_t expected[22] = {
        f(d.LStick.x),   f(d.LStick.y),   f(d.Pitch),      f(d.Yaw),        1u,
        2u,              f(1.0001f),      f(2.0002f),      f(-3.0003f),     f(0.1f),
        f(0.2f),         f(0.3f),         f(0.9273618f),   f(4.5e-5f),      f(-6.25f),
        f(7.0f),         1u,              1u,              f(8.0f),         f(9.0f),
        f(10.000123f),   (1u | (1u << 24)),
    };
    for (std::size_t word = 0; word < 22; ++word) EXPECT_EQ(ControllerInputWord(bytes, word), expected[word]) << "word " << word;
    // A false flag is a zero word: nothing above the low byte either.
    d.Aiming = false;
    EXPECT_EQ(ControllerInputWord(ControllerInputBytes(d), 4), 0u);
}

TEST(ControllerInputData, ComesBackBitForBit) {
    auto sent = ControllerInputSample();
    NetworkInput input;
    input.Set(sent);
    ControllerInputData got;
    ASSERT_TRUE(input.TryGet(got));
    // Encoding the result again compares all the encoded fields in one step, bit for bit.
    auto again = ControllerInputBytes(got);
    EXPECT_EQ(again, input.Bytes());
    // Compared with what was sent, not with its bytes: a field that encoding dropped would give
    // the same bytes both times and pass the check above.
    EXPECT_EQ(got.Yaw, sent.Yaw);
    EXPECT_EQ(got.LStick.x, sent.LStick.x);
    EXPECT_EQ(got.ButtonBits, sent.ButtonBits);
}

// A peer's record that breaks the layout or its bounds reads as no input at all.
struct ControllerInputDamage {
    const char* what;
    // The word to overwrite, by the numbers of the layout test, and the raw bits to put there.
    std::size_t word;
    std::uint32_t value;
};

TEST(ControllerInputData, ARecordOutsideItsBoundsReadsAsNone) {
    // The bounds are tried close to their edge: 1 << 25 is the first bit above Call, and 0x101 has
    // a valid low byte, so the upper bytes must be checked too. 0xFFFFFFFF is -1 as a signed
    // number.
    const ControllerInputDamage cases[] = {
        {"a flag of 2", 4, 2u},
        {"a flag with an upper byte set", 16, 0x101u},
        {"the aim IK flag of 2", 17, 2u},
        {"a movement mode past Dying", 5, 4u},
        {"a negative movement mode", 5, 0xFFFFFFFFu},
        {"an action bit past Call", 21, 1u << 25},
        {"a negative bit set", 21, 0x80000000u},
        {"a NaN yaw", 3, 0x7FC00000u},
        {"an infinite position", 6, 0x7F800000u},
    };
    auto good = ControllerInputBytes(ControllerInputSample());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the intact record, so one damaged word is the sole reason for the refusal.
        auto bytes = good;
        // Written low byte first to match the layout: 0x101 in word 16 puts 01 01 00 00 at bytes
        // 64 to 67.
        for (int i = 0; i < 4; ++i) bytes[c.word * 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c.value >> (8 * i));
        NetworkInput input;
        input.SetBytes(bytes);
        ControllerInputData got;
        EXPECT_FALSE(input.TryGet(got));
    }
    // One word short, one byte short and one word too long; the size must be exactly 88, so even
    // extra zeros at the end are refused.
    for (std::size_t size : {std::size_t{84}, std::size_t{87}, std::size_t{92}}) {
        SCOPED_TRACE(size);
        auto bytes = good;
        bytes.resize(size, 0);
        NetworkInput input;
        input.SetBytes(bytes);
        ControllerInputData got;
        EXPECT_FALSE(input.TryGet(got));
    }
}

TEST(ControllerInputData, TheRecordsPressedGettersReadBitsZeroToEighteen) {
    // The position in this array is the bit number the getter must read, so the order matters.
    bool (ControllerInputData::*const getters[])() const = {
        &ControllerInputData::JumpPressed,           &ControllerInputData::AttackPressed,
        &ControllerInputData::RisePressed,           &ControllerInputData::FallPressed,
        &ControllerInputData::PossessPressed,        &ControllerInputData::SkillPressed,
        &ControllerInputData::MovementPressed,       &ControllerInputData::InventoryPressed,
        &ControllerInputData::ContextualPressed,     &ControllerInputData::ClosePressed,
        &ControllerInputData::LeftCursorMovePressed, &ControllerInputData::UpCursorMovePressed,
        &ControllerInputData::DownCursorMovePressed, &ControllerInputData::RightCursorMovePressed,
        &ControllerInputData::FocusPressed,          &ControllerInputData::DropItemPressed,
        &ControllerInputData::SensingPressed,        &ControllerInputData::ImmortalPressed,
        &ControllerInputData::ReleaseImmortalPressed,
    };
    for (int bit = 0; bit < 19; ++bit) {
        ControllerInputData d;
        d.ButtonBits = static_cast<ButtonActionType>(1 << bit);
        // All 19 getters are asked about each single bit: the matching one must answer true and
        // the other 18 false.
        for (int other = 0; other < 19; ++other) EXPECT_EQ((d.*getters[other])(), other == bit) << bit << " read by " << other;
    }
}

}  // namespace
}  // namespace Orvik::Testing
