// What a battle costs on the wire: a host and 4 clients in one process over ENet on loopback, paced
// in real time at 60 frames a second. Every peer has a character carrying the 18-word block (pose,
// focus, flags, power, movement), moving on a circle every tick; each client sends an 88-byte
// input record every tick, which the host copies into its character's pose. A second case adds
// 20 mobs whose words the host writes only every 51 ticks.
//
// Reports per client and second: bytes on the wire down and up (datagram payloads with the
// transport's own framing, plus 28 bytes of IPv4/UDP header a datagram), datagrams a tick each
// way, and the ratio of those bytes to a lossless byte-aligned delta snapshot of the same words
// (SnapshotReference).
#include <benchmark/benchmark.h>

#include "bench/common/BenchSmoke.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/realtime/EnetTransport.h"
#include "platform/realtime/InProcessNetwork.h"
#include "platform/realtime/INetworkRunnerCallbacks.h"
#include "bench/realtime/InputOnlyCallbacks.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/NetworkRunner.h"

namespace {

using namespace Platform::Realtime;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

constexpr int kWireClients = 4;
constexpr const char* kCharacterAddress = "Bench/Realtime/WireCharacter";
constexpr const char* kMobAddress = "Bench/Realtime/WireMob";
constexpr double kUdpHeaderBytes = 28;
constexpr int kMobSkipTicks = 50;

enum class BenchMovement : std::int32_t { Walk = 0, Run = 1, Sneak = 2, Dying = 3 };
using InputRecord = std::array<std::uint8_t, 88>;

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
};

// A point on a circle of 10 units at 4 units a second, a phase a player.
Pose PoseAt(int player, int tick) {
    double omega = 0.4;
    double a = omega * tick / 60.0 + player * 1.3;
    Pose pose;
    pose.position = Vector3(static_cast<float>(10 * std::cos(a)) + player * 3.0f, 0.0f, static_cast<float>(10 * std::sin(a)));
    pose.velocity = Vector3(static_cast<float>(-4 * std::sin(a)), 0.0f, static_cast<float>(4 * std::cos(a)));
    double yaw = -a;  // facing along the circle
    pose.rotation = Quaternion(0.0f, static_cast<float>(std::sin(yaw / 2)), 0.0f, static_cast<float>(std::cos(yaw / 2)));
    return pose;
}

void PutWord(InputRecord& record, int word, const void* value) { std::memcpy(record.data() + 4 * word, value, 4); }
float FloatAt(const InputRecord& record, int word) {
    float f;
    std::memcpy(&f, record.data() + 4 * word, 4);
    return f;
}

// The 88-byte controller record: stick, pitch, yaw, aiming, movement, position, rotation,
// velocity, grounded, aim IK, focus and buttons, one 4-byte word each component.
InputRecord RecordOf(const Pose& pose) {
    InputRecord r{};
    float stick[2] = {0.0f, 1.0f}, pitch = 5.0f, yaw = 0.0f;
    std::int32_t run = 1, one = 1;
    PutWord(r, 0, &stick[0]);
    PutWord(r, 1, &stick[1]);
    PutWord(r, 2, &pitch);
    PutWord(r, 3, &yaw);
    PutWord(r, 5, &run);
    PutWord(r, 6, &pose.position.x);
    PutWord(r, 7, &pose.position.y);
    PutWord(r, 8, &pose.position.z);
    PutWord(r, 9, &pose.rotation.x);
    PutWord(r, 10, &pose.rotation.y);
    PutWord(r, 11, &pose.rotation.z);
    PutWord(r, 12, &pose.rotation.w);
    PutWord(r, 13, &pose.velocity.x);
    PutWord(r, 14, &pose.velocity.y);
    PutWord(r, 15, &pose.velocity.z);
    PutWord(r, 16, &one);
    float focus[3] = {0.0f, 1.5f, 0.0f};
    for (int i = 0; i < 3; ++i) PutWord(r, 18 + i, &focus[i]);
    return r;
}

// The character block in its order: velocity, grounded, position, rotation, focus, aim IK,
// immortal power, movement, bot; the pose (velocity, position, rotation) on the latest-value lane.
class WireCharacter : public NetworkBehaviour {
public:
    Networked<Vector3> Velocity{this, "Velocity", NetworkLane::Latest};
    Networked<bool> Grounded{this, "Grounded"};
    Networked<Vector3> Position{this, "Position", NetworkLane::Latest};
    Networked<Quaternion> Rotation{this, "Rotation", Quaternion::identity(), NetworkLane::Latest};
    Networked<Vector3> FocusPosition{this, "FocusPosition"};
    Networked<bool> AimIKEnabled{this, "AimIKEnabled"};
    Networked<float> ImmortalPower{this, "ImmortalPower"};
    Networked<BenchMovement> Movement{this, "Movement"};
    Networked<bool> IsBot{this, "IsBot"};

    int player = 0;
    int skipTicks = 0;  // ticks skipped between two writes
    int ticks = 0;

