#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/realtime/INetworkRunnerCallbacks.h"
#include "platform/realtime/InputBuffer.h"
#include "platform/realtime/InputCodec.h"
#include "platform/realtime/LatestLane.h"
#include "platform/realtime/LogLimiter.h"
#include "platform/realtime/NetworkId.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkInput.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/RealtimeServices.h"
#include "platform/realtime/RpcBase.h"
#include "platform/realtime/StartGameArgs.h"
#include "platform/realtime/WireProtocol.h"

namespace Platform::Core {
class GameObject;
}

namespace Platform::Realtime {

class NetworkBehaviour;
class NetworkObject;
class NetworkedPropertyBase;
class NetworkedPropertyBase;

struct RunnerStats {
    TransportStats transport;
    std::uint64_t ticks = 0;
    double tickSeconds = 0;  // processor time spent in ticks (this runner's share of the thread)
};

// One peer's part in one session: a component added to an object, which it keeps across scene loads
// and destroys when it shuts down. Several runners can live in one process (a host and its clients
// in a test); each network object belongs to one of them.
//
// Ticks run 60 times a second of unscaled time in the engine's early update, before the frame's
// fixed steps; a slow frame runs every tick it is due (up to the engine's longest frame). Each
// tick polls the transport (remote calls run and state arrives, change callbacks included), polls
// input, runs FixedUpdateNetwork on every object, and on the state authority replicates what
// changed. Nothing is re-simulated. A client paces its ticks (within 5 %) so that its input reaches
// the host one to two ticks before the host uses it.
class NetworkRunner : public Platform::Core::Behaviour {
public:
    static constexpr int TickRate = 60;
    static constexpr int DefaultPlayerCount = 16;
    static constexpr int MaxPlayerCount = 64;

    using OnBeforeSpawned = std::function<void(NetworkRunner&, NetworkObject&)>;

    NetworkRunner() = default;
    NetworkRunner(const NetworkRunner&) = delete;
    ~NetworkRunner() override;

    // Answers when the session is joined (or created), or why not. A runner starts once; a start
    // that fails leaves it stopped without a shutdown callback.
    Platform::Async::Task<StartGameResult> StartGame(StartGameArgs args);
    // Ends the session with `reason` (a host tells its clients, which shut down with the same
    // reason), despawns this runner's objects, calls OnShutdown and destroys the runner's object
    // when asked. A second call does nothing.
    void Shutdown(bool destroyGameObject = true, ShutdownReason reason = ShutdownReason::Ok);

    // Pieces to use instead of RealtimeServices::Default(); before StartGame.
    void SetServices(RealtimeServices services) { services_ = std::move(services); }

    bool ProvideInput() const { return provideInput_; }
    void SetProvideInput(bool provide) { provideInput_ = provide; }

    bool IsRunning() const { return phase_ == Phase::Running; }
    bool IsShutdown() const { return phase_ == Phase::ShutDown; }
    GameMode Mode() const { return mode_; }
    // Holds state authority: host, server or single.
    bool IsServer() const { return mode_ != GameMode::Client; }
    bool IsClient() const { return mode_ == GameMode::Client; }
    bool IsSinglePlayer() const { return mode_ == GameMode::Single; }
    bool IsResimulation() const { return false; }
    bool IsForward() const { return true; }
    PlayerRef LocalPlayer() const { return localPlayer_; }
    // The authenticated user id of this peer.
    const std::string& UserId() const { return userId_; }
    RunnerSessionInfo SessionInfo() const;
    std::int32_t Tick() const { return tick_; }
    float DeltaTime() const { return 1.0f / TickRate; }
    // How fast a client runs its ticks against its clock (1 elsewhere): 0.95 to 1.05.
    double TickPace() const { return tickPace_; }
    // Inputs of `player` that waited on the host after its ticks took theirs: the fewest over the
    // last report window (-1: a tick found none). On the host for each client that sends input; on
    // a client for its own player, as the host last reported it. None before the first window.
    std::optional<int> InputLead(PlayerRef player) const;
    std::vector<PlayerRef> ActivePlayers() const { return players_; }
    // The verified user id of a player; empty for one this peer does not know.
    std::string GetPlayerUserId(PlayerRef player) const;
    // For a body that refuses a call it received after the route checks: the same rate-limited
    // warning about the sender that the runner writes for the calls it drops itself.
    void WarnDroppedCall(const RpcBase& rpc, PlayerRef from, const std::string& why);

