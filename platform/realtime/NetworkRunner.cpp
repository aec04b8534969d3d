/*
 * Runs one peer of a session as a loop of fixed ticks. StartGame leads through RunStart, which
 * hooks Step into the frame loop, to a host that listens and registers or a client that resolves,
 * connects and says hello. A tick polls the transport, handles records, gathers input and runs the
 * behaviours; the host then replicates changes, and the queued packets go out last. Objects come
 * in through BindObject and SpawnLocally and leave through DespawnLocally and UnbindObject.
 * Callbacks may end the session or destroy the runner, so phase_ and the shared alive_ flag are
 * read again after many of them.
 */
#include "platform/realtime/NetworkRunner.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/assets/TemplateRegistry.h"
#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkSceneManagerBase.h"
#include "platform/realtime/NetworkedPropertyBase.h"
#include "platform/realtime/RealtimeExceptions.h"
#include "platform/realtime/SceneObjectOrder.h"
#include "platform/realtime/Utf8.h"

namespace Platform::Realtime {
namespace {

using Platform::Core::Debug;
using Platform::Core::GameObject;

constexpr double kTickSeconds = 1.0 / NetworkRunner::TickRate;
// A client's pace stays within 5 % of its clock.
constexpr double kPaceLimit = 0.05;
// The host reports each client's input lead once every 15 ticks: the fewest inputs left waiting
// after any tick of the window, so a frame that runs several ticks at once counts by its last one.
constexpr int kLeadWindowTicks = 15;
// Between one and two ticks of lead: late input is a tick without input, input far ahead is
// input used late.
constexpr double kTargetLead = 1.5;
// The pace answers each report by the lead's error (a tick of error: 2 %) and by its sum over
// reports, which learns how far the client's clock is off.
constexpr double kLeadGain = 0.02;
constexpr double kLeadIntegralGain = 0.006;
// Seconds between pings. A ping has no body: its arrival alone refreshes the other side's
// last-heard time, so a quiet connection is not taken for a dead one.
constexpr double kPingInterval = 1.0;
// The wait between two directory lookups while the session is not registered yet.
constexpr double kResolveRetrySeconds = 0.5;
// A connection that has not joined this many seconds after it connected is closed, whether it
// waits for its hello, its verification or its admission.
constexpr double kAdmissionTimeout = 10.0;
// A connection that has not said hello by then is closed: it holds a slot without being anyone.
constexpr double kHelloTimeout = 2.0;
// A client whose connection is not answered tries a new one, and one whose hello is not answered
// says it again, until its join time-out.
constexpr double kConnectAttemptSeconds = 1.0;
constexpr double kHelloResendSeconds = 1.0;
constexpr double kReconnectDelay = 0.25;
// Client-to-host calls a second per peer, and the burst it may save up; the host rebroadcasts
// calls, so what one peer may send is bounded.
constexpr double kCallRate = 240;
constexpr double kCallBurst = 480;
// RunStart counts characters of the decoded name. HandleHello allows four bytes for each, so a
// name may take 256 bytes on the wire.
constexpr std::size_t kMaxSessionNameCharacters = 64;
constexpr std::size_t kMaxConnectionToken = 1024;
constexpr std::size_t kMaxAuthParameters = 8;
constexpr std::size_t kMaxAuthKeyBytes = 64;
constexpr std::size_t kMaxAuthValueBytes = 2048;
constexpr std::size_t kMaxUserIdBytes = 128;
constexpr std::size_t kMaxAddressBytes = 512;
constexpr std::size_t kMaxPendingVerifications = 32;
// What a client keeps for placed objects it has not registered yet: bounded in objects, records
// and memory (each entry counted with what its containers cost, so empty records cost too).
constexpr std::size_t kMaxPendingSceneBytes = 1u << 20;
constexpr std::size_t kMaxPendingSceneObjects = 4096;
constexpr std::size_t kMaxPendingSceneRecords = 16384;
constexpr std::size_t kPendingObjectCost = 160;
constexpr std::size_t kPendingRecordCost = 48;
// A State record is sent before an entry that would take it past this size. An entry that is
// larger by itself still goes out, alone in its record.
constexpr std::size_t kStateRecordSoftLimit = 48 * 1024;
// A client's inputs kept as bases of the changes that follow (by either side).
constexpr std::size_t kInputHistory = 64;
// A lane record stays one datagram's worth; objects beyond wait for a later tick.
constexpr std::size_t kLaneRecordLimit = 1100;

// A frame runs every tick it is due, up to a whole frame of the engine's longest at the fastest
// pace; what the engine cuts from a longer frame is lost to every clock alike.
int MaxTicksPerFrame(double maximumDeltaTime) {
    // One tick more than the rounded-up frame, for the remainder the accumulator brings from the
    // frame before. With a longest frame of 0.1 s and 60 ticks a second this would be 0.1 * 60 *
    // 1.05 = 6.3, rounded up to 7, plus 1: 8 ticks.
    return std::max(1, static_cast<int>(std::ceil(maximumDeltaTime * NetworkRunner::TickRate * (1 + kPaceLimit))) + 1);
}

// Pointers to the runners that are awake, not owned. Awake adds a runner; OnDestroy and the
// destructor both take it out, and the second removal finds nothing.
std::vector<NetworkRunner*>& Registry() {
    static std::vector<NetworkRunner*> runners;
    return runners;
}

// CPU time of the calling thread, not wall time: time in which the thread sleeps or is preempted
// does not count towards the tick statistics.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The limit counts bytes, not characters, and a text over it makes the whole record malformed.
std::string ReadText(NetworkReader& r, std::size_t maxBytes) {
    auto text = NetworkCodec<std::string>::Read(r, {});
    if (text.size() > maxBytes) throw MalformedMessageException("a text is longer than " + std::to_string(maxBytes));
    return text;
}

void WriteText(NetworkWriter& w, const std::string& text) { NetworkCodec<std::string>::Write(w, text); }

void WritePlayer(NetworkWriter& w, PlayerRef p) { NetworkCodec<PlayerRef>::Write(w, p); }
PlayerRef ReadPlayer(NetworkReader& r) { return NetworkCodec<PlayerRef>::Read(r, {}); }

// Runs a callback and logs a std::exception it throws, so that one failing behaviour or listener
// does not keep the others from running or the tick from finishing.
template <class F>
void Guarded(const Platform::Core::Object* context, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    }
}

std::string Describe(const RpcBase& rpc) { return rpc.Owner().NetworkTypeName() + "." + rpc.Name(); }

}  // namespace

// Also covers a runner that goes without OnDestroy. Coroutines and scene callbacks hold their own
// pointer to the alive_ flag and stop when they read false, before they touch this object.
NetworkRunner::~NetworkRunner() {
    auto& runners = Registry();
    runners.erase(std::remove(runners.begin(), runners.end(), this), runners.end());
    if (alive_) *alive_ = false;
}

// StartGame calls this too when the engine has not done so yet. The early return keeps the runner
// in the registry once and keeps the flag that was already handed out.
void NetworkRunner::Awake() {
    if (alive_) return;
    alive_ = std::make_shared<bool>(true);
    Registry().push_back(this);
}

void NetworkRunner::OnDestroy() {
    // The object is on its way out already, so EndSession must not ask for its destruction again.
    destroyOnShutdown_ = false;
    if (phase_ == Phase::Starting || phase_ == Phase::Running) EndSession(ShutdownReason::Ok, false);
    // The step action captured this, so it must not stay in the frame loop beyond this point.
    if (actionId_) {
        if (auto* engine = Platform::Core::Engine::Current()) engine->RemoveAction(actionId_);
        actionId_ = 0;
    }
    if (alive_) *alive_ = false;
    auto& runners = Registry();
    runners.erase(std::remove(runners.begin(), runners.end(), this), runners.end());
}

// Returns a copy, so a caller may go over it while runners are created and destroyed.
std::vector<NetworkRunner*> NetworkRunner::Instances() { return Registry(); }

// --- Start and shutdown ---------------------------------------------------------------------------

Platform::Async::Task<StartGameResult> NetworkRunner::StartGame(StartGameArgs args) {
    // A runner serves one session: it starts from Idle alone, and neither a failed start nor a
    // shutdown leads back there.
    if (phase_ != Phase::Idle) {
        return Platform::Async::FromResult(
            StartGameResult::Failure(ShutdownReason::AlreadyRunning, "the runner was started before"));
    }
    if (!alive_) Awake();
    phase_ = Phase::Starting;
    mode_ = args.GameMode;
    startResult_.emplace();
    // The task is fetched before RunStart is called, because RunStart may fail on its arguments
    // and complete startResult_ without waiting for anything.
    auto task = startResult_->GetTask();
    RunStart(std::move(args), alive_).Forget();
    return task;
}

// Checks the arguments and, when they pass, stores them, hooks Step to the frame loop and goes on
// to the client or host path. A failure on the way completes the StartGame task through FailStart.
// The alive pointer is held by the coroutine itself, so it can be read after the runner is gone.
Platform::Async::Task<> NetworkRunner::RunStart(StartGameArgs args, std::shared_ptr<bool> alive) {
    auto characters = Utf8::Decode(args.SessionName).size();
    int players = args.PlayerCount.value_or(DefaultPlayerCount);
    if (characters == 0 || characters > kMaxSessionNameCharacters || !Utf8::IsValid(args.SessionName)) {
        FailStart(ShutdownReason::InvalidArguments, "a session name has 1 to 64 characters");
        co_return;
    }
    if (players < 1 || players > MaxPlayerCount) {
        FailStart(ShutdownReason::InvalidArguments, "a session takes 1 to 64 players");
        co_return;
    }
    if (args.ConnectionToken.size() > kMaxConnectionToken) {
        FailStart(ShutdownReason::InvalidArguments, "a connection token is limited to 1024 bytes");
        co_return;
    }
    // Services that were set beforehand win. The defaults replace them only when those are
    // incomplete and the defaults are complete.
    if (!services_.IsComplete()) {
        auto defaults = RealtimeServices::Default();
        if (defaults.IsComplete()) services_ = std::move(defaults);
    }
    // A single peer needs no transport; it registers only when it can show a token.
    if (mode_ != GameMode::Single && !services_.IsComplete()) {
        FailStart(ShutdownReason::InvalidArguments, "no realtime services are configured");
        co_return;
    }
    // Stored after the checks; args is moved from here, and the other methods read args_.
    args_ = std::move(args);
    maxPlayers_ = players;
    // The runner must outlive the scene switch that a start can bring.
    Platform::Core::Object::DontDestroyOnLoad(gameObject());
    // Hooked before the client or host path begins, because a joining client advances by ticks:
    // Step runs them and CheckTimeouts calls CheckJoin. The lambda reads alive first, so a late
    // call returns false without touching the runner.
    actionId_ = Platform::Core::Engine::Require().AddAction(Platform::Core::PlayerLoopTiming::EarlyUpdate,
                                                            [this, alive] { return *alive && Step(); });
    if (mode_ == GameMode::Client)
        co_await RunClientStart(alive);
    else
        co_await RunHostStart(alive);
}

// Opens the transport, registers the session and only then goes to Running. A start that fails on
// the way has therefore not called OnGameStarted nor given out a player number.
Platform::Async::Task<> NetworkRunner::RunHostStart(std::shared_ptr<bool> alive) {
    if (mode_ != GameMode::Single) {
        transport_ = services_.transport();
        listenAddress_ = transport_ ? transport_->Listen() : std::string();
        // An empty address is how the transport reports that it cannot listen.
        if (listenAddress_.empty()) {
            FailStart(ShutdownReason::Error, "the transport cannot listen");
            co_return;
        }
    }
    auto directory = services_.directory;
    // A single-player session stays off the directory when there is none or when no token was
    // given. With both it registers like a host, though it has no transport that listens.
    bool local = mode_ == GameMode::Single && (!directory || args_.AuthValues.Parameter("token").empty());
    if (local) {
        // A tutorial or a sandbox: nobody joins, so nobody verifies who this is.
        userId_ = args_.AuthValues.Parameter("username");
    } else {
        auto pending = directory->Register(args_.SessionName, listenAddress_, args_.AuthValues);
        auto registration = co_await pending;
        // The runner may have been destroyed or shut down while the directory answered. The flag
        // is read first, because phase_ is a member and may be gone with the runner.
        if (!*alive || phase_ != Phase::Starting) co_return;
        if (!registration.ok) {
            FailStart(registration.failure, registration.message);
            co_return;
        }
        hostKey_ = registration.hostKey;
        userId_ = registration.userId;
        // The directory's answer: no lease unless it is a positive number, at most a day.
        leaseSeconds_ = registration.leaseSeconds > 0 ? std::min(registration.leaseSeconds, 86400.0) : 0.0;
        nextLeaseRefresh_ = LeaseRefreshAfter(leaseSeconds_);
    }
    // A dedicated server has no player of its own. Otherwise the host takes the next number here,
    // and its join is reported by the next tick that finds the session Running, so OnGameStarted
    // comes before OnPlayerJoined.
    if (mode_ != GameMode::Server) {
        localPlayer_ = PlayerRef{nextPlayerRaw_++};
        hostJoinPending_ = true;
    }
    // This sets the phase to Running, which RegisterSceneObjects demands, so it must come before
    // the scene switch.
    OnStarted();
    FinishStart(StartGameResult::Success());
    SwitchToStartScene();
}

