#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::Core {
class LogCapture;
}
namespace Platform::DI {
class DiContainer;
}
namespace Platform::Realtime {
class InProcessNetwork;
}
namespace Orvik {
class App;
}
namespace Orvik::Authentication {
class BackendSession;
}
namespace Orvik::Services::Backend {
class BackendService;
}
namespace Orvik::Services::PubSub {
class PubSubService;
}
namespace Orvik::Services::Realtime {
class SessionDirectory;
}

namespace Orvik::Testing {

class RecordingTransport;
class TestCatalog;

// Several full clients in one process, each in its own engine with its own data folder, booted
// application (application context, App, Authentication, pub/sub channels) and backend account.
// Around them: the backend with the shipped seed and the title's functions (in process), the
// pub/sub service and the realtime session directory on ephemeral loopback ports, and the realtime
// battle on an in-process transport that every client's runner shares.
//
// Time: one timeline for everything. A round of frames steps every client once, in the order they
// were added, and the timeline by one frame (1/60 s); the clients' frame clocks, the wall clock the
// client reads (DateTime.UtcNow, from 2026-01-01T00:00Z) and the services' clocks all follow it.
//
// Between frames the newest client's engine is current: wrap what touches one client's state in In().
class ClientsFixture : public ::testing::Test {
public:
    static constexpr double FrameDelta = 1.0 / 60.0;

protected:
    ClientsFixture();
    ~ClientsFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Scenes and catalog assets a test adds go in here (AddCatalogAsset) before the first client.
    virtual void BeforeBoot() {}
    // Around each client's frame in a round (a benchmark measures every engine on its own).
    virtual void BeforeClientFrame(int) {}
    virtual void AfterClientFrame(int) {}

    // Lists an asset of that type ("GameObject", "Scene") in the catalog every client reads; before
    // the first client.
    void AddCatalogAsset(const std::string& address, const std::string& type);
    // The same for an asset with content: `shippedFile` (under the shipped assets) is copied in.
    void AddCatalogAsset(const std::string& address, const std::string& type, const std::string& shippedFile);

    // A new client: its engine, booted until its first scene is ready, then logged in as a new
    // account (custom id, as the title logs in; `displayName` set when not empty). Returns its
    // index (0, 1, …). Fails the test (and throws) when the boot or the login does not finish.
    int AddClient(const std::string& displayName = "");
    int ClientCount() const { return static_cast<int>(clients_.size()); }

    // Rounds of frames: every client runs one frame in turn, then the next round.
    void RunFrames(int rounds);
    // Runs rounds until `predicate` holds (checked before each round, with no engine current);
    // false when `maxRounds` ran out.
    bool RunUntil(const std::function<bool()>& predicate, int maxRounds = 6000);
    // Runs rounds until the timeline has moved on by `seconds`, so that every client's timers see
    // the time pass frame by frame.
    void Advance(double seconds);
    // Seconds on the timeline since the start.
    double Now() const;

    // A round's step of the timeline.
    static constexpr std::int64_t FrameMicros = 16'667;

    // Runs `fn` with that client's engine current and answers what it answers.
    template <class F>
    decltype(auto) In(int client, F&& fn) {
        Platform::Core::EngineScope scope(EngineOf(client));
        return std::forward<F>(fn)();
    }
    // Runs rounds until the task finishes and answers its result (rethrowing its failure); fails the
    // test when it does not finish in time. The task is the caller's (start it inside In()).
    template <class T>
    T Await(Platform::Async::Task<T> task, int maxRounds = 100'000) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, maxRounds)) << "no answer in time";
        if (!task.IsCompleted()) throw std::runtime_error("no answer in time");
        return task.GetResult();
    }
    // Starts the task in the client's engine and awaits it there.
    template <class F>
    auto AwaitIn(int client, F&& start, int maxRounds = 100'000) {
        auto task = In(client, std::forward<F>(start));
        return Await(std::move(task), maxRounds);
    }
    // The same with each round taking a frame of the wall clock: for a wait on the timeline (a
    // ping's seconds for its pongs) whose answers cross the services' threads in real time, which
    // unpaced rounds can outrun on a loaded machine.
    template <class F>
    auto AwaitInRealTime(int client, F&& start, int maxRounds = 3'600) {
        auto task = In(client, std::forward<F>(start));
        RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::microseconds(FrameMicros));
                return task.IsCompleted();
            },
            maxRounds);
        return Await(std::move(task), 0);
    }

    Platform::Core::Engine& EngineOf(int client);
    // The client's login (player id: BackendId(), entity: Entity()).
    std::shared_ptr<const Authentication::BackendSession> Session(int client) const;
    const std::string& PlayerId(int client) const;
    Platform::Backend::EntityKey Entity(int client) const;
    // The custom id the client logged in with.
    const std::string& CustomId(int client) const;
    // The client's application context container (what its installers bound application-wide).
    Platform::DI::DiContainer& Container(int client);
    // The client's App (null when it has none).
    App* AppOf(int client);
    // The client's live components of that type across its loaded scenes.
    template <class T>
    std::vector<T*> Live(int client) {
        return In(client, [] {
            std::vector<T*> out;
            for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
                for (auto* component : go->GetComponents<T>()) out.push_back(component);
            return out;
        });
    }

    // Whatever any client logs (one capture for the process).
    std::unique_ptr<Platform::Core::LogCapture> log;
    std::unique_ptr<Services::Backend::BackendService> backend;
    std::unique_ptr<Services::PubSub::PubSubService> pubsub;
    std::unique_ptr<Services::Realtime::SessionDirectory> directory;
    std::shared_ptr<Platform::Realtime::InProcessNetwork> realtimeNetwork;
    // Every backend request of every client passes through it.
    std::shared_ptr<RecordingTransport> transport;

    static constexpr const char* PubSubSecret = "clients-test-secret";

private:
    struct Client {
        std::unique_ptr<TempDir> dataDir;
        std::unique_ptr<Platform::Core::Engine> engine;
        std::string customId;
        std::shared_ptr<const Authentication::BackendSession> session;
    };
    Client& At(int client);
    const Client& At(int client) const;
    std::chrono::system_clock::time_point WallNow() const;

    std::vector<Client> clients_;
    std::unique_ptr<TestCatalog> catalog_;
    TempDir serviceDir_;
    // Milliseconds on the timeline; services read it on their own threads.
    std::atomic<std::int64_t> timelineMicros_{0};
    int accounts_ = 0;
};

}  // namespace Orvik::Testing
