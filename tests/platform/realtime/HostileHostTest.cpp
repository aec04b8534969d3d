#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/realtime/NetworkCodec.h"
#include "platform/realtime/WireProtocol.h"
#include "tests/platform/realtime/RealtimeFixture.h"
#include "tests/platform/realtime/support/LogCounter.h"
#include "tests/platform/realtime/support/ResidentMemory.h"
#include "tests/testing/AsanOptions.h"

// The flood tests of this binary measure resident memory, which the sanitizer's default quarantine of
// freed blocks (256 MB) would swamp; a small one still catches late uses of what was just freed.
extern "C" const char* OrvikTestAsanOptions() { return ORVIK_TEST_ASAN_OPTIONS ":quarantine_size_mb=16"; }

namespace Orvik::Testing {
namespace hostile_host_test {

using namespace Platform::Realtime;

// A host of its own making on the in-process network: it welcomes one client and then says what
// the test wants, record by record.
class HostileHostTest : public RealtimeFixture {
protected:
    void Listen(const std::string& session) {
        endpoint = network->CreateEndpoint();
        auto address = endpoint->Listen();
        network->Registrations()[session] = InProcessNetwork::Registration{address, "id-host", "key"};
        client = StartPeer(GameMode::Client, session, "client");
    }
    void Welcome(const std::string& session) {
        Listen(session);
        ASSERT_TRUE(RunUntil([&] {
            Pump();
            return hellos > 0;
        }));
        SendWelcome();
        ASSERT_TRUE(WaitStarted({&client}));
        ASSERT_TRUE(client.Result().Ok);
    }
    void SendWelcome() {
        PacketQueue queue;
        queue.Add(RecordKind::Welcome, FakeWelcome());
        queue.Add(RecordKind::WelcomeDone, {});
        for (auto& packet : queue.Take()) endpoint->Send(connection, TransportChannel::Reliable, packet);
    }
    // Notes the latest connection and counts the hellos that arrive.
    void Pump() {
        std::vector<TransportEvent> events;
        endpoint->Poll(events);
        for (auto& event : events) {
            if (event.kind == TransportEvent::Kind::Connected) {
                connection = event.connection;
                ++connections;
            }
            if (event.kind != TransportEvent::Kind::Received) continue;
            for (auto& record : WireProtocol::Parse(event.data))
                if (record.kind == RecordKind::Hello) ++hellos;
        }
    }
    void Send(PacketQueue& queue) {
        for (auto& packet : queue.Take()) endpoint->Send(connection, TransportChannel::Reliable, packet);
        Pump();
        RunFrames(1);
    }

