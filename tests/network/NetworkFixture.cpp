/*
 * Runs a whole match inside one engine: the host and its clients are separate logins with their
 * own network objects, joined through an in-process transport and a session directory reached over
 * HTTP. SetUp registers the templates and scenes, lists them in the catalog, puts the test
 * services in place and boots; TearDown takes this apart with the engine going before the
 * directory. A peer is filled in stages: Match logs it in and gives it a request, Connect starts
 * the join, and StartRoom awaits the network and then checks that the sessions agree on the number
 * of players. The remaining helpers add shipped content, load stages and collect logged problems
 * for a test to inspect.
 */
#include "tests/network/NetworkFixture.h"

#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>

#include "apps/orvik/BattleRegistrations.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/BackendClientAuthenticator.h"
#include "platform/realtime/HttpSessionDirectory.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/realtime/RealtimeServices.h"
#include "platform/scenes/SceneManager.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "services/realtime/SessionDirectory.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/battle/assembly/BattleEffectTemplates.h"
#include "src/battle/assembly/BrainTemplates.h"
#include "src/battle/world/ai/tasks/BehaviorTreeTasks.h"
#include "src/login/Authentication.h"
#include "src/login/BackendCredential.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/network/BodyTemplates.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkScenes.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/OrvikServer.h"
#include "src/network/StageNavigation.h"
#include "src/network/match/MatchScenes.h"
#include "src/settings/AppSetting.h"