    void Write(const Pose& pose) {
        Velocity = pose.velocity;
        Grounded = true;
        Position = pose.position;
        Rotation = pose.rotation;
        FocusPosition = Vector3(0.0f, 1.5f, 0.0f);
        Movement = BenchMovement::Run;
    }

    void FixedUpdateNetwork() override {
        if (!HasStateAuthority()) return;
        ++ticks;
        InputRecord record;
        if (GetInput(record)) {
            Pose pose;
            pose.position = Vector3(FloatAt(record, 6), FloatAt(record, 7), FloatAt(record, 8));
            pose.rotation = Quaternion(FloatAt(record, 9), FloatAt(record, 10), FloatAt(record, 11), FloatAt(record, 12));
            pose.velocity = Vector3(FloatAt(record, 13), FloatAt(record, 14), FloatAt(record, 15));
            Write(pose);
            return;
        }
        if (Object()->InputAuthority().IsValid() && !HasInputAuthority()) return;
        if (skipTicks > 0 && ticks % (skipTicks + 1) != 0) return;
        Write(PoseAt(player, Runner()->Tick()));
    }
};

class InputSource : public Bench::InputOnlyCallbacks {
public:
    int player = 0;
    void OnInput(NetworkRunner& runner, NetworkInput& input) override { input.Set(RecordOf(PoseAt(player, runner.Tick()))); }
};

struct WireSession {
    std::unique_ptr<Platform::Core::Engine> engine;
    std::shared_ptr<InProcessNetwork> directory = InProcessNetwork::Create();  // directory and token check only
    std::vector<NetworkRunner*> runners;
    std::vector<std::unique_ptr<InputSource>> inputs;
    std::vector<WireCharacter*> hostObjects;
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();

    explicit WireSession(int mobs) {
        Platform::Core::EngineOptions options;
        options.clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
        options.dataDir = "/tmp";
        engine = std::make_unique<Platform::Core::Engine>(options);
        directory->SetTokenCheck([](const std::string& user, const std::string&, const std::string&) {
            return std::optional<std::string>(user);
        });
        for (const char* address : {kCharacterAddress, kMobAddress}) {
            Platform::Assets::TemplateRegistry::Register(address, [address] {
                auto root = Platform::Core::GameObject::CreateTemplate("WireCharacter");
                root->AddComponent<NetworkObject>()->SetTemplateAddress(address);
                root->AddComponent<WireCharacter>();
                return root;
            });
        }
        Start(GameMode::Host, "host");
        Run([&] { return runners[0]->IsRunning(); });
        for (int i = 0; i < kWireClients; ++i) Start(GameMode::Client, "client" + std::to_string(i));
        Run([&] { return runners[0]->ActivePlayers().size() == kWireClients + 1; });
        auto character = Platform::Assets::TemplateRegistry::Find(kCharacterAddress)();
        for (std::size_t i = 0; i < runners.size(); ++i) {
            auto* object = runners[0]->Spawn(character->GetComponent<NetworkObject>(), {}, {}, runners[i]->LocalPlayer());
            auto* behaviour = object->GetComponent<WireCharacter>();
            behaviour->player = static_cast<int>(i);
            hostObjects.push_back(behaviour);
        }
        auto mob = Platform::Assets::TemplateRegistry::Find(kMobAddress)();
        for (int i = 0; i < mobs; ++i) {
            auto* object = runners[0]->Spawn(mob->GetComponent<NetworkObject>(), {}, {});
            auto* behaviour = object->GetComponent<WireCharacter>();
            behaviour->player = 10 + i;
            behaviour->skipTicks = kMobSkipTicks;
            behaviour->ticks = i;  // spread their writes
            behaviour->IsBot = true;
            hostObjects.push_back(behaviour);
        }
        std::size_t objects = runners.size() + static_cast<std::size_t>(mobs);
        Run([&] {
            for (auto* runner : runners)
                if (runner->GetBehaviours<WireCharacter>().size() != objects) return false;
            return true;
        });
        for (std::size_t i = 1; i < runners.size(); ++i) {
            auto source = std::make_unique<InputSource>();
            source->player = static_cast<int>(i);
            runners[i]->AddCallbacks(source.get());
            runners[i]->SetProvideInput(true);
            inputs.push_back(std::move(source));
        }
        Run([] { return false; }, 120);  // settle
    }
    ~WireSession() {
        engine.reset();
        Platform::Assets::TemplateRegistry::Unregister(kCharacterAddress);
        Platform::Assets::TemplateRegistry::Unregister(kMobAddress);
    }
    void Start(GameMode mode, const std::string& user) {
        auto* go = Platform::Core::GameObject::Create(user);
        auto* runner = go->AddComponent<NetworkRunner>();
        auto services = directory->Services();
        services.transport = [] { return std::make_unique<EnetTransport>(); };
        runner->SetServices(services);
        StartGameArgs args;
        args.GameMode = mode;
        args.SessionName = "wire-bench";
        args.AuthValues.AddAuthParameter("username", user);
        args.AuthValues.AddAuthParameter("token", "any");
        runner->StartGame(args).Forget();
        runners.push_back(runner);
    }
    // One frame a 60th of a second of real time, so the transport's own timers run as in a match.
    void Frame() {
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
        engine->RunFrame();
    }
    void Run(const std::function<bool()>& done, int maxFrames = 1200) {
        next = std::chrono::steady_clock::now();
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    }
    TransportStats ClientTotals() const {
        TransportStats total;
        for (std::size_t i = 1; i < runners.size(); ++i) {
            auto s = runners[i]->Stats().transport;
            total.wireBytesSent += s.wireBytesSent;
            total.wireBytesReceived += s.wireBytesReceived;
            total.datagramsSent += s.datagramsSent;
            total.datagramsReceived += s.datagramsReceived;
        }
        return total;
    }
};