    // State authority only: spawns a copy of `original` (a template with a NetworkObject and a
    // template address). The copy's Spawned has run when this returns; every peer gets its own copy,
    // created before any later call on it arrives there.
    NetworkObject* Spawn(const NetworkObject* original, const Platform::Math::Vector3& position,
                         const Platform::Math::Quaternion& rotation, std::optional<PlayerRef> inputAuthority = {},
                         OnBeforeSpawned onBeforeSpawned = {}, bool physicsSync = false);
    NetworkObject* Spawn(const Platform::Core::GameObject* original, const Platform::Math::Vector3& position,
                         const Platform::Math::Quaternion& rotation, std::optional<PlayerRef> inputAuthority = {},
                         OnBeforeSpawned onBeforeSpawned = {}, bool physicsSync = false);
    // State authority only.
    void Despawn(NetworkObject* object);

    // State authority only; every peer can read it.
    void SetPlayerObject(PlayerRef player, NetworkObject* object);
    NetworkObject* GetPlayerObject(PlayerRef player) const;
    bool TryGetPlayerObject(PlayerRef player, NetworkObject*& object) const;

    NetworkObject* FindObject(NetworkId id) const;
    bool TryFindObject(NetworkId id, NetworkObject*& object) const;
    // Live behaviours of type T on this runner's objects, in object order.
    template <class T>
    std::vector<T*> GetBehaviours() const;

    // Registers objects placed in a scene, in SceneObjectOrder on every peer, so that each peer's
    // copy gets the same id. On the state authority they are on the network at once; elsewhere once
    // the state authority's copy has been announced.
    void RegisterSceneObjects(std::vector<NetworkObject*> objects);
    void InvokeSceneLoadStart();
    void InvokeSceneLoadDone();

    void AddCallbacks(INetworkRunnerCallbacks* callbacks);
    void RemoveCallbacks(INetworkRunnerCallbacks* callbacks);

    // State authority: ends a client's connection; it shuts down with ConnectionRefused.
    void Disconnect(PlayerRef player);

    RunnerStats Stats() const;

    // Every live runner of the process, in creation order.
    static std::vector<NetworkRunner*> Instances();

    // --- used by network objects, behaviours and calls ---
    const NetworkInput* InputFor(PlayerRef player) const;
    void InvokeRpc(RpcBase& rpc, PlayerRef target, const std::function<void(NetworkWriter&)>& writeArguments,
                   const std::function<void(const RpcInfo&)>& runHere);
    void SetInputAuthority(NetworkObject& object, PlayerRef player);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Phase { Idle, Starting, Running, ShutDown };

    struct RemotePeer {
        enum class State { AwaitingHello, Verifying, Verified, Joined };
        ConnectionId connection = 0;
        State state = State::AwaitingHello;
        std::string address;
        PlayerRef player;
        std::string userId;
        bool providesInput = false;
        double connectedAt = 0;
        double lastHeard = 0;
        std::vector<std::uint8_t> connectionToken;
        ShutdownReason refusal = ShutdownReason::Ok;  // set when the verification failed
        std::string refusalMessage;
        InputBuffer inputs;
        std::map<std::uint32_t, std::vector<std::uint8_t>> inputHistory;  // newest inputs by tick: bases of changes
        LatestLane lane;
        PacketQueue reliable;
        PacketQueue unreliable;
        LogLimiter warnings;
        double callTokens = 0;  // calls it may still make: refilled at a fixed rate, up to a burst
        double callsRefilledAt = 0;
        int leadLowest = 0;  // of the current report window
        int leadSamples = 0;
        std::optional<int> lead;  // of the last window
    };

    // What arrived for a placed object this peer has not registered yet.
    struct PendingSceneObject {
        std::vector<std::uint8_t> announcement;  // the SceneObject record after its id
        std::vector<std::pair<RecordKind, std::vector<std::uint8_t>>> later;  // state entries and calls after it
        std::size_t bytes = 0;
    };

