/*
 * Queues scene loads and unloads and carries them out on a later frame. Current creates the state
 * of the running engine and hooks RunDue into its Initialization step. RunDue handles due unloads
 * first, then passes due loads to Build in order of priority. Build fills a new scene and reports
 * through the operation and the subjects.
 */
#include "platform/scenes/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/reactive/Subjects.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"

namespace Platform::Scenes {

using Platform::Core::Engine;
using Platform::Core::Scene;

struct SceneManager::State {
    Engine* engine = nullptr;
    long long sequence = 0;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads;
    struct Unload {
        Scene* scene;
        int requestFrame;
        Platform::Async::TaskCompletionSource<> completion;
    };
    std::vector<Unload> unloads;
    struct Info {
        std::string address;
        std::optional<int> buildIndex;
    };
    // An entry is erased with its scene, so the lookups find nothing for a pointer to an unloaded
    // one.
    std::map<const Scene*, Info> infos;
    Platform::Reactive::Subject<std::pair<Scene*, LoadSceneMode>> loaded;
    Platform::Reactive::Subject<Scene*> unloaded;
};

namespace {
// Each engine (each client of a process) loads its own scenes.
std::unique_ptr<SceneManager::State>& Slot() {
    static Platform::Core::EngineLocal<std::unique_ptr<SceneManager::State>> state;
    return state.Get();
}
}  // namespace

SceneManager::State& SceneManager::Current() {
    auto& engine = Engine::Require();
    auto& slot = Slot();
    // A slot left from another engine is replaced, along with its queues and subscribers.
    if (!slot || slot->engine != &engine) {
        slot = std::make_unique<State>();
        slot->engine = &engine;
        State* raw = slot.get();
        // The captured pointer is compared with the slot before use, because the state may have
        // been replaced or reset since.
        engine.AddAction(Platform::Core::PlayerLoopTiming::Initialization, [raw] {
            if (Slot().get() != raw) return false;
            RunDue(*raw);
            return true;
        });
        engine.AddShutdownHook([raw] {
            if (Slot().get() == raw) Slot().reset();
        });
    }
    return *slot;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& address, LoadSceneParameters parameters) {
    auto& state = Current();
    // The address is not checked here; an unknown one fails in Build. A request made on frame 10
    // is built on frame 11 at the earliest.
    auto op = std::make_shared<SceneLoadOperation>(address, parameters, ++state.sequence, state.engine->time().frameCount);
    state.loads.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneParameters parameters) {
    auto address = SceneRegistry::AddressOf(buildIndex);
    // An unknown index fails like an unknown address, on the later frame.
    return LoadSceneAsync(address ? *address : "#" + std::to_string(buildIndex), parameters);
}

// A scene that is null or not loaded gives a finished task, and a second request for a waiting
// scene shares the first one's completion.
Platform::Async::Task<> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto& state = Current();
    if (!IsLoaded(scene)) return Platform::Async::CompletedTask();
    for (auto& unload : state.unloads)
        if (unload.scene == scene) return unload.completion.GetTask();
    state.unloads.push_back(State::Unload{scene, state.engine->time().frameCount, {}});
    return state.unloads.back().completion.GetTask();
}

void SceneManager::RunDue(State& state) {
    int frame = state.engine->time().frameCount;
    // Due entries leave the queue before any is run, since observers told of an unload may queue
    // new requests and upset the iteration.
    std::vector<State::Unload> unloads;
    for (auto it = state.unloads.begin(); it != state.unloads.end();) {
        if (it->requestFrame < frame) {
            unloads.push_back(std::move(*it));
            it = state.unloads.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& unload : unloads) {
        // The scene may have gone since the request, for example through a Single load. The task
        // completes all the same.
        if (IsLoaded(unload.scene)) UnloadNow(state, unload.scene);
        unload.completion.TrySetResult();
    }

    std::vector<std::shared_ptr<SceneLoadOperation>> due;
    // A load held back by its activation flag stays queued, and is looked at again on each run.
    for (auto& op : state.loads)
        if (op->requestFrame_ < frame && op->AllowSceneActivation()) due.push_back(op);
    if (due.empty()) return;
    // Priorities 100, 200 and 100 requested in that order are built as second, first, third.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        if (a->Parameters().priority != b->Parameters().priority) return a->Parameters().priority > b->Parameters().priority;
        return a->sequence_ < b->sequence_;
    });
    // Taken out before building, because builders and observers may call LoadSceneAsync and change
    // this list.
    state.loads.erase(std::remove_if(state.loads.begin(), state.loads.end(),
                                     [&](const auto& op) { return std::find(due.begin(), due.end(), op) != due.end(); }),
                      state.loads.end());
    // A Single load built later in this loop also unloads the scenes that earlier ones have just
    // built.
    for (auto& op : due) Build(state, op);
}

