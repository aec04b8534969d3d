/*
 * Runs one peer's network from start to shutdown. StartGame takes the peer through its stages in
 * order: runner, server object unless the mode is Client, realtime token unless it is Single,
 * runner start, session object, scene wiring. After its waits it checks that the network still
 * exists and was not cancelled. Shutdown, OnDestroy and the runner's own OnShutdown all cancel the
 * same source, so a pending start ends whichever way the network goes. Runner callbacks are passed
 * to the server or session object, decided here, or only logged. The networks of one engine share
 * a single current slot.
 */
#include "src/network/OrvikNetwork.h"

#include <algorithm>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/backend/RealtimeAuthenticationAPI.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/network/NetworkExceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/OrvikNetworkSceneManager.h"
#include "src/network/OrvikServer.h"
#include "src/settings/AppSetting.h"

namespace Orvik::Network {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using namespace Platform::Realtime;

namespace {

// Returned by reference because the start callback, SwitchContext and OnDestroy write through it.
// It holds a Ref, which does not keep the network alive.
Ref<OrvikNetwork>& CurrentSlot() {
    static Platform::Core::EngineLocal<Ref<OrvikNetwork>> currentPerEngine;
    auto& current = currentPerEngine.Get();
    return current;
}

// Keeps arbitrary bytes printable in a log line: a byte of 0x80 or above becomes '?', so the bytes
// 41 C3 42 (hex) read "A?B".
std::string AsciiText(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (auto b : bytes) text.push_back(b < 0x80 ? static_cast<char>(b) : '?');
    return text;
}

// Gives None both when no scene is active and when the active scene has no build index.
SceneRef ActiveSceneRef() {
    auto* scene = Platform::Scenes::SceneManager::GetActiveScene();
    auto index = scene ? Platform::Scenes::SceneManager::BuildIndexOf(scene) : std::nullopt;
    return index ? SceneRef::FromIndex(*index) : SceneRef::None();
}

}  // namespace

OrvikNetwork* OrvikNetwork::Current() { return CurrentSlot().get(); }

OrvikNetwork::OrvikNetwork() = default;

// Runner, request, server, session, loaders and cancellation source all start fresh, so a copy
// never shares a running game with the network it came from.
OrvikNetwork::OrvikNetwork(const OrvikNetwork& other)
    : Behaviour(other), IsMultipleClient(other.IsMultipleClient), serverTemplate(other.serverTemplate) {}

OrvikNetwork::~OrvikNetwork() = default;

void OrvikNetwork::Awake() {
    AssetLoader();
    // Its runner keeps it across scene loads; a reboot must not find it still connected.
    App::EndWithApp(gameObject());
}

// Made on first use, so a call that comes before Awake works too; Awake calls it just to have the
// loader ready.
Orvik::AssetLoader& OrvikNetwork::AssetLoader() {
    if (!assetLoader_) assetLoader_ = std::make_unique<Orvik::AssetLoader>();
    return *assetLoader_;
}

const OrvikLogger& OrvikNetwork::Logger() const {
    if (!logger_) logger_ = std::make_unique<OrvikLogger>(this);
    return *logger_;
}

// The result is a reference, so before StartGame has stored a request it needs a lasting empty
// pointer to refer to. Callers must therefore expect null.
const std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession>& OrvikNetwork::MatchMakingSession() const {
    static const std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> none;
    return roomRequest_ ? roomRequest_->MatchMakingSession() : none;
}

OrvikNetworkSceneManager* OrvikNetwork::SceneObjectProvider() const { return sceneObjectProvider_.get(); }

NetworkRunner* OrvikNetwork::Runner() const { return runner_.get(); }

OrvikServer* OrvikNetwork::Server() const { return server_.get(); }

// Looks the session up among the runner's behaviours and caches the first one found. The cache is
// a Ref: once that session object is gone it reads as null and the next call searches again. Null
// is a normal answer, before the runner exists and until the session object appears.
NetworkSession* OrvikNetwork::Session() const {
    if (auto* cached = session_.get()) return cached;
    auto* runner = runner_.get();
    if (!runner) return nullptr;
    auto sessions = runner->GetBehaviours<NetworkSession>();
    if (sessions.empty()) return nullptr;
    session_ = sessions.front();
    return sessions.front();
}

// Meant for one call per network: each call adds another runner component, and the cancellation
// source is never renewed, so a start after Shutdown ends at its first check.
Task<> OrvikNetwork::StartGame(GameMode mode, std::shared_ptr<const Network::RoomRequest> request) {
    // The network can be shut down at any wait; `self` tells.
    Ref<OrvikNetwork> self(this);
    // Token and `self` live in the coroutine, so `stopped` can be asked even when the network is
    // gone. It tests `self` first; members may be touched after a wait only once it has returned
    // false.
    auto cancellation = startCancellation_.Token();
    auto stopped = [&] { return !self || cancellation.IsCancellationRequested(); };
    try {
        // Thrown inside the try, so a null request also shuts the network down like any other
        // failed start.
        if (!request) throw std::invalid_argument("StartGame needs a room request");
        // Stored before the runner exists, because OnConnectRequest reads the match through it.
        roomRequest_ = request;
        runner_ = gameObject()->AddComponent<NetworkRunner>();

        // Single mode gets a server object as well; only a client goes without.
        if (mode != GameMode::Client) {
            auto server = StartServer();
            co_await server;
            if (stopped()) throw Platform::Async::OperationCanceledException();
        }
        co_await Platform::Async::NextFrame();
        if (stopped()) throw Platform::Async::OperationCanceledException();

        // A single peer (a tutorial, the sandbox) plays alone: nobody checks who it is, so it asks
        // for no token and registers nothing.
        std::string token;
        if (mode != GameMode::Single) {
            Platform::Backend::GetRealtimeAuthenticationTokenRequest tokenRequest;
            tokenRequest.AuthenticationContext = request->AuthenticationContext();
            tokenRequest.RealtimeAppId = AppSetting::RealtimeNetworkAppId();
            tokenRequest.SessionName = request->RoomId();
            // Server and host modes register the room; only a client token finds and joins it.
            tokenRequest.Role = mode == GameMode::Client ? "Client" : "Host";
            auto pendingToken = Platform::Backend::RealtimeAuthenticationAPI::GetRealtimeAuthenticationToken(tokenRequest);
            auto issued = co_await pendingToken;
            // Must come before the answer is looked at, since reporting an error uses `this`.
            if (stopped()) throw Platform::Async::OperationCanceledException();
            if (!issued.Succeeded()) {
                auto report = issued.Error ? issued.Error->GenerateErrorReport() : std::string("no answer");
                Platform::Core::Debug::LogError("Failed to get the realtime authentication token. " + report, this);
                throw RealtimeAuthenticationException(report);
            }
            token = issued.Result.AuthenticationToken;
        }

        runner_->SetProvideInput(true);
        // Added before the arguments are filled, because they carry a pointer to it.
        sceneObjectProvider_ = gameObject()->AddComponent<OrvikNetworkSceneManager>();

        StartGameArgs args;
        args.GameMode = mode;
        args.SessionName = request->RoomId();
        args.Scene = ActiveSceneRef();
        args.SceneManager = sceneObjectProvider_.get();
        const auto& playerId = request->BackendId();
        args.ConnectionToken.assign(playerId.begin(), playerId.end());
        args.AuthValues.AuthType = AuthenticationType::Custom;
        args.AuthValues.AddAuthParameter("username", playerId);
        // In Single mode the token is still empty here, and the parameter is left out altogether.
        if (!token.empty()) args.AuthValues.AddAuthParameter("token", token);
        // The runner may call this after the network is gone, hence the captured Ref instead of
        // `this`.
        args.OnGameStarted = [self](NetworkRunner&) {
            if (self) CurrentSlot() = self.get();
        };
        auto pendingStart = runner_->StartGame(std::move(args));
        auto started = co_await pendingStart;
        if (stopped()) throw Platform::Async::OperationCanceledException();
        if (!started.Ok) throw StartGameFailedException(started.ShutdownReason);

        // On the host the server makes the session object at the first join; a client gets it from
        // the host.
        while (!Session()) {
            // Polls once a second: a session object that appears 0.2 seconds after a check is
            // noticed about 0.8 seconds later. Passing the token lets a shutdown reach this wait
            // as well.
            auto wait = Platform::Async::Delay(1.0, false, Platform::Core::PlayerLoopTiming::Update, cancellation);
            co_await wait;
            if (stopped()) throw Platform::Async::OperationCanceledException();
        }
        WireSession(*Session());
    } catch (...) {
        // A start that fails leaves nothing half-started behind.
        if (self) self->FailStart();
        throw;
    }
}

// Makes the server object from the template and hands it this network. Returning quietly when the
// network has gone is enough, as StartGame's next check then throws.
Task<> OrvikNetwork::StartServer() {
    Ref<OrvikNetwork> self(this);
    auto pending = AssetLoader().InstantiateAsync(serverTemplate, nullptr, false);
    auto* go = co_await pending;
    if (!self) {
        // Nobody else holds the new object at this point, so it would outlive the network.
        if (go) Destroy(go);
        co_return;
    }
    auto* server = go ? go->GetComponent<OrvikServer>() : nullptr;
    if (!server) throw OrvikNetworkException("The server template made no OrvikServer");
    DontDestroyOnLoad(go);
    // Set before Initialize: if that throws, the failed start's Shutdown finds the server here and
    // destroys it.
    server_ = server;
    server->Initialize(this);
}

// Connects the session's requests to their handlers. The two scene subscriptions end with the
// session and share ownership of the loader, so it lives as long as they do. The finish
// subscription ends with this network instead.
void OrvikNetwork::WireSession(NetworkSession& session) {
    sceneLoader_ = std::make_shared<OrvikNetworkSceneLoader>(this);
    auto loader = sceneLoader_;
    Platform::Reactive::AddTo(session.OnGoToRoomRequested().Subscribe([loader](const auto& matchMakingSession) {
        loader->LoadRoom(matchMakingSession);
    }),
                              &session);
    Platform::Reactive::AddTo(session.OnLoadStageRequested().Subscribe([loader](const InGameStageInfo& stage) {
        loader->LoadStage(stage.StageId(), stage.Variation()).Forget();
    }),
                              &session);
    Ref<OrvikNetwork> self(this);
    Platform::Reactive::AddTo(session.OnSessionFinished().Subscribe([self](Unit) {
        if (self) self->Shutdown();
    }),
                              this);
}

// When the start failed because of a Shutdown, destruction is already requested and a second pass
// is skipped.
void OrvikNetwork::FailStart() {
    if (!IsDestroyRequested()) Shutdown();
}

// Cancels first, so a StartGame that is still waiting sees the stop before its runner and server
// are taken away. Works at any stage of a start, since parts not yet made are skipped.
void OrvikNetwork::Shutdown() {
    startCancellation_.Cancel();
    if (auto* runner = runner_.get()) runner->Shutdown(true, ShutdownReason::Ok);
    if (auto* server = server_.get()) Destroy(server->gameObject());
    if (!IsDestroyRequested()) Destroy(gameObject());
}

void OrvikNetwork::OnDestroy() {
    // Covers destruction without Shutdown, where a start may still be waiting.
    startCancellation_.Cancel();
    CurrentSlot().reset();
    // A network that goes without Shutdown still takes its server object with it.
    if (auto* server = server_.get()) Destroy(server->gameObject());
    if (assetLoader_) assetLoader_->Dispose();
}

// Acts on the change from released to pressed, so holding Tab for 60 frames switches once.
// Pressing Select while Tab is still held does not count as a new press.
void OrvikNetwork::Update() {
    using Platform::Input::InputSystem;
    bool pressed = InputSystem::GetKey(Platform::Input::Key::Tab) ||
                   (InputSystem::gamepadConnected() && InputSystem::GetGamepadButton(Platform::Input::GamepadButton::Select));
    if (pressed == contextSwitchPressed_) return;
    contextSwitchPressed_ = pressed;
    if (pressed) SwitchContext();
}

// Only a network with a server reacts, so the client networks in the same process do not each move
// the slot on for one key press.
void OrvikNetwork::SwitchContext() {
    if (!Server()) return;
    std::vector<OrvikNetwork*> networks;
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) {
        for (auto* network : go->GetComponents<OrvikNetwork>()) {
            auto* runner = network->Runner();
            if (!network->IsDestroyRequested() && runner && runner->LocalPlayer().IsValid()) networks.push_back(network);
        }
    }
    if (networks.empty()) return;
    auto it = std::find(networks.begin(), networks.end(), Current());
    // Wraps round: with networks A, B and C, current B gives C and current C gives A. If the
    // current one is null or not in the list, A is taken.
    if (it == networks.end() || ++it == networks.end()) it = networks.begin();
    CurrentSlot() = *it;
}