    // Lifecycle and ticks
    Platform::Async::Task<> RunStart(StartGameArgs args, std::shared_ptr<bool> alive);
    Platform::Async::Task<> RunHostStart(std::shared_ptr<bool> alive);
    Platform::Async::Task<> RunClientStart(std::shared_ptr<bool> alive);
    void OnStarted();
    void SwitchToStartScene();
    void FinishStart(StartGameResult result);
    void FailStart(ShutdownReason reason, const std::string& message);
    void EndSession(ShutdownReason reason, bool fromRemote);
    bool Step();
    void RunTick();
    void PollTransport();
    void ProcessPacket(ConnectionId connection, std::span<const std::uint8_t> packet, bool reliable);
    // A warning about what a connection (the host, on a client) sent: rate-limited per peer.
    void WarnAbout(ConnectionId connection, const std::string& message);
    void CheckTimeouts();
    void PollInput();
    // Host: one tick's sample of how far ahead a client's input arrived; reported once a window.
    void MeasureInputLead(RemotePeer& peer, bool taken);
    // Client: steers the tick pace towards the lead the host should see.
    void AdjustTickPace(int lead);
    void SimulateObjects();
    void Replicate();
    // State authority: each joined client's latest-value record of this tick.
    void ReplicateLane();
    // The object's words on the latest-value lane (none without such properties); `previous` when
    // they did not change.
    LaneFrame::Words LaneWords(const NetworkObject& object, const LaneFrame::Words& previous) const;
    void SendInput(const NetworkInput& input);
    void RefreshLease();
    static std::chrono::steady_clock::time_point LeaseRefreshAfter(double leaseSeconds);
    void FlushOutgoing();
    void ForEachCallback(const std::function<void(INetworkRunnerCallbacks&)>& call);

    // Host
    void OnPeerConnected(ConnectionId connection, const std::string& address);
    // False when the rest of the packet is to be dropped.
    bool HandleHostRecord(RemotePeer& peer, const WireRecord& record);
    void HandleHello(RemotePeer& peer, NetworkReader& r);
    void AdmitVerifiedPeers();
    // `detail` goes to the host's log only.
    void Refuse(RemotePeer& peer, ShutdownReason reason, const std::string& message, const std::string& detail = {});
    void SendWelcome(RemotePeer& peer);
    void RemovePeer(ConnectionId connection);
    void HandleClientRpc(RemotePeer& peer, NetworkReader r);
    void HandleInputRecord(RemotePeer& peer, NetworkReader r);
    void Broadcast(RecordKind kind, std::span<const std::uint8_t> body);
    RemotePeer* PeerOf(PlayerRef player);
    void PlayerJoined(PlayerRef player, const std::string& userId);
    void PlayerLeft(PlayerRef player);

    // Client
    void SendToHost(RecordKind kind, std::span<const std::uint8_t> body, bool reliable = true);
    bool HandleClientRecord(const WireRecord& record);
    void SendHello();
    void ConnectToHost();
    void CheckJoin();
    void ApplySpawn(NetworkReader r);
    void ApplySceneObject(NetworkId id, std::span<const std::uint8_t> body);
    void BufferForSceneObject(NetworkId id, RecordKind kind, std::span<const std::uint8_t> bytes);
    void DropPendingSceneObject(NetworkId id);
    void ApplyState(NetworkReader r);
    void ApplyStateEntry(NetworkId id, NetworkReader changes);
    void HandleLane(NetworkReader r);
    // Words of the latest-value lane into the object's properties, with their change callbacks.
    void ApplyLane(NetworkObject& object, const std::vector<std::uint32_t>& words);
    // What the lane said of an object before this peer had it.
    void ApplyHeldLane(NetworkObject& object);
    void HandleHostRpc(NetworkReader r);

    // Objects and calls
    // Reads a call's header: the call, or none when this peer does not know its object.
    RpcBase* ReadRpcHeader(NetworkReader& r, NetworkId& id, NetworkObject*& object) const;
    void RunRpcBody(RpcBase& rpc, NetworkReader& arguments, const RpcInfo& info, ConnectionId from);
    bool CheckObjectIsOurs(const NetworkObject* object, const char* operation) const;
    void BindObject(NetworkObject& object, NetworkId id, PlayerRef inputAuthority);
    void UnbindObject(NetworkObject& object);
    void SpawnLocally(NetworkObject& object, const std::vector<NetworkedPropertyBase*>& changed);
    void DespawnLocally(NetworkObject& object, bool destroy);
    // The current values, or what the other peers hold (for a joining peer).
    void WriteObjectState(const NetworkObject& object, NetworkWriter& w, bool baseline) const;
    void CommitBaselines(NetworkObject& object);
    std::vector<NetworkedPropertyBase*> ApplyObjectState(NetworkObject& object, NetworkReader& r);
    void WriteSpawnRecord(const NetworkObject& object, NetworkWriter& w, bool baseline) const;
    void WriteSceneObjectRecord(const NetworkObject& object, NetworkWriter& w, bool baseline) const;
    std::shared_ptr<Platform::Core::GameObject> TemplateFor(const std::string& address);
    std::vector<NetworkObject*> LiveObjects() const;