// Looks the session up, builds the hello and opens the first connection. The coroutine ends there:
// CheckJoin carries the join on from tick to tick, and the StartGame task completes when the
// host's WelcomeDone arrives or the join fails.
Platform::Async::Task<> NetworkRunner::RunClientStart(std::shared_ptr<bool> alive) {
    transport_ = services_.transport();
    if (!transport_) {
        FailStart(ShutdownReason::Error, "no transport");
        co_return;
    }
    auto directory = services_.directory;
    // Lets the delay between lookups end when this component is destroyed.
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    double started = Platform::Core::Time::unscaledTimeAsDouble();
    SessionLookup lookup;
    while (true) {
        auto pending = directory->Resolve(args_.SessionName, args_.AuthValues);
        lookup = co_await pending;
        if (!*alive || phase_ != Phase::Starting) co_return;
        if (lookup.found) break;
        if (lookup.refused) {
            // As a refusal at the join would: the host is never reached.
            ForEachCallback([&](INetworkRunnerCallbacks& c) {
                c.OnConnectFailed(*this, std::string(), ShutdownReason::AuthenticationFailed);
            });
            FailStart(ShutdownReason::AuthenticationFailed, lookup.message);
            co_return;
        }
        // Gives up when the next try would fall after the time-out: with a JoinTimeout of 10 s and
        // 9.6 s gone, 9.6 + 0.5 is too late.
        if (Platform::Core::Time::unscaledTimeAsDouble() - started + kResolveRetrySeconds > args_.JoinTimeout) {
            FailStart(ShutdownReason::SessionNotFound, "no session \"" + args_.SessionName + "\" was registered");
            co_return;
        }
        co_await Platform::Async::Delay(kResolveRetrySeconds, true, Platform::Core::PlayerLoopTiming::Update, token);
        if (!*alive || phase_ != Phase::Starting) co_return;
    }
    hostAddress_ = lookup.address;
    // The layout HandleHello reads: session name, input flag, token length and bytes, number of
    // parameters, then key and value of each. It is built once and kept, because SendHello may
    // send the same bytes several times.
    NetworkWriter hello;
    WriteText(hello, args_.SessionName);
    hello.WriteU8(provideInput_ ? 1 : 0);
    // Fits 16 bits, since RunStart refused tokens over 1024 bytes.
    hello.WriteU16(static_cast<std::uint16_t>(args_.ConnectionToken.size()));
    hello.WriteBytes(args_.ConnectionToken);
    const auto& parameters = args_.AuthValues.Parameters;
    hello.WriteU8(static_cast<std::uint8_t>(std::min(parameters.size(), kMaxAuthParameters)));
    std::size_t written = 0;
    // Stops at the number of pairs announced above; parameters beyond the eighth are left out of
    // the hello.
    for (const auto& [key, value] : parameters) {
        if (written++ == kMaxAuthParameters) break;
        WriteText(hello, key);
        WriteText(hello, value);
    }
    hello_ = hello.Take();
    // The host drops a larger packet from a connection that has not said hello, so the join could
    // not succeed. The size counted is that of the whole packet, with its header and the record's
    // header.
    if (WireProtocol::HeaderSize + WireProtocol::RecordHeaderSize + hello_.size() > WireProtocol::MaxHelloPacketSize) {
        FailStart(ShutdownReason::InvalidArguments, "the connection token and authentication values take more than " +
                                                        std::to_string(WireProtocol::MaxHelloPacketSize) + " bytes");
        co_return;
    }
    double elapsed = Platform::Core::Time::unscaledTimeAsDouble() - started;
    // The deadline is in networkTime_, which moves with the ticks, so the time spent on lookups is
    // taken off first. At least one attempt's time remains: with a JoinTimeout of 10 s and 9.5 s
    // spent, the client still gets 1 s.
    joinDeadline_ = networkTime_ + std::max(kConnectAttemptSeconds, args_.JoinTimeout - elapsed);
    ConnectToHost();
    if (!hostConnection_) {
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectFailed(*this, hostAddress_, ShutdownReason::Error); });
        FailStart(ShutdownReason::Error, "the transport cannot reach " + lookup.address);
        co_return;
    }
}

// Begins a new attempt: closes the old connection, empties both queues so that nothing meant for
// the old one goes out on the new one, and restarts the attempt's clock. hostConnection_ is 0
// afterwards when the transport could not connect, which callers must check.
void NetworkRunner::ConnectToHost() {
    if (hostConnection_) transport_->Disconnect(hostConnection_);
    hostReliable_.Take();
    hostUnreliable_.Take();
    hostConnection_ = transport_->Connect(hostAddress_);
    hostConnected_ = false;
    attemptStartedAt_ = networkTime_;
    hostLastHeard_ = networkTime_;
}

void NetworkRunner::SendHello() {
    SendToHost(RecordKind::Hello, hello_);
    helloSentAt_ = networkTime_;
}

// Moves a join along, once a tick while the client is starting: it gives up at the deadline,
// reconnects after a closed connection, replaces an attempt that got no answer and repeats an
// unanswered hello. It does nothing until RunClientStart has an address, nor after the welcome.
void NetworkRunner::CheckJoin() {
    if (hostAddress_.empty() || welcomed_) return;
    if (networkTime_ > joinDeadline_) {
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectFailed(*this, hostAddress_, ShutdownReason::ConnectionTimeout); });
        FailStart(ShutdownReason::ConnectionTimeout, "the host did not answer");
        return;
    }
    if (!hostConnection_) {
        // A negative reconnectAt_ means that no reconnect is planned. A failed try plans the next
        // one, so the transport is not asked again every tick.
        if (reconnectAt_ >= 0 && networkTime_ >= reconnectAt_) {
            reconnectAt_ = -1;
            ConnectToHost();
            if (!hostConnection_) reconnectAt_ = networkTime_ + kReconnectDelay;
        }
        return;
    }
    if (!hostConnected_) {
        if (networkTime_ - attemptStartedAt_ > kConnectAttemptSeconds) ConnectToHost();
        return;
    }
    if (networkTime_ - helloSentAt_ > kHelloResendSeconds) SendHello();
}

// The phase changes before the callbacks run, so they may already spawn and make calls. A client
// gets here from the host's Welcome, before the players and objects that follow it have arrived.
void NetworkRunner::OnStarted() {
    phase_ = Phase::Running;
    if (args_.OnGameStarted) Guarded(this, [&] { args_.OnGameStarted(*this); });
    if (mode_ == GameMode::Client) ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectedToServer(*this); });
    std::map<std::string, std::string> data{{"UserId", userId_}};
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnCustomAuthenticationResponse(*this, data); });
}

// Does nothing without a scene manager. Otherwise the manager hands back the network objects of
// the loaded scene, perhaps after the session has ended, so the callback checks the flag and the
// phase before it registers them.
void NetworkRunner::SwitchToStartScene() {
    auto* manager = args_.SceneManager;
    if (!manager) return;
    manager->runner_ = this;
    auto alive = alive_;
    manager->SwitchScene(SceneRef::None(), args_.Scene, [this, alive](const std::vector<NetworkObject*>& objects) {
        if (*alive && IsRunning()) RegisterSceneObjects(objects);
    }).Forget();
}

// Completes the StartGame task at most once; later calls return early. The source is copied to a
// local so that it stays valid if the code waiting on the task destroys the runner.
void NetworkRunner::FinishStart(StartGameResult result) {
    if (!startResult_ || startResult_->IsCompleted()) return;
    auto source = *startResult_;
    source.TrySetResult(std::move(result));
}

// Ends a start that did not succeed. There are no objects or players to take down, so it closes
// the transport and completes the task, without the OnShutdown callback that EndSession gives. The
// next Step sees the phase and leaves the frame loop.
void NetworkRunner::FailStart(ShutdownReason reason, const std::string& message) {
    Debug::LogWarning("[Realtime] " + std::string(GameModeName(mode_)) + " start of \"" + args_.SessionName +
                          "\" failed: " + std::string(ShutdownReasonName(reason)) + " " + message,
                      this);
    phase_ = Phase::ShutDown;
    if (transport_) transport_->Close();
    FinishStart(StartGameResult::Failure(reason, message));
}

// Stores the wish to destroy the object even when the session is ending already: EndSession reads
// it last, so a call from one of its callbacks still counts. An Idle runner has no session to end
// and just becomes unusable.
void NetworkRunner::Shutdown(bool destroyGameObject, ShutdownReason reason) {
    destroyOnShutdown_ = destroyGameObject;
    if (phase_ == Phase::ShutDown) return;
    if (phase_ == Phase::Idle) {
        phase_ = Phase::ShutDown;
        if (destroyGameObject && gameObject()) Platform::Core::Object::Destroy(gameObject());
        return;
    }
    EndSession(reason, false);
}

// Takes the session down in a fixed order: tell the other side, disconnect, answer a pending
// start, despawn the objects, call OnShutdown, close the transport. fromRemote says that the host
// or a lost connection ended it, which adds OnDisconnectedFromServer on a client.
void NetworkRunner::EndSession(ShutdownReason reason, bool fromRemote) {
    if (phase_ == Phase::ShutDown) return;
    bool wasStarting = phase_ == Phase::Starting;
    // Set before anything else, so that a callback that shuts down again returns at once and the
    // tick's loops stop.
    phase_ = Phase::ShutDown;

    if (IsServer()) {
        NetworkWriter body;
        body.WriteU8(static_cast<std::uint8_t>(reason));
        Broadcast(RecordKind::Shutdown, body.Bytes());
        // Flushed before the connections close, or the reason would never leave the queues.
        FlushOutgoing();
        // A single-player session has no transport, but then it has no peers either.
        for (auto& [connection, peer] : peers_) transport_->Disconnect(connection);
        // The key came with the registration, so an unregistered session skips this.
        if (!hostKey_.empty() && services_.directory) services_.directory->Unregister(args_.SessionName, hostKey_).Forget();
    } else if (transport_ && hostConnection_) {
        // A host that ended the session itself needs no goodbye.
        if (!fromRemote) {
            SendToHost(RecordKind::Bye, {});
            FlushOutgoing();
        }
        transport_->Disconnect(hostConnection_);
    }
    if (transport_) transport_->Flush();

    if (wasStarting) FinishStart(StartGameResult::Failure(ShutdownReason::OperationCanceled, "shut down while starting"));
    if (fromRemote && IsClient()) {
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnDisconnectedFromServer(*this, reason); });
    }

    // Spawned copies are destroyed. Scene objects belong to their scene, so they are only taken
    // off the network.
    for (auto* object : LiveObjects()) DespawnLocally(*object, !object->IsSceneObject());
    objects_.clear();
    waitingSceneObjects_.clear();
    pendingSceneObjects_.clear();
    pendingSceneBytes_ = 0;
    pendingSceneRecords_ = 0;
    tickInputs_.clear();

    // Called when no object is on the network any more and before the runner's own object may be
    // destroyed.
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnShutdown(*this, reason); });

    if (transport_) transport_->Close();
    peers_.clear();
    if (destroyOnShutdown_ && gameObject() && !gameObject()->IsDestroyRequested()) {
        Platform::Core::Object::Destroy(gameObject());
    }
}

// --- Ticks ----------------------------------------------------------------------------------------

bool NetworkRunner::Step() {
    // Returning false takes the action out of the frame loop. The id is cleared so that OnDestroy
    // does not try to remove it again.
    if (phase_ == Phase::ShutDown) {
        actionId_ = 0;
        return false;
    }
    const auto& time = Platform::Core::Engine::Require().time();
    // Real time scaled by the pace: at a pace of 1.05, a client gains one tick in twenty on an
    // unscaled clock.
    accumulator_ += time.unscaledDeltaTime * tickPace_;
    const int maxTicks = MaxTicksPerFrame(time.maximumDeltaTime);
    int ticks = 0;
    // The small tolerance keeps a rounding error from moving a due tick to the next frame. A tick
    // may end the session, so the phase is checked before each.
    while (accumulator_ + 1e-9 >= kTickSeconds && ticks < maxTicks && phase_ != Phase::ShutDown) {
        accumulator_ -= kTickSeconds;
        RunTick();
        ++ticks;
    }
    // After a frame that reached the limit at most one tick's time is carried over, so the runner
    // does not chase a backlog from frame to frame.
    if (ticks == maxTicks) accumulator_ = std::min(accumulator_, kTickSeconds);
    if (phase_ == Phase::ShutDown) {
        actionId_ = 0;
        return false;
    }
    return true;
}

// The order matters: packets come first, so that input and state that have arrived count in this
// tick; the simulation runs on that input; replication follows with the values it left; the flush
// sends what all of them queued.
void NetworkRunner::RunTick() {
    double cpu = ThreadCpuSeconds();
    ++tick_;
    // Session time is counted in ticks, not read from a clock. Time-outs therefore stretch when
    // frames are cut short, and on a client they follow its pace.
    networkTime_ += kTickSeconds;
    PollTransport();
    // A finished verification is only marked on the peer. Players enter here, at one fixed point
    // of the tick, and not in the middle of a loop over peers or objects.
    if (IsServer() && phase_ == Phase::Running) AdmitVerifiedPeers();
    CheckTimeouts();
    // Asked again, because the steps above can start or end the session.
    if (phase_ == Phase::Running) {
        if (hostJoinPending_) {
            hostJoinPending_ = false;
            PlayerJoined(localPlayer_, userId_);
        }
        PollInput();
        SimulateObjects();
        if (IsServer()) Replicate();
        RefreshLease();
    }
    // After a shutdown the queues were flushed and the transport closed by EndSession.
    if (phase_ != Phase::ShutDown) FlushOutgoing();
    ++stats_.ticks;
    stats_.tickSeconds += ThreadCpuSeconds() - cpu;
}

