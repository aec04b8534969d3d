#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"

namespace Platform::Core {
namespace {

Engine* currentEngine = nullptr;

// Whatever a callback throws (not only std::exception) is logged; the frame goes on.
template <class F>
void Guarded(const Object* context, F&& f) {
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception(), context);
    }
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      actions_(PlayerLoopTimingCount),
      newActions_(PlayerLoopTimingCount),
      continuations_(PlayerLoopTimingCount) {
    clock_ = options_.clock ? options_.clock : std::make_shared<ManualClock>();
    previous_ = currentEngine;
    currentEngine = this;
    if (!options_.dataDir.empty()) Application::SetPersistentDataPath(options_.dataDir);
    Application::ResetForEngine(options_.screenWidth, options_.screenHeight);
    scenes_.push_back(std::make_unique<Scene>("Main", 1));
    activeScene_ = scenes_.back().get();
    dontDestroyScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

Engine::~Engine() {
    Shutdown();
    currentEngine = previous_;
}

Engine* Engine::Current() { return currentEngine; }

Engine& Engine::Require() {
    if (!currentEngine) throw std::logic_error("No engine is running");
    return *currentEngine;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        RunFrame();
    }
    return predicate();
}

int Engine::RunMainLoop(int maxFrames) {
    int frames = 0;
    while (!Application::QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    return frames;
}

void Engine::RunFrame() {
    if (shutDown_) throw std::logic_error("The engine has shut down");
    inFrame_ = true;
    double realNow = clock_->BeginFrame(Application::targetFrameRate());
    double delta = std::max(0.0, realNow - time_.realtimeAtFrameStart);
    delta = std::min(delta, time_.maximumDeltaTime);
    time_.realtimeAtFrameStart = realNow;
    time_.unscaledDeltaTime = delta;
    time_.unscaledTime += delta;
    time_.deltaTime = delta * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    RunTiming(PlayerLoopTiming::TimeUpdate);
    RunTiming(PlayerLoopTiming::LastTimeUpdate);
    RunTiming(PlayerLoopTiming::Initialization);
    RunTiming(PlayerLoopTiming::LastInitialization);
    RunTiming(PlayerLoopTiming::EarlyUpdate);
    RunTiming(PlayerLoopTiming::LastEarlyUpdate);

    // Fixed steps catch game time up; bounded so a stall cannot spiral.
    int steps = 0;
    const int maxSteps = std::max(1, static_cast<int>(time_.maximumDeltaTime / time_.fixedDeltaTime) + 1);
    while (time_.fixedDeltaTime > 0 && time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-6 && steps < maxSteps) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.fixedUnscaledTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunTiming(PlayerLoopTiming::FixedUpdate);
        FlushStarts();
        ForEachBehaviour([](Behaviour* b) { b->FixedUpdate(); });
        RunTiming(PlayerLoopTiming::LastFixedUpdate);
        time_.inFixedStep = false;
        ++steps;
    }
    if (steps == maxSteps) time_.fixedTime = std::max(time_.fixedTime, time_.time - time_.fixedDeltaTime);

    RunTiming(PlayerLoopTiming::PreUpdate);
    RunTiming(PlayerLoopTiming::LastPreUpdate);
    RunTiming(PlayerLoopTiming::Update);
    FlushStarts();
    ForEachBehaviour([](Behaviour* b) { b->Update(); });
    RunTiming(PlayerLoopTiming::LastUpdate);
    RunTiming(PlayerLoopTiming::PreLateUpdate);
    ForEachBehaviour([](Behaviour* b) { b->LateUpdate(); });
    RunTiming(PlayerLoopTiming::LastPreLateUpdate);
    RunTiming(PlayerLoopTiming::PostLateUpdate);
    RunTiming(PlayerLoopTiming::LastPostLateUpdate);

    ProcessDestroyQueue();
    inFrame_ = false;
}

void Engine::RunTiming(PlayerLoopTiming timing) {
    currentTiming_ = timing;
    auto index = static_cast<size_t>(timing);

    // Continuations queued while these run wait for the next occurrence.
    std::deque<std::function<void()>> batch;
    batch.swap(continuations_[index]);
    while (!batch.empty()) {
        auto continuation = std::move(batch.front());
        batch.pop_front();
        Guarded(nullptr, continuation);
    }

    auto& list = actions_[index];
    auto& added = newActions_[index];
    for (auto& a : added) list.push_back(std::move(a));
    added.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) continue;
        bool keep = false;
        // In place, so an action's own state persists; actions it adds land in newActions_, so
        // the list does not move while it runs.
        Guarded(nullptr, [&] { keep = list[i].run(); });
        if (!keep) list[i].removed = true;
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const Action& a) { return a.removed; }), list.end());
}

int Engine::AddAction(PlayerLoopTiming timing, std::function<bool()> action) {
    int id = nextActionId_++;
    newActions_[static_cast<size_t>(timing)].push_back(Action{id, std::move(action)});
    return id;
}

