/*
 * Runs whole sessions on the in-process network to see what the latest-value lane does for objects
 * in play. A probe counts ticks on the reliable channel and on the lane side by side, so comparing
 * a client's copy with the host's shows how far behind each way of travelling is. Later fixtures
 * replace one side of the session: a hand-driven host sends a real client spawns and lane records
 * out of order or malformed, and a hand-driven client does the same to a real host with inputs and
 * acknowledgements. The refusal tests end with a valid record, to show that the stream carries on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkCodec.h"
#include "platform/realtime/WireProtocol.h"
#include "platform/realtime/InputCodec.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;

// Registration, spawning on the host and the hand-written spawn record all have to use this same
// address, since a client finds the template by it.
constexpr const char* kLaneProbeAddress = "Tests/Realtime/LaneProbe";

// Two counters the state authority bumps every tick while it runs: one on the reliable channel,
// one on the latest-value lane; and a position on the lane.
class LaneProbe : public NetworkBehaviour {
public:
    // The declarations fix the layout that the hand-made records below rely on: five words in a
    // spawn (one, one and three), of which the lane carries the last four. Adding, removing or
    // reordering a property means changing SendSpawn and LaneWhole too.
    Networked<std::int32_t> Reliable{this, "Reliable"};
    Networked<std::int32_t> Latest{this, "Latest", NetworkLane::Latest};
    Networked<Platform::Math::Vector3> Spot{this, "Spot", &LaneProbe::OnSpotChanged, NetworkLane::Latest};

    // Cleared on the host to hold the counters still, so that a client can catch up and be
    // compared for equality.
    bool running = true;
    int spotChanges = 0;

    void FixedUpdateNetwork() override {
        // A client's copy never counts by itself; what it shows has come from the host, which is
        // what makes the difference a measure of staleness.
        if (!HasStateAuthority() || !running) return;
        Reliable = Reliable + 1;
        Latest = Latest + 1;
    }

private:
    void OnSpotChanged() { ++spotChanges; }
};

class LaneTest : public RealtimeFixture {
protected:
    void SetUp() override {
        RealtimeFixture::SetUp();
        Platform::Assets::TemplateRegistry::Register(kLaneProbeAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("LaneProbe");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(kLaneProbeAddress);
            root->AddComponent<LaneProbe>();
            return root;
        });
    }
    void TearDown() override {
        // The fixture goes down first, so the template stays registered for as long as its peers
        // exist.
        RealtimeFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(kLaneProbeAddress);
    }

    LaneProbe* SpawnLaneProbe(Peer& host, std::optional<PlayerRef> inputAuthority = {}) {
        // Find answers the factory, and the second pair of parentheses runs it. The fresh template
        // is held in a local so that it lives until Spawn has made the object from it.
        auto original = Platform::Assets::TemplateRegistry::Find(kLaneProbeAddress)();
        return host.runner->Spawn(original->GetComponent<NetworkObject>(), {}, {}, inputAuthority)->GetComponent<LaneProbe>();
    }
    static LaneProbe* LaneProbeOn(const Peer& peer, NetworkId id) {
        auto* object = peer.runner->FindObject(id);
        // Null until the spawn has reached that peer, which lets the tests use it as a condition
        // to wait for.
        return object ? object->GetComponent<LaneProbe>() : nullptr;
    }
};

// How many ticks behind the host each client's copy of the counters is, frame by frame.
struct LaneStaleness {
    std::vector<int> reliable, latest;

    // Taken by value because sorting would otherwise reorder the caller's samples.
    static int P99(std::vector<int> samples) {
        std::sort(samples.begin(), samples.end());
        // Multiplying before dividing keeps the integer index exact: 7200 samples give index 7128,
        // with 71 larger or equal ones above it. The index stays below the size for every list
        // that is not empty.
        return samples.empty() ? 0 : samples[samples.size() * 99 / 100];
    }
};

TEST_F(LaneTest, StalenessUnderLossAndLatency) {
    // Set before the session starts, so joining and spawning run under the same conditions as the
    // measurement.
    network->SetConditions(InProcessConditions{0.08, 0, 0.05, 0});
    auto peers = StartSession("room-1", 4);
    auto* hostProbe = SpawnLaneProbe(peers[0]);
    auto id = hostProbe->Object()->Id();
    ASSERT_TRUE(RunUntil([&] {
        for (std::size_t p = 1; p < peers.size(); ++p)
            if (!LaneProbeOn(peers[p], id)) return false;
        return true;
    }));
    // A further second for the copies to settle, so that the start of the session does not count
    // as staleness.
    RunFrames(60);
    LaneStaleness staleness;
    for (int frame = 0; frame < 1800; ++frame) {
        RunFrames(1);
        for (std::size_t p = 1; p < peers.size(); ++p) {
            auto* copy = LaneProbeOn(peers[p], id);
            ASSERT_NE(copy, nullptr);
            // The host adds one to both counters in the same tick, so a difference of 3 means
            // three ticks behind. Four clients over 1800 frames give 7200 samples for each
            // counter.
            staleness.reliable.push_back(hostProbe->Reliable - copy->Reliable);
            staleness.latest.push_back(hostProbe->Latest - copy->Latest);
        }
    }
    int reliable = LaneStaleness::P99(staleness.reliable), latest = LaneStaleness::P99(staleness.latest);
    std::printf("p99 staleness in ticks: reliable %d, latest-value lane %d\n", reliable, latest);
    // Just the lane has a limit to keep; the reliable figure is printed for comparison, as it
    // depends on how long lost packets hold back those after them.
    EXPECT_LE(latest, 8);
}

TEST_F(LaneTest, ALateJoinerGetsTheLatestValues) {
    auto peers = StartSession("room-1", 1);
    auto* hostProbe = SpawnLaneProbe(peers[0]);
    auto id = hostProbe->Object()->Id();
    RunFrames(90);
    // Everything stands still before the late peer joins. No later change can bring it the values,
    // so they have to reach it as the current state.
    hostProbe->running = false;
    hostProbe->Spot = Platform::Math::Vector3(4, 5, 6);
    RunFrames(10);
    peers.push_back(StartPeer(GameMode::Client, "room-1", "late"));
    ASSERT_TRUE(WaitStarted({&peers[2]}));
    // Index 2, behind the host and the first client.
    ASSERT_TRUE(RunUntil([&] { return LaneProbeOn(peers[2], id) != nullptr; }));
    RunFrames(5);
    auto* late = LaneProbeOn(peers[2], id);
    EXPECT_EQ(late->Latest.Get(), hostProbe->Latest.Get());
    EXPECT_EQ(late->Reliable.Get(), hostProbe->Reliable.Get());
    EXPECT_EQ(late->Spot.Get(), Platform::Math::Vector3(4, 5, 6));
    // Rules out that the values agree because nothing was ever counted: the host had about 90
    // ticks before it stopped.
    EXPECT_GT(late->Latest.Get(), 80);
}

// A value on the lane reads back on every peer as the host reads it, travelling as the same
// integers, above 8192 too.
TEST_F(LaneTest, LaneValuesArriveAsTheIntegersTheHostHolds) {
    auto peers = StartSession("room-1", 1);
    auto* hostProbe = SpawnLaneProbe(peers[0]);
    auto id = hostProbe->Object()->Id();
    ASSERT_TRUE(RunUntil([&] { return LaneProbeOn(peers[1], id) != nullptr; }));
    // Above 8192 neighbouring floats are about 0.001 apart, the size of one lane step, so a value
    // turned into a float and back could land on the next integer. Other components lie at about
    // half a step, where rounding could go either way.
    for (auto value : {Platform::Math::Vector3(12345.678f, -8000.0005f, 0.0005f), Platform::Math::Vector3(-7999.999f, 8191.9995f, 1e-4f),
                       Platform::Math::Vector3(0.1f, 0.2f, 0.3f)}) {
        hostProbe->Spot = value;
        RunFrames(3);
        NetworkWriter host, client;
        // Comparing the written bytes shows that both peers hold the same integers; the Get()
        // below shows that they also turn them into the same floats.
        hostProbe->Spot.WriteValue(host);
        LaneProbeOn(peers[1], id)->Spot.WriteValue(client);
        EXPECT_EQ(client.Bytes(), host.Bytes());
        EXPECT_EQ(LaneProbeOn(peers[1], id)->Spot.Get(), hostProbe->Spot.Get());
    }
    // One call for each of the three values: a position that has arrived and not changed since
    // does not report again.
    EXPECT_EQ(LaneProbeOn(peers[1], id)->spotChanges, 3);
}

// The peer that steers an object wrote its lane words itself: the host does not send them back.
TEST_F(LaneTest, TheInputAuthorityIsNotSentItsOwnWords) {
    auto peers = StartSession("room-1", 2);
    auto* hostProbe = SpawnLaneProbe(peers[0], peers[1].runner->LocalPlayer());
    auto id = hostProbe->Object()->Id();
    ASSERT_TRUE(RunUntil([&] { return LaneProbeOn(peers[1], id) && LaneProbeOn(peers[2], id); }));
    auto* own = LaneProbeOn(peers[1], id);
    // The two sides are made to disagree on purpose. If the host sent this client its lane words,
    // (1, 2, 3) would replace the 9s within the 30 frames.
    own->Spot = Platform::Math::Vector3(9, 9, 9);
    hostProbe->Spot = Platform::Math::Vector3(1, 2, 3);
    RunFrames(30);
    EXPECT_EQ(own->Spot.Get(), Platform::Math::Vector3(9, 9, 9));
    // The client does not count for itself and gets no lane words, so the counter stays where the
    // spawn left it.
    EXPECT_EQ(own->Latest.Get(), 0);
    EXPECT_GT(own->Reliable.Get(), 20);  // reliable words still come
    // The other client is the control: it steers nothing and does receive the lane, so the silence
    // above is not a lane that has stopped.
    EXPECT_EQ(LaneProbeOn(peers[2], id)->Spot.Get(), Platform::Math::Vector3(1, 2, 3));
    EXPECT_GT(LaneProbeOn(peers[2], id)->Latest.Get(), 20);
}

// Under loss and latency, with the lane busy, calls and reliable values still arrive once and in
// order.
TEST_F(LaneTest, ReliableCallsKeepTheirOrderBesideTheLane) {
    network->SetConditions(InProcessConditions{0.08, 0.02, 0.05, 0.05});
    auto peers = StartSession("room-1", 2);
    // Keeps the lane busy: its counter changes every tick while the calls are under way.
    SpawnLaneProbe(peers[0]);
    auto* hostProbe = SpawnProbe(peers[0])->GetComponent<ProbeBehaviour>();
    auto id = hostProbe->Object()->Id();
    std::vector<std::string> expected;
    for (int i = 0; i < 60; ++i) {
        hostProbe->RPC_S2C_All(i);
        hostProbe->Count = i;
        expected.push_back("All " + std::to_string(i));
        // Steps of 0, 1 and 2 frames, so some calls leave in the same frame as the one before and
        // others a little later.
        RunFrames(i % 3);
    }
    // Up to twenty seconds, since a lost packet has to be sent again before the calls behind it
    // can be delivered.
    ASSERT_TRUE(RunUntil([&] {
        for (int p = 1; p <= 2; ++p)
            if (!peers[p].Probe(id) || peers[p].Probe(id)->calls.size() < 60) return false;
        return true;
    }, 60 * 20));
    for (int p = 1; p <= 2; ++p) {
        // The calls must match exactly, without a gap or a repeat. The counts need only rise,
        // because a value overwritten before it was sent may never be seen; the last one, 59, has
        // to arrive.
        EXPECT_EQ(peers[p].Probe(id)->calls, expected) << p;
        auto seen = peers[p].Probe(id)->countsSeen;
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << p;
        EXPECT_EQ(peers[p].Probe(id)->Count.Get(), 59);
    }
}

// A host of the test's own making, to say what a real one would not.
class LaneFakeHostTest : public LaneTest {
protected:
    void SetUp() override {
        LaneTest::SetUp();
        endpoint = network->CreateEndpoint();
        // The client looks the session up by name and so connects to this endpoint. The entry has
        // to be there before the client starts.
        network->Registrations()["room-1"] = InProcessNetwork::Registration{endpoint->Listen(), "id-host", "key"};
        client = StartPeer(GameMode::Client, "room-1", "client");
        // Send needs a connection, which Pump learns from the Connected event; waiting for the
        // client's first data makes sure it is known.
        ASSERT_TRUE(RunUntil([&] {
            Pump();
            return hello;
        }));
        Send(RecordKind::Welcome, FakeWelcome());
        Send(RecordKind::WelcomeDone, {});
        ASSERT_TRUE(WaitStarted({&client}));
        ASSERT_TRUE(client.Result().Ok);
    }
    void Pump() {
        std::vector<TransportEvent> events;
        endpoint->Poll(events);
        for (auto& event : events) {
            if (event.kind == TransportEvent::Kind::Connected) connection = event.connection;
            // Nothing is parsed: the first data of whatever kind counts as the hello.
            if (event.kind == TransportEvent::Kind::Received) hello = true;
        }
    }
    void Send(RecordKind kind, std::span<const std::uint8_t> body, TransportChannel channel = TransportChannel::Reliable) {
        // The frame run at the end lets the client take the record, so a test can look at the
        // result right after the call.
        SendRecord(*endpoint, connection, kind, body, channel);
        Pump();
        RunFrames(1);
    }
    void SendSpawn(std::uint32_t id) {
        NetworkWriter spawn;
        spawn.WriteU32(id);
        NetworkCodec<std::string>::Write(spawn, kLaneProbeAddress);
        NetworkCodec<Platform::Math::Vector3>::Write(spawn, {});
        NetworkCodec<Platform::Math::Quaternion>::Write(spawn, {});
        NetworkCodec<PlayerRef>::Write(spawn, PlayerRef::None());
        spawn.WriteU8(0);
        spawn.WriteU8(1);  // one behaviour of three properties, all zero
        spawn.WriteU8(3);
        // Five words in the order of the declarations: Reliable, Latest and the three of Spot. The
        // zeros matter to the tests, which can then tell a value from the lane from one of the
        // spawn.
        for (int word = 0; word < 5; ++word) spawn.WriteU32(0);
        Send(RecordKind::Spawn, spawn.Bytes());
    }
public:
    // The lane record of this tick: the object whole, its counter and position.
    std::vector<std::uint8_t> LaneWhole(std::uint32_t id, std::int32_t latest, std::int32_t x) {
        NetworkWriter w;
        // The lane refuses records that are not newer than the last one taken. The growing offset
        // gives two records different ticks even when the client's own tick has not moved between
        // them.
        w.WriteU16(static_cast<std::uint16_t>(client.runner->Tick() + ++laneTicks));
        // No flags: neither a base nor an acknowledgement, so the entry has to be whole.
        w.WriteU8(0);
        w.WriteVarU64(std::uint64_t{id} << 1 | 1);
        w.WriteU8(4);
        // The position travels in thousandths, so an x of 1500 arrives as 1.5. For object 1 and
        // small words the bytes are: 0 and 1 the tick, 2 the flags, 3 the entry's id, 4 the word
        // count, then the words. The malformed cases below edit them by these positions.
        for (auto word : {latest, x, 0, 0}) w.WriteVarI32(word);
        return w.Take();
    }

protected:
    LaneProbe* Copy(std::uint32_t id) const { return LaneProbeOn(client, NetworkId{id}); }

    std::unique_ptr<INetworkTransport> endpoint;
    ConnectionId connection = 0;
    bool hello = false;
    int laneTicks = 0;
    Peer client;
};

// Words for an object the client does not have yet are kept, not applied; its spawn takes them.
TEST_F(LaneFakeHostTest, LaneWordsForAnObjectNotSpawnedWaitForItsSpawn) {
    Send(RecordKind::Latest, LaneWhole(1, 42, 1500), TransportChannel::Unreliable);
    RunFrames(3);
    EXPECT_EQ(client.runner->FindObject(NetworkId{1}), nullptr);
    SendSpawn(1);
    ASSERT_NE(Copy(1), nullptr);
    // The spawn itself carried zeros, so 42 can only come from the lane record sent before it.
    EXPECT_EQ(Copy(1)->Latest.Get(), 42);
    EXPECT_FLOAT_EQ(Copy(1)->Spot.Get().x, 1.5f);
    // Words for an object that never comes change nothing.
    Send(RecordKind::Latest, LaneWhole(7, 5, 5), TransportChannel::Unreliable);
    EXPECT_EQ(client.runner->FindObject(NetworkId{7}), nullptr);
    EXPECT_EQ(Copy(1)->Latest.Get(), 42);
}

struct LaneRecordCase {
    const char* name;
    // A function and not fixed bytes, because the record has to carry a tick that fits the client
    // at the moment the test runs.
    std::function<std::vector<std::uint8_t>(LaneFakeHostTest&)> body;
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class LaneMalformedRecordTest : public LaneFakeHostTest, public ::testing::WithParamInterface<LaneRecordCase> {};

// What does not read is dropped with a warning; the lane goes on with the next record.
TEST_P(LaneMalformedRecordTest, IsDroppedAndTheLaneGoesOn) {
    // Spawned with zeros first, so a 9 from the bad record would show if any of it were applied.
    SendSpawn(1);
    ASSERT_NE(Copy(1), nullptr);
    Platform::Core::LogCapture log;
    Send(RecordKind::Latest, GetParam().body(*this), TransportChannel::Unreliable);
    RunFrames(2);
    EXPECT_EQ(Copy(1)->Latest.Get(), 0);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "Dropped a")) << GetParam().name;
    // Carries a later tick than the dropped record, and its 3 has to arrive although the object's
    // last lane record could not be used.
    Send(RecordKind::Latest, LaneWhole(1, 3, 0), TransportChannel::Unreliable);
    EXPECT_EQ(Copy(1)->Latest.Get(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaneMalformedRecordTest,
    ::testing::Values(
        LaneRecordCase{"WordsOfAnotherSize",
                       [](LaneFakeHostTest& t) {
                           // The last word is 0 and takes one byte, so after the pop the record
                           // reads well as three words. What is wrong shows only against the
                           // object, whose lane has four.
                           auto body = t.LaneWhole(1, 9, 0);
                           body[4] = 3;  // three words for an object of four
                           body.pop_back();
                           return body;
                       }},
        LaneRecordCase{"CutShort",
                       [](LaneFakeHostTest& t) {
                           // The count still says four words, so here the record itself ends too
                           // early.
                           auto body = t.LaneWhole(1, 9, 0);
                           body.pop_back();
                           return body;
                       }},
        LaneRecordCase{"ChangeWithoutBase",
                       [](LaneFakeHostTest& t) {
                           auto body = t.LaneWhole(1, 9, 0);
                           // Clearing the low bit turns the entry into a change of object 1, and
                           // the count of 4 behind it would be read as a mask. The flags name no
                           // base, so it is refused.
                           body[3] = 1 << 1;  // a change, and no base to change
                           return body;
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// A client of the test's own making, against a real host.
class LaneRawClientTest : public LaneTest {
protected:
    ConnectionId JoinRaw(INetworkTransport& raw, const std::string& user, std::vector<Peer>& peers) {
        // Two active players are the host and this client; the lambda keeps a reference to peers,
        // which has to outlive the join.
        return RealtimeFixture::JoinRaw(raw, user, 1, [&] { return peers[0].runner->ActivePlayers().size() == 2; });
    }
    void SendRaw(INetworkTransport& raw, ConnectionId connection, RecordKind kind, std::span<const std::uint8_t> body,
                 TransportChannel channel = TransportChannel::Unreliable) {
        SendRecord(raw, connection, kind, body, channel);
        RunFrames(1);
    }
};

struct ClientRecordCase {
    const char* name;
    RecordKind kind;
    // Fixed bytes are enough here: these bodies break the format itself, whatever tick the host is
    // at.
    std::vector<std::uint8_t> body;
};

class ClientMalformedRecordTest : public LaneRawClientTest, public ::testing::WithParamInterface<ClientRecordCase> {};

// The host drops what does not read, with a warning, and keeps taking the client's input.
TEST_P(ClientMalformedRecordTest, IsDroppedAndInputGoesOn) {
    auto peers = StartSession("room-1", 0);
    auto raw = network->CreateEndpoint();
    auto connection = JoinRaw(*raw, "raw", peers);
    ASSERT_EQ(peers[0].runner->ActivePlayers().size(), 2u);
    // The host is the first player and the raw client the second. It gets the input authority so
    // that its input reaches the probe.
    auto player = peers[0].runner->ActivePlayers()[1];
    auto* hostProbe = SpawnProbe(peers[0], player)->GetComponent<ProbeBehaviour>();
    Platform::Core::LogCapture log;
    SendRaw(*raw, connection, GetParam().kind, GetParam().body);
    RunFrames(2);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "Dropped a malformed record")) << GetParam().name;
    // Nothing of the refused record may have been passed on as input, so the first input counted
    // is the valid one below.
    EXPECT_EQ(hostProbe->inputs, 0);
    // A well-formed input of the next tick: one whole copy of a 4-byte value.
    NetworkWriter input;
    // One tick ahead of the host, so that the tick has not been simulated when the record arrives.
    // The bytes 7, 0, 0, 0 are the integer 7 with its low byte first.
    std::vector<InputCopy> copies{InputCopy{static_cast<std::uint32_t>(peers[0].runner->Tick() + 1), {7, 0, 0, 0}}};
    InputCodec::Write(input, std::nullopt, std::nullopt, copies);
    SendRaw(*raw, connection, RecordKind::Input, input.Bytes());
    ASSERT_TRUE(RunUntil([&] { return hostProbe->inputs > 0; }, 10));
    EXPECT_EQ(hostProbe->lastInput, 7);
}

// An input starts with the flags, the tick with its low byte first and the number of copies: {0,
// 1, 0, 4} is tick 1 with four copies, one too many. 8 << 1 announces eight bytes where one
// follows. 0x82, 0x08 is the varint 2 + (8 << 7) = 1026, or 513 << 1, a copy of 513 bytes. A
// LaneAck is exactly two bytes, so one and three are both refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientMalformedRecordTest,
    ::testing::Values(ClientRecordCase{"InputOfFourCopies", RecordKind::Input, {0, 1, 0, 4}},
                      ClientRecordCase{"InputCutShort", RecordKind::Input, {0, 1, 0, 1, 8 << 1, 7}},
                      ClientRecordCase{"InputOverItsLimit", RecordKind::Input, {0, 1, 0, 1, 0x82, 0x08}},
                      ClientRecordCase{"AcknowledgementCutShort", RecordKind::LaneAck, {1}},
                      ClientRecordCase{"AcknowledgementWithMore", RecordKind::LaneAck, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
