#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"

namespace Platform::Scenes {

// The engine's housekeeping calls that scene switches make. Nothing here holds memory to give back
// or lighting to bake, so each call is counted and announced, for tests and logs to observe.
class RuntimeHooks {
public:
    static constexpr const char* UnloadUnusedAssetsName = "UnloadUnusedAssets";
    static constexpr const char* CollectName = "Collect";
    static constexpr const char* UpdateEnvironmentName = "UpdateEnvironment";

    // Unloads assets nothing refers to; ends on the next frame.
    static Platform::Async::Task<> UnloadUnusedAssets();
    // A full garbage collection.
    static void Collect();
    // Refreshes the environment lighting from the active scene.
    static void UpdateEnvironment();

    static int UnloadUnusedAssetsCount();
    static int CollectCount();
    static int UpdateEnvironmentCount();
    // The name of each call, as it is made.
    static Platform::Reactive::Observable<std::string> OnCalled();
};

}  // namespace Platform::Scenes