    std::unique_ptr<INetworkTransport> endpoint;
    ConnectionId connection = 0;
    int connections = 0;
    int hellos = 0;
    Peer client;
};

// A hello can go unanswered (the host was busy, or closed the connection before reading it): the
// client says it again, or connects again, within its join time.
TEST_F(HostileHostTest, AClientSaysHelloAgainOrReconnectsUntilTheHostAnswers) {
    for (bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst ? "closed" : "ignored");
        connections = hellos = 0;
        std::string session = closeFirst ? "room-closed" : "room-ignored";
        Listen(session);
        ASSERT_TRUE(RunUntil([&] {
            Pump();
            return hellos > 0;
        }));
        if (closeFirst) endpoint->Disconnect(connection);
        int before = hellos;
        // Within two seconds on the manual clock: the client's join time-out is 30.
        ASSERT_TRUE(RunUntil([&] {
            Pump();
            return hellos > before;
        }, 120));
        EXPECT_EQ(connections, closeFirst ? 2 : 1);
        SendWelcome();
        ASSERT_TRUE(WaitStarted({&client}));
        EXPECT_TRUE(client.Result().Ok);
        client.runner->Shutdown();
        RunFrames(2);
    }
}

// Records a host may not send, in full packets: a few lines a second, and the session goes on.
TEST_F(HostileHostTest, RecordsAClientRefusesCostAFewLogLines) {
    Welcome("room-kinds");
    LogCounter warnings("[Realtime] ");
    PacketQueue queue;
    for (int packet = 0; packet < 100; ++packet) {
        for (std::size_t i = 0; i < WireProtocol::MaxRecordsPerPacket; ++i) queue.Add(RecordKind::Hello, {});
        Send(queue);
    }
    RunFrames(70);
    EXPECT_TRUE(client.runner->IsRunning());
    EXPECT_GE(warnings.Count(), 1);
    EXPECT_LE(warnings.Count(), 6);
}

// Input lead reports: one out of range or of another size is refused with a warning and moves
// nothing; one older than the last taken is ignored.
TEST_F(HostileHostTest, AnInputLeadReportOutsideItsRangeOrOlderThanTheLastIsIgnored) {
    Welcome("room-lead");
    client.runner->SetProvideInput(true);
    LogCounter warnings("input lead");
    auto report = [&](std::uint32_t tick, int lead, bool extraByte = false) {
        NetworkWriter body;
        body.WriteU16(static_cast<std::uint16_t>(tick));
        body.WriteU8(static_cast<std::uint8_t>(static_cast<std::int8_t>(lead)));
        if (extraByte) body.WriteU8(0);
        PacketQueue queue;
        queue.Add(RecordKind::InputLead, body.Bytes());
        for (auto& packet : queue.Take()) endpoint->Send(connection, TransportChannel::Unreliable, packet);
        Pump();
        RunFrames(1);
    };
    auto player = client.runner->LocalPlayer();
    report(10, -2);
    report(11, 21);
    report(12, 1, true);
    EXPECT_GE(warnings.Count(), 1);  // the others of that second are counted in one line
    EXPECT_FALSE(client.runner->InputLead(player).has_value());
    EXPECT_EQ(client.runner->TickPace(), 1.0);

    report(20, -1);
    EXPECT_EQ(client.runner->InputLead(player), -1);
    EXPECT_GT(client.runner->TickPace(), 1.0) << "late input: the client speeds up";
    report(15, 8);
    EXPECT_EQ(client.runner->InputLead(player), -1);
    EXPECT_TRUE(client.runner->IsRunning());
}

// Announcements of placed objects the client never registers, most of them empty: what the client
// keeps for them is bounded in entries as well as bytes, and it says so once.
TEST_F(HostileHostTest, AFloodOfAnnouncementsForUnregisteredSceneObjectsStaysBounded) {
    Welcome("room-flood");
    LogCounter warnings("scene objects this peer has not registered");
    double before = ResidentMegabytes();
    double peak = before;
    constexpr std::uint32_t kAnnouncements = 400'000;
    PacketQueue queue;
    for (std::uint32_t i = 0; i < kAnnouncements; ++i) {
        NetworkWriter body;
        body.WriteU32(NetworkId::SceneObjectBase + i);
        // Every fourth one carries a state entry and a call for it as well.
        if (i % 4 == 0) {
            queue.Add(RecordKind::SceneObject, body.Bytes());
            NetworkWriter state;
            state.WriteU32(0);
            state.WriteVarU64(NetworkId::SceneObjectBase + i);
            state.WriteU8(0);
            state.WriteVarU64(0);
            queue.Add(RecordKind::State, state.Bytes());
        } else {
            queue.Add(RecordKind::SceneObject, body.Bytes());
        }
        if (i % 20000 == 19999) {
            Send(queue);
            peak = std::max(peak, ResidentMegabytes());
        }
    }
    Send(queue);
    RunFrames(3);
    peak = std::max(peak, ResidentMegabytes());
    RunFrames(60);
    std::printf("client RSS: before %.1f MB, peak %.1f MB, a second after %.1f MB\n", before, peak, ResidentMegabytes());
    EXPECT_LE(peak - before, 64.0);
    EXPECT_TRUE(client.runner->IsRunning());
    EXPECT_EQ(warnings.Count(), 1);
}

}  // namespace hostile_host_test
}  // namespace Orvik::Testing