// On the host, connection events add and remove peers; on a client they drive the join and the end
// of the session. Packets go to ProcessPacket on both. The phase is checked before each event,
// since handling one may end the session.
void NetworkRunner::PollTransport() {
    if (!transport_ || phase_ == Phase::ShutDown) return;
    // The buffer is borrowed for this poll (handlers may poll again) and given back after.
    std::vector<TransportEvent> events = std::move(polledEvents_);
    events.clear();
    transport_->Poll(events);
    // Runs on every way out, early returns included. When a nested poll has left a buffer of its
    // own, the one with more capacity is kept.
    struct GiveBack {
        std::vector<TransportEvent>& events;
        std::vector<TransportEvent>& keep;
        ~GiveBack() {
            events.clear();
            if (events.capacity() > keep.capacity()) keep = std::move(events);
        }
    } giveBack{events, polledEvents_};
    for (auto& event : events) {
        if (phase_ == Phase::ShutDown) return;
        if (IsServer()) {
            switch (event.kind) {
                case TransportEvent::Kind::Connected: OnPeerConnected(event.connection, event.address); break;
                case TransportEvent::Kind::Disconnected: RemovePeer(event.connection); break;
                case TransportEvent::Kind::Received: {
                    // An earlier event of the same batch may have removed this peer.
                    auto it = peers_.find(event.connection);
                    if (it == peers_.end()) break;
                    it->second.lastHeard = networkTime_;
                    ProcessPacket(event.connection, event.data, event.channel == TransportChannel::Reliable);
                    break;
                }
            }
            continue;
        }
        // Late events of an attempt that ConnectToHost has replaced carry the old connection's id
        // and are ignored.
        if (event.connection != hostConnection_) continue;
        switch (event.kind) {
            case TransportEvent::Kind::Connected:
                hostLastHeard_ = networkTime_;
                hostConnected_ = true;
                SendHello();
                break;
            case TransportEvent::Kind::Disconnected:
                hostConnection_ = 0;
                hostConnected_ = false;
                if (phase_ == Phase::Starting && !welcomed_) {
                    // Closed before the host said anything (it may have been busy): try again.
                    reconnectAt_ = networkTime_ + kReconnectDelay;
                    return;
                }
                if (phase_ == Phase::Starting) {
                    ForEachCallback(
                        [&](INetworkRunnerCallbacks& c) { c.OnConnectFailed(*this, hostAddress_, ShutdownReason::ConnectionRefused); });
                    FailStart(ShutdownReason::ConnectionRefused, "the host closed the connection");
                } else {
                    EndSession(ShutdownReason::Disconnected, true);
                }
                return;
            case TransportEvent::Kind::Received:
                hostLastHeard_ = networkTime_;
                ProcessPacket(event.connection, event.data, event.channel == TransportChannel::Reliable);
                break;
        }
    }
}

// Splits a packet into records and gives them one by one to the host or client handler. A packet
// that cannot be split is dropped whole; a malformed record is dropped alone and the next one
// still runs. A handler that returns false ends the packet.
void NetworkRunner::ProcessPacket(ConnectionId connection, std::span<const std::uint8_t> packet, bool reliable) {
    if (IsServer()) {
        auto it = peers_.find(connection);
        if (it == peers_.end()) return;
        // Before its hello a connection may send only the hello, which is small.
        if (it->second.state == RemotePeer::State::AwaitingHello && packet.size() > WireProtocol::MaxHelloPacketSize) {
            WarnAbout(connection, "[Realtime] Dropped a packet larger than a hello from a connection that has not said hello");
            return;
        }
    }
    std::vector<WireRecord> records = std::move(packetRecords_);
    struct GiveBack {
        std::vector<WireRecord>& records;
        std::vector<WireRecord>& keep;
        ~GiveBack() {
            records.clear();
            if (records.capacity() > keep.capacity()) keep = std::move(records);
        }
    } giveBack{records, packetRecords_};
    try {
        WireProtocol::Parse(packet, records);
    } catch (const MalformedMessageException& e) {
        WarnAbout(connection, std::string("[Realtime] Dropped a malformed packet: ") + e.what());
        return;
    }
    for (const auto& record : records) {
        if (phase_ == Phase::ShutDown) return;
        // The kinds that tolerate loss and reordering. Any other kind relies on arriving once and
        // in order, so it is ignored on the unreliable channel.
        bool unreliableKind = record.kind == RecordKind::Input || record.kind == RecordKind::Ping ||
                              record.kind == RecordKind::Latest || record.kind == RecordKind::LaneAck ||
                              record.kind == RecordKind::InputLead;
        if (!reliable && !unreliableKind) continue;
        bool more = true;
        try {
            if (IsServer()) {
                // Looked up for each record, because the one before may have removed the peer.
                auto it = peers_.find(connection);
                if (it == peers_.end()) return;
                more = HandleHostRecord(it->second, record);
            } else {
                more = HandleClientRecord(record);
            }
        } catch (const MalformedMessageException& e) {
            WarnAbout(connection, "[Realtime] Dropped a malformed record (kind " +
                                      std::to_string(static_cast<int>(record.kind)) + "): " + e.what());
        } catch (const std::exception& e) {
            Debug::LogException(e, this);
        }
        if (!more) return;
    }
}

// Each peer has its own warning log, and a client has one for its host; CheckTimeouts flushes
// them. Nothing is logged for a connection that is no longer a peer.
void NetworkRunner::WarnAbout(ConnectionId connection, const std::string& message) {
    if (!IsServer()) {
        hostWarnings_.Log(networkTime_, message, "the host", this);
        return;
    }
    auto it = peers_.find(connection);
    if (it != peers_.end()) it->second.warnings.Log(networkTime_, message, "connection " + it->second.address, this);
}

// The host closes connections that are silent or take too long to join. A client drives its join
// while starting and, once running, ends the session when the host is silent for longer than
// DisconnectTimeout.
void NetworkRunner::CheckTimeouts() {
    if (IsServer()) {
        // Collected first, because RemovePeer erases from the map this loop goes over.
        std::vector<ConnectionId> silent;
        for (auto& [connection, peer] : peers_) {
            peer.warnings.Flush(networkTime_, "connection " + peer.address, this);
            double age = networkTime_ - peer.connectedAt;
            bool quiet = networkTime_ - peer.lastHeard > args_.DisconnectTimeout;
            // A connection without a hello is stuck after 2 s. One that said hello at 1.5 s has
            // until 10 s after it connected to be verified and admitted.
            bool stuck = peer.state != RemotePeer::State::Joined &&
                         (age > kAdmissionTimeout || (peer.state == RemotePeer::State::AwaitingHello && age > kHelloTimeout));
            if (quiet || stuck) silent.push_back(connection);
        }
        admissionLog_.Flush(networkTime_, "connections that did not join", this);
        for (auto connection : silent) {
            auto it = peers_.find(connection);
            if (it->second.state == RemotePeer::State::Joined)
                Debug::Log("[Realtime] " + it->second.player.ToString() + " fell silent and was disconnected", this);
            else
                admissionLog_.Log(networkTime_, "[Realtime] A connection from " + it->second.address +
                                                    " did not join in time and was closed",
                                  "connections that did not join", this);
            transport_->Disconnect(connection);
            RemovePeer(connection);
        }
        return;
    }
    hostWarnings_.Flush(networkTime_, "the host", this);
    if (phase_ == Phase::Starting) {
        CheckJoin();
        return;
    }
    if (!hostConnection_) return;
    if (phase_ == Phase::Running && networkTime_ - hostLastHeard_ > args_.DisconnectTimeout) {
        EndSession(ShutdownReason::ConnectionTimeout, true);
    }
}

// Collects the input for this tick into tickInputs_: the local player's from OnInput, and on the
// host one entry from the buffer of each joined client that sends input. A player without input
// has no entry, and InputFor then returns null.
void NetworkRunner::PollInput() {
    tickInputs_.clear();
    if (provideInput_ && localPlayer_.IsValid()) {
        NetworkInput input;
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnInput(*this, input); });
        // Sent even when nothing was set, as empty bytes, so that the host can tell a tick without
        // input from one whose input was lost. It comes before the move below, which empties the
        // input.
        if (IsClient()) SendInput(input);
        if (input.IsSet()) tickInputs_[localPlayer_] = std::move(input);
    }
    if (IsClient() && laneAckPending_ && welcomed_) {
        // A client without input acknowledges the lane on its own.
        NetworkWriter ack;
        ack.WriteU16(static_cast<std::uint16_t>(*hostLane_.Newest()));
        SendToHost(RecordKind::LaneAck, ack.Bytes(), false);
        laneAckPending_ = false;
    }
    if (!IsServer()) return;
    for (auto& [connection, peer] : peers_) {
        if (peer.state != RemotePeer::State::Joined || !peer.providesInput) continue;
        auto next = peer.inputs.TakeNext();
        MeasureInputLead(peer, next.has_value());
        if (next) {
            // An empty entry did arrive, so the player has no input this tick and OnInputMissing
            // is not asked.
            if (!next->empty()) tickInputs_[peer.player].SetBytes(*next);
            continue;
        }
        // Nothing arrived in time. A callback may supply a substitute, which then counts as that
        // player's input for the tick.
        NetworkInput missing;
        PlayerRef player = peer.player;
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnInputMissing(*this, player, missing); });
        if (missing.IsSet()) tickInputs_[player] = std::move(missing);
    }
}

// Keeps the fewest inputs left waiting over a window of ticks and reports it at the window's end.
// A tick that found no input counts as -1, so a window of 2, 1, -1 and then 2 to its end reports
// -1.
void NetworkRunner::MeasureInputLead(RemotePeer& peer, bool taken) {
    int waiting = taken ? static_cast<int>(peer.inputs.Buffered()) : -1;
    if (peer.leadSamples == 0 || waiting < peer.leadLowest) peer.leadLowest = waiting;
    if (++peer.leadSamples < kLeadWindowTicks) return;
    peer.lead = peer.leadLowest;
    peer.leadSamples = 0;
    NetworkWriter record;
    record.WriteU16(static_cast<std::uint16_t>(tick_));
    // Sent as a signed byte: -1 travels as 0xFF, and the client casts it back.
    record.WriteU8(static_cast<std::uint8_t>(static_cast<std::int8_t>(peer.leadLowest)));
    peer.unreliable.Add(RecordKind::InputLead, record.Bytes());
}

// Slows a client whose inputs wait too long and speeds up one whose inputs come late. From a sum
// of zero, a lead of 3 is an error of 1.5: the sum becomes 0.009 and the pace 1 - (0.03 + 0.009) =
// 0.961. A lead of -1 gives -0.05 - 0.015, held at the limit, so a pace of 1.05.
void NetworkRunner::AdjustTickPace(int lead) {
    double error = lead - kTargetLead;
    // The sum is clamped as well, so a long spell of bad reports does not take equally long to
    // undo.
    paceIntegral_ = std::clamp(paceIntegral_ + kLeadIntegralGain * error, -kPaceLimit, kPaceLimit);
    tickPace_ = 1 - std::clamp(kLeadGain * error + paceIntegral_, -kPaceLimit, kPaceLimit);
}

// The host answers from its own measurements for any joined client. A client knows its own lead
// alone, as the host last reported it. There is no value before the first report.
std::optional<int> NetworkRunner::InputLead(PlayerRef player) const {
    if (!IsServer()) return player == localPlayer_ ? reportedLead_ : std::nullopt;
    for (const auto& [connection, peer] : peers_)
        if (peer.state == RemotePeer::State::Joined && peer.player == player) return peer.lead;
    return std::nullopt;
}

// Sends the latest inputs again with every tick, so a lost packet is made good by the next one
// that arrives.
void NetworkRunner::SendInput(const NetworkInput& input) {
    auto tick = static_cast<std::uint32_t>(tick_);
    if (!sentInputs_.empty() && sentInputs_.back().tick + 1 != tick) sentInputs_.clear();  // copies are consecutive
    sentInputs_.push_back(InputCopy{tick, input.Bytes()});
    if (sentInputs_.size() > kInputHistory) sentInputs_.erase(sentInputs_.begin());
    // The ticks the host has not acknowledged, the newest few, each against the one before.
    std::size_t first = sentInputs_.size() - std::min(sentInputs_.size(), InputCodec::MaxCopies);
    std::optional<InputCodec::Base> base;
    // The input the host last acknowledged becomes the base, and the copies start after it. With
    // ticks 10 to 20 kept and 17 acknowledged, 18 to 20 are sent against 17, or fewer when
    // MaxCopies is smaller. When the acknowledged tick is no longer kept, there is no base.
    if (inputAcked_) {
        for (std::size_t i = 0; i < sentInputs_.size(); ++i) {
            if (sentInputs_[i].tick != *inputAcked_) continue;
            if (i + 1 < sentInputs_.size()) {
                first = std::max(first, i + 1);
                base = InputCodec::Base{sentInputs_[i].tick, sentInputs_[i].bytes};
            }
            break;
        }
    }
    // The lane acknowledgement rides along with the input, so PollInput need not send one of its
    // own this tick.
    std::optional<std::uint16_t> laneAck;
    if (hostLane_.Newest()) laneAck = static_cast<std::uint16_t>(*hostLane_.Newest());
    // Written every tick and copied into the packet at once: the writer keeps its storage.
    static thread_local NetworkWriter record;
    record.Clear();
    // Encoded against the base when there is one, as HandleInputRecord looks it up in the peer's
    // history.
    InputCodec::Write(record, laneAck, base, std::span<const InputCopy>(sentInputs_).subspan(first));
    SendToHost(RecordKind::Input, record.Bytes(), false);
    laneAckPending_ = false;
}

void NetworkRunner::SimulateObjects() {
    // The list is a snapshot: an object spawned by a behaviour first runs in the next tick, and
    // the checks below skip one that was despawned meanwhile. Clients run their objects here too.
    for (auto* object : LiveObjects()) {
        for (auto* behaviour : object->NetworkedBehaviours()) {
            // A behaviour may shut the runner down, and then no other may run.
            if (phase_ != Phase::Running) return;
            if (!behaviour->IsNetworkSpawned() || behaviour->IsDestroyed() || !behaviour->isActiveAndEnabled()) continue;
            Guarded(behaviour, [&] { behaviour->FixedUpdateNetwork(); });
        }
    }
}

// A State record: the tick's low 16 bits, then for each object with changed reliable properties its
// id, the entry's length and the entry: one mask over all the object's properties (behaviour after
// behaviour, a variable-length number for each 64 of them), then each change in order.
void NetworkRunner::Replicate() {
    // Properties whose callbacks are due are collected while writing and notified at the end. A
    // value that such a callback changes goes out with the next tick and not halfway through this
    // one.
    std::vector<NetworkedPropertyBase*> changed;
    NetworkWriter record;
    auto startRecord = [&] {
        record.Clear();
        record.WriteU16(static_cast<std::uint16_t>(tick_));
    };
    auto sendRecord = [&] {
        // Two bytes are the tick alone, which is not worth sending.
        if (record.Size() > 2) Broadcast(RecordKind::State, record.Bytes());
        startRecord();
    };
    startRecord();
    NetworkWriter changes;
    NetworkWriter entry;
    std::vector<std::uint64_t> mask;
    for (auto* object : LiveObjects()) {
        changes.Clear();
        mask.clear();
        std::size_t index = 0;
        bool any = false;
        for (auto* behaviour : object->NetworkedBehaviours()) {
            for (auto* property : behaviour->NetworkedProperties()) {
                // Property 70 of the object, counted from 0, is bit 6 of the second mask word.
                if (index % 64 == 0) mask.push_back(0);
                // Properties of the other lane get no bit here but still use up an index, because
                // ApplyStateEntry counts all properties of the object.
                if (property->Lane() == NetworkLane::Reliable && property->HasWireChange()) {
                    mask.back() |= std::uint64_t{1} << (index % 64);
                    property->WriteChange(changes);
                    any = true;
                }
                if (property->TakeNotification()) changed.push_back(property);
                ++index;
            }
        }
        if (!any) continue;
        entry.Clear();
        for (auto chunk : mask) entry.WriteVarU64(chunk);
        entry.WriteBytes(changes.Bytes());
        // The 16 covers the id and the length written in front of the entry, which take at most 5
        // and 10 bytes.
        if (record.Size() + entry.Size() + 16 > kStateRecordSoftLimit) sendRecord();
        record.WriteVarU64(object->Id().Raw);
        record.WriteVarU64(entry.Size());
        record.WriteBytes(entry.Bytes());
    }
    sendRecord();
    ReplicateLane();
    for (auto* property : changed) {
        if (phase_ != Phase::Running) return;
        // An earlier callback may have despawned the owner.
        if (property->Owner().IsNetworkSpawned()) Guarded(&property->Owner(), [&] { property->NotifyChanged(); });
    }
}

