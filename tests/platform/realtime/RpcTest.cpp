#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/realtime/WireProtocol.h"
#include "tests/platform/realtime/RealtimeFixture.h"
#include "tests/platform/realtime/support/LogCounter.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;
using Platform::Core::LogCapture;
using Platform::Core::LogType;

class RpcTest : public RealtimeFixture {
protected:
    void SetUp() override {
        RealtimeFixture::SetUp();
        peers = StartSession("room-1", 2);
        // The first client controls the object.
        hostProbe = SpawnProbe(peers[0], peers[1].runner->LocalPlayer())->GetComponent<ProbeBehaviour>();
        id = hostProbe->Object()->Id();
        ASSERT_TRUE(RunUntil([&] { return peers[1].Probe(id) && peers[2].Probe(id); }));
    }
    ProbeBehaviour* At(int peer) { return peer == 0 ? hostProbe : peers[peer].Probe(id); }

    std::vector<Peer> peers;
    ProbeBehaviour* hostProbe = nullptr;
    NetworkId id;
};

TEST_F(RpcTest, APeerToHostCallRunsOnTheHostWithTheSendersVerifiedIdentity) {
    At(2)->RPC_C2S_Any(21);
    EXPECT_TRUE(At(2)->calls.empty());
    ASSERT_TRUE(RunUntil([&] { return !hostProbe->calls.empty(); }));
    EXPECT_EQ(hostProbe->calls, std::vector<std::string>{"Any 21"});
    EXPECT_EQ(hostProbe->callInfos[0].Source, peers[2].runner->LocalPlayer());
    EXPECT_EQ(hostProbe->callInfos[0].SourceUserId, "id-client2");
    EXPECT_FALSE(hostProbe->callInfos[0].IsInvokeLocal);

    // Called on the host it runs there at once and is not sent.
    hostProbe->RPC_C2S_Any(1);
    EXPECT_EQ(hostProbe->calls.back(), "Any 1");
    EXPECT_TRUE(hostProbe->callInfos.back().IsInvokeLocal);
    RunFrames(3);
    EXPECT_TRUE(At(1)->calls.empty());
}

TEST_F(RpcTest, AnInputAuthorityCallIsRefusedOnACallerWithoutInputAuthority) {
    LogCapture log;
    At(2)->RPC_C2S_Owner(5);
    EXPECT_TRUE(log.Contains(LogType::Warning, "ProbeBehaviour.RPC_C2S_Owner was not sent"));
    hostProbe->RPC_C2S_Owner(6);  // the host has no input authority over it either
    At(1)->RPC_C2S_Owner(7);
    ASSERT_TRUE(RunUntil([&] { return !hostProbe->calls.empty(); }));
    RunFrames(3);
    EXPECT_EQ(hostProbe->calls, std::vector<std::string>{"Owner 7"});
}

TEST_F(RpcTest, HostToAllRunsEverywhereAndAClientCannotSendIt) {
    hostProbe->RPC_S2C_All(3);
    EXPECT_EQ(hostProbe->calls, std::vector<std::string>{"All 3"});
    ASSERT_TRUE(RunUntil([&] { return !At(1)->calls.empty() && !At(2)->calls.empty(); }));
    EXPECT_EQ(At(1)->callInfos[0].Source, peers[0].runner->LocalPlayer());
    EXPECT_EQ(At(1)->callInfos[0].SourceUserId, "id-host");

    LogCapture log;
    At(1)->RPC_S2C_All(4);
    EXPECT_TRUE(log.Contains(LogType::Warning, "only the state authority may call it"));
    RunFrames(5);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(At(p)->calls, std::vector<std::string>{"All 3"});
}