namespace Orvik::Testing {

using Network::NetworkPlayer;
using Network::NetworkSession;

NetworkSession* MatchPeer::Session() const { return network ? network.get()->Session() : nullptr; }

// None stands for a peer whose join has not finished or whose network has no runner.
Platform::Realtime::PlayerRef MatchPeer::Ref() const {
    auto* runner = network ? network.get()->Runner() : nullptr;
    return runner ? runner->LocalPlayer() : Platform::Realtime::PlayerRef::None();
}

// Searches this peer's own session, so the same player looked up through two peers gives two
// different copies. The match is on the player id's text. Null means this peer has no session yet
// or its session does not list that player.
NetworkPlayer* MatchPeer::PlayerOf(const MatchPeer& player) const {
    auto* session = Session();
    if (!session) return nullptr;
    for (auto* candidate : session->Players())
        if (candidate->PlayerId.Get().ToString() == player.Id()) return candidate;
    return nullptr;
}

NetworkFixture::NetworkFixture() = default;
NetworkFixture::~NetworkFixture() = default;

void NetworkFixture::SetUp() {
    AppFixture::SetUp();
    Network::NetworkScenes::Register();
    Network::MatchScenes::Register();
    Battle::BattleHud::Install();
    Battle::BodyKindBuilders::Install();
    Battle::BehaviorTreeTasks::Register();
    Battle::BrainTemplates::Register();
    // The effects the shipped settings name (a heal plays one on every peer).
    Battle::BattleEffectTemplates::Register();
    // Everything listed up to the boot goes into the catalog in one write.
    std::optional<CatalogBatch> batch(std::in_place, *this);
    for (const auto& effect : Battle::BattleEffectTemplates::Addresses()) AddCatalogAsset(effect, "GameObject");
    AddCatalogAsset(Network::OrvikNetworkFactory::Path, "GameObject");
    AddCatalogAsset(Network::NetworkScenes::ServerTemplate, "GameObject");
    AddCatalogAsset(Network::OrvikNetworkSceneLoader::MatchMakingRoomScenePath, "Scene");
    AddCatalogAsset(Network::OrvikNetworkSceneLoader::InGameScenePath, "Scene");
    AddCatalogAsset(Battle::BattleResultScene::ScenePath, "Scene");
    MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");

    directory = std::make_unique<Services::Realtime::SessionDirectory>(DirectoryOptions(), *backend);
    directory->Start();
    transportNetwork = Platform::Realtime::InProcessNetwork::Create();
    Platform::Realtime::RealtimeServices services;
    // The factory captures its own copy of the pointer instead of the fixture, and each endpoint
    // it creates comes from this one network, which is what lets the peers reach each other.
    auto network = transportNetwork;
    services.transport = [network] { return network->CreateEndpoint(); };
    services.directory = std::make_shared<Platform::Realtime::HttpSessionDirectory>(directory->BaseUrl());
    services.authenticator = std::make_shared<Platform::Realtime::BackendClientAuthenticator>();
    Platform::Realtime::RealtimeServices::SetDefault(services);
    // Runs while the batch is still open and the test services are already the default, so a
    // derived fixture can list more assets here and have them in the catalog before the boot.
    BeforeBoot();
    batch.reset();
    // A failure leaves only this function: a derived SetUp that called it carries on with its next
    // statement. GoogleTest then skips the test body but still calls TearDown.
    ASSERT_TRUE(Boot());
}

void NetworkFixture::TearDown() {
    // The sink's lambda captures this fixture, so it must be removed before the fixture goes. Zero
    // means that none was added.
    if (problemSink) Platform::Core::Debug::RemoveSink(problemSink);
    problemSink = 0;
    // Its templates go while the engine that made them still runs.
    Network::MatchScenes::Unregister();
    // Runners still talking to the directory finish before it goes.
    engine.reset();
    // The default services hold the transport factory and a client for the directory's address, so
    // they are replaced before the directory stops.
    Platform::Realtime::RealtimeServices::SetDefault({});
    directory->Stop();
    directory.reset();
    MasterData::MasterDataAssetSource::UseFilesUnder("");
    if (shippedBattleContent) Client::BattleRegistrations::Unregister();
    shippedBattleContent = false;
    Battle::BattleEffectTemplates::Unregister();
    Battle::BrainTemplates::Unregister();
    Battle::BodyKindBuilders::Uninstall();
    Battle::BattleHud::Uninstall();
    Network::NetworkScenes::Unregister();
    AppFixture::TearDown();
}

// The counter makes the custom id unique within a fixture, so logging in the same name twice gives
// two accounts: with the counter at 4, "client1" becomes "network-test-5-client1". An empty
// display name skips the rename.
std::shared_ptr<const Authentication::BackendSession> NetworkFixture::Login(const std::string& name, const std::string& displayName) {
    Platform::Backend::LoginWithCustomIdRequest request;
    request.CustomId = "network-test-" + std::to_string(++accounts) + "-" + name;
    request.CreateAccount = true;
    auto login = Await(Platform::Backend::BackendClientAPI::LoginWithCustomId(request));
    EXPECT_TRUE(login.Succeeded()) << (login.Error ? login.Error->GenerateErrorReport() : "");
    if (!displayName.empty()) {
        Platform::Backend::UpdateUserTitleDisplayNameRequest rename;
        // Names the account to rename explicitly, since several accounts log in one after another
        // in this process.
        rename.AuthenticationContext = login.Result.AuthenticationContext;
        rename.DisplayName = displayName;
        auto renamed = Await(Platform::Backend::BackendClientAPI::UpdateUserTitleDisplayName(rename));
        EXPECT_TRUE(renamed.Succeeded()) << (renamed.Error ? renamed.Error->GenerateErrorReport() : "");
    }
    // LogAppIn needs the custom id again, and the session it is given carries only the backend id.
    customIds[login.Result.PlayFabId] = request.CustomId;
    return std::make_shared<const Authentication::BackendSession>(login.Result);
}

// Logs the application itself in, as an account that Login made earlier on this fixture. False
// covers an unknown account, a login not completed within 600 frames and a faulted one.
bool NetworkFixture::LogAppIn(const std::shared_ptr<const Authentication::BackendSession>& account) {
    auto id = customIds.find(account->BackendId());
    if (id == customIds.end()) return false;
    auto login = Authentication::Authentication::Login(
        std::make_shared<Authentication::BackendCustomIdCredential>(AppSetting::BackendTitleId(), id->second));
    return RunUntil([&] { return login.IsCompleted(); }, 600) && !login.IsFaulted();
}

void NetworkFixture::SetReadOnlyData(const std::string& playerId, const std::string& key, const std::string& json) {
    backend->RunServer([&](Services::Backend::ServerApi& api) {
        api.UpdateUserReadOnlyData(playerId, {{key, json}}, Services::Backend::UserDataPermission::Public);
    });
}

// Builds a separate match session for each peer, but with the same room id and a match id derived
// from it, so "room-a" gives "match-room-a" on all of them. The player list has to include the
// peer itself.
std::shared_ptr<const Network::RoomRequest> NetworkFixture::RequestFor(const MatchPeer& peer, const std::vector<MatchPeer>& players,
                                                                       const std::string& room, bool host, int minUsers) const {
    auto queue = MatchMakingQueue::FromJson(R"({"queueName":"TestQueue"})", "TestQueue");
    auto match = std::make_shared<MatchMaking::MatchMakingSession>(peer.login, queue, host);
    match->SetMatchId("match-" + room);
    match->SetRoomId(room);
    for (const auto& player : players) {
        auto role = player.role == SharedModels::PlayerRole::Killer ? MatchMaking::MatchMakingPlayer::PlayerRole::Killer
                                                                    : MatchMaking::MatchMakingPlayer::PlayerRole::Survivor;
        match->AddPlayer(std::make_shared<MatchMaking::MatchMakingPlayer>(player.login->Entity(), player.Id(), role));
    }
    return std::make_shared<const Network::RoomRequest>(peer.login, match, 0, minUsers, 5);
}

// Index 0 is the host and the clients follow, so the result holds clients + 1 peers. With 2
// clients and killer 1, the host and client2 are survivors and client1 is the killer; an index
// past the end leaves everyone a survivor. Nothing connects yet.
std::vector<MatchPeer> NetworkFixture::Match(const std::string& room, int clients, int minUsers, std::size_t killer) {
    std::vector<MatchPeer> peers;
    const auto roleOf = [killer](std::size_t index) {
        return index == killer ? SharedModels::PlayerRole::Killer : SharedModels::PlayerRole::Survivor;
    };
    auto addPeer = [&](std::string name, std::string displayName, std::size_t index) {
        // This reference is valid only until the next emplace_back, which may move the elements.
        MatchPeer& peer = peers.emplace_back();
        peer.name = name;
        peer.login = Login(name, displayName);
        peer.role = roleOf(index);
    };
    addPeer("host", "HostName", 0);
    for (int i = 1; i <= clients; ++i) {
        std::string name = "client" + std::to_string(i);
        addPeer(name, "Client" + std::to_string(i), static_cast<std::size_t>(i));
    }
    // Waits for all the logins, because each request lists every player's entity and id.
    for (std::size_t i = 0; i < peers.size(); ++i) peers[i].request = RequestFor(peers[i], peers, room, i == 0, minUsers);
    return peers;
}

// Only starts the join; the caller awaits the task and stores its result in the peer's network.
void NetworkFixture::Connect(MatchPeer& peer) {
    peer.connect = Network::OrvikNetworkFactory::ConnectToRoom(peer.request);
}

std::vector<MatchPeer> NetworkFixture::StartRoom(const std::string& room, int clients, int minUsers, std::size_t killer) {
    auto peers = Match(room, clients, minUsers, killer);
    Connect(peers[0]);
    // The host's join completes before any client starts. The clients are then all started before
    // the first is awaited, so they join side by side.
    peers[0].network = Await(peers[0].connect, 600);
    for (std::size_t i = 1; i < peers.size(); ++i) Connect(peers[i]);
    for (std::size_t i = 1; i < peers.size(); ++i) peers[i].network = Await(peers[i].connect, 1200);
    EXPECT_TRUE(WaitResolved(peers));
    return peers;
}

// Compares counts only: with a host and two clients, each of the three sessions must list three
// players. A peer that is not connected keeps the wait going.
bool NetworkFixture::WaitResolved(const std::vector<MatchPeer>& peers, int maxFrames) {
    return RunUntil(
        [&] {
            for (const auto& peer : peers) {
                auto* session = peer.Session();
                if (!session || session->Players().size() != peers.size()) return false;
            }
            return true;
        },
        maxFrames);
}

// Relies on Match's order, where the first peer is the host.
Network::OrvikServer* NetworkFixture::Server(const std::vector<MatchPeer>& peers) const {
    return peers.empty() || !peers[0].network ? nullptr : peers[0].network->Server();
}

void NetworkFixture::AddShippedBattleContent() {
    Client::BattleRegistrations::Register();
    // Tells TearDown to unregister this content, which is registered only on request.
    shippedBattleContent = true;
    CatalogBatch batch(*this);
    for (const auto& address : Client::BattleRegistrations::TemplateAddresses()) AddCatalogAsset(address, "GameObject");
}

void NetworkFixture::AddShippedBodyAssets() {
    CatalogBatch batch(*this);
    for (const auto& body : Network::BodyTemplates::Entries()) AddCatalogAsset(body.address, "GameObject");
    // Every character also loads the brain its master data names, with the tree that brain runs;
    // a survivor's animation loads the override sets of its held items, the bodies' sound players
    // and the battle scene the cue sheets they name, and the stages' intro cinematics their timelines.
    for (const auto& brain : Battle::BrainTemplates::Entries()) AddCatalogAsset(brain.address, "GameObject");
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    // A file that cannot be read makes the parse throw. The const operator[] used below adds no
    // missing keys, so "assets" and the fields read from each entry must be present.
    const auto catalog = nlohmann::json::parse(shipped);
    for (const auto& asset : catalog["assets"])
        if (asset["type"] == "AnimatorController" || asset["type"] == "AnimatorOverrideController" || asset["type"] == "BehaviorTree" ||
            asset["type"] == "CueSheet" || asset["type"] == "TimelineAsset")
            AddCatalogAsset(asset["address"], asset["type"], asset["file"]);
}

void NetworkFixture::LoadStageScene(const std::string& scene, int maxFrames) {
    // Additive keeps the scenes that are already loaded.
    auto op = Platform::Scenes::SceneManager::LoadSceneAsync(scene, {Platform::Scenes::LoadSceneMode::Additive});
    ASSERT_NE(Await(op->GetTask(), maxFrames), nullptr) << scene;
    RunFrames(2);
}

void NetworkFixture::RegisterPlacedObjects(Network::OrvikNetwork& host, int maxFrames) {
    Await(host.SceneLoader()->RegisterPlacedObject(), maxFrames);
    ASSERT_TRUE(RunUntil(
        [] {
            // The first object found with a navigation component decides the answer, and the wait
            // ends once that component has results.
            for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
                if (auto* navigation = go->GetComponent<Network::StageNavigation>()) return !navigation->Results().empty();
            return false;
        },
        maxFrames))
        << "the stage's navigation was not built";
}

// Collects the messages of every entry that is not a plain log, from this call on. A second call
// adds no second sink, so messages are not doubled.
void NetworkFixture::KeepProblems() {
    if (problemSink) return;
    problemSink = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
        if (entry.type != Platform::Core::LogType::Log) problems.push_back(entry.message);
    });
}

// Filters what KeepProblems has gathered, so without that call the list is empty. Whole messages
// are returned, repeats included, and any problem that mentions the asset path counts.
std::vector<std::string> NetworkFixture::MissingAddresses() const {
    std::vector<std::string> missing;
    for (const auto& line : problems)
        if (line.find("Assets/Orvik/") != std::string::npos) missing.push_back(line);
    return missing;
}

}  // namespace Orvik::Testing
