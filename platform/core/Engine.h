#pragma once
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameClock.h"
#include "platform/core/PlayerLoopTiming.h"
#include "platform/core/Time.h"

namespace Platform::Core {

class Behaviour;
class Component;
class GameObject;
class Object;
class Scene;

struct EngineOptions {
    std::shared_ptr<IFrameClock> clock;  // a ManualClock at 1/60 s when empty
    std::string dataDir;                 // the user's data folder; the platform default when empty
    int screenWidth = 2400;
    int screenHeight = 1080;
};

// The running engine: object registry, scenes, the player loop and its clock. Tests create one per
// test (see tests/testing/EngineFixture.h) and step frames explicitly. Several may live in one
// process (the peers of a network test): the newest is current, and each is current while it runs a
// frame; an EngineScope makes one current for code run between frames.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // Whether `engine` is one of the engines alive now (it may have shut down).
    static bool IsLive(const Engine* engine);
    static Engine& Require();  // throws std::logic_error when no engine runs

    void RunFrame();
    void RunFrames(int count);
    // Runs frames until `predicate` holds (checked before each frame); false when maxFrames ran out.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);
    // Runs frames until Application::Quit or `maxFrames` (< 0: no limit).
    int RunMainLoop(int maxFrames = -1);

    // Destroys every object and drops every pending action; the engine cannot run frames afterwards.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }
    // From the start of Shutdown on; the task library resumes no flow then.
    bool IsShuttingDown() const { return shuttingDown_ || shutDown_; }

    // An action runs at its timing every frame until it returns false (or is removed).
    int AddAction(PlayerLoopTiming timing, std::function<bool()> action);
    void RemoveAction(int id);
    // A continuation runs once, at the next occurrence of its timing (this frame if not yet passed).
    void AddContinuation(PlayerLoopTiming timing, std::function<void()> continuation);
    // Runs in every fixed step after the behaviours' FixedUpdate and before the LastFixedUpdate timing
    // (the collision world steps its triggers here). Returns an id for RemoveFixedStepHook.
    int AddFixedStepHook(std::function<void()> hook);
    void RemoveFixedStepHook(int id);
    // Runs at Shutdown after objects and queues are gone (the task library frees leftover flows here).
    void AddShutdownHook(std::function<void()> hook);
    // Runs at the end of every engine's Shutdown (for libraries that keep process-wide state).
    static void AddGlobalShutdownListener(std::function<void()> listener);

    TimeState& time() { return time_; }
    IFrameClock& clock() { return *clock_; }
    PlayerLoopTiming currentTiming() const { return currentTiming_; }
    bool InFrame() const { return inFrame_; }