TEST_F(RpcTest, HostToOneRunsOnlyOnItsTargetAndNotAtAllWhenItNamesTheHost) {
    hostProbe->RPC_S2C_One(peers[2].runner->LocalPlayer(), 8);
    hostProbe->RPC_S2C_One(peers[0].runner->LocalPlayer(), 9);
    ASSERT_TRUE(RunUntil([&] { return !At(2)->calls.empty(); }));
    RunFrames(3);
    EXPECT_EQ(At(2)->calls, std::vector<std::string>{"One 8"});
    EXPECT_TRUE(At(1)->calls.empty());
    EXPECT_TRUE(hostProbe->calls.empty());
}

TEST_F(RpcTest, HostToInputAuthorityReachesTheControllingPeerOnly) {
    hostProbe->RPC_S2C_ToOwner(2);
    ASSERT_TRUE(RunUntil([&] { return !At(1)->calls.empty(); }));
    RunFrames(3);
    EXPECT_TRUE(At(2)->calls.empty());
    EXPECT_TRUE(hostProbe->calls.empty());
    hostProbe->Object()->AssignInputAuthority(peers[0].runner->LocalPlayer());
    hostProbe->RPC_S2C_ToOwner(3);
    EXPECT_EQ(hostProbe->calls, std::vector<std::string>{"ToOwner 3"});
}

TEST_F(RpcTest, ADerivedClassContinuesItsBasesCallNumbers) {
    auto* derived = dynamic_cast<DerivedProbe*>(SpawnProbe(peers[0], {}, ProbeBehaviour::DerivedAddress)
                                                    ->GetComponent<ProbeBehaviour>());
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->RPC_C2S_Any.Number(), 1);
    EXPECT_EQ(derived->RPC_S2C_ToOwner.Number(), 5);
    EXPECT_EQ(derived->RPC_S2C_Derived.Number(), 6);
    auto derivedId = derived->Object()->Id();
    derived->RPC_S2C_Derived(11);
    ASSERT_TRUE(RunUntil([&] { return peers[1].Probe(derivedId) && !peers[1].Probe(derivedId)->calls.empty(); }));
    EXPECT_EQ(peers[1].Probe(derivedId)->calls, std::vector<std::string>{"Derived 11"});
}

TEST_F(RpcTest, CallsAfterASpawnArriveAfterTheReceiversCopyExists) {
    auto* fresh = SpawnProbe(peers[0])->GetComponent<ProbeBehaviour>();
    fresh->RPC_S2C_All(1);
    fresh->Count = 2;
    fresh->RPC_S2C_All(3);
    auto freshId = fresh->Object()->Id();
    ASSERT_TRUE(RunUntil([&] { return peers[2].Probe(freshId) && peers[2].Probe(freshId)->calls.size() == 2; }));
    EXPECT_EQ(peers[2].Probe(freshId)->calls, (std::vector<std::string>{"All 1", "All 3"}));
}

// A client that sends what its route does not allow: built by hand, past the caller's own checks.
class ForgedCallTest : public RpcTest {
protected:
    // Joins as a well-behaved client would, then answers the connection to send forgeries on.
    ConnectionId JoinRaw(INetworkTransport& raw, const std::string& user) {
        return RealtimeFixture::JoinRaw(raw, user, 0, [&] { return peers[0].runner->ActivePlayers().size() == 4; });
    }
    void Send(INetworkTransport& raw, ConnectionId connection, RecordKind kind, std::span<const std::uint8_t> body) {
        SendRecord(raw, connection, kind, body, TransportChannel::Reliable);
    }
};

