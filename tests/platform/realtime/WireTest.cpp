/*
 * Pins down the bytes that realtime messages take on the wire, from single values up to whole
 * packets. The first tests encode floats and text and compare the results with written-out
 * numbers; WireFormProbe then supplies calls whose sizes are measured without sending them. The
 * codec, word delta and packet tests feed readers short, oversized or badly framed bytes and
 * expect MalformedMessageException. The last test sends such packets to a running host and checks
 * that its session carries on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/WireProtocol.h"
#include "platform/realtime/WordDelta.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;

// raw is the integer that value must encode to; the same number times 0.001 is the float expected
// back.
struct FixedPointCase {
    float value;
    std::int32_t raw;
};

std::ostream& operator<<(std::ostream& out, const FixedPointCase& c) { return out << c.value; }

class FixedPointTest : public ::testing::TestWithParam<FixedPointCase> {};

// value x 999.99994, rounded half away from zero; read back x 0.001.
TEST_P(FixedPointTest, AFloatTravelsAsItsScaledRoundedInteger) {
    EXPECT_EQ(FixedPoint::Encode(GetParam().value), GetParam().raw);
    EXPECT_FLOAT_EQ(NetworkCodec<float>::Canonical(GetParam().value), GetParam().raw * 0.001f);
}

// The scale just under 1000 shows at the halves: 0.0015 gives about 1.4999999 and rounds to 1,
// -0.0025 gives about -2.4999998 and rounds to -2. NaN becomes 0, and values beyond 32 bits stop
// at the nearest limit. The lowest int is written as -2147483647 - 1 because 2147483648 alone does
// not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, FixedPointTest,
                         ::testing::Values(FixedPointCase{3.14159f, 3142}, FixedPointCase{1.0f, 1000},
                                           FixedPointCase{-2.5f, -2500}, FixedPointCase{0.0015f, 1},
                                           FixedPointCase{-0.0025f, -2}, FixedPointCase{0.0f, 0},
                                           FixedPointCase{NAN, 0}, FixedPointCase{1e12f, 2147483647},
                                           FixedPointCase{-1e12f, -2147483647 - 1}));

// Every stage lies within 8000 of its origin: each fixed-point integer of that range reads back
// to a float that encodes to the same integer.
TEST(FixedPointRoundTripTest, EveryIntegerWithinEightThousandUnitsReadsBackToItself) {
    constexpr std::int32_t kLimit = 8'000'000;
    std::int64_t failures = 0;
    std::int32_t firstFailure = 0;
    for (std::int32_t raw = -kLimit; raw <= kLimit; ++raw) {
        // Misses are counted rather than asserted one by one, so 16,000,001 values end in a single
        // check that names the first miss.
        if (FixedPoint::Encode(FixedPoint::Decode(raw)) == raw) continue;
        if (failures++ == 0) firstFailure = raw;
    }
    EXPECT_EQ(failures, 0) << "first at " << firstFailure;
}

TEST(NetworkStringTest, ALongTextKeepsItsFirstCharactersAndNeverSplitsOne) {
    NetworkString<16> ascii("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(ascii.ToString(), "abcdefghijklmnop");
    // Seventeen three-byte characters, then a four-byte one.
    std::string kana;
    for (int i = 0; i < 17; ++i) kana += "あ";
    NetworkString<16> cut(kana);
    // Capacity counts characters, not bytes: 16 kana of three bytes give 48.
    EXPECT_EQ(cut.Length(), 16u);
    EXPECT_EQ(cut.ToString().size(), 48u);
    // The literal is split before b because b is a hex digit and would be read into the escape
    // before it. The two characters kept take 1 + 4 bytes.
    NetworkString<2> emoji("a\xF0\x9F\x98\x80" "b");
    EXPECT_EQ(emoji.ToString(), "a\xF0\x9F\x98\x80");
    // A byte that starts no character becomes U+FFFD rather than half a sequence.
    NetworkString<4> broken("x\xE3\x81");
    // E3 announces three bytes but one follows; both stray bytes are replaced separately, hence
    // two U+FFFD.
    EXPECT_EQ(broken.ToString(), "x\xEF\xBF\xBD\xEF\xBF\xBD");
    // A NetworkString fills its whole capacity on the wire whatever its text: 4 + 64 x 4 = 260.
    EXPECT_EQ(EncodeValue(NetworkString<64>("Bot")).size(), 260u);
}

class WireSizeTest : public EngineFixture {};

// The sizes the battle's messages are specified with: 8-byte header, then the arguments.
TEST_F(WireSizeTest, CallsHaveTheSizesOfTheirArgumentForms) {
    auto* probe = Platform::Core::GameObject::Create("Wire")->AddComponent<WireFormProbe>();
    std::vector<TestSkill> learned(10, TestSkill{"skill", 1});
    std::vector<TestSkill> equipped(4, TestSkill{"skill", 2});
    std::vector<Guid16> support(2);
    // A skill takes 516 bytes of id and 4 of level, and each list starts with a 4-byte count: 8 +
    // 16 + 16 + (4 + 10 x 520) + (4 + 4 x 520) + (4 + 2 x 16) = 7364. Empty lists still send their
    // counts, which gives the 52 below.
    EXPECT_EQ(probe->RPC_S2C_LoadCharacter.MessageSize({}, {}, learned, equipped, support), 7364u);
    EXPECT_EQ(probe->RPC_S2C_LoadCharacter.MessageSize({}, {}, {}, {}, {}), 52u);
    // A std::string takes a 4-byte length plus its bytes padded to a multiple of four. Five
    // letters make 4 + 8, so 8 + 12 + 12 + 12 + 4 = 48. Eight letters fill the same room, four
    // need 4 bytes less and nine 4 more.
    EXPECT_EQ(probe->RPC_C2S_NotifyWeaponTriggered.MessageSize("gun01", {}, {}, 0), 48u);
    EXPECT_EQ(probe->RPC_C2S_NotifyWeaponTriggered.MessageSize("gun0", {}, {}, 0), 44u);
    EXPECT_EQ(probe->RPC_C2S_NotifyWeaponTriggered.MessageSize("gun01234", {}, {}, 0), 48u);
    EXPECT_EQ(probe->RPC_C2S_NotifyWeaponTriggered.MessageSize("gun012345", {}, {}, 0), 52u);
    EXPECT_EQ(probe->RPC_S2C_SetPlayerName.MessageSize("Bot"), 268u);
    EXPECT_EQ(probe->RPC_S2C_Attacked.MessageSize(nullptr), 16u);
    EXPECT_EQ(probe->RPC_S2C_LoadBrain.MessageSize("brain"), 1036u);
    EXPECT_EQ(probe->RPC_C2S_ContextualAction.MessageSize(), 8u);
}

TEST(CodecTest, ReadersRefuseWhatDoesNotFitTheirForm) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::function<void(NetworkReader&)> read;
    };
    // A lone 32-bit word serves as a flag, a count or a length with nothing behind it.
    auto u32 = [](std::uint32_t v) {
        NetworkWriter w;
        w.WriteU32(v);
        return w.Take();
    };
    std::vector<Case> cases{
        {"truncated int", {1, 2}, [](NetworkReader& r) { NetworkCodec<std::int32_t>::Read(r, {}); }},
        {"flag of 2", u32(2), [](NetworkReader& r) { NetworkCodec<bool>::Read(r, {}); }},
        {"huge list count", u32(0x7FFFFFFF),
         [](NetworkReader& r) { NetworkCodec<std::vector<TestSkill>>::Read(r, {}); }},
        {"string over capacity", u32(17), [](NetworkReader& r) { NetworkCodec<NetworkString<16>>::Read(r, {}); }},
        {"text past the end", u32(9), [](NetworkReader& r) { NetworkCodec<std::string>::Read(r, {}); }},
        {"player out of range", u32(0x80000000u), [](NetworkReader& r) { NetworkCodec<PlayerRef>::Read(r, {}); }},
    };
    for (auto& c : cases) {
        NetworkReader r(c.bytes);
        EXPECT_THROW(c.read(r), MalformedMessageException) << c.name;
    }
    // C3 opens a two-byte character but 28 cannot continue one. The length is right and two zero
    // bytes pad the text to four, so the encoding is the flaw left to find.
    NetworkWriter text;
    text.WriteU32(2);
    text.WriteBytes(std::string("\xC3\x28"));
    text.WriteU16(0);
    NetworkReader invalidUtf8(text.Bytes());
    EXPECT_THROW(NetworkCodec<std::string>::Read(invalidUtf8, {}), MalformedMessageException);
}

TEST(WordDeltaTest, ChangesTravelAsSmallWordDifferencesAndReadBackWhole) {
    struct Case {
        std::vector<std::uint8_t> previous, next;
        std::size_t bytes;  // of the change on the wire
    };
    auto words = [](std::vector<std::uint32_t> values) {
        NetworkWriter w;
        for (auto v : values) w.WriteU32(v);
        return w.Take();
    };
    // Differences are signed and wrap at 32 bits, so 0 to 0xFFFFFFFF is -1 and costs one byte,
    // like an unchanged word. In the last case the two extreme differences take five bytes each
    // and the 3 takes one: 5 + 5 + 1 = 11.
    std::vector<Case> cases{
        {words({5}), words({5}), 1},
        {words({5}), words({6}), 1},
        {words({6}), words({5}), 1},
        {words({0}), words({0xFFFFFFFFu}), 1},  // -1
        {words({0}), words({1000}), 2},
        {words({0, 0, 0}), words({0x7FFFFFFF, 0x80000000u, 3}), 11},
    };
    for (const auto& c : cases) {
        NetworkWriter w;
        WordDelta::Write(w, c.previous, c.next);
        EXPECT_EQ(w.Size(), c.bytes);
        NetworkReader r(w.Bytes());
        EXPECT_EQ(WordDelta::Read(r, c.previous), c.next);
        EXPECT_TRUE(r.AtEnd());
    }
    // A varint carries seven bits a byte, so 64 bits need at most ten bytes; eleven that all ask
    // for another must be refused.
    std::vector<std::uint8_t> endless(11, 0xFF);
    NetworkReader tooLong(endless);
    EXPECT_THROW(tooLong.ReadVarU64(), MalformedMessageException);
    // This one ends properly, since 7F has no continuation bit, but its 35 set bits do not fit 32.
    std::vector<std::uint8_t> wide{0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    NetworkReader overflow(wide);
    EXPECT_THROW(overflow.ReadVarI32(), MalformedMessageException);
}

TEST(WireProtocolTest, PacketsOfAnotherFormatOrFramingAreRefusedWhole) {
    PacketQueue queue;
    queue.Add(RecordKind::Ping, {});
    auto good = queue.Take().at(0);
    EXPECT_EQ(WireProtocol::Parse(good).size(), 1u);
    // Changes one byte in a copy of the good packet, so each refusal has a single cause.
    auto with = [&](std::size_t index, std::uint8_t value) {
        auto bytes = good;
        bytes[index] = value;
        return bytes;
    };
    std::vector<std::vector<std::uint8_t>> bad{
        {},
        {'O', 'R', WireProtocol::Version},
        with(0, 'X'),
        with(2, WireProtocol::Version + 1),
        with(3, 1),
        with(4, 0),    // unknown kind
        with(4, 200),  // unknown kind
        with(5, 1),    // a length past the end
    };
    auto crowded = good;
    // good already holds one record and the loop adds MaxRecordsPerPacket more, copied from index
    // 4 to leave out the packet header: one over the limit.
    for (std::size_t i = 1; i < WireProtocol::MaxRecordsPerPacket + 1; ++i) crowded.insert(crowded.end(), good.begin() + 4, good.end());
    bad.push_back(crowded);
    for (const auto& packet : bad) EXPECT_THROW(WireProtocol::Parse(packet), MalformedMessageException);

    // The queue never crowds a packet past the limit of records.
    for (std::size_t i = 0; i < WireProtocol::MaxRecordsPerPacket + 1; ++i) queue.Add(RecordKind::Ping, {});
    auto packets = queue.Take();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(WireProtocol::Parse(packets[0]).size(), WireProtocol::MaxRecordsPerPacket);
}

// What a host does with hostile packets: drops them and goes on serving.
class MalformedPacketTest : public RealtimeFixture {};

TEST_F(MalformedPacketTest, AHostDropsMalformedPacketsAndKeepsAdmittingClients) {
    auto peers = StartSession("room-1", 1);
    auto* probe = SpawnProbe(peers[0])->GetComponent<ProbeBehaviour>();
    auto raw = network->CreateEndpoint();
    auto connection = raw->Connect(network->Registrations().at("room-1").address);
    RunFrames(3);
    // PacketQueue makes the framing correct, so what is wrong lies in the body or in the moment of
    // sending.
    auto record = [](RecordKind kind, std::vector<std::uint8_t> body) {
        PacketQueue queue;
        queue.Add(kind, body);
        return queue.Take().at(0);
    };
    std::vector<std::vector<std::uint8_t>> packets{
        {0xFF, 0xFF, 0xFF},
        record(RecordKind::Hello, {1, 2, 3}),                        // a hello cut short
        record(RecordKind::Hello, std::vector<std::uint8_t>(600, 0xAB)),  // garbage lengths
        record(RecordKind::Spawn, {0, 0, 0, 0}),                      // a kind only hosts send
        record(RecordKind::Rpc, probe->RPC_C2S_Any.Encode(1)),        // a call before joining
        record(RecordKind::Input, {9}),
    };
    Platform::Core::LogCapture log;
    for (auto& packet : packets) raw->Send(connection, TransportChannel::Reliable, packet);
    RunFrames(5);
    EXPECT_TRUE(peers[0].runner->IsRunning());
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "Dropped a malformed"));

    auto late = StartPeer(GameMode::Client, "room-1", "late");
    ASSERT_TRUE(WaitStarted({&late}));
    EXPECT_TRUE(late.Result().Ok);
    // The host, the client of StartSession and the late one make three; the raw connection never
    // became a player.
    EXPECT_EQ(peers[0].runner->ActivePlayers().size(), 3u);
}

}  // namespace
}  // namespace Orvik::Testing