void Engine::RemoveAction(int id) {
    for (auto* lists : {&actions_, &newActions_})
        for (auto& list : *lists)
            for (auto& a : list)
                if (a.id == id) a.removed = true;
}

void Engine::AddContinuation(PlayerLoopTiming timing, std::function<void()> continuation) {
    continuations_[static_cast<size_t>(timing)].push_back(std::move(continuation));
}

void Engine::AddShutdownHook(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }

namespace {
std::vector<std::function<void()>>& GlobalShutdownListeners() {
    static std::vector<std::function<void()>> listeners;
    return listeners;
}
}  // namespace

void Engine::AddGlobalShutdownListener(std::function<void()> listener) {
    GlobalShutdownListeners().push_back(std::move(listener));
}

template <class F>
void Engine::ForEachBehaviour(F&& f) {
    PruneBehaviours();
    auto snapshot = behaviours_;
    for (Behaviour* b : snapshot) {
        if (b->IsDestroyed() || !b->started_ || !b->isActiveAndEnabled()) continue;
        Guarded(b, [&] { f(b); });
    }
}

void Engine::FlushStarts() {
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end(), [](const Behaviour* x, const Behaviour* y) {
            return x->order_ < y->order_ || (x->order_ == y->order_ && x->sequence_ < y->sequence_);
        });
        for (Behaviour* b : batch) {
            b->startQueued_ = false;
            if (b->IsDestroyed() || b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            Guarded(b, [&] { b->Start(); });
        }
    }
}

void Engine::Register(std::shared_ptr<GameObject> go) {
    go->registered_ = true;
    objects_.push_back(std::move(go));
}

void Engine::RegisterBehaviour(Behaviour* b) {
    b->sequence_ = ++behaviourSequence_;
    b->order_ = b->ExecutionOrder();
    auto it = std::upper_bound(behaviours_.begin(), behaviours_.end(), b, [](const Behaviour* x, const Behaviour* y) {
        return x->order_ < y->order_ || (x->order_ == y->order_ && x->sequence_ < y->sequence_);
    });
    behaviours_.insert(it, b);
}

void Engine::QueueStart(Behaviour* b) {
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    pendingStarts_.push_back(b);
}

void Engine::BeginCreationBatch() { ++creationBatchDepth_; }

void Engine::EndCreationBatch() {
    if (creationBatchDepth_ == 0 || --creationBatchDepth_ > 0) return;
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (GameObject* go : pending)
        if (!go->IsDestroyRequested() && go->activeInHierarchy()) Activate(go);
}

void Engine::QueueAwake(GameObject* go) {
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), go) == pendingAwake_.end()) pendingAwake_.push_back(go);
}

void Engine::ActivateBehaviour(Behaviour* b) {
    GameObject* go = b->gameObject();
    if (!go || b->IsDestroyRequested() || !go->activeInHierarchy()) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        Guarded(b, [&] { b->Awake(); });
    }
    if (b->enabled_ && !b->onEnableCalled_ && !b->IsDestroyRequested() && go->activeInHierarchy()) {
        b->onEnableCalled_ = true;
        Guarded(b, [&] { b->OnEnable(); });
        QueueStart(b);
    }
}

void Engine::Activate(GameObject* go) {
    if (go->IsDestroyRequested() || !go->activeInHierarchy()) return;
    // Awake may add components; take the list as it is now.
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps)
        if (c->IsBehaviour()) ActivateBehaviour(static_cast<Behaviour*>(c));
    std::vector<Transform*> children = go->transform_->children_;
    for (Transform* child : children)
        if (child->gameObject()->activeSelf()) Activate(child->gameObject());
}

void Engine::Deactivate(GameObject* go) { DisableSubtree(go); }

void Engine::DisableSubtree(GameObject* go) {
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            Guarded(b, [&] { b->OnDisable(); });
        }
    }
    std::vector<Transform*> children = go->transform_->children_;
    for (Transform* child : children) DisableSubtree(child->gameObject());
}

void Engine::RequestDestroy(Object* obj, float delay) {
    if (delay > 0) {
        std::weak_ptr<Object> weak = obj->weak_from_this();
        double due = time_.time + delay;
        AddAction(PlayerLoopTiming::Update, [this, weak, due] {
            auto locked = weak.lock();
            if (!locked || locked->IsDestroyRequested()) return false;
            if (time_.time < due) return true;
            RequestDestroy(locked.get(), 0);
            return false;
        });
        return;
    }
    if (obj->IsDestroyRequested()) return;
    obj->destroyRequested_ = true;
    destroyQueue_.push_back(obj);
}

void Engine::DestroyNow(Object* obj) {
    if (obj->destroyed_) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObject(go);
    } else if (auto* t = dynamic_cast<Transform*>(obj)) {
        if (t->gameObject()) DestroyGameObject(t->gameObject());
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponent(c);
    }
}