void SceneManager::Build(State& state, const std::shared_ptr<SceneLoadOperation>& op) {
    auto builder = SceneRegistry::Find(op->Address());
    // Checked before anything is unloaded, so an unregistered address leaves the loaded scenes as
    // they are.
    if (!builder) {
        op->completion_.TrySetException(std::runtime_error(
            "Scene '" + op->Address() + "' couldn't be loaded because it has not been registered"));
        return;
    }
    Engine& engine = *state.engine;
    if (op->Parameters().mode == LoadSceneMode::Single)
        for (Scene* other : engine.Scenes()) UnloadNow(state, other);

    // Read after the unloads of a Single load, so it does not point to a scene those removed.
    Scene* previous = engine.ActiveScene();
    Scene* scene = engine.CreateScene(SceneRegistry::NameOf(op->Address()));
    // Recorded before the builder runs, so AddressOf and BuildIndexOf already answer for the scene
    // while it is filled.
    state.infos[scene] = State::Info{op->Address(), SceneRegistry::BuildIndexOf(op->Address())};
    // Objects land in the active scene: keep the new one active until everything in it has awoken.
    engine.SetActiveScene(scene);
    try {
        // The batch lasts to the end of this block, past InstallScene, so that contexts are
        // installed before the new objects awake.
        Platform::Core::CreationBatch batch;
        builder();
        SceneContext::InstallScene(scene);
    } catch (...) {
        // Takes back the partly built scene without an unload notice, as no load was announced for
        // it. Scenes that a Single load removed do not return.
        auto error = std::current_exception();
        state.infos.erase(scene);
        engine.UnloadScene(scene);
        if (IsLoaded(previous)) engine.SetActiveScene(previous);
        op->completion_.TrySetException(error);
        return;
    }
    // An additive load hands the active role back; after a Single load the new scene keeps it.
    if (op->Parameters().mode == LoadSceneMode::Additive && IsLoaded(previous)) engine.SetActiveScene(previous);
    // Set before observers are told, so Result answers there, while IsDone turns true only after
    // them.
    op->scene_ = scene;
    state.loaded.OnNext({scene, op->Parameters().mode});
    op->completion_.TrySetResult(scene);
}

void SceneManager::UnloadNow(State& state, Scene* scene) {
    state.engine->UnloadScene(scene);
    state.infos.erase(scene);
    // Observers get the pointer after the scene has left the engine: it serves to tell which scene
    // went, and AddressOf no longer knows it.
    state.unloaded.OnNext(scene);
}

Scene* SceneManager::GetActiveScene() { return Engine::Require().ActiveScene(); }

// Changes nothing and returns false for null or a scene that is not loaded.
bool SceneManager::SetActiveScene(Scene* scene) {
    if (!IsLoaded(scene)) return false;
    Engine::Require().SetActiveScene(scene);
    return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() { return Engine::Require().Scenes(); }

bool SceneManager::IsLoaded(const Scene* scene) {
    if (!scene) return false;
    for (Scene* loaded : Engine::Require().Scenes())
        if (loaded == scene) return true;
    return false;
}

// Null and templates belong to no scene and give null.
Scene* SceneManager::SceneOf(const Platform::Core::GameObject* gameObject) {
    return gameObject && !gameObject->IsTemplate() ? gameObject->scene() : nullptr;
}

std::optional<std::string> SceneManager::AddressOf(const Scene* scene) {
    auto& infos = Current().infos;
    auto it = infos.find(scene);
    return it == infos.end() ? std::nullopt : std::optional<std::string>(it->second.address);
}

// An empty result can mean an unknown scene or a known one without a build index.
std::optional<int> SceneManager::BuildIndexOf(const Scene* scene) {
    auto& infos = Current().infos;
    auto it = infos.find(scene);
    return it == infos.end() ? std::nullopt : it->second.buildIndex;
}

Platform::Reactive::Observable<std::pair<Scene*, LoadSceneMode>> SceneManager::SceneLoaded() { return Current().loaded; }
Platform::Reactive::Observable<Scene*> SceneManager::SceneUnloaded() { return Current().unloaded; }

// Includes loads held back from activation, but not those already taken out by RunDue.
int SceneManager::PendingCount() {
    auto& state = Current();
    return static_cast<int>(state.loads.size() + state.unloads.size());
}

}  // namespace Platform::Scenes
