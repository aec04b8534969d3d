#include <gtest/gtest.h>

#include <enet/enet.h>

#include <arpa/inet.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "platform/realtime/EnetTransport.h"

namespace Orvik::Testing {
namespace enet_transport_test {

using namespace Platform::Realtime;
using Clock = std::chrono::steady_clock;

// A plain ENet host on a loopback address of its own, serviced by the test.
class RawEnetHost {
public:
    explicit RawEnetHost(const char* ip, std::size_t peers = 8) {
        enet_initialize();
        ENetAddress bind{};
        enet_address_set_host_ip(&bind, ip);
        host_ = enet_host_create(&bind, peers, 2, 0, 0);
    }
    ~RawEnetHost() {
        if (host_) enet_host_destroy(host_);
    }
    ENetPeer* Connect(const std::string& address) {
        auto colon = address.rfind(':');
        ENetAddress target{};
        enet_address_set_host_ip(&target, address.substr(0, colon).c_str());
        target.port = static_cast<enet_uint16>(std::atoi(address.c_str() + colon + 1));
        return enet_host_connect(host_, &target, 2, 0);
    }
    void Service() {
        ENetEvent event;
        while (enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                received.push_back(event.packet->dataLength);
                enet_packet_destroy(event.packet);
            }
        }
    }
    // Abandons the attempts the other side has not answered.
    void GiveUp() {
        for (std::size_t i = 0; i < host_->peerCount; ++i)
            if (host_->peers[i].state == ENET_PEER_STATE_CONNECTING) enet_peer_reset(&host_->peers[i]);
    }
    void Send(ENetPeer* peer, std::size_t bytes) {
        std::vector<std::uint8_t> data(bytes, 0x4F);
        enet_peer_send(peer, 0, enet_packet_create(data.data(), data.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host_);
    }

    int connected = 0;
    std::vector<std::size_t> received;

private:
    ENetHost* host_ = nullptr;
};

// A listening transport and what it reported.
class EnetTransportTest : public ::testing::Test {
protected:
    void Listen(EnetTransportOptions options = {}) {
        transport = std::make_unique<EnetTransport>(options);
        address = transport->Listen();
        ASSERT_FALSE(address.empty());
    }
    // Polls the transport and services the raw hosts until `done` or two seconds have passed.
    bool PumpUntil(const std::vector<RawEnetHost*>& raws, const std::function<bool()>& done, double seconds = 2.0) {
        auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (Clock::now() < deadline) {
            Pump(raws);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void Pump(const std::vector<RawEnetHost*>& raws) {
        for (auto* raw : raws) raw->Service();
        std::vector<TransportEvent> events;
        transport->Poll(events);
        for (auto& e : events) {
            if (e.kind == TransportEvent::Kind::Connected) connected.push_back(e.connection);
            if (e.kind == TransportEvent::Kind::Disconnected) disconnected.push_back(e.connection);
            if (e.kind == TransportEvent::Kind::Received) received.push_back(e.data.size());
        }
        transport->Flush();
    }

    std::unique_ptr<EnetTransport> transport;
    std::string address;
    std::vector<ConnectionId> connected, disconnected;
    std::vector<std::size_t> received;
};

// ENet itself refuses a message larger than a hello from a connection not verified yet, so nothing
// of it is reassembled; once trusted, the same message (retransmitted) arrives.
TEST_F(EnetTransportTest, AConnectionNotVerifiedYetSendsNothingLargerThanAHello) {
    Listen();
    RawEnetHost raw("127.0.0.2");
    auto* peer = raw.Connect(address);
    ASSERT_TRUE(PumpUntil({&raw}, [&] { return !connected.empty() && raw.connected == 1; }));
    raw.Send(peer, 100);
    ASSERT_TRUE(PumpUntil({&raw}, [&] { return received.size() == 1; }));
    raw.Send(peer, 16 * 1024);
    PumpUntil({&raw}, [&] { return received.size() > 1; }, 0.5);
    EXPECT_EQ(received, std::vector<std::size_t>{100});
    ASSERT_TRUE(transport->Trust(connected[0]));
    ASSERT_TRUE(PumpUntil({&raw}, [&] { return received.size() > 1; }, 5.0));
    EXPECT_EQ(received, (std::vector<std::size_t>{100, 16 * 1024}));
}

// A peer that does not acknowledge what it is sent is dropped once its reliable bytes in flight
// pass the cap; one that keeps up is not.
TEST_F(EnetTransportTest, APeerThatDoesNotAcknowledgeIsDroppedAtItsQueueCap) {
    for (bool acknowledges : {true, false}) {
        SCOPED_TRACE(acknowledges ? "acknowledges" : "silent");
        EnetTransportOptions options;
        options.maxQueuedBytes = 256 * 1024;
        Listen(options);
        connected.clear();
        disconnected.clear();
        RawEnetHost raw("127.0.0.2");
        raw.Connect(address);
        ASSERT_TRUE(PumpUntil({&raw}, [&] { return !connected.empty() && raw.connected == 1; }));
        ASSERT_TRUE(transport->Trust(connected[0]));
        std::vector<std::uint8_t> message(60 * 1024, 1);
        std::vector<RawEnetHost*> serviced;
        if (acknowledges) serviced.push_back(&raw);
        // One that keeps up is sent one message at a time; the silent one all at once, well
        // within the time ENet itself would give it before it gives up on it.
        for (std::size_t i = 0; i < 12 && disconnected.empty(); ++i) {
            transport->Send(connected[0], TransportChannel::Reliable, message);
            if (acknowledges) PumpUntil(serviced, [&] { return raw.received.size() == i + 1; }, 1.0);
        }
        PumpUntil(serviced, [&] { return !disconnected.empty(); }, 0.5);
        EXPECT_EQ(disconnected.empty(), acknowledges);
        EXPECT_EQ(raw.received.size(), acknowledges ? 12u : 0u);
    }
}

// An address holds at most its share of the slots for unverified connections; when they are full,
// a newcomer takes the place of the oldest connection of the address that holds the most.
TEST_F(EnetTransportTest, UnverifiedSlotsAreSharedBetweenSourceAddresses) {
    EnetTransportOptions options;
    options.maxUnverifiedConnections = 6;
    options.maxUnverifiedPerAddress = 3;
    Listen(options);
    RawEnetHost first("127.0.0.2"), second("127.0.0.3"), newcomer("127.0.0.4");
    std::vector<RawEnetHost*> all{&first, &second, &newcomer};
    for (int i = 0; i < 5; ++i) first.Connect(address);
    PumpUntil(all, [&] { return false; }, 0.5);
    EXPECT_EQ(first.connected, 3);
    for (int i = 0; i < 3; ++i) second.Connect(address);
    ASSERT_TRUE(PumpUntil(all, [&] { return second.connected == 3; }));
    EXPECT_EQ(connected.size(), 6u);
    EXPECT_TRUE(disconnected.empty());

    newcomer.Connect(address);
    ASSERT_TRUE(PumpUntil(all, [&] { return newcomer.connected == 1; }));
    ASSERT_EQ(disconnected.size(), 1u);
    EXPECT_EQ(disconnected[0], connected[0]);
    EXPECT_GT(transport->Stats().connectAttemptsDropped, 0u);

    // A verified connection leaves the unverified slots (and clears its address of the refusals of
    // its attempts over the cap): its address may open another.
    first.GiveUp();
    ASSERT_TRUE(transport->Trust(connected[1]));
    PumpUntil(all, [&] { return false; }, 0.3);
    int before = first.connected;
    first.Connect(address);
    EXPECT_TRUE(PumpUntil(all, [&] { return first.connected == before + 1; }));
}

}  // namespace enet_transport_test
}  // namespace Orvik::Testing
