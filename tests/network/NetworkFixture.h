#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/realtime/SessionDirectoryOptions.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/realtime/InProcessNetwork.h"
#include "platform/realtime/PlayerRef.h"
#include "src/data/PlayerRole.h"
#include "src/login/session/BackendSession.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/network/RoomRequest.h"
#include "tests/app/AppFixture.h"

namespace Orvik::Services::Realtime {
class SessionDirectory;
}
namespace Orvik::Network {
class NetworkPlayer;
class NetworkSession;
class OrvikNetwork;
class OrvikServer;
}  // namespace Orvik::Network

namespace Orvik::Testing {

// One player of a test match: its backend login, its request and, once connected, its network.
struct MatchPeer {
    std::string name;
    std::shared_ptr<const Authentication::BackendSession> login;
    SharedModels::PlayerRole role = SharedModels::PlayerRole::Survivor;
    std::shared_ptr<const Network::RoomRequest> request;
    Platform::Async::Task<Network::OrvikNetwork*> connect;
    Platform::Core::Ref<Network::OrvikNetwork> network;

    const std::string& Id() const { return login->BackendId(); }
    // This peer's player in the session.
    Platform::Realtime::PlayerRef Ref() const;
    Network::NetworkSession* Session() const;
    // This peer's copy of the player object of `player`, once resolved.
    Network::NetworkPlayer* PlayerOf(const MatchPeer& player) const;
    Network::NetworkPlayer* Me() const { return PlayerOf(*this); }
};

// The shell booted with the backend in process, the session directory on loopback and the
// realtime stand-in's in-process transport: host and clients play in this one engine, each with
// its own backend login.
class NetworkFixture : public AppFixture {
protected:
    NetworkFixture();
    ~NetworkFixture() override;
    void SetUp() override;
    void TearDown() override;
    // Scenes and catalog assets a test adds, with everything above registered and before the boot.
    virtual void BeforeBoot() {}
    // The session directory the room's host registers with.
    virtual Services::Realtime::SessionDirectoryOptions DirectoryOptions() const { return {}; }

    // A new backend account with that display name ("" leaves it without one).
    std::shared_ptr<const Authentication::BackendSession> Login(const std::string& name, const std::string& displayName);
    void SetReadOnlyData(const std::string& playerId, const std::string& key, const std::string& json);
    // Logs the application itself in as an account made by Login.
    bool LogAppIn(const std::shared_ptr<const Authentication::BackendSession>& account);
    // The catalog entries the characters load: the body and brain templates, the shipped animator
    // controllers and the brains' trees.
    void AddShippedBodyAssets();
    // The battle content the shipped client registers (Client::BattleRegistrations, the one list),
    // each template with its catalog entry, so that shipped characters load their weapons, voice
    // sets and skill parts as in the client. Before the boot (BeforeBoot); taken back in TearDown.
    // A test's own template at a shipped address, registered after, replaces the shipped one.
    void AddShippedBattleContent();
    // A stage scene loaded beside the running scene, as the stage loader loads it.
    void LoadStageScene(const std::string& scene, int maxFrames = 1200);
    // `host` registers the loaded stage's placed objects; then the stage's navigation is built.
    void RegisterPlacedObjects(Network::OrvikNetwork& host, int maxFrames = 1200);
    // Keeps every warning and error logged from now until TearDown in `problems`.
    void KeepProblems();
    // The kept lines that name an address under "Assets/Orvik/": shipped content that did not load.
    std::vector<std::string> MissingAddresses() const;

    // Players of one match (the first hosts; the one at `killer` is the killer), with requests for
    // `room`; none connected yet.
    std::vector<MatchPeer> Match(const std::string& room, int clients, int minUsers = 1, std::size_t killer = 0);
    std::shared_ptr<const Network::RoomRequest> RequestFor(const MatchPeer& peer, const std::vector<MatchPeer>& players,
                                                            const std::string& room, bool host, int minUsers) const;
    void Connect(MatchPeer& peer);
    // Connects every peer, the host first, and waits until all see every player resolved.
    std::vector<MatchPeer> StartRoom(const std::string& room, int clients, int minUsers = 1, std::size_t killer = 0);
    bool WaitResolved(const std::vector<MatchPeer>& peers, int maxFrames = 1200);
    Network::OrvikServer* Server(const std::vector<MatchPeer>& peers) const;

    std::unique_ptr<Services::Realtime::SessionDirectory> directory;
    std::shared_ptr<Platform::Realtime::InProcessNetwork> transportNetwork;
    int accounts = 0;
    std::map<std::string, std::string> customIds;  // by player id, of the accounts Login made
    bool shippedBattleContent = false;
    std::vector<std::string> problems;
    int problemSink = 0;
};

}  // namespace Orvik::Testing
