// 200 clients in one lobby channel on loopback: the service publishes lines to the channel and every
// client receives them through the client's own websocket stack, driven by the frame loop.
#include <benchmark/benchmark.h>

#include "bench/common/BenchSmoke.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/pubsub/WebSocket.h"
#include "services/pubsub/PubSubService.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "services/pubsub/protocol/PubSubClientAddress.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace Orvik::Services::PubSub;

constexpr int kClients = 200;
constexpr const char* kSecret = "bench-secret";

std::int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// One lobby member: counts lines and records how long each took from publish to receipt.
struct Member {
    std::unique_ptr<Platform::PubSub::WebSocket> socket;
    bool joined = false;
    std::int64_t received = 0;
    // Points at the lobby's one shared list, which the member does not own.
    std::vector<std::int64_t>* latencies = nullptr;
};

class Lobby {
public:
    Lobby() {
        Platform::Core::Debug::SetConsoleEnabled(false);
        engine_ = std::make_unique<Platform::Core::Engine>();
        PubSubServiceOptions options;
        options.tokenSecret = kSecret;
        // The limit has to exceed kClients, or some members could not connect; 16 places are
        // spare.
        options.maxConnections = kClients + 16;
        options.maxConnectionsPerSource = kClients + 16;  // every member comes from 127.0.0.1
        options.maxHandshakesPerSource = kClients + 16;   // and they all connect at once
        service_ = std::make_unique<PubSubService>(options);
        service_->Start();
        auto now = PubSubAccessToken::Clock::now();
        // Sized once before the loop because the message handlers keep a reference to their
        // member; growing the vector later would leave those references dangling.
        members_.resize(kClients);
        for (int i = 0; i < kClients; ++i) {
            auto& member = members_[i];
            member.latencies = &latencies;
            // Each member has its own user name, P0 to P199, and a token made with the secret the
            // service was given, with an expiry one hour ahead.
            auto token = PubSubAccessToken::Mint({"P" + std::to_string(i), "Lobby", "0", now + std::chrono::hours(1)},
                                                 kSecret, now);
            member.socket = std::make_unique<Platform::PubSub::WebSocket>(
                PubSubClientAddress::Build(service_->BaseUrl(), "Lobby", token),
                std::vector<std::string>{PubSubService::SubProtocol});
            auto* socket = member.socket.get();
            // The handlers are added before ConnectAsync, so no event can come before them. The
            // raw pointer stays valid because the member owns the socket that holds this handler.
            socket->OnOpen().Add([socket] { socket->SendAsync(R"({"type":"joinGroup","group":"0","ackId":0})"); });
            socket->OnMessage().Add([&member](const Platform::PubSub::WebSocketMessageEvent& e) {
                // The "t": key tells a published line from the service's own replies; a reply
                // without it can only mark the member as joined.
                auto stamp = e.Data.find("\"t\":");
                if (stamp == std::string::npos) {
                    if (e.Data.find("\"ack\"") != std::string::npos) member.joined = true;
                    return;
                }
                ++member.received;
                // Adding 4 skips the characters "t": so that parsing starts at the first digit and
                // stops at the closing brace. Both times come from the same steady clock in one
                // process, so they can be subtracted.
                member.latencies->push_back(NowNanos() - std::strtoll(e.Data.c_str() + stamp + 4, nullptr, 10));
            });
            socket->ConnectAsync();
        }
        RunUntil([&] { return std::all_of(members_.begin(), members_.end(), [](const Member& m) { return m.joined; }); });
    }

    ~Lobby() {
        // The sockets go first, while the service and the engine they work with still exist.
        members_.clear();
        service_->Stop();
        engine_->Shutdown();
    }

    // The send time is written into the line itself, so a receiver needs no table of sequences.
    // Sequence 7 gives {"Type":"ChatMessage","seq":7,"t":...}.
    void Publish(std::int64_t sequence) {
        service_->PublishToGroup("Lobby", "0",
                                 R"({"Type":"ChatMessage","seq":)" + std::to_string(sequence) + R"(,"t":)" +
                                     std::to_string(NowNanos()) + "}");
    }

    // Frames until every member holds `count` lines; false when it takes more than ten seconds.
    bool WaitAll(std::int64_t count) {
        // The count is a running total since the lobby was made, not the size of the last burst:
        // after two bursts of 20 the caller waits for 40.
        return RunUntil([&] {
            return std::all_of(members_.begin(), members_.end(), [&](const Member& m) { return m.received >= count; });
        });
    }

    std::vector<std::int64_t> latencies;

private:
    template <class Predicate>
    bool RunUntil(Predicate done) {
        // The condition is tested before the first frame, so one that already holds costs no
        // frame. The deadline is checked only between frames.
        auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (Clock::now() > deadline) return false;
            engine_->RunFrame();
        }
        return true;
    }

    std::unique_ptr<Platform::Core::Engine> engine_;
    std::unique_ptr<PubSubService> service_;
    std::vector<Member> members_;
};

// Takes a copy, so sorting leaves the caller's list in order of arrival. The index is rounded
// down: for 200 values, 0.99 * 199 = 197.01 picks index 197.
double Percentile(std::vector<std::int64_t> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return static_cast<double>(values[index]) / 1000.0;  // microseconds
}

// Lines sent in bursts of `range(0)`, each burst waited for before the next.
void BM_LobbyFanout(benchmark::State& state) {
    Lobby lobby;
    const auto burst = state.range(0);
    std::int64_t sent = 0;
    // Room for 1,048,576 samples, or 5,242 lines to 200 members, before the list has to grow
    // during a measurement.
    lobby.latencies.reserve(1 << 20);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < burst; ++i) lobby.Publish(sent++);
        if (!lobby.WaitAll(sent)) {
            state.SkipWithError("lines did not arrive");
            break;
        }
    }
    // One line counts once per member: 200 lines sent make 40,000 deliveries.
    auto delivered = static_cast<double>(sent) * kClients;
    state.SetItemsProcessed(static_cast<std::int64_t>(delivered));
    state.counters["delivered/s"] = benchmark::Counter(delivered, benchmark::Counter::kIsRate);
    state.counters["p50_us"] = Percentile(lobby.latencies, 0.50);
    state.counters["p99_us"] = Percentile(lobby.latencies, 0.99);
    state.counters["clients"] = kClients;
}

// Wall time is the base for the rate, since processor time would leave out time spent waiting for
// lines.
BENCHMARK(BM_LobbyFanout)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(Orvik::Bench::BenchMinTime(2.0));

}  // namespace

BENCHMARK_MAIN();
