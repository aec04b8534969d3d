// The cost of large frames: behaviour updates, NextFrame resumptions, and creating or destroying many
// objects at once. Release build, one core.
#include <benchmark/benchmark.h>

#include "bench/common/BenchSmoke.h"

#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace Platform::Core;
using Platform::Async::NextFrame;
using Platform::Async::Task;

namespace {

constexpr int kBehaviours = 10'000;
constexpr int kObjects = 40'000;

class Counter : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

using Clock = std::chrono::steady_clock;

double Nanoseconds(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

std::unique_ptr<Engine> MakeEngine() {
    Debug::SetConsoleEnabled(false);
    EngineOptions options;
    options.clock = std::make_shared<ManualClock>(1.0 / 60.0);
    return std::make_unique<Engine>(options);
}

// 10,000 behaviours, each on its own object `depth` parents below a root (0: the object is a root).
void BehaviourUpdate(benchmark::State& state, int depth) {
    auto engine = MakeEngine();
    for (int i = 0; i < kBehaviours; ++i) {
        Transform* parent = nullptr;
        // Each pass hangs a new object under the last one, and no chain is shared: at depth 4
        // there are 50,000 objects, of which 10,000 carry a Counter.
        for (int d = 0; d < depth; ++d) parent = GameObject::Create("P", parent)->transform();
        GameObject::Create("B", parent)->AddComponent<Counter>();
    }
    engine->RunFrames(2);  // Start runs in the first frame
    auto start = Clock::now();
    for (auto _ : state) engine->RunFrame();
    double ns = Nanoseconds(Clock::now() - start);
    // 100 frames that take 50 ms in total give 50,000,000 / (100 * 10,000) = 50 ns per update.
    state.counters["ns_per_update"] = ns / (static_cast<double>(state.iterations()) * kBehaviours);
}

void BehaviourUpdateFlat(benchmark::State& state) { BehaviourUpdate(state, 0); }
void BehaviourUpdateFourDeep(benchmark::State& state) { BehaviourUpdate(state, 4); }

// Both parameters are references, so the caller's variables must outlive the flow. The flag is
// read again only after a resumption, so a flow ends one resumption after it is cleared.
Task<> EveryFrame(const bool& running, long long& resumes) {
    while (running) {
        co_await NextFrame();
        ++resumes;
    }
}

// 10,000 flows awaiting NextFrame every frame.
void NextFrameResumption(benchmark::State& state) {
    auto engine = MakeEngine();
    bool running = true;
    long long resumes = 0;
    for (int i = 0; i < kBehaviours; ++i) EveryFrame(running, resumes).Forget();
    engine->RunFrames(2);
    // Cleared after the warm-up frames so that the divisor below counts only resumptions from the
    // timed frames.
    resumes = 0;
    std::size_t allocationsBefore = Orvik::Bench::AllocationCount();
    auto start = Clock::now();
    for (auto _ : state) engine->RunFrame();
    double ns = Nanoseconds(Clock::now() - start);
    // The count is program-wide, so it also takes in whatever else allocates during the timed
    // frames, not just the flows.
    std::size_t allocations = Orvik::Bench::AllocationCount() - allocationsBefore;
    state.counters["ns_per_resume"] = ns / static_cast<double>(resumes);
    state.counters["allocs_per_resume"] = static_cast<double>(allocations) / static_cast<double>(resumes);
    // The detached flows still refer to running and resumes, which go out of scope before the
    // engine does. One more frame lets them wake, see false and finish while both variables exist.
    running = false;
    engine->RunFrame();
}

// A template root with 39,999 children, each with a behaviour: 40,000 objects.
std::shared_ptr<GameObject> MakeTemplate() {
    auto root = GameObject::CreateTemplate("Root");
    root->AddComponent<Counter>();
    for (int i = 1; i < kObjects; ++i) GameObject::Create("Child", root->transform())->AddComponent<Counter>();
    return root;
}

void Instantiate40k(benchmark::State& state) {
    auto engine = MakeEngine();
    auto original = MakeTemplate();
    double ns = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        GameObject* copy = Instantiate(original.get());
        // Only the Instantiate call is added to ns; removing the copy and running the frame after
        // it fall outside both this sum and the library's timing.
        ns += Nanoseconds(Clock::now() - start);
        state.PauseTiming();
        Object::DestroyImmediate(copy);
        engine->RunFrame();
        state.ResumeTiming();
    }
    // Five passes adding up to 60,000,000 ns make 60 ms, reported as 12 ms each.
    state.counters["ms"] = ns * 1e-6 / static_cast<double>(state.iterations());
}

void Destroy40k(benchmark::State& state) {
    auto engine = MakeEngine();
    auto original = MakeTemplate();
    double ns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* copy = Instantiate(original.get());
        // The copy gets its first frame outside the timing, so the work of starting 40,000 new
        // objects is not charged to their destruction.
        engine->RunFrame();
        state.ResumeTiming();
        auto start = Clock::now();
        Object::Destroy(copy);
        // The sum therefore includes one whole frame of the engine, not only the Destroy call.
        engine->RunFrame();  // destruction happens at the end of the frame
        ns += Nanoseconds(Clock::now() - start);
    }
    state.counters["ms"] = ns * 1e-6 / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BehaviourUpdateFlat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BehaviourUpdateFourDeep)->Unit(benchmark::kMicrosecond);
BENCHMARK(NextFrameResumption)->Unit(benchmark::kMicrosecond);
// The iteration count is fixed because each pass builds and removes 40,000 objects, too much to
// let the library repeat it until its time target is met.
BENCHMARK(Instantiate40k)->Unit(benchmark::kMillisecond)->Iterations(Orvik::Bench::BenchCount(5, 1));
BENCHMARK(Destroy40k)->Unit(benchmark::kMillisecond)->Iterations(Orvik::Bench::BenchCount(5, 1));

BENCHMARK_MAIN();