// Packs the object's latest-value properties into little-endian 32-bit words, or returns null when
// it has none. When the words equal the previous ones the same shared vector comes back, so an
// object at rest costs no allocation.
LaneFrame::Words NetworkRunner::LaneWords(const NetworkObject& object, const LaneFrame::Words& previous) const {
    static thread_local NetworkWriter bytes;
    bytes.Clear();
    for (const auto* behaviour : object.behaviours_)
        for (const auto* property : behaviour->properties_)
            if (property->Lane() == NetworkLane::Latest) property->WriteValue(bytes);
    if (bytes.Size() == 0) return nullptr;
    std::size_t count = bytes.Size() / 4;
    const auto* data = bytes.Bytes().data();
    auto word = [&](std::size_t i) {
        // The bytes 01 02 00 00 make the word 0x0201, 513; ApplyLane takes it apart the same way.
        return static_cast<std::uint32_t>(data[4 * i]) | static_cast<std::uint32_t>(data[4 * i + 1]) << 8 |
               static_cast<std::uint32_t>(data[4 * i + 2]) << 16 | static_cast<std::uint32_t>(data[4 * i + 3]) << 24;
    };
    if (previous && previous->size() == count) {
        bool same = true;
        for (std::size_t i = 0; i < count && same; ++i) same = (*previous)[i] == word(i);
        if (same) return previous;
    }
    auto words = std::make_shared<std::vector<std::uint32_t>>(count);
    for (std::size_t i = 0; i < count; ++i) (*words)[i] = word(i);
    return words;
}

// Sends each joined client the current words of latest-value properties on the unreliable channel.
// What a record holds is left to the peer's own lane object, which knows what that client has
// acknowledged.
void NetworkRunner::ReplicateLane() {
    if (peers_.empty()) return;
    // One frame of every object's words for all clients; each client's record leaves out the
    // objects it steers. Objects go by ascending id, as the lane's frames keep them.
    LaneFrame current = std::move(laneSpare_);
    current.objects.clear();
    current.tick = static_cast<std::uint32_t>(tick_);
    laneSteered_.clear();
    std::size_t previous = 0;
    const auto& last = laneCurrent_.objects;
    // Both lists ascend by id, so one index that only moves forward finds an object's words of the
    // last tick without a search.
    for (const auto& [id, ref] : objects_) {
        auto* object = ref.get();
        if (!object || !object->IsValid()) continue;
        while (previous < last.size() && last[previous].first < id.Raw) ++previous;
        const bool held = previous < last.size() && last[previous].first == id.Raw;
        auto words = LaneWords(*object, held ? last[previous].second : nullptr);
        if (!words) continue;
        current.objects.emplace_back(id.Raw, std::move(words));
        // Remembered with the steering player, so that the loop over peers below can pick out the
        // ids to skip.
        if (object->InputAuthority().IsValid()) laneSteered_.emplace_back(object->InputAuthority(), id.Raw);
    }
    // The frame of the last tick hands its storage to the next one; its word vectors are released
    // here unless something else still shares them.
    laneSpare_ = std::move(laneCurrent_);
    laneSpare_.objects.clear();
    laneCurrent_ = std::move(current);
    for (auto& [connection, peer] : peers_) {
        if (peer.state != RemotePeer::State::Joined) continue;
        // A client is not sent back the words of objects it steers: it wrote them itself.
        laneSkip_.clear();
        for (const auto& [player, id] : laneSteered_)
            if (player == peer.player) laneSkip_.push_back(id);
        std::optional<std::uint16_t> inputAck;
        // The newest input held from this client. The client uses it as the base for the inputs it
        // sends next.
        if (!peer.inputHistory.empty()) inputAck = static_cast<std::uint16_t>(peer.inputHistory.rbegin()->first);
        laneRecord_.Clear();
        if (peer.lane.Write(laneRecord_, laneCurrent_.tick, laneCurrent_, inputAck, kLaneRecordLimit, laneSkip_))
            peer.unreliable.Add(RecordKind::Latest, laneRecord_.Bytes());
    }
}

// Refreshes after a third of the lease, which leaves time for another try: a lease of 90 s is
// refreshed after 30 s. The steady clock is used because session time may run slower than real
// time, while the directory does not wait.
std::chrono::steady_clock::time_point NetworkRunner::LeaseRefreshAfter(double leaseSeconds) {
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(leaseSeconds / 3));
}

// A lease of 0 means there is nothing to refresh. A refresh that reports failure is logged, and
// the session goes on.
void NetworkRunner::RefreshLease() {
    if (!IsServer() || leaseSeconds_ <= 0 || std::chrono::steady_clock::now() < nextLeaseRefresh_) return;
    // Set before the call, so that a slow answer does not bring a new request every tick.
    nextLeaseRefresh_ = LeaseRefreshAfter(leaseSeconds_);
    // Everything the coroutine needs comes as a parameter, which its frame keeps. It captures
    // nothing, because captures would die with the lambda, and it does not use the runner, which
    // may be gone when the answer comes.
    [](std::shared_ptr<ISessionDirectory> directory, std::string name, std::string key) -> Platform::Async::Task<> {
        auto pending = directory->Refresh(name, key);
        if (!co_await pending) Debug::LogWarning("[Realtime] The registration of session \"" + name + "\" lapsed");
    }(services_.directory, args_.SessionName, hostKey_).Forget();
}

// Turns the queued records of each connection into packets, the reliable ones first. A due ping is
// queued just before, so it can share a packet with other unreliable records.
void NetworkRunner::FlushOutgoing() {
    if (!transport_) return;
    bool ping = networkTime_ >= nextPing_;
    if (ping) nextPing_ = networkTime_ + kPingInterval;
    auto send = [&](ConnectionId connection, PacketQueue& queue, TransportChannel channel) {
        queue.Flush([&](std::span<const std::uint8_t> packet) { transport_->Send(connection, channel, packet); });
    };
    if (IsServer()) {
        for (auto& [connection, peer] : peers_) {
            if (ping && peer.state == RemotePeer::State::Joined) peer.unreliable.Add(RecordKind::Ping, {});
            send(connection, peer.reliable, TransportChannel::Reliable);
            send(connection, peer.unreliable, TransportChannel::Unreliable);
        }
    } else if (hostConnection_) {
        // No ping before the welcome: until then the repeated hello keeps the connection going.
        if (ping && welcomed_) hostUnreliable_.Add(RecordKind::Ping, {});
        send(hostConnection_, hostReliable_, TransportChannel::Reliable);
        send(hostConnection_, hostUnreliable_, TransportChannel::Unreliable);
    }
    transport_->Flush();
}

// --- Host -----------------------------------------------------------------------------------------

void NetworkRunner::OnPeerConnected(ConnectionId connection, const std::string& address) {
    RemotePeer peer;
    peer.connection = connection;
    peer.address = address;
    // The hello and admission time-outs count from here. The connection has no player until
    // AdmitVerifiedPeers gives it one.
    peer.connectedAt = networkTime_;
    peer.lastHeard = networkTime_;
    peers_.emplace(connection, std::move(peer));
}

// Handles one record from a client and returns whether the rest of its packet may follow. Paths
// that can erase the peer return false at once, because the reference is dead from then on.
bool NetworkRunner::HandleHostRecord(RemotePeer& peer, const WireRecord& record) {
    NetworkReader r(record.body);
    if (peer.state == RemotePeer::State::AwaitingHello && record.kind != RecordKind::Hello) {
        WarnAbout(peer.connection, "[Realtime] Dropped a packet that does not start with a hello (kind " +
                                       std::to_string(static_cast<int>(record.kind)) + ")");
        return false;
    }
    switch (record.kind) {
        case RecordKind::Hello:
            // A client says it again while it waits; only the first counts.
            if (peer.state == RemotePeer::State::AwaitingHello) HandleHello(peer, r);
            // HandleHello may have refused and erased the peer, so nothing more of this packet is
            // read.
            return false;
        case RecordKind::Ping: return true;
        case RecordKind::Bye: {
            // Copied out, since RemovePeer destroys the peer it is read from.
            auto connection = peer.connection;
            transport_->Disconnect(connection);
            RemovePeer(connection);
            return false;
        }
        case RecordKind::Input:
            if (peer.state == RemotePeer::State::Joined) HandleInputRecord(peer, r);
            return true;
        case RecordKind::LaneAck:
            if (peer.state == RemotePeer::State::Joined) {
                auto tick = r.ReadU16();
                if (!r.AtEnd()) throw MalformedMessageException("a lane acknowledgement carries more than its tick");
                // Only the low 16 bits of a tick travel; ExtendTick makes it a full tick again,
                // with the current one as reference.
                peer.lane.Acknowledge(WireProtocol::ExtendTick(tick, static_cast<std::uint32_t>(tick_)));
            }
            return true;
        case RecordKind::Rpc: {
            if (peer.state != RemotePeer::State::Joined) return true;
            // A token bucket: half a second since the last call gives back 0.5 * 240 = 120 calls,
            // up to the burst of 480. A call that finds less than one token is dropped, but the
            // rest of the packet is still handled.
            peer.callTokens = std::min(kCallBurst, peer.callTokens + (networkTime_ - peer.callsRefilledAt) * kCallRate);
            peer.callsRefilledAt = networkTime_;
            if (peer.callTokens < 1) {
                WarnAbout(peer.connection, "[Realtime] Dropped calls from " + peer.player.ToString() +
                                               ": more than " + std::to_string(static_cast<int>(kCallRate)) +
                                               " a second");
                return true;
            }
            peer.callTokens -= 1;
            HandleClientRpc(peer, r);
            return true;
        }
        default:
            WarnAbout(peer.connection, "[Realtime] Dropped a record a client may not send (kind " +
                                           std::to_string(static_cast<int>(record.kind)) + ") and the rest of its packet");
            return false;
    }
}

// Takes the input copies of a client's record into its buffer and its history. The history serves
// as the set of bases that later records may refer to, which is why it keeps as many ticks as the
// client does.
void NetworkRunner::HandleInputRecord(RemotePeer& peer, NetworkReader r) {
    InputCodec::Decoded decoded;
    auto findBase = [&](std::uint32_t tick) -> const std::vector<std::uint8_t>* {
        auto it = peer.inputHistory.find(tick);
        return it == peer.inputHistory.end() ? nullptr : &it->second;
    };
    // Short ticks are extended from the newest input held, or from the host's own tick before the
    // first one arrives.
    auto reference = static_cast<std::uint32_t>(tick_);
    if (!peer.inputHistory.empty()) reference = peer.inputHistory.rbegin()->first;
    bool usable = InputCodec::Read(r, reference, NetworkInput::MaxBytes, findBase, decoded);
    // Taken before the usable check: the acknowledgement counts even when the copies cannot be
    // used.
    if (decoded.laneAck) peer.lane.Acknowledge(WireProtocol::ExtendTick(*decoded.laneAck, static_cast<std::uint32_t>(tick_)));
    // A client whose hello announced no input counts as giving input from its first input record
    // on.
    peer.providesInput = true;
    if (!usable) return;
    for (auto& copy : decoded.copies) {
        // The buffer is given the bytes before the next line moves them into the history.
        peer.inputs.Add(copy.tick, copy.bytes);
        peer.inputHistory[copy.tick] = std::move(copy.bytes);
    }
    while (peer.inputHistory.size() > kInputHistory) peer.inputHistory.erase(peer.inputHistory.begin());
}

// Reads the whole hello before it acts on any of it, then refuses a wrong session or starts the
// verification. The answer is only noted on the peer; AdmitVerifiedPeers decides in a later tick.
void NetworkRunner::HandleHello(RemotePeer& peer, NetworkReader& r) {
    auto session = ReadText(r, 4 * kMaxSessionNameCharacters);
    auto providesInput = r.ReadU8();
    if (providesInput > 1) throw MalformedMessageException("the input flag is neither 0 nor 1");
    auto tokenLength = r.ReadU16();
    if (tokenLength > kMaxConnectionToken) throw MalformedMessageException("a connection token over its limit");
    auto token = r.ReadBytes(tokenLength);
    auto count = r.ReadU8();
    if (count > kMaxAuthParameters) throw MalformedMessageException("too many authentication values");
    AuthenticationValues authentication;
    for (int i = 0; i < count; ++i) {
        auto key = ReadText(r, kMaxAuthKeyBytes);
        authentication.AddAuthParameter(key, ReadText(r, kMaxAuthValueBytes));
    }
    if (!r.AtEnd()) throw MalformedMessageException("a hello carries bytes after its values");

    peer.providesInput = providesInput == 1;
    peer.connectionToken.assign(token.begin(), token.end());
    if (session != args_.SessionName) {
        Refuse(peer, ShutdownReason::SessionNotFound, "this host runs another session");
        return;
    }
    // Counts the verifications under way, to bound how many requests the authenticator has at a
    // time.
    std::size_t verifying = 0;
    for (const auto& [connection, other] : peers_)
        if (other.state == RemotePeer::State::Verifying) ++verifying;
    if (verifying >= kMaxPendingVerifications) {
        Refuse(peer, ShutdownReason::SessionFull, "too many connections are being admitted");
        return;
    }
    peer.state = RemotePeer::State::Verifying;
    auto pending = services_.authenticator->Verify(args_.SessionName, hostKey_, std::move(authentication));
    // A coroutine without captures; its parameters live in its frame. The peer may be gone by the
    // time the answer comes, so it is found again by connection id, and only after the flag shows
    // that the runner still exists.
    [](NetworkRunner* self, std::shared_ptr<bool> alive, ConnectionId connection,
       Platform::Async::Task<ClientVerification> verification) -> Platform::Async::Task<> {
        ClientVerification result;
        try {
            result = co_await verification;
        } catch (const std::exception& e) {
            result.ok = false;
            result.message = e.what();
        }
        if (!*alive) co_return;
        auto it = self->peers_.find(connection);
        if (it == self->peers_.end() || it->second.state != RemotePeer::State::Verifying) co_return;
        it->second.state = RemotePeer::State::Verified;
        // A positive answer without a user id, or with one over 128 bytes, is treated as a
        // failure: the id is how a second connection of the same user is recognised.
        if (result.ok && !result.userId.empty() && result.userId.size() <= kMaxUserIdBytes) {
            it->second.userId = result.userId;
        } else {
            it->second.refusal = ShutdownReason::AuthenticationFailed;
            it->second.refusalMessage = result.message;
        }
    }(this, alive_, peer.connection, std::move(pending)).Forget();
}