    std::shared_ptr<bool> alive_;
    Phase phase_ = Phase::Idle;
    GameMode mode_ = GameMode::Single;
    StartGameArgs args_;
    RealtimeServices services_;
    std::unique_ptr<INetworkTransport> transport_;
    std::optional<Platform::Async::TaskCompletionSource<StartGameResult>> startResult_;
    int maxPlayers_ = DefaultPlayerCount;
    std::string listenAddress_;
    std::string hostKey_;
    double leaseSeconds_ = 0;
    // The directory counts its lease in wall time, so the refresh does too: network time may run
    // slower (a stalled frame loop, a test's manual clock).
    std::chrono::steady_clock::time_point nextLeaseRefresh_{};

    PlayerRef localPlayer_;
    std::string userId_;
    bool provideInput_ = false;
    std::int32_t tick_ = 0;
    double networkTime_ = 0;
    double accumulator_ = 0;
    double tickPace_ = 1;
    double paceIntegral_ = 0;
    int actionId_ = 0;
    bool destroyOnShutdown_ = true;
    bool hostJoinPending_ = false;
    double nextPing_ = 0;

    std::vector<INetworkRunnerCallbacks*> extraCallbacks_;

    std::vector<PlayerRef> players_;
    std::map<PlayerRef, std::string> userIds_;
    std::map<PlayerRef, NetworkId> playerObjects_;

    std::map<NetworkId, Platform::Core::Ref<NetworkObject>> objects_;
    std::uint32_t nextObjectId_ = 1;
    std::uint32_t nextSceneIndex_ = 0;
    std::map<std::string, std::shared_ptr<Platform::Core::GameObject>> templates_;

    // This tick's inputs by player: the local one polled, the remote ones taken from their buffers.
    std::map<PlayerRef, NetworkInput> tickInputs_;

    // Host
    std::map<ConnectionId, RemotePeer> peers_;
    LaneFrame laneCurrent_;  // every object's words on the latest-value lane at the last tick
    // Reused each tick: the frame before last (its storage), the steered objects by their
    // player, one client's left-out ids and its record.
    LaneFrame laneSpare_;
    std::vector<std::pair<PlayerRef, std::uint32_t>> laneSteered_;
    std::vector<std::uint32_t> laneSkip_;
    NetworkWriter laneRecord_;
    // Reused by each poll of the transport and each packet it brings.
    std::vector<TransportEvent> polledEvents_;
    std::vector<WireRecord> packetRecords_;
    std::vector<std::pair<std::uint32_t, LaneFrame::Words>> laneEntries_;  // client: a lane record's
    LogLimiter admissionLog_{false};  // connections refused or closed before they joined
    std::int32_t nextPlayerRaw_ = 1;

    // Client
    ConnectionId hostConnection_ = 0;
    std::string hostAddress_;
    double joinDeadline_ = 0;
    double attemptStartedAt_ = 0;  // of the current connection to the host
    bool hostConnected_ = false;
    double helloSentAt_ = 0;
    double reconnectAt_ = -1;
    std::vector<std::uint8_t> hello_;
    LogLimiter hostWarnings_;
    PacketQueue hostReliable_;
    PacketQueue hostUnreliable_;
    double hostLastHeard_ = 0;
    PlayerRef hostPlayer_;
    std::string hostUserId_;
    bool welcomed_ = false;
    std::vector<InputCopy> sentInputs_;  // newest last
    std::optional<std::uint32_t> inputAcked_;  // the newest input the host said it has
    LatestLane hostLane_;
    bool laneAckPending_ = false;
    std::optional<int> reportedLead_;
    std::optional<std::uint32_t> leadReportTick_;  // of the newest report, to ignore older ones
    std::map<NetworkId, PendingSceneObject> pendingSceneObjects_;
    std::map<NetworkId, Platform::Core::Ref<NetworkObject>> waitingSceneObjects_;  // registered here, not announced
    std::size_t pendingSceneBytes_ = 0;  // with what each entry costs beyond its bytes
    std::size_t pendingSceneRecords_ = 0;
    bool pendingSceneFullWarned_ = false;

    RunnerStats stats_;
};

template <class T>
std::vector<T*> NetworkRunner::GetBehaviours() const {
    std::vector<T*> out;
    for (auto* object : LiveObjects()) {
        for (auto* behaviour : object->NetworkedBehaviours()) {
            if (auto* t = dynamic_cast<T*>(behaviour); t && !t->IsDestroyed()) out.push_back(t);
        }
    }
    return out;
}

}  // namespace Platform::Realtime
