/*
 * Drives the game loop and owns the objects, scenes and queued work of one engine. RunFrame
 * advances the clock, then runs the loop timings in a fixed order, with the FixedUpdate, Update
 * and LateUpdate callbacks between them, and ends by carrying out requested destroys. Behaviours
 * pass from activation (Awake, OnEnable) through a start queue into sorted lists that the phases
 * walk. Destroyed objects first leave these structures and wait in a graveyard, so raw pointers
 * held by a walk stay valid until FreeDestroyed. User callbacks run through Guarded, and the
 * current engine is a global that EngineScope sets and restores.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"

namespace Platform::Core {
namespace {

// Set by the constructor, by EngineScope and for the length of Shutdown; null when no engine is
// current.
Engine* currentEngine = nullptr;
// Engines alive, in creation order: several can live in one process (peers of a test, stepped in turn).
std::vector<Engine*> liveEngines;

// A copy of a list taken before a walk that calls user code, which may change the list. The copies
// stack up in one buffer per kind, so walking a large hierarchy allocates nothing per object.
template <class T>
class ListCopy {
public:
    // Appends the non-null items after whatever outer copies already hold. If an outer copy has
    // slots 0 to 2, a nested one with two items gets base_ 3 and end_ 5. Copies must therefore die
    // in reverse order of creation, which scoped locals do.
    template <class Range, class Get>
    ListCopy(const Range& range, Get get) : buffer_(Buffer()), base_(buffer_.size()) {
        for (const auto& item : range)
            if (T* p = get(item)) buffer_.push_back(p);
        end_ = buffer_.size();
    }
    // Cuts the buffer back to where this copy began. The vector keeps its capacity, so later walks
    // reuse the memory.
    ~ListCopy() { buffer_.resize(base_); }
    ListCopy(const ListCopy&) = delete;
    ListCopy& operator=(const ListCopy&) = delete;

    size_t size() const { return end_ - base_; }
    // Goes through the buffer by index, because a nested copy may make the vector reallocate and
    // would leave a kept pointer dangling.
    T* operator[](size_t i) const { return buffer_[base_ + i]; }

private:
    static std::vector<T*>& Buffer() {
        static std::vector<T*> buffer;
        return buffer;
    }
    std::vector<T*>& buffer_;
    size_t base_;
    size_t end_;
};

ListCopy<Component> CopyComponents(const std::vector<std::shared_ptr<Component>>& components) {
    return ListCopy<Component>(components, [](const std::shared_ptr<Component>& c) { return c.get(); });
}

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

// The new engine becomes the current one at once and remembers the one it displaced, so that the
// destructor can hand the role back.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      actions_(PlayerLoopTimingCount),
      newActions_(PlayerLoopTimingCount),
      continuations_(PlayerLoopTimingCount) {
    clock_ = options_.clock ? options_.clock : std::make_shared<ManualClock>();
    previous_ = currentEngine;
    currentEngine = this;
    liveEngines.push_back(this);
    if (!options_.dataDir.empty()) Application::SetPersistentDataPath(options_.dataDir);
    Application::ResetForEngine(options_.screenWidth, options_.screenHeight);
    scenes_.push_back(std::make_unique<Scene>("Main", 1));
    activeScene_ = scenes_.back().get();
    dontDestroyScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

// The engine stays in liveEngines until its remaining values are dropped, so IsLive still holds
// for it while their destructors run.
Engine::~Engine() {
    Shutdown();
    // Values made after the shutdown (a test's teardown reading them) go with the engine.
    {
        Engine* previous = currentEngine;
        currentEngine = this;
        DropLocals();
        currentEngine = previous;
    }
    liveEngines.erase(std::remove(liveEngines.begin(), liveEngines.end(), this), liveEngines.end());
    // The displaced engine may have been destroyed first; its pointer is used only if it is still
    // in the live list. Otherwise the newest live engine takes over, or none.
    if (previous_ && std::find(liveEngines.begin(), liveEngines.end(), previous_) == liveEngines.end()) previous_ = nullptr;
    if (currentEngine == this) currentEngine = previous_ ? previous_ : (liveEngines.empty() ? nullptr : liveEngines.back());
}

Engine* Engine::Current() { return currentEngine; }

bool Engine::IsLive(const Engine* engine) {
    return engine && std::find(liveEngines.begin(), liveEngines.end(), engine) != liveEngines.end();
}

// The counter is shared by all engines: an index names the same kind of value everywhere, while
// each engine keeps its own slot for it.
std::size_t Engine::NewLocalIndex() {
    static std::size_t next = 0;
    return next++;
}

// An empty slot is noted in localOrder_ on the expectation that the caller fills it. Asking twice
// before filling it lists the index twice, which DropLocals tolerates because the second reset
// finds nothing.
std::shared_ptr<void>& Engine::LocalSlot(std::size_t index) {
    if (index >= locals_.size()) locals_.resize(index + 1);
    auto& slot = locals_[index];
    if (!slot) localOrder_.push_back(index);
    return slot;
}

void Engine::DropLocals() {
    // A value's destructor may read or make other values of this engine: drop until none is left.
    while (!localOrder_.empty()) {
        std::size_t index = localOrder_.back();
        // Values go in reverse order of creation, so a later value can still use an earlier one
        // while it is torn down.
        localOrder_.pop_back();
        if (index >= locals_.size()) continue;
        // The slot is emptied before the value dies. A destructor that asks for the same slot
        // finds it empty, and whatever it stores there is listed anew and dropped by a later pass.
        auto value = std::move(locals_[index]);
        locals_[index].reset();
        value.reset();
    }
}

EngineScope::EngineScope(Engine& engine) : previous_(currentEngine) { currentEngine = &engine; }

EngineScope::~EngineScope() {
    // The previous engine may have been destroyed inside the scope. In that case the current
    // engine is left as it is rather than set to a dangling pointer.
    bool alive = std::find(liveEngines.begin(), liveEngines.end(), previous_) != liveEngines.end();
    if (!previous_ || alive) currentEngine = previous_;
}

Engine& Engine::Require() {
    if (!currentEngine) throw std::logic_error("No engine is running");
    return *currentEngine;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

// The predicate is tested before each frame and once more after the last, so with maxFrames 0 it
// is tested once and no frame runs.
bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        RunFrame();
    }
    return predicate();
}

// A negative maxFrames means no limit. Quitting is checked between frames, so a frame that
// requests it still runs to its end.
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
    EngineScope scope(*this);
    inFrame_ = true;
    double realNow = clock_->BeginFrame(Application::targetFrameRate());
    // The step is kept between 0 and maximumDeltaTime. With a maximum of 0.25, a gap of 0.4
    // seconds advances time by 0.25; realtimeAtFrameStart still takes the full real time, so the
    // other 0.15 is dropped and not made up later.
    double delta = std::max(0.0, realNow - time_.realtimeAtFrameStart);
    delta = std::min(delta, time_.maximumDeltaTime);
    time_.realtimeAtFrameStart = realNow;
    time_.unscaledDeltaTime = delta;
    time_.unscaledTime += delta;
    // Only game time is scaled. With timeScale 0 it stands still and no new fixed steps fall due,
    // while unscaledTime goes on.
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
    // Enough steps for the longest frame at normal scale: a maximum of 0.25 with steps of 0.1
    // gives 2 + 1 = 3.
    const int maxSteps = std::max(1, static_cast<int>(time_.maximumDeltaTime / time_.fixedDeltaTime) + 1);
    // The 1e-6 absorbs rounding in the summed times, so a step that is due exactly now is not put
    // off to the next frame.
    while (time_.fixedDeltaTime > 0 && time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-6 && steps < maxSteps) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.fixedUnscaledTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunTiming(PlayerLoopTiming::FixedUpdate);
        FlushStarts();
        ForEachIn(phaseBehaviours_[FixedUpdatePhase], [](Behaviour* b) { b->FixedUpdate(); });
        // By index: a hook may add or remove hooks.
        for (size_t i = 0; i < fixedStepHooks_.size(); ++i) {
            // Runs a copy, since a hook that adds or removes hooks may move or destroy the stored
            // function while it is executing.
            auto hook = fixedStepHooks_[i].second;
            if (hook) Guarded(nullptr, hook);
        }
        RunTiming(PlayerLoopTiming::LastFixedUpdate);
        time_.inFixedStep = false;
        ++steps;
    }
    // When the bound was reached, any backlog is given up and at most one step stays owed. With
    // time 5.0, fixedTime 4.3 and steps of 0.1, fixedTime jumps to 4.9. The max keeps it from
    // moving backwards.
    if (steps == maxSteps) time_.fixedTime = std::max(time_.fixedTime, time_.time - time_.fixedDeltaTime);

    RunTiming(PlayerLoopTiming::PreUpdate);
    RunTiming(PlayerLoopTiming::LastPreUpdate);
    RunTiming(PlayerLoopTiming::Update);
    // Start has to come before the first Update. There is no flush before LateUpdate, so a
    // behaviour enabled during Update is skipped there and starts in a later flush.
    FlushStarts();
    ForEachIn(phaseBehaviours_[UpdatePhase], [](Behaviour* b) { b->Update(); });
    RunTiming(PlayerLoopTiming::LastUpdate);
    RunTiming(PlayerLoopTiming::PreLateUpdate);
    ForEachIn(phaseBehaviours_[LateUpdatePhase], [](Behaviour* b) { b->LateUpdate(); });
    RunTiming(PlayerLoopTiming::LastPreLateUpdate);
    RunTiming(PlayerLoopTiming::PostLateUpdate);
    RunTiming(PlayerLoopTiming::LastPostLateUpdate);

    // Destroys requested during the frame take effect here, after the callbacks and timings that
    // may still hold pointers to the objects.
    ProcessDestroyQueue();
    inFrame_ = false;
}

void Engine::RunTiming(PlayerLoopTiming timing) {
    currentTiming_ = timing;
    auto index = static_cast<size_t>(timing);

    // Continuations queued while these run wait for the next occurrence. The batch runs from a
    // queue this thread keeps per timing (a fresh one allocates even empty), or from its own when
    // a batch of this timing is already running further up (another engine's, or a nested frame).
    if (!continuations_[index].empty()) {
        static thread_local std::deque<std::function<void()>> batches[PlayerLoopTimingCount];
        static thread_local bool runningBatch[PlayerLoopTimingCount] = {};
        std::optional<std::deque<std::function<void()>>> own;
        auto& batch = runningBatch[index] ? own.emplace() : batches[index];
        // Only the call that claimed the shared queue may release it; a nested call clearing the
        // flag would let another one reuse the queue in the middle of a batch.
        const bool outermost = !runningBatch[index];
        runningBatch[index] = true;
        // The swap leaves an empty queue behind, and continuations added from now on collect there
        // for the next occurrence.
        batch.swap(continuations_[index]);
        while (!batch.empty()) {
            auto continuation = std::move(batch.front());
            batch.pop_front();
            Guarded(nullptr, continuation);
        }
        if (outermost) runningBatch[index] = false;
    }

    auto& list = actions_[index];
    auto& added = newActions_[index];
    // Actions added since the last occurrence join now, before the walk; those added during the
    // walk stay in newActions_ until the next one.
    for (auto& a : added) list.push_back(std::move(a));
    added.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) continue;
        // Stays false if the action throws, so a failing action is logged once and dropped instead
        // of failing every frame.
        bool keep = false;
        // In place, so an action's own state persists; actions it adds land in newActions_, so
        // the list does not move while it runs.
        Guarded(nullptr, [&] { keep = list[i].run(); });
        if (!keep) list[i].removed = true;
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const Action& a) { return a.removed; }), list.end());
}

// The action repeats at each occurrence of the timing until it returns false, throws or is
// removed. Ids come from the counter that fixed step hooks use too, so the two kinds never share
// one.
int Engine::AddAction(PlayerLoopTiming timing, std::function<bool()> action) {
    int id = nextActionId_++;
    newActions_[static_cast<size_t>(timing)].push_back(Action{id, std::move(action)});
    return id;
}

// Only marks the entry, because the list may be in the middle of a walk; RunTiming erases it
// afterwards. An action may remove itself this way, and returning true does not bring it back. An
// unknown id does nothing.
void Engine::RemoveAction(int id) {
    for (auto* lists : {&actions_, &newActions_})
        for (auto& list : *lists)
            for (auto& a : list)
                if (a.id == id) a.removed = true;
}

// Unlike an action, a continuation runs once and has no id to cancel it by.
void Engine::AddContinuation(PlayerLoopTiming timing, std::function<void()> continuation) {
    continuations_[static_cast<size_t>(timing)].push_back(std::move(continuation));
}

int Engine::AddFixedStepHook(std::function<void()> hook) {
    int id = nextActionId_++;
    fixedStepHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Engine::RemoveFixedStepHook(int id) {
    fixedStepHooks_.erase(std::remove_if(fixedStepHooks_.begin(), fixedStepHooks_.end(),
                                         [id](const auto& h) { return h.first == id; }),
                          fixedStepHooks_.end());
}

void Engine::AddShutdownHook(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }

namespace {
// Shared by all engines and not cleared: each engine that shuts down calls every listener, whereas
// shutdown hooks belong to one engine and run once.
std::vector<std::function<void()>>& GlobalShutdownListeners() {
    static std::vector<std::function<void()>> listeners;
    return listeners;
}
}  // namespace

void Engine::AddGlobalShutdownListener(std::function<void()> listener) {
    GlobalShutdownListeners().push_back(std::move(listener));
}

// Lower order first, then earlier registration: order -10 with sequence 9 runs before order 0 with
// sequence 5. Sequences are unique within an engine, so no two of its behaviours tie and the
// result does not depend on the sort being stable.
bool Engine::RunsBefore(const Behaviour* x, const Behaviour* y) {
    return x->order_ < y->order_ || (x->order_ == y->order_ && x->sequence_ < y->sequence_);
}

namespace {

// Merges `added` (sorted) into `list` (sorted); newcomers usually sort last and are appended.
template <class Less>
void MergeSorted(std::vector<Behaviour*>& list, const std::vector<Behaviour*>& added, Less less) {
    if (added.empty()) return;
    // Comparing the first newcomer with the last entry is enough, as both lists are sorted. Adding
    // order 5 to orders 0 and 10 needs the merge and gives 0, 5, 10; adding 12 is a plain append.
    bool after = list.empty() || !less(added.front(), list.back());
    auto middle = static_cast<std::ptrdiff_t>(list.size());
    list.insert(list.end(), added.begin(), added.end());
    if (!after) std::inplace_merge(list.begin(), list.begin() + middle, list.end(), less);
}

}  // namespace

template <class F>
void Engine::ForEachIn(std::vector<Behaviour*>& list, F&& f) {
    SyncBehaviours();
    // The list stays as it is while walked: newcomers join it at the next phase, the destroyed are
    // skipped here and dropped later.
    ++walkingBehaviours_;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        // Behaviours whose Start has not run yet are passed over, so no phase callback can precede
        // Start.
        if (b->IsDestroyed() || !b->started_ || !b->isActiveAndEnabled()) continue;
        Guarded(b, [&] { f(b); });
    }
    --walkingBehaviours_;
}

void Engine::SyncBehaviours() {
    // A walk further up the stack reads these lists by index, so they must not shift under it; the
    // changes wait for a later call.
    if (walkingBehaviours_ > 0) return;
    auto destroyed = [](const Behaviour* b) { return b->IsDestroyed(); };
    if (behavioursDirty_) {
        std::erase_if(behaviours_, destroyed);
        for (auto& list : phaseBehaviours_) std::erase_if(list, destroyed);
        behavioursDirty_ = false;
    }
    if (incomingBehaviours_.empty()) return;
    auto incoming = std::move(incomingBehaviours_);
    // A moved-from vector has no guaranteed content, so it is cleared before being used again. The
    // other queues here are handled the same way.
    incomingBehaviours_.clear();
    std::erase_if(incoming, destroyed);
    if (!std::is_sorted(incoming.begin(), incoming.end(), RunsBefore)) std::sort(incoming.begin(), incoming.end(), RunsBefore);
    MergeSorted(behaviours_, incoming, RunsBefore);
    // Must follow the index order of phaseBehaviours_. A behaviour joins only the phase lists
    // whose bit it has, so a phase does not visit objects without that callback.
    const uint8_t bits[PhaseCount] = {Behaviour::FixedUpdatePhase, Behaviour::UpdatePhase, Behaviour::LateUpdatePhase};
    std::vector<Behaviour*> overriding;
    for (int phase = 0; phase < PhaseCount; ++phase) {
        overriding.clear();
        for (Behaviour* b : incoming)
            if (b->phaseCallbacks_ & bits[phase]) overriding.push_back(b);
        MergeSorted(phaseBehaviours_[static_cast<size_t>(phase)], overriding, RunsBefore);
    }
}

void Engine::FlushStarts() {
    // A Start may enable further behaviours, which are queued again; the loop goes on so that they
    // start in this same flush.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        if (!std::is_sorted(batch.begin(), batch.end(), RunsBefore)) std::sort(batch.begin(), batch.end(), RunsBefore);
        for (Behaviour* b : batch) {
            // Cleared before the checks: a behaviour skipped because it is disabled can then be
            // queued again when it is next enabled.
            b->startQueued_ = false;
            if (b->IsDestroyed() || b->started_ || !b->isActiveAndEnabled()) continue;
            // Set before the call, so a Start that throws is not repeated.
            b->started_ = true;
            Guarded(b, [&] { b->Start(); });
        }
    }
}

void Engine::Register(std::shared_ptr<GameObject> go) {
    go->registered_ = true;
    go->engine_ = this;
    // The index lets Unregister find the object without a search, so it must be kept right
    // whenever objects_ is compacted.
    go->registryIndex_ = objects_.size();
    objects_.push_back(std::move(go));
}

void Engine::RegisterBehaviour(Behaviour* b) {
    b->sequence_ = ++behaviourSequence_;
    // The order is read once, here; the sorted lists rely on it not changing afterwards.
    b->order_ = b->ExecutionOrder();
    incomingBehaviours_.push_back(b);
}

void Engine::QueueStart(Behaviour* b) {
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    pendingStarts_.push_back(b);
}

// Batches nest. Only the end of the outermost one wakes the queued objects, so objects created
// together all exist before the first Awake.
void Engine::BeginCreationBatch() { ++creationBatchDepth_; }

void Engine::EndCreationBatch() {
    if (creationBatchDepth_ == 0 || --creationBatchDepth_ > 0) return;
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    // An object whose parent waits too wakes with its parent, which walks its children.
    std::vector<GameObject*> tops;
    // If a parent and its child both wait, only the parent goes into tops and Activate reaches the
    // child through it. A child whose parent is about to be destroyed is taken on its own.
    for (GameObject* go : pending) {
        if (go->IsDestroyRequested()) continue;
        Transform* parent = go->transform_->parent_;
        GameObject* parentObject = parent ? parent->gameObject() : nullptr;
        if (parentObject && parentObject->awakeQueued_ && !parentObject->IsDestroyRequested()) continue;
        tops.push_back(go);
    }
    // Needs its own loop: the choice above reads the flags of parents, and the Awake calls below
    // may queue objects again.
    for (GameObject* go : pending) go->awakeQueued_ = false;
    for (GameObject* go : tops)
        if (!go->IsDestroyRequested() && go->activeInHierarchy()) Activate(go);
}

void Engine::QueueAwake(GameObject* go) {
    if (go->awakeQueued_) return;
    go->awakeQueued_ = true;
    pendingAwake_.push_back(go);
}

// Awake runs at most once, even for a disabled behaviour on an active object. OnEnable and the
// queueing for Start follow only if it is enabled.
void Engine::ActivateBehaviour(Behaviour* b) {
    GameObject* go = b->gameObject();
    if (!go || b->IsDestroyRequested() || !go->activeInHierarchy()) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        Guarded(b, [&] { b->Awake(); });
    }
    // Checked again because Awake may have disabled, deactivated or destroyed the object.
    if (b->enabled_ && !b->onEnableCalled_ && !b->IsDestroyRequested() && go->activeInHierarchy()) {
        b->onEnableCalled_ = true;
        Guarded(b, [&] { b->OnEnable(); });
        QueueStart(b);
    }
}

// Wakes an object before its children. A child that is itself inactive is left out along with
// everything below it, until it is activated.
void Engine::Activate(GameObject* go) {
    if (go->IsDestroyRequested() || !go->activeInHierarchy()) return;
    // Awake may add components; take the list as it is now.
    {
        auto comps = CopyComponents(go->components_);
        for (size_t i = 0; i < comps.size(); ++i)
            if (comps[i]->IsBehaviour()) ActivateBehaviour(static_cast<Behaviour*>(comps[i]));
    }
    ListCopy<Transform> children(go->transform_->Children(), [](Transform* t) { return t; });
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->gameObject()->activeSelf()) Activate(children[i]->gameObject());
}

void Engine::Deactivate(GameObject* go) { DisableSubtree(go); }

void Engine::DisableSubtree(GameObject* go) {
    {
        auto comps = CopyComponents(go->components_);
        for (size_t i = 0; i < comps.size(); ++i) {
            if (!comps[i]->IsBehaviour()) continue;
            auto* b = static_cast<Behaviour*>(comps[i]);
            // onEnableCalled_ pairs each OnDisable with an earlier OnEnable, so inactive children
            // can be walked without harm. It is cleared before the call so that a nested
            // deactivation does not repeat it.
            if (b->onEnableCalled_) {
                b->onEnableCalled_ = false;
                Guarded(b, [&] { b->OnDisable(); });
            }
        }
    }
    ListCopy<Transform> children(go->transform_->Children(), [](Transform* t) { return t; });
    for (size_t i = 0; i < children.size(); ++i) DisableSubtree(children[i]->gameObject());
}

void Engine::RequestDestroy(Object* obj, float delay) {
    if (delay > 0) {
        // The waiting action holds only a weak pointer, so it neither keeps the object alive nor
        // touches it once freed.
        std::weak_ptr<Object> weak = obj->weak_from_this();
        // Counted in game time: a delay of 1.5 at time 2.0 falls due at the first Update timing
        // where time is at least 3.5, and timeScale 0 holds it back. A zero or negative delay
        // skips the wait.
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
    // The flag keeps an object from entering the queue twice.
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

// OnDisable comes before OnDestroy, and a behaviour that never woke gets no OnDestroy. destroyed_
// is set only after both, so they still see the component as not destroyed, while the destroy
// callbacks see it as gone.
void Engine::FinishComponent(Component* c) {
    c->destroyRequested_ = true;
    if (c->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            Guarded(b, [&] { b->OnDisable(); });
        }
        if (b->awoken_) Guarded(b, [&] { b->OnDestroy(); });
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
                // The graveyard takes over a reference, because behaviour lists and running walks
                // may still hold the raw pointer.
                graveyard_.push_back(comps[i]);
                comps.erase(comps.begin() + static_cast<long>(i));
                // cloners_ runs parallel to components_, so both must lose the same index.
                go->cloners_.erase(go->cloners_.begin() + static_cast<long>(i));
                break;
            }
        }
    }
}

void Engine::DestroyGameObject(GameObject* go, bool top) {
    if (go->destroyed_ || go->dying_) return;
    // Set before any callback, so that an OnDisable or OnDestroy that destroys this object again
    // returns at once.
    go->dying_ = true;
    go->destroyRequested_ = true;
    // The whole subtree is disabled before anything in it is destroyed.
    if (top && go->activeInHierarchy()) DisableSubtree(go);
    // The object's own components first, then its children. A dying object takes no new components or
    // children; look again anyway until the callbacks left nothing behind.
    for (bool again = true; again;) {
        again = false;
        {
            auto comps = CopyComponents(go->components_);
            for (size_t i = 0; i < comps.size(); ++i)
                if (!comps[i]->destroyed_) FinishComponent(comps[i]);
        }
        ListCopy<Transform> children(go->transform_->Children(), [](Transform* t) { return t; });
        for (size_t i = 0; i < children.size(); ++i) {
            GameObject* childObject = children[i]->gameObject();
            if (!childObject || childObject->IsBeingDestroyed()) continue;
            DestroyGameObject(childObject, false);
            // A child's callbacks may have changed this object, so destroying one calls for
            // another look; a pass that finds no child left to destroy ends the loop.
            again = true;
        }
    }
    go->destroyed_ = true;
    // Removing the child while the parent is being destroyed is fine, since the parent walks a
    // copy of its child list.
    if (Transform* parent = go->transform_->parent_) parent->RemoveChild(go->transform_);
    go->transform_->WatchParents(-1);
    go->transform_->parent_ = nullptr;
    Unregister(go);
}

// Leaves a null hole instead of closing the gap, so the indexes of other objects stay right. Code
// that walks objects_ has to skip nulls.
void Engine::Unregister(GameObject* go) {
    size_t i = go->registryIndex_;
    if (i >= objects_.size() || objects_[i].get() != go) return;
    graveyard_.push_back(std::move(objects_[i]));
    ++objectHoles_;
}

void Engine::ProcessDestroyQueue() {
    // Callbacks may request more destroys, which form the next batch. An object may also have gone
    // with its parent earlier in the batch, hence the check. Memory is released only after the
    // last batch.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Object* obj : batch)
            if (!obj->destroyed_) DestroyNow(obj);
    }
    FreeDestroyed();
}

void Engine::FreeDestroyed() {
    // Nothing may refer to an object once it is freed.
    SyncBehaviours();
    std::erase_if(pendingStarts_, [](const Behaviour* b) { return b->IsDestroyed(); });
    std::erase_if(pendingAwake_, [](const GameObject* go) { return go->IsDestroyed(); });
    // Compacting waits until a quarter of the slots are holes: with 100 slots, 24 holes stay and
    // 25 trigger it. This spreads the cost of renumbering over many destroys.
    if (objectHoles_ > 0 && objectHoles_ * 4 >= objects_.size()) {
        std::erase(objects_, nullptr);
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = i;
        objectHoles_ = 0;
    }
    // Freeing may run destructors that queue more work; keep going until quiet.
    while (!graveyard_.empty()) {
        // Moved out first, so destructors that add to graveyard_ do not alter the vector being
        // cleared.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
    // Scenes go after the objects, whose scene_ may still point to them.
    unloadedScenes_.clear();
}

void Engine::SetActiveScene(Scene* scene) {
    if (scene && scene->loaded_) activeScene_ = scene;
}

Scene* Engine::CreateScene(const std::string& name) {
    // Shared by all engines, and starts at 2 because the constructor gives out 1 and -1.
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
    if (!scene || scene == dontDestroyScene_.get() || !scene->loaded_) return;
    // The roots are collected before the scene is marked unloaded and taken off the list. The
    // scene itself lives on in unloadedScenes_ until FreeDestroyed.
    std::vector<GameObject*> roots = scene->GetRootGameObjects();
    scene->loaded_ = false;
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].get() == scene) {
            unloadedScenes_.push_back(std::move(scenes_[i]));
            scenes_.erase(scenes_.begin() + static_cast<long>(i));
            break;
        }
    }
    if (activeScene_ == scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
    // Mid-frame, callers still walk the objects: they go at the end of the frame like any Destroy.
    if (inFrame_ || walkingBehaviours_ > 0) {
        for (GameObject* root : roots) RequestDestroy(root, 0);
        return;
    }
    for (GameObject* root : roots) DestroyGameObject(root);
    FreeDestroyed();
}

// Takes the whole subtree along, so an object and its descendants end up in the same scene.
void Engine::MoveToScene(GameObject* go, Scene* scene) {
    go->scene_ = scene;
    for (Transform* child : go->transform_->Children()) MoveToScene(child->gameObject(), scene);
}

std::vector<GameObject*> Engine::AllGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size() - objectHoles_);
    for (auto& go : objects_)
        if (go && !go->IsDestroyRequested()) out.push_back(go.get());
    return out;
}

void Engine::ApplicationPause(bool paused) {
    // Uses the list of all behaviours, not a phase list, but ForEachIn still skips those that are
    // inactive or have not started.
    ForEachIn(behaviours_, [paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Engine::ApplicationFocus(bool focused) {
    ForEachIn(behaviours_, [focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void Engine::Shutdown() {
    // shuttingDown_ stops a callback from entering again, and shutDown_, set at the very end,
    // makes a second call do nothing and RunFrame throw.
    if (shutDown_ || shuttingDown_) return;
    shuttingDown_ = true;
    Engine* previous = currentEngine;
    currentEngine = this;
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (go && !go->destroyed_ && !go->transform_->parent_) roots.push_back(go.get());
    for (GameObject* root : roots) DestroyGameObject(root);
    ProcessDestroyQueue();
    // Dropping queued work frees suspended flows; their teardown may queue more, so drain.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        for (size_t i = 0; i < continuations_.size(); ++i) {
            // Work leaves the member list before it is destroyed at the end of this pass, so
            // whatever its destructors queue lands in the emptied list and is seen by a later
            // round.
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
    // Hooks run after objects and queued work are gone. One added by a running hook goes into the
    // emptied member list and is not called.
    auto hooks = std::move(shutdownHooks_);
    for (auto& hook : hooks) Guarded(nullptr, hook);
    for (auto& listener : GlobalShutdownListeners()) Guarded(nullptr, listener);
    ProcessDestroyQueue();
    // Saved after the hooks and listeners, so preferences they change are included. Local values
    // go last, because all the steps before may still read them.
    PlayerPrefs::Save();
    DropLocals();
    shutDown_ = true;
    currentEngine = previous;
}

}  // namespace Platform::Core