// Turns verified connections into players. The checks run in order: the verification, the same
// user twice, the OnConnectRequest callback, room in the session and a slot in the transport. The
// player number is taken after them all, so a refused connection uses none up.
void NetworkRunner::AdmitVerifiedPeers() {
    // Collected first, because refusing erases peers and callbacks may remove others.
    std::vector<ConnectionId> verified;
    for (const auto& [connection, peer] : peers_)
        if (peer.state == RemotePeer::State::Verified) verified.push_back(connection);
    for (auto connection : verified) {
        auto it = peers_.find(connection);
        if (it == peers_.end()) continue;
        auto& peer = it->second;
        if (peer.refusal != ShutdownReason::Ok) {
            // The check's own words stay in the host's log; the client learns only that it failed.
            Refuse(peer, peer.refusal, "the custom authentication was not accepted", peer.refusalMessage);
            continue;
        }
        // The host's own user counts as present too.
        bool duplicate = peer.userId == userId_;
        for (const auto& [other, joined] : peers_)
            if (joined.state == RemotePeer::State::Joined && joined.userId == peer.userId) duplicate = true;
        if (duplicate) {
            Refuse(peer, ShutdownReason::ConnectionRefused, "that user is in the session already");
            continue;
        }
        NetworkConnectRequest request(peer.address, peer.userId);
        auto token = peer.connectionToken;
        ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectRequest(*this, request, token); });
        // The callback may have removed the connection or ended the session, so the peer is looked
        // up again before it is used.
        it = peers_.find(connection);
        if (it == peers_.end() || phase_ != Phase::Running) continue;
        if (request.IsRefused()) {
            Refuse(it->second, ShutdownReason::ConnectionRefused, "the host refused the connection");
            continue;
        }
        // The host's own player is in this list as well: with 4 players allowed, a host that plays
        // admits 3 clients.
        if (static_cast<int>(players_.size()) >= maxPlayers_) {
            Refuse(it->second, ShutdownReason::SessionFull, "the session is full");
            continue;
        }
        if (!transport_->Trust(connection)) {
            Refuse(it->second, ShutdownReason::SessionFull, "no slot is free for another player");
            continue;
        }
        auto& admitted = it->second;
        admitted.callTokens = kCallBurst;
        admitted.callsRefilledAt = networkTime_;
        admitted.player = PlayerRef{nextPlayerRaw_++};
        // Joined before the welcome is queued. The broadcast in PlayerJoined then reaches the new
        // client too, so it hears of its own join after WelcomeDone.
        admitted.state = RemotePeer::State::Joined;
        SendWelcome(admitted);
        PlayerJoined(admitted.player, admitted.userId);
    }
}

// Tells the client why and closes the connection. The detail goes to the host's log alone. The
// peer is erased, so callers must not use the reference afterwards.
void NetworkRunner::Refuse(RemotePeer& peer, ShutdownReason reason, const std::string& message,
                           const std::string& detail) {
    admissionLog_.Log(networkTime_,
                      "[Realtime] Refused a connection: " + std::string(ShutdownReasonName(reason)) + " " + message +
                          (detail.empty() ? "" : " (" + detail + ")"),
                      "connections that did not join", this);
    NetworkWriter body;
    body.WriteU8(static_cast<std::uint8_t>(reason));
    WriteText(body, message);
    peer.reliable.Add(RecordKind::Refused, body.Bytes());
    auto connection = peer.connection;
    // Sent right here, since the tick's flush would no longer find this peer.
    for (auto& packet : peer.reliable.Take()) transport_->Send(connection, TransportChannel::Reliable, packet);
    transport_->Disconnect(connection);
    peers_.erase(connection);
}

// Queues all that a new client needs, in the order it must apply it: its own identity, the players
// already there, their objects' ids, the live objects and at last WelcomeDone. As all of it goes
// through the reliable queue, broadcasts made later arrive after it.
void NetworkRunner::SendWelcome(RemotePeer& peer) {
    NetworkWriter welcome;
    // HandleClientRecord reads these fields in the same order.
    WritePlayer(welcome, peer.player);
    WriteText(welcome, peer.userId);
    welcome.WriteU32(static_cast<std::uint32_t>(tick_));
    welcome.WriteU16(static_cast<std::uint16_t>(maxPlayers_));
    WritePlayer(welcome, localPlayer_);
    WriteText(welcome, userId_);
    peer.reliable.Add(RecordKind::Welcome, welcome.Bytes());
    for (auto player : players_) {
        NetworkWriter joined;
        WritePlayer(joined, player);
        WriteText(joined, GetPlayerUserId(player));
        peer.reliable.Add(RecordKind::PlayerJoined, joined.Bytes());
    }
    for (const auto& [player, id] : playerObjects_) {
        NetworkWriter record;
        WritePlayer(record, player);
        record.WriteU32(id.Raw);
        peer.reliable.Add(RecordKind::PlayerObject, record.Bytes());
    }
    for (auto* object : LiveObjects()) {
        NetworkWriter record;
        // What the other peers hold, so that the changes that follow apply to it.
        if (object->IsSceneObject()) {
            WriteSceneObjectRecord(*object, record, true);
            peer.reliable.Add(RecordKind::SceneObject, record.Bytes());
        } else {
            WriteSpawnRecord(*object, record, true);
            peer.reliable.Add(RecordKind::Spawn, record.Bytes());
        }
    }
    // Tells the client that the initial state is complete; it finishes its start on this record.
    peer.reliable.Add(RecordKind::WelcomeDone, {});
}

// Erases the peer before PlayerLeft runs, so that the broadcast passes it by and callbacks do not
// find it. A connection that is not there is ignored, so a second removal does nothing. One that
// never joined leaves without a callback.
void NetworkRunner::RemovePeer(ConnectionId connection) {
    auto it = peers_.find(connection);
    if (it == peers_.end()) return;
    bool joined = it->second.state == RemotePeer::State::Joined;
    PlayerRef player = it->second.player;
    peers_.erase(it);
    if (joined) PlayerLeft(player);
}

// Reads whom a call is for and leaves the reader at its arguments. Null means that the object is
// not known here; the id is filled in even then, so that HandleHostRpc can keep the call. A wrong
// behaviour or call number on a known object is malformed. Call numbers start at 1, so number 1 is
// rpcs[0].
RpcBase* NetworkRunner::ReadRpcHeader(NetworkReader& r, NetworkId& id, NetworkObject*& object) const {
    id = NetworkId{r.ReadU32()};
    auto behaviourIndex = r.ReadU16();
    auto number = r.ReadU16();
    object = FindObject(id);
    if (!object) return nullptr;
    const auto& behaviours = object->NetworkedBehaviours();
    if (behaviourIndex >= behaviours.size()) throw MalformedMessageException("a call to a behaviour that is not there");
    auto& rpcs = behaviours[behaviourIndex]->Rpcs();
    if (number == 0 || number > rpcs.size()) throw MalformedMessageException("a call number that is not there");
    return rpcs[number - 1];
}

// On the host the warning goes to the sender's own log when the sender is a joined client; in
// other cases it is logged directly.
void NetworkRunner::WarnDroppedCall(const RpcBase& rpc, PlayerRef from, const std::string& why) {
    std::string message = "[Realtime] Dropped " + Describe(rpc) + " from " + from.ToString() + ": " + why;
    if (auto* peer = IsServer() ? PeerOf(from) : nullptr) {
        WarnAbout(peer->connection, message);
        return;
    }
    Debug::LogWarning(message, &rpc.Owner());
}

// A client reaches only calls that target the state authority and are not reserved to it. A call
// for the input authority must also come from the player who holds it. The sender is known from
// the connection, not from the record.
void NetworkRunner::HandleClientRpc(RemotePeer& peer, NetworkReader r) {
    NetworkId id;
    NetworkObject* object = nullptr;
    auto* found = ReadRpcHeader(r, id, object);
    if (!found) return;
    RpcBase& rpc = *found;
    auto drop = [&](const std::string& why) {
        WarnAbout(peer.connection, "[Realtime] Dropped " + Describe(rpc) + " from " + peer.player.ToString() + ": " + why);
    };
    if (rpc.Targets() != RpcTargets::StateAuthority || rpc.Sources() == RpcSources::StateAuthority) {
        drop("clients may not send it");
        return;
    }
    if (rpc.Sources() == RpcSources::InputAuthority && object->InputAuthority() != peer.player) {
        drop("the sender has no input authority over " + object->name());
        return;
    }
    RunRpcBody(rpc, r, RpcInfo{peer.player, peer.userId, tick_, false}, peer.connection);
}

// Joined peers only: a connection still being admitted gets the result of these changes from
// SendWelcome.
void NetworkRunner::Broadcast(RecordKind kind, std::span<const std::uint8_t> body) {
    for (auto& [connection, peer] : peers_)
        if (peer.state == RemotePeer::State::Joined) peer.reliable.Add(kind, body);
}

// Null for the host's own player and for one that is not connected, so callers check before use.
NetworkRunner::RemotePeer* NetworkRunner::PeerOf(PlayerRef player) {
    for (auto& [connection, peer] : peers_)
        if (peer.state == RemotePeer::State::Joined && peer.player == player) return &peer;
    return nullptr;
}

// Runs on both sides: the host calls it when it admits a player, a client when the record arrives.
// A player already listed is not added twice, but its user id is renewed and the callback runs
// again.
void NetworkRunner::PlayerJoined(PlayerRef player, const std::string& userId) {
    if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
    userIds_[player] = userId;
    if (IsServer()) {
        NetworkWriter record;
        WritePlayer(record, player);
        WriteText(record, userId);
        Broadcast(RecordKind::PlayerJoined, record.Bytes());
    }
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, player); });
}

// Unknown players are ignored. The user id is kept, so GetPlayerUserId still answers in
// OnPlayerLeft and afterwards.
void NetworkRunner::PlayerLeft(PlayerRef player) {
    auto it = std::find(players_.begin(), players_.end(), player);
    if (it == players_.end()) return;
    players_.erase(it);
    if (IsServer()) {
        NetworkWriter record;
        WritePlayer(record, player);
        Broadcast(RecordKind::PlayerLeft, record.Bytes());
    }
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerLeft(*this, player); });
}

// Sends the reason and flushes that one queue at once, because the connection closes before the
// tick's own flush.
void NetworkRunner::Disconnect(PlayerRef player) {
    if (!IsServer() || phase_ != Phase::Running) return;
    auto* peer = PeerOf(player);
    if (!peer) return;
    NetworkWriter body;
    body.WriteU8(static_cast<std::uint8_t>(ShutdownReason::ConnectionRefused));
    peer->reliable.Add(RecordKind::Shutdown, body.Bytes());
    auto connection = peer->connection;
    peer->reliable.Flush([&](std::span<const std::uint8_t> packet) { transport_->Send(connection, TransportChannel::Reliable, packet); });
    transport_->Disconnect(connection);
    RemovePeer(connection);
}

// --- Client ---------------------------------------------------------------------------------------

void NetworkRunner::SendToHost(RecordKind kind, std::span<const std::uint8_t> body, bool reliable) {
    // Without a connection the record is dropped and not kept for the next connection.
    if (!hostConnection_) return;
    (reliable ? hostReliable_ : hostUnreliable_).Add(kind, body);
}