TEST_F(ForgedCallTest, ACallThatArrivesAgainstItsRouteIsDroppedAndLogged) {
    auto raw = network->CreateEndpoint();
    auto connection = JoinRaw(*raw, "forger");
    ASSERT_EQ(peers[0].runner->ActivePlayers().size(), 4u);
    LogCapture log;
    // No input authority over the object, and a host-to-all call: neither may run on the host.
    Send(*raw, connection, RecordKind::Rpc, hostProbe->RPC_C2S_Owner.Encode(1));
    // A second apart, so that the per-peer limit of warnings logs both.
    RunFrames(70);
    Send(*raw, connection, RecordKind::Rpc, hostProbe->RPC_S2C_All.Encode(2));
    // Well-formed and allowed: runs.
    Send(*raw, connection, RecordKind::Rpc, hostProbe->RPC_C2S_Any.Encode(3));
    ASSERT_TRUE(RunUntil([&] { return !hostProbe->calls.empty(); }));
    RunFrames(2);
    EXPECT_EQ(hostProbe->calls, std::vector<std::string>{"Any 3"});
    EXPECT_EQ(hostProbe->callInfos[0].SourceUserId, "id-forger");
    EXPECT_TRUE(log.Contains(LogType::Warning, "Dropped ProbeBehaviour.RPC_C2S_Owner"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Dropped ProbeBehaviour.RPC_S2C_All"));
    EXPECT_EQ(At(1)->calls.size(), 0u);
}

// Calls beyond the per-peer rate are dropped: the host rebroadcasts calls, so one peer could
// otherwise multiply the traffic of every other.
TEST_F(ForgedCallTest, CallsOverTheRateOfAPeerAreDropped) {
    auto raw = network->CreateEndpoint();
    auto connection = JoinRaw(*raw, "forger");
    LogCounter warnings("more than 240 a second");
    auto call = hostProbe->RPC_C2S_Any.Encode(1);
    for (int i = 0; i < 2000; ++i) Send(*raw, connection, RecordKind::Rpc, call);
    RunFrames(2);
    EXPECT_EQ(hostProbe->calls.size(), 480u);
    EXPECT_EQ(warnings.Count(), 1);
    // A second later the peer may call again.
    RunFrames(60);
    Send(*raw, connection, RecordKind::Rpc, call);
    RunFrames(2);
    EXPECT_EQ(hostProbe->calls.size(), 481u);
}

// Full packets of records the host refuses, from a peer that joined and from one that never said
// hello: a few log lines a second, not one a record, and the host goes on admitting clients.
TEST_F(ForgedCallTest, FloodsOfRefusedRecordsCostAFewLogLines) {
    struct Case {
        const char* name;
        bool joined;
        RecordKind kind;
        std::vector<std::uint8_t> body;
    };
    std::vector<Case> cases{
        {"a host's kind, joined", true, RecordKind::Spawn, {}},
        {"malformed input, joined", true, RecordKind::Input, {0}},
        {"a forged route, joined", true, RecordKind::Rpc, hostProbe->RPC_S2C_All.Encode(2)},
        {"before the hello", false, RecordKind::Rpc, hostProbe->RPC_C2S_Any.Encode(3)},
    };
    int user = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto raw = network->CreateEndpoint();
        ConnectionId connection = 0;
        if (c.joined) {
            connection = JoinRaw(*raw, "flooder" + std::to_string(++user));
        } else {
            connection = raw->Connect(network->Registrations().at("room-1").address);
            RunFrames(1);
        }
        LogCounter lines("[Realtime] ");
        // One full packet, sent 50 times (before the hello it must stay within the size of one).
        PacketQueue queue(c.joined ? 16 * 1024 : 4000);
        for (std::size_t i = 0; i < WireProtocol::MaxRecordsPerPacket; ++i) queue.Add(c.kind, c.body);
        auto packet = queue.Take().at(0);
        for (int i = 0; i < 50; ++i) raw->Send(connection, TransportChannel::Reliable, packet);
        RunFrames(90);
        EXPECT_TRUE(peers[0].runner->IsRunning());
        EXPECT_GE(lines.Count(), 1);
        EXPECT_LE(lines.Count(), 8);
        EXPECT_TRUE(hostProbe->calls.empty());
        raw->Close();
        RunFrames(2);
    }
    auto late = StartPeer(GameMode::Client, "room-1", "late");
    ASSERT_TRUE(WaitStarted({&late}));
    EXPECT_TRUE(late.Result().Ok);
}

}  // namespace
}  // namespace Orvik::Testing
