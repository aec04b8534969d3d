#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/realtime/InProcessNetwork.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/realtime/WireProtocol.h"
#include "tests/platform/realtime/support/RecordingCallbacks.h"
#include "tests/platform/realtime/support/TestBehaviours.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// One peer of a test session: its runner, the callbacks it heard and its start.
struct Peer {
    Platform::Core::GameObject* object = nullptr;
    Platform::Realtime::NetworkRunner* runner = nullptr;
    std::shared_ptr<CallbackRecord> callbacks;
    Platform::Async::Task<Platform::Realtime::StartGameResult> start;

    bool Started() const { return start.IsCompleted(); }
    Platform::Realtime::StartGameResult Result() const { return start.GetResult(); }
    // This peer's copy of the object with that id, or none.
    ProbeBehaviour* Probe(Platform::Realtime::NetworkId id) const;
};

// A peer in an engine of its own on a manual clock of `frameDelta` frames, for tests whose peers'
// clocks differ or that step engines apart. `stepping` is the test's to use.
struct EnginePeer {
    std::unique_ptr<Platform::Core::Engine> engine;
    Platform::Realtime::NetworkRunner* runner = nullptr;
    std::shared_ptr<CallbackRecord> callbacks;
    Platform::Async::Task<Platform::Realtime::StartGameResult> start;
    bool stepping = true;

    // Makes the engine and starts a runner on `network` as `user` (token "token:<user>").
    void Start(Platform::Realtime::InProcessNetwork& network, Platform::Realtime::GameMode mode, const std::string& session,
               const std::string& user, double frameDelta, const std::string& dataDir);
};

// Peers of one engine on an in-process network. A token is accepted when it is "token:" followed
// by the user name; the verified user id is "id-" followed by the user name.
class RealtimeFixture : public EngineFixture {
public:
    static std::string TokenFor(const std::string& user) { return "token:" + user; }
    // The network accepts a token when it is TokenFor(user), verifying the user as "id-<user>".
    static void AcceptTestTokens(Platform::Realtime::InProcessNetwork& network);

protected:
    void SetUp() override;
    void TearDown() override;

    Peer StartPeer(Platform::Realtime::GameMode mode, const std::string& session, const std::string& user,
                   std::optional<std::string> token = std::nullopt,
                   Platform::Realtime::InProcessNetwork* onNetwork = nullptr);
    // Runs frames until every start finished (false when frames ran out).
    bool WaitStarted(const std::vector<Peer*>& peers, int maxFrames = 600);
    // A host and `clients` clients, all started and seeing each other.
    std::vector<Peer> StartSession(const std::string& session, int clients);
    Platform::Realtime::NetworkObject* SpawnProbe(Peer& host,
                                                  std::optional<Platform::Realtime::PlayerRef> inputAuthority = {},
                                                  const char* address = ProbeBehaviour::Address);

    // A client of the test's own making against the host of "room-1": connects `raw`, says a hello
    // with its authentication (the flag byte as given) and runs frames until `joined` holds.
    Platform::Realtime::ConnectionId JoinRaw(Platform::Realtime::INetworkTransport& raw, const std::string& user,
                                             std::uint8_t helloFlags, const std::function<bool()>& joined);
    // What a host of the test's own making welcomes its one client with: the client is player 2
    // ("id-client"), the host player 1 ("id-host").
    static std::vector<std::uint8_t> FakeWelcome();
    // One record in a packet of its own on `channel`.
    static void SendRecord(Platform::Realtime::INetworkTransport& raw, Platform::Realtime::ConnectionId connection,
                           Platform::Realtime::RecordKind kind, std::span<const std::uint8_t> body,
                           Platform::Realtime::TransportChannel channel);

    std::shared_ptr<Platform::Realtime::InProcessNetwork> network;
};

}  // namespace Orvik::Testing