void Engine::PruneBehaviours() {
    if (!behavioursDirty_) return;
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return b->IsDestroyed(); }),
                      behaviours_.end());
    behavioursDirty_ = false;
}

void Engine::FinishComponent(Component* c) {
    c->destroyRequested_ = true;
    if (c->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            Guarded(b, [&] { b->OnDisable(); });
        }
        if (b->awoken_) Guarded(b, [&] { b->OnDestroy(); });
        pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), b), pendingStarts_.end());
        behavioursDirty_ = true;
    }
    c->destroyed_ = true;
    c->RunDestroyCallbacks();
}

void Engine::DestroyComponent(Component* c) {
    if (c->destroyed_) return;
    FinishComponent(c);
    GameObject* go = c->gameObject_;
    if (go && !go->destroyed_) {
        auto& comps = go->components_;
        for (size_t i = 0; i < comps.size(); ++i) {
            if (comps[i].get() == c) {
                graveyard_.push_back(comps[i]);
                comps.erase(comps.begin() + static_cast<long>(i));
                go->cloners_.erase(go->cloners_.begin() + static_cast<long>(i));
                break;
            }
        }
    }
}

void Engine::DestroyGameObject(GameObject* go) {
    if (go->destroyed_) return;
    go->destroyRequested_ = true;
    // The whole subtree is disabled before anything in it is destroyed.
    if (go->activeInHierarchy()) DisableSubtree(go);
    // The object's own components first, then its children.
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps)
        if (!c->destroyed_) FinishComponent(c);
    std::vector<Transform*> children = go->transform_->children_;
    for (Transform* child : children) DestroyGameObject(child->gameObject());
    go->destroyed_ = true;
    if (Transform* parent = go->transform_->parent_) parent->RemoveChild(go->transform_);
    go->transform_->parent_ = nullptr;
    pendingAwake_.erase(std::remove(pendingAwake_.begin(), pendingAwake_.end(), go), pendingAwake_.end());
    Unregister(go);
}

void Engine::Unregister(GameObject* go) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].get() == go) {
            graveyard_.push_back(std::move(objects_[i]));
            objects_.erase(objects_.begin() + static_cast<long>(i));
            return;
        }
    }
}

void Engine::ProcessDestroyQueue() {
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Object* obj : batch)
            if (!obj->destroyed_) DestroyNow(obj);
    }
    // Before the graveyard frees them.
    PruneBehaviours();
    // Freeing may run destructors that queue more work; keep going until quiet.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void Engine::SetActiveScene(Scene* scene) {
    if (scene && scene->loaded_) activeScene_ = scene;
}

Scene* Engine::CreateScene(const std::string& name) {
    static int nextHandle = 2;
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle++));
    return scenes_.back().get();
}

Scene* Engine::DontDestroyOnLoadScene() { return dontDestroyScene_.get(); }

std::vector<Scene*> Engine::Scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

void Engine::UnloadScene(Scene* scene) {
    if (!scene || scene == dontDestroyScene_.get()) return;
    for (GameObject* root : scene->GetRootGameObjects()) DestroyGameObject(root);
    scene->loaded_ = false;
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].get() == scene) {
            auto keep = std::move(scenes_[i]);
            scenes_.erase(scenes_.begin() + static_cast<long>(i));
            if (activeScene_ == scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
            ProcessDestroyQueue();
            return;
        }
    }
}

void Engine::MoveToScene(GameObject* go, Scene* scene) {
    go->scene_ = scene;
    for (Transform* child : go->transform_->children_) MoveToScene(child->gameObject(), scene);
}

std::vector<GameObject*> Engine::AllGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& go : objects_)
        if (!go->IsDestroyRequested()) out.push_back(go.get());
    return out;
}

void Engine::ApplicationPause(bool paused) {
    ForEachBehaviour([paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Engine::ApplicationFocus(bool focused) {
    ForEachBehaviour([focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    Engine* previous = currentEngine;
    currentEngine = this;
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (!go->destroyed_ && !go->transform_->parent_) roots.push_back(go.get());
    for (GameObject* root : roots) DestroyGameObject(root);
    ProcessDestroyQueue();
    // Dropping queued work frees suspended flows; their teardown may queue more, so drain.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        for (size_t i = 0; i < continuations_.size(); ++i) {
            auto drop = std::move(continuations_[i]);
            continuations_[i].clear();
            any = any || !drop.empty();
        }
        for (auto* lists : {&actions_, &newActions_}) {
            for (auto& list : *lists) {
                auto drop = std::move(list);
                list.clear();
                any = any || !drop.empty();
            }
        }
        if (!any) break;
    }
    auto hooks = std::move(shutdownHooks_);
    for (auto& hook : hooks) Guarded(nullptr, hook);
    for (auto& listener : GlobalShutdownListeners()) Guarded(nullptr, listener);
    ProcessDestroyQueue();
    PlayerPrefs::Save();
    shutDown_ = true;
    currentEngine = previous;
}

}  // namespace Platform::Core