// --- runner callbacks ---

void OrvikNetwork::OnPlayerJoined(NetworkRunner& runner, PlayerRef player) {
    if (auto* server = Server()) server->OnPlayerJoined(runner, player);
}

// On a client there is no server object, so joins and leaves are ignored there.
void OrvikNetwork::OnPlayerLeft(NetworkRunner& runner, PlayerRef player) {
    if (auto* server = Server()) server->OnPlayerLeft(runner, player);
}

// Without focus the input is left as the runner passed it in. Focus counts as held until the
// application reports otherwise.
void OrvikNetwork::OnInput(NetworkRunner&, NetworkInput& input) {
    if (!hasFocus_) return;
    if (auto* session = Session()) session->OnInput(input);
}

// Also reached when the runner ends by itself. During a start the cancellation makes StartGame
// fail and shut the network down; afterwards this only tells the subscribers, and the object
// stays.
void OrvikNetwork::OnShutdown(NetworkRunner&, ShutdownReason) {
    startCancellation_.Cancel();
    onShutdown_.OnNext(Unit{});
}

void OrvikNetwork::OnConnectedToServer(NetworkRunner& runner) {
    Logger().Log("OnConnectedToServer userId:" + runner.UserId());
}

void OrvikNetwork::OnDisconnectedFromServer(NetworkRunner&, ShutdownReason) { Logger().Log("OnDisconnectedFromServer"); }

