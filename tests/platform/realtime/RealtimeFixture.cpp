/*
 * Builds the peers and sessions that the realtime tests run on. StartPeer and EnginePeer::Start
 * put a recorder and a runner on a new object and begin a game without waiting, the first in the
 * fixture's engine and the second in an engine it creates. StartSession builds on StartPeer and
 * returns once all the peers see one another. JoinRaw, FakeWelcome and SendRecord work below the
 * runner, writing protocol records by hand so that a test can play one side of a connection
 * itself.
 */
#include "tests/platform/realtime/RealtimeFixture.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkCodec.h"
#include "platform/realtime/NetworkWriter.h"

namespace Orvik::Testing {

using namespace Platform::Realtime;

// A Peer without a runner, an unknown id and an object without a probe all give null, so this can
// be polled before an object arrives.
ProbeBehaviour* Peer::Probe(NetworkId id) const {
    auto* object = runner ? runner->FindObject(id) : nullptr;
    return object ? object->GetComponent<ProbeBehaviour>() : nullptr;
}

void RealtimeFixture::AcceptTestTokens(InProcessNetwork& network) {
    // A user is accepted only with a name and the token TokenFor gives for it; an empty result
    // refuses the user. The accepted id is derived from the name, "host" becoming "id-host", and
    // tests compare against it. The third argument plays no part.
    network.SetTokenCheck([](const std::string& user, const std::string& token,
                             const std::string&) -> std::optional<std::string> {
        if (user.empty() || token != TokenFor(user)) return std::nullopt;
        return "id-" + user;
    });
}

void EnginePeer::Start(InProcessNetwork& network, GameMode mode, const std::string& session, const std::string& user,
                       double frameDelta, const std::string& dataDir) {
    Platform::Core::EngineOptions options;
    // A manual clock makes time advance by frameDelta, so timeouts depend on the frames run and
    // not on the speed of the machine.
    options.clock = std::make_shared<Platform::Core::ManualClock>(frameDelta);
    options.dataDir = dataDir;
    engine = std::make_unique<Platform::Core::Engine>(options);
    // From here on the object and its components are created in this peer's engine; the scope ends
    // with the function.
    Platform::Core::EngineScope scope(*engine);
    auto* go = Platform::Core::GameObject::Create("Peer " + user);
    // The recorder is added before StartGame so that it is there for the first callbacks.
    callbacks = go->AddComponent<RecordingCallbacks>()->record;
    runner = go->AddComponent<NetworkRunner>();
    runner->SetServices(network.Services());
    StartGameArgs args;
    args.GameMode = mode;
    args.SessionName = session;
    args.AuthValues.AddAuthParameter("username", user);
    args.AuthValues.AddAuthParameter("token", RealtimeFixture::TokenFor(user));
    start = runner->StartGame(args);
}

void RealtimeFixture::SetUp() {
    EngineFixture::SetUp();
    network = InProcessNetwork::Create();
    AcceptTestTokens(*network);
    ProbeBehaviour::RegisterTemplates();
}

void RealtimeFixture::TearDown() {
    // The engine goes first, so its objects are torn down while their templates are still
    // registered and the network still exists.
    engine.reset();
    Platform::Assets::TemplateRegistry::Unregister(ProbeBehaviour::Address);
    Platform::Assets::TemplateRegistry::Unregister(ProbeBehaviour::DerivedAddress);
    Platform::Assets::TemplateRegistry::Unregister(TrackedTransform::Address);
    EngineFixture::TearDown();
}

// Returns with the start still pending; WaitStarted runs the frames that complete it. A test can
// pass a token of its own to have the check refuse it, or another network to keep the peer apart
// from the fixture's.
Peer RealtimeFixture::StartPeer(GameMode mode, const std::string& session, const std::string& user,
                                std::optional<std::string> token, InProcessNetwork* onNetwork) {
    Peer peer;
    peer.object = Platform::Core::GameObject::Create("Peer " + user);
    peer.callbacks = peer.object->AddComponent<RecordingCallbacks>()->record;
    peer.runner = peer.object->AddComponent<NetworkRunner>();
    peer.runner->SetServices((onNetwork ? *onNetwork : *network).Services());
    StartGameArgs args;
    args.GameMode = mode;
    args.SessionName = session;
    args.ConnectionToken = std::vector<std::uint8_t>(user.begin(), user.end());
    args.AuthValues.AddAuthParameter("username", user);
    args.AuthValues.AddAuthParameter("token", token.value_or(TokenFor(user)));
    peer.start = peer.runner->StartGame(std::move(args));
    return peer;
}

// Tells only that the starts are over, not that they succeeded; callers look at Result for that.
// An empty list is done at once.
bool RealtimeFixture::WaitStarted(const std::vector<Peer*>& peers, int maxFrames) {
    return RunUntil(
        [&] {
            for (auto* peer : peers)
                if (!peer->Started()) return false;
            return true;
        },
        maxFrames);
}

// Index 0 is the host, followed by "client1", "client2" and so on. The host is started and waited
// for first so that the clients find a session to join; the clients then start together.
std::vector<Peer> RealtimeFixture::StartSession(const std::string& session, int clients) {
    std::vector<Peer> peers;
    peers.push_back(StartPeer(GameMode::Host, session, "host"));
    EXPECT_TRUE(WaitStarted({&peers[0]}));
    for (int i = 0; i < clients; ++i) peers.push_back(StartPeer(GameMode::Client, session, "client" + std::to_string(i + 1)));
    std::vector<Peer*> all;
    // The pointers are taken only after the last push_back, which could have moved the peers.
    for (auto& peer : peers) all.push_back(&peer);
    EXPECT_TRUE(WaitStarted(all));
    // EXPECT is used throughout because the ASSERT macros need a function that returns void.
    for (auto& peer : peers) EXPECT_TRUE(peer.Result().Ok) << ShutdownReasonName(peer.Result().ShutdownReason);
    // A completed start does not mean that everyone has heard of everyone. With two clients, each
    // of the three runners must list three players before the session is handed out.
    EXPECT_TRUE(RunUntil([&] {
        for (auto& peer : peers)
            if (peer.runner->ActivePlayers().size() != peers.size()) return false;
        return true;
    }));
    return peers;
}

// The template instance is a local that ends with this call, while the returned object belongs to
// the runner. The position is away from the origin and differs on each axis, so a lost or swapped
// coordinate shows.
NetworkObject* RealtimeFixture::SpawnProbe(Peer& host, std::optional<PlayerRef> inputAuthority, const char* address) {
    auto original = Platform::Assets::TemplateRegistry::Find(address)();
    return host.runner->Spawn(original->GetComponent<NetworkObject>(), Platform::Math::Vector3(1, 2, 3),
                              Platform::Math::Quaternion(), inputAuthority);
}

Platform::Realtime::ConnectionId RealtimeFixture::JoinRaw(Platform::Realtime::INetworkTransport& raw, const std::string& user,
                                                          std::uint8_t helloFlags, const std::function<bool()>& joined) {
    using namespace Platform::Realtime;
    // Needs a session called "room-1" to be registered already; at() throws otherwise.
    auto connection = raw.Connect(network->Registrations().at("room-1").address);
    std::vector<TransportEvent> events;
    bool connected = false;
    RunUntil([&] {
        // No runner drives this transport, so it is polled here between frames. Other events that
        // come in the same polls are dropped.
        raw.Poll(events);
        for (auto& e : events) connected = connected || e.kind == TransportEvent::Kind::Connected;
        events.clear();
        return connected;
    });
    NetworkWriter hello;
    NetworkCodec<std::string>::Write(hello, "room-1");
    hello.WriteU8(helloFlags);
    hello.WriteU16(0);
    // The 2 matches the two name and value pairs that follow. The fields carry no labels, so their
    // order and widths are the format and must agree with what the host reads.
    hello.WriteU8(2);
    NetworkCodec<std::string>::Write(hello, "token");
    NetworkCodec<std::string>::Write(hello, TokenFor(user));
    NetworkCodec<std::string>::Write(hello, "username");
    NetworkCodec<std::string>::Write(hello, user);
    SendRecord(raw, connection, RecordKind::Hello, hello.Bytes(), TransportChannel::Reliable);
    RunUntil(joined);
    return connection;
}

// Only the body of a welcome, as a host would write it for player 2 with player 1 already present;
// the record kind is added when it is sent.
std::vector<std::uint8_t> RealtimeFixture::FakeWelcome() {
    using namespace Platform::Realtime;
    NetworkWriter welcome;
    NetworkCodec<PlayerRef>::Write(welcome, PlayerRef{2});
    NetworkCodec<std::string>::Write(welcome, "id-client");
    welcome.WriteU32(1);
    welcome.WriteU16(5);
    NetworkCodec<PlayerRef>::Write(welcome, PlayerRef{1});
    NetworkCodec<std::string>::Write(welcome, "id-host");
    return welcome.Bytes();
}

void RealtimeFixture::SendRecord(Platform::Realtime::INetworkTransport& raw, Platform::Realtime::ConnectionId connection,
                                 Platform::Realtime::RecordKind kind, std::span<const std::uint8_t> body,
                                 Platform::Realtime::TransportChannel channel) {
    Platform::Realtime::PacketQueue queue;
    queue.Add(kind, body);
    // The queue may hand back more than one packet, and they go out in its order on the one
    // channel.
    for (auto& packet : queue.Take()) raw.Send(connection, channel, packet);
}

}  // namespace Orvik::Testing