    // Scenes
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene);
    Scene* CreateScene(const std::string& name);
    Scene* DontDestroyOnLoadScene();
    std::vector<Scene*> Scenes() const;  // loaded scenes in load order (the keep-alive scene excluded)
    // The scene leaves the loaded scenes at once. Inside a frame its objects are marked for
    // destruction and go at the end of the frame with the frame's other destructions; outside a frame
    // they are destroyed and freed at once.
    void UnloadScene(Scene* scene);

    // Objects
    std::vector<GameObject*> AllGameObjects() const;  // every live scene object in creation order
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);

    // --- used by the object model ---
    void Register(std::shared_ptr<GameObject> go);
    void RegisterBehaviour(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void RequestDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void BeginCreationBatch();
    void EndCreationBatch();
    bool InCreationBatch() const { return creationBatchDepth_ > 0; }
    // Wakes `go` (Awake, OnEnable) when the creation batch ends.
    void QueueAwake(GameObject* go);
    // Awake and OnEnable for every component of `go` and its children that became active in hierarchy.
    void Activate(GameObject* go);
    void ActivateBehaviour(Behaviour* behaviour);
    void Deactivate(GameObject* go);
    void MoveToScene(GameObject* go, Scene* scene);

    // --- used by EngineLocal ---
    static std::size_t NewLocalIndex();
    std::shared_ptr<void>& LocalSlot(std::size_t index);

private:
    struct Action {
        int id;
        std::function<bool()> run;
        bool removed = false;
    };

    enum Phase { FixedUpdatePhase, UpdatePhase, LateUpdatePhase, PhaseCount };

    static bool RunsBefore(const Behaviour* x, const Behaviour* y);  // execution order, then creation
    void RunTiming(PlayerLoopTiming timing);
    void FlushStarts();
    template <class F>
    void ForEachIn(std::vector<Behaviour*>& list, F&& f);
    // Brings newly registered behaviours into the lists and drops destroyed ones (not while a list is
    // walked).
    void SyncBehaviours();
    void ProcessDestroyQueue();
    // Drops what refers to destroyed objects, then frees them and the scenes unloaded meanwhile.
    void FreeDestroyed();
    // `top`: the object itself was destroyed, not as a part of its parent.
    void DestroyGameObject(GameObject* go, bool top = true);
    void DestroyComponent(Component* c);
    // OnDisable, OnDestroy and destroy callbacks of one component; it stays attached.
    void FinishComponent(Component* c);
    void DisableSubtree(GameObject* go);
    void Unregister(GameObject* go);

    EngineOptions options_;
    std::shared_ptr<IFrameClock> clock_;
    TimeState time_;
    PlayerLoopTiming currentTiming_ = PlayerLoopTiming::TimeUpdate;
    bool inFrame_ = false;
    bool shutDown_ = false;
    bool shuttingDown_ = false;

    std::vector<std::shared_ptr<GameObject>> objects_;  // creation order; null where one was destroyed
    size_t objectHoles_ = 0;
    // Sorted by execution order, then creation: every behaviour, and per phase those overriding it.
    std::vector<Behaviour*> behaviours_;
    std::array<std::vector<Behaviour*>, PhaseCount> phaseBehaviours_;
    std::vector<Behaviour*> incomingBehaviours_;  // registered since the lists were last brought up to date
    int walkingBehaviours_ = 0;
    bool behavioursDirty_ = false;
    std::vector<Behaviour*> pendingStarts_;
    std::vector<Object*> destroyQueue_;
    std::vector<std::shared_ptr<Object>> graveyard_;  // destroyed, freed at end of frame
    long long behaviourSequence_ = 0;
    int creationBatchDepth_ = 0;
    std::vector<GameObject*> pendingAwake_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> unloadedScenes_;  // alive until their objects are freed
    std::unique_ptr<Scene> dontDestroyScene_;
    Scene* activeScene_ = nullptr;

    std::vector<std::vector<Action>> actions_;
    std::vector<std::vector<Action>> newActions_;
    std::vector<std::deque<std::function<void()>>> continuations_;
    int nextActionId_ = 1;
    std::vector<std::function<void()>> shutdownHooks_;
    std::vector<std::pair<int, std::function<void()>>> fixedStepHooks_;

    Engine* previous_ = nullptr;

    // EngineLocal values by their index, and the indexes in the order the values were made (they are
    // dropped newest first).
    void DropLocals();
    std::vector<std::shared_ptr<void>> locals_;
    std::vector<std::size_t> localOrder_;
};

// Makes `engine` the current one for the scope's life (objects created, time read, awaits queued).
class EngineScope {
public:
    explicit EngineScope(Engine& engine);
    ~EngineScope();
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

private:
    Engine* previous_;
};

// Holds Awake/OnEnable of everything created while it lives until it ends, so a hierarchy built in
// steps (a copy, a scene, an injected template) wakes as one batch.
class CreationBatch {
public:
    CreationBatch() : engine_(Engine::Require()) { engine_.BeginCreationBatch(); }
    ~CreationBatch() { engine_.EndCreationBatch(); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

private:
    Engine& engine_;
};

}  // namespace Platform::Core
