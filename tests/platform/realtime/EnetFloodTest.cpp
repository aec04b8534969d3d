#include <gtest/gtest.h>

#include <enet/enet.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/realtime/EnetTransport.h"
#include "tests/platform/realtime/support/ChildProcess.h"
#include "tests/platform/realtime/support/LocalRealtimeServices.h"
#include "tests/platform/realtime/support/ResidentMemory.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace enet_flood_test {

using Clock = std::chrono::steady_clock;

std::uint32_t LoopbackAddress(int last) { return htonl((127u << 24) | static_cast<std::uint32_t>(last)); }

std::uint16_t FreeUdpPort() {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = LoopbackAddress(1);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// One ENet connection attempt, as its first datagram: a peer that never answers the host's
// verification leaves the connection half-open.
struct ConnectDatagram {
    ENetProtocolHeader header;
    ENetProtocolConnect connect;
};

ConnectDatagram ConnectAttempt(std::mt19937& random, enet_uint16 outgoingPeerId) {
    ConnectDatagram datagram{};
    datagram.header.peerID = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | int{ENET_PROTOCOL_HEADER_FLAG_SENT_TIME}));
    datagram.header.sentTime = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(random()));
    auto& c = datagram.connect;
    c.header.command = static_cast<enet_uint8>(int{ENET_PROTOCOL_COMMAND_CONNECT} | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE});
    c.header.channelID = 0xFF;
    c.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(1);
    c.outgoingPeerID = ENET_HOST_TO_NET_16(outgoingPeerId);
    c.incomingSessionID = 0xFF;
    c.outgoingSessionID = 0xFF;
    c.mtu = ENET_HOST_TO_NET_32(1400);
    c.windowSize = ENET_HOST_TO_NET_32(32768);
    c.channelCount = ENET_HOST_TO_NET_32(2);
    c.packetThrottleInterval = ENET_HOST_TO_NET_32(5000);
    c.packetThrottleAcceleration = ENET_HOST_TO_NET_32(2);
    c.packetThrottleDeceleration = ENET_HOST_TO_NET_32(2);
    c.connectID = static_cast<enet_uint32>(random());
    return datagram;
}

// What a flood sends a host's port from 127.0.0.2 and up (the real client is 127.0.0.1).
enum class FloodKind {
    Handshakes,        // connection attempts that never finish the handshake
    Silent,            // connections that never say hello, opened again when closed
    LargeBeforeHello,  // connections that send 1 MiB messages instead of a hello
};

class Flood {
public:
    Flood(FloodKind kind, std::uint16_t port, int addresses, int perAddress) {
        for (int a = 0; a < addresses; ++a) {
            std::uint32_t source = LoopbackAddress(2 + a);
            if (kind == FloodKind::Handshakes)
                threads_.emplace_back([=, this] { SendHandshakes(source, port, perAddress); });
            else
                threads_.emplace_back([=, this] { HoldConnections(source, port, perAddress, kind == FloodKind::LargeBeforeHello); });
        }
    }
    ~Flood() { Stop(); }
    void Stop() {
        stop_ = true;
        for (auto& thread : threads_)
            if (thread.joinable()) thread.join();
    }
    // Connection attempts sent, and connections the host let finish.
    std::uint64_t Attempts() const { return attempts_; }
    std::uint64_t Connected() const { return connected_; }

private:
    bool Running(Clock::time_point started) const {
        return !stop_ && Clock::now() - started < std::chrono::seconds(60);
    }

    void SendHandshakes(std::uint32_t source, std::uint16_t port, int perBurst) {
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = source;
        bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof(from));
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = LoopbackAddress(1);
        to.sin_port = htons(port);
        std::mt19937 random(source);
        auto started = Clock::now();
        while (Running(started)) {
            for (int i = 0; i < perBurst; ++i) {
                auto datagram = ConnectAttempt(random, static_cast<enet_uint16>(i));
                sendto(fd, &datagram, sizeof(datagram), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
                ++attempts_;
            }
            char sink[2048];
            while (recv(fd, sink, sizeof(sink), MSG_DONTWAIT) > 0) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        close(fd);
    }

    void HoldConnections(std::uint32_t source, std::uint16_t port, int count, bool large) {
        ENetAddress bind{};
        bind.host = source;
        ENetHost* host = enet_host_create(&bind, static_cast<std::size_t>(count), 2, 0, 0);
        if (!host) return;
        ENetAddress target{};
        target.host = LoopbackAddress(1);
        target.port = port;
        auto open = [&] {
            if (enet_host_connect(host, &target, 2, 0)) ++attempts_;
        };
        for (int i = 0; i < count; ++i) open();
        std::vector<std::uint8_t> message(large ? 1024 * 1024 : 0, 0x4F);
        auto started = Clock::now();
        auto nextSweep = started;
        ENetEvent event;
        while (Running(started)) {
            // Attempts the host does not answer are given up after a second and made again.
            if (Clock::now() >= nextSweep) {
                nextSweep = Clock::now() + std::chrono::seconds(1);
                for (std::size_t i = 0; i < host->peerCount; ++i) {
                    ENetPeer* peer = &host->peers[i];
                    if (peer->state == ENET_PEER_STATE_CONNECTING) enet_peer_reset(peer);
                    if (peer->state == ENET_PEER_STATE_DISCONNECTED) open();
                }
            }
            while (enet_host_service(host, &event, 5) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    ++connected_;
                    if (large) enet_peer_send(event.peer, 0, enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE));
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    open();
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    enet_packet_destroy(event.packet);
                }
            }
        }
        enet_host_destroy(host);
    }

    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> attempts_{0};
    std::atomic<std::uint64_t> connected_{0};
    std::vector<std::thread> threads_;
};

