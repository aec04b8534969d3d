/*
 * Counts each housekeeping call and then sends its name to observers, doing no other work. The
 * hooks, the getters and the observable share one static object.
 */
#include "platform/scenes/RuntimeHooks.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Engine.h"
#include "platform/reactive/Subjects.h"

namespace Platform::Scenes {
namespace {

struct Counters {
    int unloads = 0;
    int collects = 0;
    int environments = 0;
    Platform::Reactive::Subject<std::string> called;
};

// The static flag registers the shutdown listener once, on first use. That listener zeroes the
// counts but leaves the subject and its subscribers.
Counters& State() {
    static Counters counters;
    static bool hooked = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] {
            counters.unloads = counters.collects = counters.environments = 0;
        });
        return true;
    }();
    (void)hooked;
    return counters;
}

}  // namespace

Platform::Async::Task<> RuntimeHooks::UnloadUnusedAssets() {
    ++State().unloads;
    // Sent after counting, so an observer that reads the count finds this call included. Both
    // happen before the task is returned.
    State().called.OnNext(UnloadUnusedAssetsName);
    return Platform::Async::NextFrame();
}

void RuntimeHooks::Collect() {
    ++State().collects;
    State().called.OnNext(CollectName);
}

void RuntimeHooks::UpdateEnvironment() {
    ++State().environments;
    State().called.OnNext(UpdateEnvironmentName);
}

int RuntimeHooks::UnloadUnusedAssetsCount() { return State().unloads; }
int RuntimeHooks::CollectCount() { return State().collects; }
int RuntimeHooks::UpdateEnvironmentCount() { return State().environments; }
Platform::Reactive::Observable<std::string> RuntimeHooks::OnCalled() { return State().called; }

}  // namespace Platform::Scenes
