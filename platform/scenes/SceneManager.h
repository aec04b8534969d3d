#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/scenes/SceneLoadOperation.h"

namespace Platform::Core {
class GameObject;
class Scene;
}  // namespace Platform::Core

namespace Platform::Scenes {

// Loads and unloads the registered scenes by address or build index. Requests are carried out on a
// later frame (at its Initialization), never inside the caller's frame: a single-mode load first
// unloads every other scene (their objects are destroyed), then builds the new one and makes it
// the active scene; an additive load leaves the active scene as it is. A scene is built inside one
// creation batch and installed by its scene contexts before any of its objects awakes.
class SceneManager {
public:
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& address, LoadSceneParameters parameters = {});
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, LoadSceneParameters parameters = {});
    // Ends once the scene is unloaded (at once when it is not loaded).
    static Platform::Async::Task<> UnloadSceneAsync(Platform::Core::Scene* scene);

    static Platform::Core::Scene* GetActiveScene();
    // False when the scene is not loaded.
    static bool SetActiveScene(Platform::Core::Scene* scene);
    // Every loaded scene in load order.
    static std::vector<Platform::Core::Scene*> LoadedScenes();
    static bool IsLoaded(const Platform::Core::Scene* scene);
    // The scene a live object belongs to; null for templates.
    static Platform::Core::Scene* SceneOf(const Platform::Core::GameObject* gameObject);
    // The address and build index a scene was loaded from.
    static std::optional<std::string> AddressOf(const Platform::Core::Scene* scene);
    static std::optional<int> BuildIndexOf(const Platform::Core::Scene* scene);

    // After a scene is built and installed; after a scene is unloaded.
    static Platform::Reactive::Observable<std::pair<Platform::Core::Scene*, LoadSceneMode>> SceneLoaded();
    static Platform::Reactive::Observable<Platform::Core::Scene*> SceneUnloaded();

    // Requests not carried out yet.
    static int PendingCount();

    struct State;

private:
    static State& Current();
    static void RunDue(State& state);
    static void Build(State& state, const std::shared_ptr<SceneLoadOperation>& op);
    static void UnloadNow(State& state, Platform::Core::Scene* scene);
};

}  // namespace Platform::Scenes
