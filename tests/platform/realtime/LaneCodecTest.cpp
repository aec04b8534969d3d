/*
 * Plays both ends of the latest-value lane and of the input format in memory, with no session
 * between them. Frames go into a sending LatestLane, its bytes go straight to a receiving one, and
 * the tick the receiver took last returns as the acknowledgement on which the sender bases its
 * next changes. Loss is played by withholding a record. For InputCodec the test itself supplies
 * the base to write against and the lookup that finds it when reading. Hand-written bytes then pin
 * down the layouts, and which records throw and which are merely of no use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "platform/realtime/InputCodec.h"
#include "platform/realtime/LatestLane.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;

// The map gives ascending ids without duplicates, and the words are copied into shared constant
// vectors, so later edits of a caller's map cannot reach a frame already made.
LaneFrame LaneCodecFrame(std::uint32_t tick, std::map<std::uint32_t, std::vector<std::uint32_t>> objects) {
    LaneFrame frame;
    frame.tick = tick;
    for (auto& [id, words] : objects) frame.objects.emplace_back(id, std::make_shared<const std::vector<std::uint32_t>>(words));
    return frame;
}

// A sender and a receiver of one lane, with what the receiver took of each record.
struct LaneCodecPair {
    LatestLane sender, receiver;

    // Sends `frame`; the receiver reads the record when it is not lost. Answers the entries read.
    std::optional<LaneRecord> Send(const LaneFrame& frame, bool lost = false, bool acknowledge = true) {
        // An empty answer has three causes: nothing to write, a lost record, or one the receiver
        // could not use. The loss is decided after Write, so the sender has written the frame but
        // hears nothing back about it.
        NetworkWriter w;
        if (!sender.Write(w, frame.tick, frame, std::nullopt, 1100)) return std::nullopt;
        if (lost) return std::nullopt;
        LaneRecord record;
        if (!receiver.Read(NetworkReader(w.Bytes()), frame.tick, record)) return std::nullopt;
        // Acknowledged at once, as if the way back took no time. Newest() has a value here because
        // Read has just succeeded.
        if (acknowledge) sender.Acknowledge(*receiver.Newest());
        return record;
    }
    // An object the receiver lacks reads as an empty list, which cannot be mistaken for a held
    // one: an entry without words is malformed (see NoWords below).
    std::vector<std::uint32_t> Held(std::uint32_t id) const {
        auto words = receiver.Held(id);
        return words ? *words : std::vector<std::uint32_t>{};
    }
};

// What goes on the lane follows what the receiver acknowledged: unchanged objects not at all,
// changed ones as word changes, and, after loss, the change from the last frame it took.
TEST(LatestLaneTest, TheReceiverRebuildsEveryFrameFromWhatItAcknowledged) {
    LaneCodecPair lane;
    // With nothing acknowledged yet, both objects have to go out whole. 0xFFFFFFFF makes sure a
    // word keeps its full 32 bits on the way.
    auto first = lane.Send(LaneCodecFrame(10, {{1, {5, 6, 7}}, {2, {0xFFFFFFFFu, 0}}}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->entries.size(), 2u);
    EXPECT_EQ(lane.Held(2), (std::vector<std::uint32_t>{0xFFFFFFFFu, 0}));

    // Object 2 unchanged: only object 1 is named.
    auto second = lane.Send(LaneCodecFrame(11, {{1, {5, 9, 7}}, {2, {0xFFFFFFFFu, 0}}}));
    ASSERT_TRUE(second);
    ASSERT_EQ(second->entries.size(), 1u);
    EXPECT_EQ(second->entries[0].first, 1u);
    EXPECT_EQ(lane.Held(1), (std::vector<std::uint32_t>{5, 9, 7}));

    // Two records lost: the next one still reads, against tick 11.
    lane.Send(LaneCodecFrame(12, {{1, {5, 10, 7}}, {2, {1, 0}}}), true);
    lane.Send(LaneCodecFrame(13, {{1, {5, 11, 7}}, {2, {2, 0}}}), true);
    // Tick 11 is still the last one acknowledged, so the entries are what differs from it: object
    // 1 went from 9 to 12, object 2 from 0xFFFFFFFF to 3, and object 3 is new. The values of the
    // lost ticks 12 and 13 are not needed.
    auto fourth = lane.Send(LaneCodecFrame(14, {{1, {5, 12, 7}}, {2, {3, 0}}, {3, {8}}}));
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->entries.size(), 3u);
    EXPECT_EQ(lane.Held(1), (std::vector<std::uint32_t>{5, 12, 7}));
    EXPECT_EQ(lane.Held(2), (std::vector<std::uint32_t>{3, 0}));
    EXPECT_EQ(lane.Held(3), (std::vector<std::uint32_t>{8}));

    // Nothing changed and nothing to acknowledge: nothing is sent.
    NetworkWriter w;
    EXPECT_FALSE(lane.sender.Write(w, 15, LaneCodecFrame(15, {{1, {5, 12, 7}}, {2, {3, 0}}, {3, {8}}}), std::nullopt, 1100));
    EXPECT_EQ(w.Size(), 0u);
}

TEST(LatestLaneTest, OldRecordsAndRecordsOnABaseTheReceiverLacksAreOfNoUse) {
    LaneCodecPair lane;
    ASSERT_TRUE(lane.Send(LaneCodecFrame(20, {{1, {1}}})));
    NetworkWriter late, early;
    // Both records are written before either is read, so both build on tick 20, the last one
    // acknowledged. That leaves the order of arrival as the one reason for refusing tick 21.
    lane.sender.Write(late, 22, LaneCodecFrame(22, {{1, {3}}}), std::nullopt, 1100);
    lane.sender.Write(early, 21, LaneCodecFrame(21, {{1, {2}}}), std::nullopt, 1100);  // out of order on purpose
    LaneRecord record;
    EXPECT_TRUE(lane.receiver.Read(NetworkReader(late.Bytes()), 22, record));
    EXPECT_FALSE(lane.receiver.Read(NetworkReader(early.Bytes()), 22, record));
    EXPECT_EQ(lane.Held(1), std::vector<std::uint32_t>{3});

    // A receiver that never took the base (it started late) drops the change.
    LatestLane stranger;
    // The same bytes that the first receiver took are useless here, because tick 20 was never
    // read. This is an ordinary result of loss or a late start, so Read answers false instead of
    // throwing.
    EXPECT_FALSE(stranger.Read(NetworkReader(late.Bytes()), 22, record));
    EXPECT_FALSE(stranger.Newest());
}

TEST(LatestLaneTest, ObjectsBeyondTheRecordsSizeFollowOnLaterTicks) {
    LaneCodecPair lane;
    std::map<std::uint32_t, std::vector<std::uint32_t>> many;
    // Words from 0x80000000 up take five bytes each as varints, so one object needs a little over
    // 50 bytes and about twenty fit under the limit of 1100.
    for (std::uint32_t id = 1; id <= 200; ++id) many[id] = std::vector<std::uint32_t>(10, 0x7FFFFFFFu + id);
    auto first = lane.Send(LaneCodecFrame(1, many));
    ASSERT_TRUE(first);
    EXPECT_LT(first->entries.size(), 200u);
    // Ten more ticks make eleven records, enough for 200 objects at about twenty a record. The
    // values stay the same throughout, so a later record has room for objects that have not been
    // acknowledged yet.
    for (std::uint32_t tick = 2; tick < 12; ++tick) lane.Send(LaneCodecFrame(tick, many));
    for (std::uint32_t id = 1; id <= 200; ++id) EXPECT_EQ(lane.Held(id), many[id]) << id;
}

// Entries that were on their way when their object went (its despawn came first) are skipped.
TEST(LatestLaneTest, EntriesForAnObjectThatWentAreSkipped) {
    LaneCodecPair lane;
    ASSERT_TRUE(lane.Send(LaneCodecFrame(1, {{1, {1}}, {2, {2}}})));
    // The sender is not told: it still counts object 1 as acknowledged at tick 1 and writes a
    // change for it. The receiver has to step over that entry and still apply the one for object 2
    // behind it.
    lane.receiver.Forget(1);
    auto changed = lane.Send(LaneCodecFrame(2, {{1, {5}}, {2, {6}}}));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->entries.size(), 1u);
    EXPECT_FALSE(lane.receiver.Held(1));
    EXPECT_EQ(lane.Held(2), std::vector<std::uint32_t>{6});
    LatestLane fresh;  // whole entries too
    NetworkWriter w;
    // A sender without acknowledgements writes object 1 whole, which needs no base. If the
    // receiver did not remember the Forget, this entry would bring the object back.
    fresh.Write(w, 3, LaneCodecFrame(3, {{1, {7}}}), std::nullopt, 1100);
    lane.receiver.Forget(1);
    LaneRecord record;
    // The record itself counts as taken, even though none of its entries is left to apply.
    EXPECT_TRUE(lane.receiver.Read(NetworkReader(w.Bytes()), 3, record));
    EXPECT_TRUE(record.entries.empty());
}

struct LaneMalformedCase {
    const char* name;
    std::function<void(NetworkWriter&)> write;  // after a valid header of tick 5 without a base
};

class LatestLaneMalformedTest : public ::testing::TestWithParam<LaneMalformedCase> {};

// A record that breaks the format is refused whole: nothing of it is kept.
TEST_P(LatestLaneMalformedTest, IsRefusedAndKeepsNothing) {
    // The header starts with the 16-bit tick; each case goes on from the flags byte.
    NetworkWriter w;
    w.WriteU16(5);
    GetParam().write(w);
    LatestLane receiver;
    LaneRecord record;
    // Checking Held(1) afterwards matters most for ObjectTwice: its first entry is valid on its
    // own, so an entry stored as soon as it was decoded would remain after the throw.
    EXPECT_THROW(receiver.Read(NetworkReader(w.Bytes()), 5, record), MalformedMessageException);
    EXPECT_FALSE(receiver.Newest());
    EXPECT_FALSE(receiver.Held(1));
}

// After the tick comes a flags byte: 1 announces a base, given as a distance back in ticks, and 2
// a two-byte acknowledgement. An entry begins with the id shifted left by one, its low bit set
// when the object is whole: object 1 whole is 1 << 1 | 1 = 3. A whole entry goes on with a word
// count and the words, a change with a bit mask and the changed words. So 1 << 34 | 1 names object
// 1 << 33, beyond 32 bits, and 65 words are one more than a 64-bit mask can name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LatestLaneMalformedTest,
    ::testing::Values(
        LaneMalformedCase{"UnknownFlags", [](NetworkWriter& w) { w.WriteU8(4); }},
        LaneMalformedCase{"BaseOfItsOwnTick", [](NetworkWriter& w) { w.WriteU8(1), w.WriteU8(0); }},
        LaneMalformedCase{"TruncatedAcknowledgement", [](NetworkWriter& w) { w.WriteU8(2), w.WriteU8(1); }},
        LaneMalformedCase{"ObjectZero", [](NetworkWriter& w) { w.WriteU8(0), w.WriteVarU64(0 << 1 | 1), w.WriteU8(1), w.WriteU8(0); }},
        LaneMalformedCase{"IdOver32Bits",
                          [](NetworkWriter& w) { w.WriteU8(0), w.WriteVarU64(std::uint64_t{1} << 34 | 1), w.WriteU8(1), w.WriteU8(0); }},
        LaneMalformedCase{"NoWords", [](NetworkWriter& w) { w.WriteU8(0), w.WriteVarU64(1 << 1 | 1), w.WriteU8(0); }},
        LaneMalformedCase{"TooManyWords", [](NetworkWriter& w) { w.WriteU8(0), w.WriteVarU64(1 << 1 | 1), w.WriteU8(65); }},
        LaneMalformedCase{"WordsCutShort",
                          [](NetworkWriter& w) { w.WriteU8(0), w.WriteVarU64(1 << 1 | 1), w.WriteU8(3), w.WriteU8(0); }},
        LaneMalformedCase{"WordOver32Bits",
                          [](NetworkWriter& w) { w.WriteU8(0), w.WriteVarU64(1 << 1 | 1), w.WriteU8(1), w.WriteVarU64(1ull << 40); }},
        LaneMalformedCase{"ChangeWithoutBase", [](NetworkWriter& w) { w.WriteU8(0), w.WriteVarU64(1 << 1), w.WriteVarU64(1), w.WriteU8(2); }},
        LaneMalformedCase{"ObjectTwice",
                          [](NetworkWriter& w) {
                              // Each of the two entries would be valid alone; the repeated id is
                              // what breaks the record.
                              w.WriteU8(0);
                              for (int i = 0; i < 2; ++i) w.WriteVarU64(1 << 1 | 1), w.WriteU8(1), w.WriteU8(2);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// A change against a base whose object has fewer words than the mask names.
TEST(LatestLaneTest, AMaskBeyondTheBasesWordsIsRefused) {
    LaneCodecPair lane;
    ASSERT_TRUE(lane.Send(LaneCodecFrame(5, {{1, {1, 2}}})));
    NetworkWriter w;
    // Tick 6, flags 1 and distance 1 give base tick 5, which the receiver holds. The entry 1 << 1
    // is a change of object 1, and mask 0b100 names its third word, but the base has just two.
    w.WriteU16(6);
    w.WriteU8(1);
    w.WriteU8(1);
    w.WriteVarU64(1 << 1);
    w.WriteVarU64(0b100);
    w.WriteU8(2);
    LaneRecord record;
    EXPECT_THROW(lane.receiver.Read(NetworkReader(w.Bytes()), 6, record), MalformedMessageException);
    // The refused record must not disturb what was there: tick 5 stays the newest and its words
    // remain usable as a base.
    EXPECT_EQ(lane.receiver.Newest(), 5u);
    EXPECT_EQ(lane.Held(1), (std::vector<std::uint32_t>{1, 2}));
}

// Inputs: a record of floats as they are, bit for bit: a position that moves, the rest steady but
// for a jittering stick.
std::vector<std::uint8_t> InputCodecRecord(std::mt19937& random, int tick) {
    // 22 words of four bytes. Words 0 and 1 jitter, words 6 to 8 move by 0.05 a tick (word 6 is
    // 6005 at tick 100), and the others stay at ten times their index.
    std::vector<std::uint8_t> bytes(88);
    std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
    for (int word = 0; word < 22; ++word) {
        float value = word >= 6 && word <= 8 ? 1000.0f * word + tick * 0.05f : word < 2 ? jitter(random) : 10.0f * word;
        std::memcpy(bytes.data() + 4 * word, &value, 4);
    }
    // Overwrites the last word, at byte 84. A NaN is unequal even to itself, so a codec that
    // compared or rebuilt the words as floats could lose it or its payload.
    std::uint32_t nan = 0x7FC01234u;  // a NaN with a payload
    std::memcpy(bytes.data() + 84, &nan, 4);
    return bytes;
}

TEST(InputCodecTest, CopiesReadBackVerbatimWithAndWithoutABase) {
    std::mt19937 random(7);
    std::vector<InputCopy> sent;
    for (std::uint32_t tick = 100; tick < 110; ++tick) sent.push_back(InputCopy{tick, InputCodecRecord(random, static_cast<int>(tick))});
    // Ticks 106 and 107. As the window of three slides along, each of them is once its oldest,
    // once its middle and once its newest copy, so changes to and from an odd size are met in each
    // place.
    sent[6].bytes.clear();           // a tick without input
    sent[7].bytes.resize(12, 0xAB);  // and one of another size
    // The reading side knows tick 100 and nothing else. The windows start at index 1, so the base
    // is never one of the copies sent.
    std::map<std::uint32_t, std::vector<std::uint8_t>> held{{sent[0].tick, sent[0].bytes}};
    auto find = [&](std::uint32_t tick) -> const std::vector<std::uint8_t>* {
        auto it = held.find(tick);
        return it == held.end() ? nullptr : &it->second;
    };
    for (std::size_t newest = 3; newest < sent.size(); ++newest) {
        for (bool withBase : {false, true}) {
            std::span<const InputCopy> copies(sent.data() + newest - 2, 3);
            std::optional<InputCodec::Base> base;
            if (withBase) base = InputCodec::Base{sent[0].tick, sent[0].bytes};
            NetworkWriter w;
            InputCodec::Write(w, std::uint16_t{77}, base, copies);
            InputCodec::Decoded decoded;
            ASSERT_TRUE(InputCodec::Read(NetworkReader(w.Bytes()), 105, 512, find, decoded));
            EXPECT_EQ(decoded.laneAck, std::uint16_t{77});
            ASSERT_EQ(decoded.copies.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(decoded.copies[i].tick, copies[i].tick);
                EXPECT_EQ(decoded.copies[i].bytes, copies[i].bytes) << newest << " " << i;
            }
        }
    }
    // Changes from the tick before are smaller than the record itself.
    NetworkWriter one;
    // From tick 101 to 102 just five of the 22 words differ, two of the stick and three of the
    // position. Even at five bytes each they take 25, which leaves room for the header and mask
    // below half of 88.
    InputCodec::Write(one, std::nullopt, InputCodec::Base{sent[1].tick, sent[1].bytes}, std::span<const InputCopy>(&sent[2], 1));
    EXPECT_LT(one.Size(), 88u / 2);
}

TEST(InputCodecTest, ARecordOnABaseTheHostLacksIsNotUsedButItsAcknowledgementIs) {
    std::vector<InputCopy> copies{InputCopy{50, std::vector<std::uint8_t>(8, 1)}};
    NetworkWriter w;
    InputCodec::Write(w, std::uint16_t{9}, InputCodec::Base{49, copies[0].bytes}, copies);
    InputCodec::Decoded decoded;
    // A missing base is no format error, so Read answers false without throwing. The
    // acknowledgement does not depend on the base and still has to come out, or the host would go
    // on sending changes from an older tick than it needs to.
    EXPECT_FALSE(InputCodec::Read(NetworkReader(w.Bytes()), 50, 512, [](std::uint32_t) { return nullptr; }, decoded));
    EXPECT_EQ(decoded.laneAck, std::uint16_t{9});
    EXPECT_TRUE(decoded.copies.empty());
}

struct InputMalformedCase {
    const char* name;
    std::function<void(NetworkWriter&)> write;
};

class InputCodecMalformedTest : public ::testing::TestWithParam<InputMalformedCase> {};

TEST_P(InputCodecMalformedTest, IsRefused) {
    NetworkWriter w;
    GetParam().write(w);
    // The lookup finds these eight bytes, two words, for whatever tick is asked, so no case can
    // pass for a record whose base is merely missing.
    std::vector<std::uint8_t> base(8, 0);
    InputCodec::Decoded decoded;
    EXPECT_THROW(InputCodec::Read(NetworkReader(w.Bytes()), 10, 512, [&](std::uint32_t) { return &base; }, decoded),
                 MalformedMessageException);
}

// The layout is a flags byte (2 announces a base), the 16-bit tick, the number of copies from one
// to three, the distance back to the base if there is one, then the copies. A copy starts with its
// size in bytes shifted left by one, its low bit set for a change: 513 << 1 is a whole copy one
// byte over the limit of 512. In BytesAfterTheCopies the copy of size 0 is valid, a tick without
// input, and the byte behind it is what is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputCodecMalformedTest,
    ::testing::Values(
        InputMalformedCase{"Empty", [](NetworkWriter&) {}},
        InputMalformedCase{"UnknownFlags", [](NetworkWriter& w) { w.WriteU8(8), w.WriteU16(10), w.WriteU8(1); }},
        InputMalformedCase{"NoCopies", [](NetworkWriter& w) { w.WriteU8(0), w.WriteU16(10), w.WriteU8(0); }},
        InputMalformedCase{"FourCopies", [](NetworkWriter& w) { w.WriteU8(0), w.WriteU16(10), w.WriteU8(4); }},
        InputMalformedCase{"OverTheLimit", [](NetworkWriter& w) { w.WriteU8(0), w.WriteU16(10), w.WriteU8(1), w.WriteVarU64(513 << 1); }},
        InputMalformedCase{"CutShort",
                           [](NetworkWriter& w) { w.WriteU8(0), w.WriteU16(10), w.WriteU8(1), w.WriteVarU64(8 << 1), w.WriteU8(1); }},
        InputMalformedCase{"BaseOfItsOwnTick",
                           [](NetworkWriter& w) { w.WriteU8(2), w.WriteU16(10), w.WriteU8(1), w.WriteU8(0); }},
        InputMalformedCase{"ChangeWithoutAnInputBefore",
                           [](NetworkWriter& w) { w.WriteU8(0), w.WriteU16(10), w.WriteU8(1), w.WriteVarU64(8 << 1 | 1), w.WriteU8(1); }},
        InputMalformedCase{"ChangeOfAnotherSize",
                           [](NetworkWriter& w) {
                               // 12 << 1 | 1 is a change that makes 12 bytes, but the base has 8;
                               // a change has to keep the size of what it changes.
                               w.WriteU8(2), w.WriteU16(10), w.WriteU8(1), w.WriteU8(1);
                               w.WriteVarU64(12 << 1 | 1), w.WriteU8(1), w.WriteU8(2);
                           }},
        InputMalformedCase{"MaskBeyondTheWords",
                           [](NetworkWriter& w) {
                               // Here the size of 8 fits the base, but that is two words and mask
                               // 0b100 names a third.
                               w.WriteU8(2), w.WriteU16(10), w.WriteU8(1), w.WriteU8(1);
                               w.WriteVarU64(8 << 1 | 1), w.WriteU8(0b100), w.WriteU8(2);
                           }},
        InputMalformedCase{"BytesAfterTheCopies",
                           [](NetworkWriter& w) { w.WriteU8(0), w.WriteU16(10), w.WriteU8(1), w.WriteVarU64(0), w.WriteU8(0); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