// Handles one record from the host. Until the welcome only Welcome, Refused and Ping count, and
// others are skipped without a warning. The rest of a packet is given up only for a kind that a
// host may not send.
bool NetworkRunner::HandleClientRecord(const WireRecord& record) {
    NetworkReader r(record.body);
    if (!welcomed_ && record.kind != RecordKind::Welcome && record.kind != RecordKind::Refused &&
        record.kind != RecordKind::Ping) {
        return true;
    }
    switch (record.kind) {
        case RecordKind::Welcome: {
            // A second welcome changes nothing.
            if (welcomed_ || phase_ != Phase::Starting) return true;
            // All fields are read and checked before any is stored, so a malformed welcome leaves
            // the runner as it was.
            auto player = ReadPlayer(r);
            auto userId = ReadText(r, kMaxUserIdBytes);
            auto tick = r.ReadU32();
            auto maxPlayers = r.ReadU16();
            auto hostPlayer = ReadPlayer(r);
            auto hostUserId = ReadText(r, kMaxUserIdBytes);
            if (!player.IsValid()) throw MalformedMessageException("a welcome without a player");
            welcomed_ = true;
            localPlayer_ = player;
            userId_ = userId;
            // The client takes over the host's tick. How far ahead it then runs is settled by the
            // input lead reports.
            tick_ = static_cast<std::int32_t>(tick);
            maxPlayers_ = maxPlayers;
            hostPlayer_ = hostPlayer;
            hostUserId_ = hostUserId;
            OnStarted();
            return true;
        }
        case RecordKind::Refused: {
            if (phase_ != Phase::Starting) return true;
            auto number = r.ReadU8();
            auto message = ReadText(r, 1024);
            auto reason = ShutdownReasonFromNumber(number).value_or(ShutdownReason::ConnectionRefused);
            ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectFailed(*this, hostAddress_, reason); });
            // OnConnectFailed may have shut the runner down, and then there is no start left to
            // fail.
            if (phase_ == Phase::Starting) {
                if (transport_ && hostConnection_) transport_->Disconnect(hostConnection_);
                hostConnection_ = 0;
                FailStart(reason, message);
            }
            return true;
        }
        case RecordKind::WelcomeDone:
            // The start counts as done only now, when the players and objects of the session have
            // been received. The scene comes after, so records for its placed objects usually wait
            // in the buffer.
            FinishStart(StartGameResult::Success());
            SwitchToStartScene();
            return true;
        case RecordKind::PlayerJoined: {
            auto player = ReadPlayer(r);
            auto userId = ReadText(r, kMaxUserIdBytes);
            PlayerJoined(player, userId);
            return true;
        }
        case RecordKind::PlayerLeft:
            PlayerLeft(ReadPlayer(r));
            return true;
        case RecordKind::PlayerObject: {
            auto player = ReadPlayer(r);
            NetworkId id{r.ReadU32()};
            // Id 0 takes the player's object away.
            if (id.IsValid())
                playerObjects_[player] = id;
            else
                playerObjects_.erase(player);
            return true;
        }
        case RecordKind::InputLead: {
            auto tick = WireProtocol::ExtendTick(r.ReadU16(), static_cast<std::uint32_t>(tick_));
            int lead = static_cast<std::int8_t>(r.ReadU8());
            if (!r.AtEnd()) throw MalformedMessageException("an input lead record of another size");
            // -1 is a tick without input, and more than the buffer holds cannot be waiting.
            if (lead < -1 || lead > static_cast<int>(InputBuffer::Capacity))
                throw MalformedMessageException("an input lead of " + std::to_string(lead) + " ticks");
            // Unreliable: an older report that arrives late says nothing new.
            if (leadReportTick_ && tick <= *leadReportTick_) return true;
            leadReportTick_ = tick;
            reportedLead_ = lead;
            // A client that gives no input has nothing to be early or late with, so its pace stays
            // as it is.
            if (provideInput_) AdjustTickPace(lead);
            return true;
        }
        case RecordKind::Spawn: ApplySpawn(r); return true;
        case RecordKind::SceneObject: {
            NetworkId id{r.ReadU32()};
            if (!id.IsSceneObject()) throw MalformedMessageException("a scene object outside the scene range");
            // Applied when the local scene has registered the object, kept for later when not. The
            // four bytes left out are the id that was just read.
            if (waitingSceneObjects_.count(id))
                ApplySceneObject(id, record.body.subspan(4));
            else
                BufferForSceneObject(id, RecordKind::SceneObject, record.body.subspan(4));
            return true;
        }
        case RecordKind::Despawn: {
            NetworkId id{r.ReadU32()};
            // The object may be buffered, registered and waiting, or live; each place is cleared,
            // and so are the lane words held for it.
            DropPendingSceneObject(id);
            waitingSceneObjects_.erase(id);
            hostLane_.Forget(id.Raw);
            if (auto* object = FindObject(id)) DespawnLocally(*object, true);
            return true;
        }
        case RecordKind::InputAuthority: {
            NetworkId id{r.ReadU32()};
            auto player = ReadPlayer(r);
            if (auto* object = FindObject(id))
                object->inputAuthority_ = player;
            else if (id.IsSceneObject())
                BufferForSceneObject(id, RecordKind::InputAuthority, record.body);
            return true;
        }
        case RecordKind::State: ApplyState(r); return true;
        case RecordKind::Latest: HandleLane(r); return true;
        case RecordKind::Rpc: HandleHostRpc(r); return true;
        case RecordKind::Shutdown: {
            auto reason = ShutdownReasonFromNumber(r.ReadU8()).value_or(ShutdownReason::Ok);
            EndSession(reason, true);
            return true;
        }
        case RecordKind::Ping: return true;
        default:
            WarnAbout(hostConnection_, "[Realtime] Dropped a record a host may not send (kind " +
                                           std::to_string(static_cast<int>(record.kind)) + ") and the rest of its packet");
            return false;
    }
}

// Builds the object from its template, binds it, applies the host's values and only then lets
// Spawned run, so that Spawned sees those values. The fixed fields are read and checked before
// anything is created.
void NetworkRunner::ApplySpawn(NetworkReader r) {
    NetworkId id{r.ReadU32()};
    auto address = ReadText(r, kMaxAddressBytes);
    auto position = NetworkCodec<Platform::Math::Vector3>::Read(r, {});
    auto rotation = NetworkCodec<Platform::Math::Quaternion>::Read(r, {});
    auto inputAuthority = ReadPlayer(r);
    auto flags = r.ReadU8();
    if (!id.IsValid() || id.IsSceneObject()) throw MalformedMessageException("a spawn outside the spawn range");
    if (objects_.count(id)) throw MalformedMessageException("a spawn of an object that exists");
    auto original = TemplateFor(address);
    // The object stays missing on this peer. State for it is skipped later, because FindObject
    // does not find it.
    if (!original) {
        Debug::LogError("[Realtime] No network template at \"" + address + "\"; object " + id.ToString() + " is missing",
                        this);
        return;
    }
    GameObject* copy = Platform::Core::Instantiate(original.get());
    Platform::Core::Object::DontDestroyOnLoad(copy);
    copy->transform()->SetPositionAndRotation(position, rotation);
    auto* object = copy->GetComponent<NetworkObject>();
    BindObject(*object, id, inputAuthority);
    object->physicsSync_ = (flags & 1) != 0;
    std::vector<NetworkedPropertyBase*> changed;
    try {
        changed = ApplyObjectState(*object, r);
    } catch (...) {
        // Malformed state leaves nothing half made: the object leaves the network and its copy is
        // destroyed before the exception goes on to ProcessPacket.
        UnbindObject(*object);
        Platform::Core::Object::Destroy(copy);
        throw;
    }
    SpawnLocally(*object, changed);
    ApplyHeldLane(*object);
}

// Puts a registered scene object on the network with the host's state, then replays the records
// that arrived before it was registered, in their order of arrival.
void NetworkRunner::ApplySceneObject(NetworkId id, std::span<const std::uint8_t> body) {
    auto it = waitingSceneObjects_.find(id);
    NetworkObject* object = it == waitingSceneObjects_.end() ? nullptr : it->second.get();
    // Taken out before any check, so the object is tried once, whatever the outcome.
    waitingSceneObjects_.erase(id);
    if (!object) return;
    NetworkReader r(body);
    auto pathHash = r.ReadU64();
    auto inputAuthority = ReadPlayer(r);
    // Ids of scene objects come from their order alone. The hash of the path shows whether this id
    // means the same object on both peers.
    if (pathHash != SceneObjectOrder::PathHash(*object)) {
        Debug::LogError("[Realtime] Scene object " + id.ToString() + " (" + SceneObjectOrder::Path(*object) +
                            ") is not the host's; its scene differs on this peer",
                        object);
        DropPendingSceneObject(id);
        return;
    }
    BindObject(*object, id, inputAuthority);
    std::vector<NetworkedPropertyBase*> changed;
    try {
        changed = ApplyObjectState(*object, r);
    } catch (...) {
        UnbindObject(*object);
        DropPendingSceneObject(id);
        throw;
    }
    SpawnLocally(*object, changed);
    ApplyHeldLane(*object);
    auto pending = pendingSceneObjects_.find(id);
    if (pending == pendingSceneObjects_.end()) return;
    // Moved out of the map first, because the replay runs calls and change callbacks that may
    // alter it. The moved records are taken off the count here; the entry then has none left for
    // DropPendingSceneObject to subtract.
    auto later = std::move(pending->second.later);
    pending->second.later.clear();
    pendingSceneRecords_ -= std::min(pendingSceneRecords_, later.size());
    DropPendingSceneObject(id);
    for (auto& [kind, bytes] : later) {
        // Guarded one by one, so a malformed record does not cost the ones after it.
        try {
            NetworkReader lr(bytes);
            if (kind == RecordKind::State) {
                ApplyStateEntry(id, lr);
            } else if (kind == RecordKind::Rpc) {
                HandleHostRpc(lr);
            } else if (kind == RecordKind::InputAuthority) {
                // This record was kept with its id in front, unlike a State entry, which is stored
                // without one.
                lr.ReadU32();
                object->inputAuthority_ = ReadPlayer(lr);
            }
        } catch (const MalformedMessageException& e) {
            WarnAbout(hostConnection_, std::string("[Realtime] Dropped a malformed record: ") + e.what());
        }
    }
}

// Keeps a record for a scene object that is not registered here yet: one announcement, where a
// newer one replaces the older, and a list of everything else in order. ApplySceneObject replays
// that list.
void NetworkRunner::BufferForSceneObject(NetworkId id, RecordKind kind, std::span<const std::uint8_t> bytes) {
    if (!id.IsSceneObject()) return;
    auto it = pendingSceneObjects_.find(id);
    bool announcement = kind == RecordKind::SceneObject;
    // A call of 20 bytes for an object without an entry counts 20 + 160 + 48 = 228 bytes. The next
    // call of that size for it counts 68.
    std::size_t cost = bytes.size() + (it == pendingSceneObjects_.end() ? kPendingObjectCost : 0) +
                       (announcement ? 0 : kPendingRecordCost);
    bool full = pendingSceneBytes_ + cost > kMaxPendingSceneBytes ||
                (it == pendingSceneObjects_.end() && pendingSceneObjects_.size() >= kMaxPendingSceneObjects) ||
                (!announcement && pendingSceneRecords_ >= kMaxPendingSceneRecords);
    if (full) {
        // One warning until the buffer has room again.
        if (!pendingSceneFullWarned_) {
            Debug::LogWarning("[Realtime] Dropped records for scene objects this peer has not registered: their buffer "
                              "is full",
                              this);
            pendingSceneFullWarned_ = true;
        }
        return;
    }
    auto& pending = it == pendingSceneObjects_.end() ? pendingSceneObjects_[id] : it->second;
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    if (announcement) {
        // The replaced announcement is given back before the new one is counted. The minimum keeps
        // the unsigned totals from wrapping below zero.
        pending.bytes -= std::min(pending.bytes, pending.announcement.size());
        pendingSceneBytes_ -= std::min(pendingSceneBytes_, pending.announcement.size());
        pending.announcement = std::move(copy);
    } else {
        pending.later.emplace_back(kind, std::move(copy));
        ++pendingSceneRecords_;
    }
    pending.bytes += cost;
    pendingSceneBytes_ += cost;
}

// Gives back the bytes and records the entry was counted with, and allows the next warning, as
// there is room again. An id without an entry is ignored.
void NetworkRunner::DropPendingSceneObject(NetworkId id) {
    auto it = pendingSceneObjects_.find(id);
    if (it == pendingSceneObjects_.end()) return;
    pendingSceneBytes_ -= std::min(pendingSceneBytes_, it->second.bytes);
    pendingSceneRecords_ -= std::min(pendingSceneRecords_, it->second.later.size());
    pendingSceneObjects_.erase(it);
    pendingSceneFullWarned_ = false;
}

// Goes through the record's entries. The length in front of each lets an entry for an unknown
// object be kept or skipped whole, without knowing its properties.
void NetworkRunner::ApplyState(NetworkReader r) {
    r.ReadU16();  // the host's tick
    while (!r.AtEnd()) {
        auto rawId = r.ReadVarU64();
        if (rawId > 0xFFFFFFFFull) throw MalformedMessageException("an object id over 32 bits");
        NetworkId id{static_cast<std::uint32_t>(rawId)};
        auto length = r.ReadVarU64();
        // CheckCount refuses a length beyond the end of the record.
        auto changes = r.ReadBytes(r.CheckCount(length, 1));
        if (FindObject(id)) {
            ApplyStateEntry(id, NetworkReader(changes));
        } else if (id.IsSceneObject()) {
            BufferForSceneObject(id, RecordKind::State, changes);
        }
    }
}

// Reads what Replicate wrote. It lists the properties of all behaviours in the same order, so that
// bit i of the mask means the same property on both sides; the changes then follow for the set
// bits alone.
void NetworkRunner::ApplyStateEntry(NetworkId id, NetworkReader changes) {
    auto* object = FindObject(id);
    if (!object) return;
    std::vector<NetworkedPropertyBase*> properties;
    for (auto* behaviour : object->NetworkedBehaviours())
        for (auto* property : behaviour->NetworkedProperties()) properties.push_back(property);
    // One word for each 64 properties, rounded up: 70 properties take (70 + 63) / 64 = 2 words.
    std::vector<std::uint64_t> mask(std::max<std::size_t>(1, (properties.size() + 63) / 64));
    for (auto& chunk : mask) chunk = changes.ReadVarU64();
    // With 70 properties the second word may use bits 0 to 5; a higher one would name a property
    // that does not exist.
    if (properties.size() % 64 && (mask.back() >> (properties.size() % 64)) != 0) {
        throw MalformedMessageException("state for a property that is not there");
    }
    DecodeContext context{this};
    std::vector<NetworkedPropertyBase*> changed;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if ((mask[i / 64] & (std::uint64_t{1} << (i % 64))) == 0) continue;
        if (properties[i]->ApplyChange(changes, context)) changed.push_back(properties[i]);
    }
    if (!changes.AtEnd()) throw MalformedMessageException("state carries bytes after its values");
    // Notified after all values are in, so a callback sees the whole of the new state. When a
    // callback despawns the object, the remaining ones are not told.
    for (auto* property : changed) {
        if (!property->Owner().IsNetworkSpawned()) return;
        Guarded(&property->Owner(), [&] { property->NotifyChanged(); });
    }
}