void OrvikNetwork::OnConnectRequest(NetworkRunner&, NetworkConnectRequest& request, const std::vector<std::uint8_t>& token) {
    Logger().Log("OnConnectRequest " + AsciiText(token) + " actorId:" + request.ToString());
    // Judged by the user id the realtime service verified, never by what the client's token says.
    auto match = MatchMakingSession();
    bool inMatch = false;
    if (match) {
        // With no match, or with a user id that none of its players has, `inMatch` stays false and
        // the request is refused.
        for (const auto& player : match->Players()) inMatch = inMatch || player->BackendId() == request.UserId();
    }
    if (inMatch) {
        request.Accept();
    } else {
        request.Refuse();
    }
}

void OrvikNetwork::OnConnectFailed(NetworkRunner&, const std::string&, ShutdownReason) { Logger().Log("OnConnectFailed"); }

void OrvikNetwork::OnUserSimulationMessage(NetworkRunner&, const std::vector<std::uint8_t>&) {
    Logger().Log("OnUserSimulationMessage");
}

void OrvikNetwork::OnSessionListUpdated(NetworkRunner&, const std::vector<std::string>&) { Logger().Log("OnSessionListUpdated"); }

void OrvikNetwork::OnCustomAuthenticationResponse(NetworkRunner&, const std::map<std::string, std::string>&) {
    Logger().Log("OnCustomAuthenticationResponse");
}

void OrvikNetwork::OnHostMigration(NetworkRunner&) { Logger().Log("OnHostMigration"); }

void OrvikNetwork::OnReliableDataReceived(NetworkRunner&, PlayerRef, const std::vector<std::uint8_t>&) {
    Logger().Log("OnReliableDataReceived");
}

void OrvikNetwork::OnSceneLoadDone(NetworkRunner&) { Logger().Log("OnSceneLoadDone"); }

void OrvikNetwork::OnSceneLoadStart(NetworkRunner&) { Logger().Log("OnSceneLoadStart"); }

}  // namespace Orvik::Network