struct FloodCase {
    const char* name;
    FloodKind kind;
    int addresses;
    int perAddress;
};

// Figures of one process under one flood, in megabytes.
struct Resident {
    double before = 0, peak = 0, after = 0;
    void Sample(pid_t pid) { peak = std::max(peak, ResidentMegabytes(pid)); }
};

// A host and a real client in processes of their own, the backend and the session directory in
// this one; floods from other loopback addresses hit the host's port before and while the client
// joins. The client joins within 3 s, and neither process grows by more than 64 MB.
TEST(EnetFloodTest, ARealClientJoinsWithinThreeSecondsWhileTheHostIsFlooded) {
    ASSERT_EQ(enet_initialize(), 0);
    LocalRealtimeServices services;

    std::vector<FloodCase> cases{
        {"handshakes", FloodKind::Handshakes, 8, 8},
        {"silent", FloodKind::Silent, 8, 8},
        {"large", FloodKind::LargeBeforeHello, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto port = FreeUdpPort();
        std::string session = std::string("flood-") + c.name;
        auto peer = [&](const std::string& role, const std::string& user) {
            return std::make_unique<ChildProcess>(std::vector<std::string>{
                REALTIME_TEST_PEER, "--role", role, "--session", session, "--backend",
                services.BackendUrl(), "--directory", services.DirectoryUrl(), "--user",
                session + "-" + user, "--clients", "1", "--linger", "6", "--port", std::to_string(port), "--data-dir",
                services.DataDir(session + "-" + user)});
        };
        auto pumpUntil = [](const std::vector<ChildProcess*>& children, double seconds, const std::function<bool()>& done,
                            const std::function<void()>& sample = {}) {
            auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
            while (Clock::now() < deadline && !done()) {
                std::vector<pollfd> fds;
                for (auto* child : children) fds.push_back(pollfd{child->fd(), POLLIN, 0});
                poll(fds.data(), fds.size(), 50);
                for (auto* child : children) child->Pump();
                if (sample) sample();
            }
            return done();
        };
        auto pause = [&](std::vector<ChildProcess*> children, double seconds, const std::function<void()>& sample = {}) {
            pumpUntil(children, seconds, [] { return false; }, sample);
        };

        auto host = peer("host", "host");
        ASSERT_TRUE(pumpUntil({host.get()}, 30, [&] { return !host->Value("host-ready").empty() || host->Exited(); }))
            << host->Output();
        ASSERT_FALSE(host->Exited()) << host->Output();
        pause({host.get()}, 0.5);
        Resident hostMemory, clientMemory;
        hostMemory.before = hostMemory.peak = ResidentMegabytes(host->pid());

        Flood flood(c.kind, port, c.addresses, c.perAddress);
        pause({host.get()}, 1.0, [&] { hostMemory.Sample(host->pid()); });
        auto client = peer("client", "client");
        ASSERT_TRUE(pumpUntil({host.get(), client.get()}, 30, [&] { return !client->Value("login").empty() || client->Exited(); }));
        clientMemory.before = clientMemory.peak = ResidentMegabytes(client->pid());
        auto sampleBoth = [&] {
            hostMemory.Sample(host->pid());
            if (!client->Exited()) clientMemory.Sample(client->pid());
        };
        bool joined = pumpUntil({host.get(), client.get()}, 30,
                                [&] { return !client->Value("client-count").empty() || client->Exited(); }, sampleBoth);
        EXPECT_TRUE(joined) << client->Output();
        pause({host.get(), client.get()}, 0.5, sampleBoth);
        flood.Stop();
        pause({host.get(), client.get()}, 2.0, sampleBoth);
        hostMemory.after = ResidentMegabytes(host->pid());
        clientMemory.after = client->Exited() ? clientMemory.before : ResidentMegabytes(client->pid());
        pumpUntil({host.get(), client.get()}, 30, [&] { return host->Exited() && client->Exited(); });

        auto joinSeconds = client->Value("join-seconds");
        std::printf("%s flood: %llu attempts, %llu connected; join %s s; host RSS %.1f / peak %.1f / after %.1f MB; "
                    "client RSS %.1f / peak %.1f / after %.1f MB\n",
                    c.name, static_cast<unsigned long long>(flood.Attempts()),
                    static_cast<unsigned long long>(flood.Connected()), joinSeconds.c_str(), hostMemory.before,
                    hostMemory.peak, hostMemory.after, clientMemory.before, clientMemory.peak, clientMemory.after);
        ASSERT_FALSE(joinSeconds.empty()) << client->Output();
        EXPECT_LE(std::stod(joinSeconds), 3.0);
        EXPECT_EQ(client->Value("client-count"), "7");
        EXPECT_EQ(host->Value("host-players"), "2");
        EXPECT_EQ(host->ExitCode(), 0) << host->Output();
        EXPECT_EQ(client->ExitCode(), 0) << client->Output();
        EXPECT_GE(flood.Attempts(), static_cast<std::uint64_t>(c.addresses * c.perAddress));
        EXPECT_LE(hostMemory.peak - hostMemory.before, 64.0);
        EXPECT_LE(clientMemory.peak - clientMemory.before, 64.0);
        EXPECT_LE(hostMemory.after - hostMemory.before, 32.0);
    }
    services.Stop();
}

// Half-open connection attempts from 64 addresses keep every slot for unverified connections taken;
// a real client's first attempt still gets one (ENet resends nothing), and the host can verify it.
TEST(EnetFloodTest, HalfOpenAttemptsFromManyAddressesLeaveARealClientItsFirstTry) {
    ASSERT_EQ(enet_initialize(), 0);
    Platform::Realtime::EnetTransport host;
    auto address = host.Listen();
    ASSERT_FALSE(address.empty());
    auto port = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));

    std::vector<int> flood;
    for (int a = 0; a < 64; ++a) {
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = LoopbackAddress(10 + a);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof(from)), 0);
        flood.push_back(fd);
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = LoopbackAddress(1);
    to.sin_port = htons(port);
    std::mt19937 random(64);
    enet_uint16 attempt = 0;
    std::optional<Platform::Realtime::ConnectionId> client;
    auto round = [&] {
        for (int fd : flood) {
            auto datagram = ConnectAttempt(random, attempt);
            sendto(fd, &datagram, sizeof(datagram), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
            char sink[2048];
            while (recv(fd, sink, sizeof(sink), MSG_DONTWAIT) > 0) {
            }
        }
        ++attempt;
        std::vector<Platform::Realtime::TransportEvent> events;
        host.Poll(events);
        for (const auto& e : events) {
            if (e.kind == Platform::Realtime::TransportEvent::Kind::Connected && e.address.starts_with("127.0.0.2:")) {
                client = e.connection;
            }
        }
        host.Flush();
    };
    // More attempts than there are slots, each address holding as many as the others.
    for (int i = 0; i < 4; ++i) round();
    auto droppedBefore = host.Stats().connectAttemptsDropped;

    ENetAddress bind{};
    enet_address_set_host_ip(&bind, "127.0.0.2");
    ENetHost* real = enet_host_create(&bind, 1, 2, 0, 0);
    ASSERT_NE(real, nullptr);
    ENetAddress target{};
    enet_address_set_host_ip(&target, "127.0.0.1");
    target.port = port;
    ENetPeer* peer = enet_host_connect(real, &target, 2, 0);
    ASSERT_NE(peer, nullptr);
    bool joined = false;
    for (int i = 0; i < 2000 && !(joined && client); ++i) {
        round();
        ENetEvent event;
        while (enet_host_service(real, &event, i % 4 == 0 ? 1 : 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) joined = true;
        }
    }
    EXPECT_TRUE(joined);
    EXPECT_EQ(peer->packetsLost, 0u) << "the client had to send its connection attempt again";
    ASSERT_TRUE(client.has_value());
    EXPECT_TRUE(host.Trust(*client));
    EXPECT_GT(host.Stats().connectAttemptsDropped, droppedBefore) << "the flood went on being refused";
    enet_host_destroy(real);
    for (int fd : flood) close(fd);
    host.Close();
}

}  // namespace enet_flood_test
}  // namespace Orvik::Testing