void NetworkRunner::HandleLane(NetworkReader r) {
    // The record's storage is borrowed for this one (a change callback could bring another).
    LaneRecord record;
    record.entries = std::move(laneEntries_);
    struct GiveBack {
        LaneRecord& record;
        std::vector<std::pair<std::uint32_t, LaneFrame::Words>>& keep;
        ~GiveBack() {
            record.entries.clear();
            if (record.entries.capacity() > keep.capacity()) keep = std::move(record.entries);
        }
    } giveBack{record, laneEntries_};
    // A record that Read does not accept is neither applied nor acknowledged.
    if (!hostLane_.Read(r, static_cast<std::uint32_t>(tick_), record)) return;
    laneAckPending_ = true;
    // SendInput encodes its next inputs against this tick.
    if (record.inputAck) inputAcked_ = WireProtocol::ExtendTick(*record.inputAck, static_cast<std::uint32_t>(tick_));
    for (const auto& [rawId, words] : record.entries) {
        // Kept in the lane's frame until the object is there; its spawn applies it then.
        auto* object = FindObject(NetworkId{rawId});
        // This peer's own values stand for an object it steers, so the host's words are not
        // applied to it.
        if (!object || object->InputAuthority() == localPlayer_) continue;
        try {
            ApplyLane(*object, *words);
        } catch (const MalformedMessageException& e) {
            WarnAbout(hostConnection_, std::string("[Realtime] Dropped a lane entry: ") + e.what());
        }
    }
}

// Writes the words into the object's latest-value properties in the order LaneWords gathered them.
// It runs in three passes: measure all, apply all, then notify those that changed. Words that do
// not match the object are refused before any property is touched.
void NetworkRunner::ApplyLane(NetworkObject& object, const std::vector<std::uint32_t>& words) {
    // An object's lane holds at most MaxWords words and so at most as many properties (each takes
    // whole words): fixed buffers, nothing allocated for a pose that arrives every tick.
    constexpr std::size_t kMaxWords = LatestLane::MaxWords;
    if (words.size() > kMaxWords) throw MalformedMessageException("lane words of another size than the object's");
    std::array<std::uint8_t, 4 * kMaxWords> bytes;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<std::uint8_t>(words[i] >> (8 * b));
    // Each property takes the words its value travels as; the sizes are checked before any applies.
    std::array<std::pair<NetworkedPropertyBase*, std::size_t>, kMaxWords> lane;
    std::size_t properties = 0;
    std::size_t total = 0;
    static thread_local NetworkWriter scratch;
    for (auto* behaviour : object.behaviours_) {
        for (auto* property : behaviour->properties_) {
            if (property->Lane() != NetworkLane::Latest) continue;
            scratch.Clear();
            // The current value is written just to learn how many bytes this property takes.
            property->WriteValue(scratch);
            total += scratch.Size();
            // Checked before the entry is stored, so neither the array nor the received bytes can
            // be overrun.
            if (properties == lane.size() || total > 4 * words.size())
                throw MalformedMessageException("lane words of another size than the object's");
            lane[properties++] = {property, scratch.Size()};
        }
    }
    if (total != 4 * words.size()) throw MalformedMessageException("lane words of another size than the object's");
    DecodeContext context{this};
    std::array<NetworkedPropertyBase*, kMaxWords> changed;
    std::size_t changes = 0;
    std::size_t offset = 0;
    const std::span<const std::uint8_t> all(bytes.data(), total);
    for (std::size_t i = 0; i < properties; ++i) {
        auto [property, size] = lane[i];
        if (property->ApplyBytes(all.subspan(offset, size), context)) changed[changes++] = property;
        offset += size;
    }
    for (std::size_t i = 0; i < changes; ++i) {
        auto* property = changed[i];
        // A callback may have despawned the object; the rest are then not told.
        if (!property->Owner().IsNetworkSpawned()) return;
        Guarded(&property->Owner(), [&] { property->NotifyChanged(); });
    }
}

// Words sent unreliably may arrive before the reliable record that creates their object. They wait
// in hostLane_ and are applied here right after the spawn. An object that its own Spawned took off
// the network is left alone.
void NetworkRunner::ApplyHeldLane(NetworkObject& object) {
    if (!object.IsValid() || !object.Id().IsValid() || object.InputAuthority() == localPlayer_) return;
    auto words = hostLane_.Held(object.Id().Raw);
    if (!words) return;
    try {
        ApplyLane(object, *words);
    } catch (const MalformedMessageException& e) {
        WarnAbout(hostConnection_, std::string("[Realtime] Dropped a lane entry: ") + e.what());
    }
}

// Runs a call the host sent, after checking that this peer is among its targets. A call for an
// unknown object is dropped, unless it is a placed object that may still be registered.
void NetworkRunner::HandleHostRpc(NetworkReader r) {
    // A second reader at the start of the record: ReadRpcHeader moves r on, and a call that is
    // kept must be kept with its header.
    auto whole = r;
    NetworkId id;
    NetworkObject* object = nullptr;
    auto* found = ReadRpcHeader(r, id, object);
    if (!found) {
        // A call for a placed object this peer has not registered yet waits for it.
        if (id.IsSceneObject()) BufferForSceneObject(id, RecordKind::Rpc, whole.ReadBytes(whole.Remaining()));
        return;
    }
    RpcBase& rpc = *found;
    auto drop = [&](const std::string& why) {
        WarnAbout(hostConnection_, "[Realtime] Dropped " + Describe(rpc) + " from the host: " + why);
    };
    switch (rpc.Targets()) {
        case RpcTargets::StateAuthority: drop("it runs on the state authority only"); return;
        case RpcTargets::Player:
            if (RpcBase::PeekTarget(r) != localPlayer_) {
                drop("it is addressed to another player");
                return;
            }
            break;
        case RpcTargets::InputAuthority:
            if (object->InputAuthority() != localPlayer_) {
                drop("this peer has no input authority over " + object->name());
                return;
            }
            break;
        case RpcTargets::All: break;
    }
    RunRpcBody(rpc, r, RpcInfo{hostPlayer_, hostUserId_, tick_, false}, hostConnection_);
}

// --- Calls ----------------------------------------------------------------------------------------

void NetworkRunner::RunRpcBody(RpcBase& rpc, NetworkReader& arguments, const RpcInfo& info, ConnectionId from) {
    // Arguments that cannot be read are the sender's matter and go to its warning log. Any other
    // exception comes from the code that was called and is logged with its behaviour. Neither
    // stops the records that follow.
    try {
        rpc.Receive(arguments, DecodeContext{this}, info);
    } catch (const MalformedMessageException& e) {
        WarnAbout(from, "[Realtime] Dropped " + Describe(rpc) + ": " + e.what());
    } catch (const std::exception& e) {
        Debug::LogException(e, &rpc.Owner());
    }
}

// Routes a call made on this peer. Calls to the state authority run here on the host and travel to
// it from a client; all others start on the host and go to the clients they target. A call that is
// not permitted is refused with a warning and no exception.
void NetworkRunner::InvokeRpc(RpcBase& rpc, PlayerRef target, const std::function<void(NetworkWriter&)>& writeArguments,
                              const std::function<void(const RpcInfo&)>& runHere) {
    auto refuse = [&](const std::string& why) {
        Debug::LogWarning("[Realtime] " + Describe(rpc) + " was not sent: " + why, &rpc.Owner());
    };
    if (phase_ != Phase::Running) {
        refuse("the runner is not running");
        return;
    }
    NetworkObject* object = rpc.Owner().Object();
    RpcInfo local{localPlayer_, userId_, tick_, true};
    // Run only on the paths that send. The header is the one ReadRpcHeader reads, and the
    // arguments follow it. Arguments over the record limit throw to the caller.
    auto encode = [&] {
        NetworkWriter w;
        w.WriteU32(object->Id().Raw);
        w.WriteU16(static_cast<std::uint16_t>(rpc.Owner().BehaviourIndex()));
        w.WriteU16(static_cast<std::uint16_t>(rpc.Number()));
        writeArguments(w);
        if (w.Size() > WireProtocol::MaxRecordBody) throw std::length_error(Describe(rpc) + " is over the message limit");
        return w.Take();
    };
    if (rpc.Targets() == RpcTargets::StateAuthority) {
        // The host checks the sender again in HandleClientRpc; this one spares the trip and tells
        // the caller why.
        if (rpc.Sources() == RpcSources::InputAuthority &&
            (!localPlayer_.IsValid() || object->InputAuthority() != localPlayer_)) {
            refuse("only the input authority of " + object->name() + " may call it");
            return;
        }
        if (rpc.Sources() == RpcSources::StateAuthority && !IsServer()) {
            refuse("only the state authority may call it");
            return;
        }
        if (IsServer()) {
            runHere(local);
            return;
        }
        auto bytes = encode();
        SendToHost(RecordKind::Rpc, bytes);
        return;
    }
    if (!IsServer()) {
        refuse("only the state authority may call it");
        return;
    }
    switch (rpc.Targets()) {
        case RpcTargets::All:
            // Queued before the body runs here, so that anything the body sends reaches the
            // clients after this call.
            Broadcast(RecordKind::Rpc, encode());
            runHere(local);
            return;
        case RpcTargets::Player:
            if (target == localPlayer_) return;
            if (auto* peer = PeerOf(target)) peer->reliable.Add(RecordKind::Rpc, encode());
            return;
        case RpcTargets::InputAuthority: {
            PlayerRef authority = object->InputAuthority();
            // Nobody steers the object, so there is nobody to call.
            if (!authority.IsValid()) return;
            if (authority == localPlayer_) {
                runHere(local);
                return;
            }
            if (auto* peer = PeerOf(authority)) peer->reliable.Add(RecordKind::Rpc, encode());
            return;
        }
        case RpcTargets::StateAuthority: return;
    }
}

// --- Objects --------------------------------------------------------------------------------------

NetworkObject* NetworkRunner::Spawn(const Platform::Core::GameObject* original, const Platform::Math::Vector3& position,
                                    const Platform::Math::Quaternion& rotation, std::optional<PlayerRef> inputAuthority,
                                    OnBeforeSpawned onBeforeSpawned, bool physicsSync) {
    if (!original) throw std::invalid_argument("Spawn: the template is null");
    // A template without a NetworkObject gives null here, which the other overload reports.
    return Spawn(original->GetComponent<NetworkObject>(), position, rotation, inputAuthority, std::move(onBeforeSpawned),
                 physicsSync);
}

// Creates an object on the host and on every joined client. Misuse throws, unlike Despawn, which
// warns. The steps depend on each other: the object is bound, its first values are set, those are
// sent and made the baseline, and then Spawned runs.
NetworkObject* NetworkRunner::Spawn(const NetworkObject* original, const Platform::Math::Vector3& position,
                                    const Platform::Math::Quaternion& rotation, std::optional<PlayerRef> inputAuthority,
                                    OnBeforeSpawned onBeforeSpawned, bool physicsSync) {
    if (!original) throw std::invalid_argument("Spawn: the template has no NetworkObject");
    if (!IsServer() || phase_ != Phase::Running) {
        throw InvalidOperationException("Spawn: only a running state authority spawns");
    }
    if (original->TemplateAddress().empty()) {
        throw std::invalid_argument("Spawn: " + original->gameObject()->name() + " has no template address");
    }
    // Spawned ids must stay below the range of scene objects, since the number alone tells the two
    // apart.
    if (nextObjectId_ >= NetworkId::SceneObjectBase) throw std::overflow_error("Spawn: the session ran out of ids");
    GameObject* copy = Platform::Core::Instantiate(original->gameObject());
    Platform::Core::Object::DontDestroyOnLoad(copy);
    copy->transform()->SetPositionAndRotation(position, rotation);
    auto* object = copy->GetComponent<NetworkObject>();
    BindObject(*object, NetworkId{nextObjectId_++}, inputAuthority.value_or(PlayerRef::None()));
    object->physicsSync_ = physicsSync;
    // Runs after binding, which resets the properties, and before the record is written. Values
    // set here are therefore part of the spawn on every peer.
    if (onBeforeSpawned) onBeforeSpawned(*this, *object);
    NetworkWriter record;
    WriteSpawnRecord(*object, record, false);
    Broadcast(RecordKind::Spawn, record.Bytes());
    // The clients now hold exactly these values, so Replicate sends only what changes from here
    // on, including what Spawned sets below.
    CommitBaselines(*object);
    SpawnLocally(*object, {});
    return object;
}

// Null and objects already off the network are ignored. The record is sent before the local
// despawn, because that clears the id.
void NetworkRunner::Despawn(NetworkObject* object) {
    if (!object || !object->IsValid()) return;
    if (!CheckObjectIsOurs(object, "Despawn")) return;
    if (!IsServer()) {
        Debug::LogWarning("[Realtime] Despawn: only the state authority despawns", object);
        return;
    }
    NetworkWriter record;
    record.WriteU32(object->Id().Raw);
    Broadcast(RecordKind::Despawn, record.Bytes());
    // Clients are not sent this removal. Their entry stays, but GetPlayerObject returns null once
    // the object is gone there.
    for (auto it = playerObjects_.begin(); it != playerObjects_.end();) {
        it = it->second == object->Id() ? playerObjects_.erase(it) : std::next(it);
    }
    DespawnLocally(*object, true);
}

// A null object counts as not ours.
bool NetworkRunner::CheckObjectIsOurs(const NetworkObject* object, const char* operation) const {
    if (object && object->Runner() == this) return true;
    Debug::LogWarning(std::string("[Realtime] ") + operation + ": the object belongs to another runner", object);
    return false;
}

void NetworkRunner::SetInputAuthority(NetworkObject& object, PlayerRef player) {
    if (!CheckObjectIsOurs(&object, "AssignInputAuthority")) return;
    if (!IsServer()) {
        Debug::LogWarning("[Realtime] AssignInputAuthority: only the state authority gives input authority", &object);
        return;
    }
    // Takes effect here at once and on a client when the record arrives. No player at all is a
    // valid value and takes the authority away.
    object.inputAuthority_ = player;
    NetworkWriter record;
    record.WriteU32(object.Id().Raw);
    WritePlayer(record, player);
    Broadcast(RecordKind::InputAuthority, record.Bytes());
}