// The reference: a byte-aligned delta snapshot. Each object whose words changed since the tick
// before is an id byte, a mask of its changed words and each changed word's difference as a zigzag
// variable-length number; one datagram a tick to each client. Up: the input record the same way.
class SnapshotReference {
public:
    std::uint64_t downBytes = 0;
    std::uint64_t upBytes = 0;

    void Tick(const std::vector<WireCharacter*>& objects, int clients, int tick) {
        std::size_t snapshot = 0;
        previous_.resize(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            NetworkWriter words;
            for (auto* property : objects[i]->NetworkedProperties()) property->WriteValue(words);
            if (previous_[i].size() != words.Size()) previous_[i].assign(words.Size(), 0);
            std::size_t changed = Changes(previous_[i], words.Bytes());
            if (changed) snapshot += 1 + changed;
            previous_[i] = words.Bytes();
        }
        downBytes += static_cast<std::uint64_t>(clients) * (snapshot + static_cast<std::size_t>(kUdpHeaderBytes));
        for (int c = 1; c <= clients; ++c) {
            auto now = RecordOf(PoseAt(c, tick)), before = RecordOf(PoseAt(c, tick - 1));
            upBytes += Changes(before, now) + static_cast<std::size_t>(kUdpHeaderBytes);
        }
    }

private:
    // The mask and the changed words' differences; 0 when nothing changed.
    static std::size_t Changes(std::span<const std::uint8_t> before, std::span<const std::uint8_t> now) {
        std::size_t words = now.size() / 4, bytes = 0;
        for (std::size_t w = 0; w < words; ++w) {
            std::uint32_t a, b;
            std::memcpy(&a, before.data() + 4 * w, 4);
            std::memcpy(&b, now.data() + 4 * w, 4);
            if (a == b) continue;
            NetworkWriter delta;
            delta.WriteVarI32(static_cast<std::int32_t>(b - a));
            bytes += delta.Size();
        }
        return bytes ? bytes + (words + 7) / 8 : 0;
    }

    std::vector<std::vector<std::uint8_t>> previous_;
};

void RunWire(benchmark::State& state, int mobs) {
    WireSession session(mobs);
    auto before = session.ClientTotals();
    SnapshotReference reference;
    int frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            session.Frame();
            reference.Tick(session.hostObjects, kWireClients, session.runners[0]->Tick());
            ++frames;
        }
    }
    auto after = session.ClientTotals();
    double seconds = frames / 60.0;
    double perClient = kWireClients * seconds;
    double down = (after.wireBytesReceived - before.wireBytesReceived +
                   kUdpHeaderBytes * (after.datagramsReceived - before.datagramsReceived)) / perClient;
    double up = (after.wireBytesSent - before.wireBytesSent + kUdpHeaderBytes * (after.datagramsSent - before.datagramsSent)) /
                perClient;
    state.counters["down_bytes_per_s_per_client"] = down;
    state.counters["up_bytes_per_s_per_client"] = up;
    state.counters["down_datagrams_per_tick"] = (after.datagramsReceived - before.datagramsReceived) / (perClient * 60);
    state.counters["up_datagrams_per_tick"] = (after.datagramsSent - before.datagramsSent) / (perClient * 60);
    state.counters["down_ratio_to_snapshot"] = down / (reference.downBytes / perClient);
    state.counters["up_ratio_to_snapshot"] = up / (reference.upBytes / perClient);
}

void BM_WireFivePeersMovingCharacters(benchmark::State& state) { RunWire(state, 0); }
void BM_WireFivePeersMovingCharactersAndTwentyFarMobs(benchmark::State& state) { RunWire(state, 20); }
BENCHMARK(BM_WireFivePeersMovingCharacters)->Unit(benchmark::kMillisecond)->Iterations(Orvik::Bench::BenchCount(5, 1));
BENCHMARK(BM_WireFivePeersMovingCharactersAndTwentyFarMobs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Orvik::Bench::BenchCount(5, 1));

}  // namespace