// A null object removes the player's entry and travels as id 0.
void NetworkRunner::SetPlayerObject(PlayerRef player, NetworkObject* object) {
    if (!IsServer()) {
        Debug::LogWarning("[Realtime] SetPlayerObject: only the state authority sets player objects", this);
        return;
    }
    if (object && !CheckObjectIsOurs(object, "SetPlayerObject")) return;
    NetworkId id = object ? object->Id() : NetworkId{};
    if (id.IsValid())
        playerObjects_[player] = id;
    else
        playerObjects_.erase(player);
    NetworkWriter record;
    WritePlayer(record, player);
    record.WriteU32(id.Raw);
    Broadcast(RecordKind::PlayerObject, record.Bytes());
}

// The map holds ids, not pointers, because a client may learn a player's object before the object
// itself has arrived. Null is returned until it is live here, and again after it is gone.
NetworkObject* NetworkRunner::GetPlayerObject(PlayerRef player) const {
    auto it = playerObjects_.find(player);
    return it == playerObjects_.end() ? nullptr : FindObject(it->second);
}

bool NetworkRunner::TryGetPlayerObject(PlayerRef player, NetworkObject*& object) const {
    object = GetPlayerObject(player);
    return object != nullptr;
}

// An entry in the map is not enough: the object must still exist and be on the network.
NetworkObject* NetworkRunner::FindObject(NetworkId id) const {
    auto it = objects_.find(id);
    if (it == objects_.end()) return nullptr;
    NetworkObject* object = it->second.get();
    return object && object->IsValid() ? object : nullptr;
}

bool NetworkRunner::TryFindObject(NetworkId id, NetworkObject*& object) const {
    object = FindObject(id);
    return object != nullptr;
}

// A snapshot in the order of the map, so callers may spawn and despawn while they go over it. They
// still have to check whether an object is spawned before they use it later in the loop.
std::vector<NetworkObject*> NetworkRunner::LiveObjects() const {
    std::vector<NetworkObject*> out;
    out.reserve(objects_.size());
    for (const auto& [id, ref] : objects_)
        if (auto* object = ref.get(); object && object->IsValid()) out.push_back(object);
    return out;
}

// Gives ids to the placed objects of a scene. The ids follow from the sorted order and the objects
// registered before, so peers must register the same scenes in the same order. The host spawns the
// objects at once; a client waits for the host's announcement, which may be in the buffer already.
void NetworkRunner::RegisterSceneObjects(std::vector<NetworkObject*> objects) {
    if (phase_ != Phase::Running) {
        Debug::LogWarning("[Realtime] RegisterSceneObjects: the runner is not running", this);
        return;
    }
    // Objects that are null, being destroyed or registered before take no number.
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](NetworkObject* o) { return !o || o->IsDestroyRequested() || o->Id().IsValid(); }),
                  objects.end());
    SceneObjectOrder::Sort(objects);
    for (auto* object : objects) {
        NetworkId id{NetworkId::SceneObjectBase + nextSceneIndex_++};
        if (IsServer()) {
            BindObject(*object, id, PlayerRef::None());
            NetworkWriter record;
            WriteSceneObjectRecord(*object, record, false);
            Broadcast(RecordKind::SceneObject, record.Bytes());
            // The same order as in Spawn: sent, then made the baseline, then Spawned.
            CommitBaselines(*object);
            SpawnLocally(*object, {});
            continue;
        }
        waitingSceneObjects_[id] = object;
        auto pending = pendingSceneObjects_.find(id);
        if (pending != pendingSceneObjects_.end() && !pending->second.announcement.empty()) {
            // A copy, because ApplySceneObject removes the entry these bytes are kept in.
            auto announcement = pending->second.announcement;
            try {
                ApplySceneObject(id, announcement);
            } catch (const MalformedMessageException& e) {
                Debug::LogWarning(std::string("[Realtime] Dropped a malformed scene object: ") + e.what(), this);
            }
        }
    }
}

void NetworkRunner::InvokeSceneLoadStart() {
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadStart(*this); });
}

void NetworkRunner::InvokeSceneLoadDone() {
    ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadDone(*this); });
}

// Gives the object its identity, collects its behaviours, resets their properties and enters it in
// objects_. Spawned is not called here: the caller first brings in the values, then calls
// SpawnLocally.
void NetworkRunner::BindObject(NetworkObject& object, NetworkId id, PlayerRef inputAuthority) {
    object.id_ = id;
    object.runner_ = this;
    object.inputAuthority_ = inputAuthority;
    object.behaviours_.clear();
    for (auto* behaviour : object.gameObject()->GetComponentsInChildren<NetworkBehaviour>(true)) {
        // A child below another NetworkObject belongs to that one.
        if (behaviour->gameObject()->GetComponentInParent<NetworkObject>(true) != &object) continue;
        behaviour->object_ = &object;
        behaviour->runner_ = this;
        // Calls name a behaviour by this index, so the hierarchy must be the same on every peer.
        behaviour->index_ = static_cast<int>(object.behaviours_.size());
        for (auto* property : behaviour->properties_) property->Reset();
        behaviour->spawned_ = true;
        object.behaviours_.push_back(behaviour);
    }
    // State names a behaviour by one byte.
    if (object.behaviours_.size() > 255) throw std::length_error(object.name() + " has more than 255 network behaviours");
    // The lane's size is measured by writing the values once. The limit matches the fixed buffers
    // in ApplyLane.
    std::size_t laneBytes = 0;
    NetworkWriter scratch;
    for (auto* behaviour : object.behaviours_) {
        for (auto* property : behaviour->properties_) {
            if (property->Lane() != NetworkLane::Latest) continue;
            scratch.Clear();
            property->WriteValue(scratch);
            laneBytes += scratch.Size();
        }
    }
    if (laneBytes > 4 * LatestLane::MaxWords)
        throw std::length_error(object.name() + " has more than 64 words on the latest-value lane");
    object.spawned_ = true;
    objects_[id] = &object;
}

// Takes the object off the network but leaves its behaviours_ list filled: a loop that is still
// going over it then skips them by their spawned flag. The id is cleared last, because the map
// entry is found by it.
void NetworkRunner::UnbindObject(NetworkObject& object) {
    for (auto* behaviour : object.behaviours_) behaviour->spawned_ = false;
    object.spawned_ = false;
    objects_.erase(object.id_);
    object.id_ = NetworkId{};
}

// Runs Spawned on all behaviours first and then reports the changed values, so a change callback
// finds the whole object set up. Spawned may despawn the object again, so the flag is checked
// before each call.
void NetworkRunner::SpawnLocally(NetworkObject& object, const std::vector<NetworkedPropertyBase*>& changed) {
    auto behaviours = object.behaviours_;
    for (auto* behaviour : behaviours) {
        if (!behaviour->IsNetworkSpawned()) continue;
        Guarded(behaviour, [&] { behaviour->Spawned(); });
    }
    for (auto* property : changed) {
        if (property->Owner().IsNetworkSpawned()) Guarded(&property->Owner(), [&] { property->NotifyChanged(); });
    }
}

// Despawned runs while the id and the runner are still set, so a behaviour can use them; the
// object leaves the network after that. With destroy false it stays in its scene.
void NetworkRunner::DespawnLocally(NetworkObject& object, bool destroy) {
    bool state = IsServer();
    auto behaviours = object.behaviours_;
    for (auto* behaviour : behaviours) {
        if (!behaviour->IsNetworkSpawned() || behaviour->IsDestroyed()) continue;
        Guarded(behaviour, [&] { behaviour->Despawned(*this, state); });
    }
    UnbindObject(object);
    // A callback may have asked for the destruction already.
    if (destroy && object.gameObject() && !object.gameObject()->IsDestroyRequested()) {
        Platform::Core::Object::Destroy(object.gameObject());
    }
}

// Writes all values, each level with its count in front, so that ApplyObjectState notices an
// object that is built differently. With baseline set, reliable properties give what the joined
// clients hold and not a newer value that Replicate has yet to send. The joining client then gets
// that change together with the others.
void NetworkRunner::WriteObjectState(const NetworkObject& object, NetworkWriter& w, bool baseline) const {
    w.WriteU8(static_cast<std::uint8_t>(object.behaviours_.size()));
    for (const auto* behaviour : object.behaviours_) {
        w.WriteU8(static_cast<std::uint8_t>(behaviour->properties_.size()));
        for (const auto* property : behaviour->properties_) {
            // The lane has no baseline: a joining peer takes its words as they are now.
            if (baseline && property->Lane() == NetworkLane::Reliable)
                property->WriteBaseline(w);
            else
                property->WriteValue(w);
        }
    }
}

// Called once the full state has gone out, as the values the clients hold from then on.
void NetworkRunner::CommitBaselines(NetworkObject& object) {
    for (auto* behaviour : object.behaviours_)
        for (auto* property : behaviour->properties_) property->CommitBaseline();
}

// Applies a full state and returns the properties that changed; the caller notifies them after
// Spawned. A failure may leave some values applied, so callers take the object off the network
// when this throws.
std::vector<NetworkedPropertyBase*> NetworkRunner::ApplyObjectState(NetworkObject& object, NetworkReader& r) {
    DecodeContext context{this};
    std::vector<NetworkedPropertyBase*> changed;
    auto behaviours = r.ReadU8();
    if (behaviours != object.behaviours_.size()) throw MalformedMessageException("the object's behaviours differ");
    for (auto* behaviour : object.behaviours_) {
        auto properties = r.ReadU8();
        if (properties != behaviour->properties_.size()) throw MalformedMessageException("a behaviour's properties differ");
        for (auto* property : behaviour->properties_)
            if (property->ApplyValue(r, context)) changed.push_back(property);
    }
    if (!r.AtEnd()) throw MalformedMessageException("an object's state carries bytes after its values");
    return changed;
}

// ApplySpawn reads these fields in the same order. Position and rotation are those at the time of
// writing, so a client that joins late gets the object where it is now.
void NetworkRunner::WriteSpawnRecord(const NetworkObject& object, NetworkWriter& w, bool baseline) const {
    w.WriteU32(object.Id().Raw);
    WriteText(w, object.TemplateAddress());
    NetworkCodec<Platform::Math::Vector3>::Write(w, object.transform()->position());
    NetworkCodec<Platform::Math::Quaternion>::Write(w, object.transform()->rotation());
    WritePlayer(w, object.InputAuthority());
    w.WriteU8(object.physicsSync_ ? 1 : 0);
    WriteObjectState(object, w, baseline);
}

// A placed object needs no template address, since each peer has it in its scene. The hash of its
// path goes instead, for ApplySceneObject to compare.
void NetworkRunner::WriteSceneObjectRecord(const NetworkObject& object, NetworkWriter& w, bool baseline) const {
    w.WriteU32(object.Id().Raw);
    w.WriteU64(SceneObjectOrder::PathHash(object));
    WritePlayer(w, object.InputAuthority());
    WriteObjectState(object, w, baseline);
}

// Builds a template on first use and keeps it for later spawns. A failure is not kept, so an
// address that is registered later is found by the next spawn.
std::shared_ptr<GameObject> NetworkRunner::TemplateFor(const std::string& address) {
    auto cached = templates_.find(address);
    if (cached != templates_.end()) return cached->second;
    auto builder = Platform::Assets::TemplateRegistry::Find(address);
    if (!builder) return nullptr;
    auto built = builder();
    if (!built || !built->GetComponent<NetworkObject>()) return nullptr;
    templates_[address] = built;
    return built;
}

// --- Queries and callbacks ------------------------------------------------------------------------

RunnerSessionInfo NetworkRunner::SessionInfo() const {
    RunnerSessionInfo info;
    info.Name = args_.SessionName;
    // The name and the player count may be set at other times too, so callers should go by this
    // flag.
    info.IsValid = phase_ == Phase::Running;
    info.PlayerCount = static_cast<int>(players_.size());
    info.MaxPlayers = maxPlayers_;
    return info;
}

std::string NetworkRunner::GetPlayerUserId(PlayerRef player) const {
    auto it = userIds_.find(player);
    return it == userIds_.end() ? std::string() : it->second;
}

// Points into this tick's map, which PollInput clears at the next tick, so the pointer must not be
// kept.
const NetworkInput* NetworkRunner::InputFor(PlayerRef player) const {
    auto it = tickInputs_.find(player);
    return it == tickInputs_.end() ? nullptr : &it->second;
}

RunnerStats NetworkRunner::Stats() const {
    RunnerStats stats = stats_;
    if (transport_) stats.transport = transport_->Stats();
    return stats;
}

// Null and listeners already added are ignored. The runner does not own them: they must be removed
// before they are destroyed.
void NetworkRunner::AddCallbacks(INetworkRunnerCallbacks* callbacks) {
    if (callbacks && std::find(extraCallbacks_.begin(), extraCallbacks_.end(), callbacks) == extraCallbacks_.end())
        extraCallbacks_.push_back(callbacks);
}

void NetworkRunner::RemoveCallbacks(INetworkRunnerCallbacks* callbacks) {
    extraCallbacks_.erase(std::remove(extraCallbacks_.begin(), extraCallbacks_.end(), callbacks), extraCallbacks_.end());
}

// Calls the components on the runner's own object that take callbacks, then the added listeners.
// The targets are collected first, because a callback may add or remove some: one added meanwhile
// waits for the next event, and a removed listener is skipped.
void NetworkRunner::ForEachCallback(const std::function<void(INetworkRunnerCallbacks&)>& call) {
    struct Target {
        INetworkRunnerCallbacks* callbacks;
        Platform::Core::Ref<Platform::Core::Component> component;  // none for added callbacks
    };
    std::vector<Target> targets;
    if (auto* go = gameObject()) {
        for (const auto& component : go->components()) {
            if (component->IsDestroyed()) continue;
            if (auto* callbacks = dynamic_cast<INetworkRunnerCallbacks*>(component.get()))
                targets.push_back(Target{callbacks, component.get()});
        }
    }
    for (auto* callbacks : extraCallbacks_) targets.push_back(Target{callbacks, nullptr});
    // A copy of the pointer, since a callback may destroy the runner. The flag can still be read
    // then, and the loop ends before it touches a member.
    auto alive = alive_;
    for (auto& target : targets) {
        bool live = target.component ? true
                                     : std::find(extraCallbacks_.begin(), extraCallbacks_.end(), target.callbacks) !=
                                           extraCallbacks_.end();
        if (!live) continue;
        Guarded(this, [&] { call(*target.callbacks); });
        if (!*alive) return;
    }
}

}  // namespace Platform::Realtime
