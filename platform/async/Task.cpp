#include "platform/async/Task.h"

#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace Platform::Async {
namespace {

struct Registry {
    PromiseBase* head = nullptr;
    int count = 0;
};

// Flows run on the main thread only; none of this needs a lock.
Registry& Frames() {
    static Registry registry;
    return registry;
}

// Work a completion hands out: a flow to resume or a callback to run. A callback holds its task, whose
// outcome it reads, until it has run.
struct Resumption {
    PromiseBase* flow = nullptr;
    std::function<void()> callback;
    std::shared_ptr<TaskStateBase> task;
};

// One stack of pending resumptions shared by nested loops: a loop owns the entries above the height
// it started at. Taken from the top, so a finished flow's own waiters run before its siblings, as if
// each completion had resumed its waiters directly.
struct ResumptionLoops {
    std::vector<Resumption> pending;
    int depth = 0;
};

ResumptionLoops& Loops() {
    static ResumptionLoops loops;
    return loops;
}

// Flows and callbacks of tasks that can never finish, freed one at a time: freeing one may orphan
// the next, and a long chain must not recurse.
struct Teardown {
    std::vector<Detail::Waiter> pending;
    bool draining = false;
};

Teardown& Doomed() {
    static Teardown teardown;
    return teardown;
}

TaskScheduler::Handler& UnobservedHandler() {
    static TaskScheduler::Handler handler;
    return handler;
}

void DestroySuspendedFlows(const std::function<bool(const PromiseBase&)>& chosen);

void EnsureShutdownHook() {
    static bool registered = [] {
        // The flows of the engine shutting down go; those of other engines in the process stay, and
        // so do none started with no engine or in an engine gone meanwhile.
        Platform::Core::Engine::AddGlobalShutdownListener([] {
            const auto* ending = Platform::Core::Engine::Current();
            DestroySuspendedFlows([ending](const PromiseBase& p) {
                return p.engine == ending || !Platform::Core::Engine::IsLive(static_cast<const Platform::Core::Engine*>(p.engine));
            });
        });
        return true;
    }();
    (void)registered;
}

void RunLoop(size_t base) {
    auto& loops = Loops();
    ++loops.depth;
    while (loops.pending.size() > base) {
        Resumption next = std::move(loops.pending.back());
        loops.pending.pop_back();
        if (next.flow) {
            next.flow->queued = false;
            next.flow->running = true;
            next.flow->handle.resume();
        } else {
            Detail::RunGuarded(next.callback);
        }
    }
    --loops.depth;
}

void DrainTeardown() {
    auto& t = Doomed();
    if (t.draining) return;
    t.draining = true;
    while (!t.pending.empty()) {
        Detail::Waiter next = std::move(t.pending.back());
        t.pending.pop_back();
        if (next.flow) next.flow->handle.destroy();
        // A dropped callback is destroyed here, unrun.
    }
    t.draining = false;
}

}  // namespace

namespace Detail {

void PublishUnobserved(std::exception_ptr e) {
    if (!e) return;
    auto& handler = UnobservedHandler();
    if (handler) {
        handler(e);
        return;
    }
    Platform::Core::Debug::LogException(e);
}

bool IsCancellation(std::exception_ptr e) {
    if (!e) return false;
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void RunGuarded(const std::function<void()>& f) noexcept {
    try {
        if (f) f();
    } catch (...) {
        Platform::Core::Debug::LogException(std::current_exception());
    }
}

std::exception_ptr EmptyTaskFailure() {
    return std::make_exception_ptr(std::logic_error("An empty task has no result"));
}

void RegisterFrame(PromiseBase* p) {
    EnsureShutdownHook();
    p->engine = Platform::Core::Engine::Current();
    auto& r = Frames();
    p->nextFrame = r.head;
    if (r.head) r.head->prevFrame = p;
    r.head = p;
    ++r.count;
}

void UnregisterFrame(PromiseBase* p) {
    auto& r = Frames();
    if (p->prevFrame) p->prevFrame->nextFrame = p->nextFrame;
    else if (r.head == p) r.head = p->nextFrame;
    if (p->nextFrame) p->nextFrame->prevFrame = p->prevFrame;
    p->prevFrame = p->nextFrame = nullptr;
    --r.count;
}

}  // namespace Detail

PromiseBase::~PromiseBase() {
    Detail::UnregisterFrame(this);
    if (state) state->ReleaseProducer();
}

TaskStateBase::~TaskStateBase() {
    if (status == TaskStatus::Faulted && !observed) Detail::PublishUnobserved(exception);
}

void TaskStateBase::SetException(std::exception_ptr e) {
    exception = std::move(e);
    status = Detail::IsCancellation(exception) ? TaskStatus::Canceled : TaskStatus::Faulted;
}

void TaskStateBase::RethrowIfFailed() {
    if (status == TaskStatus::Faulted || status == TaskStatus::Canceled) std::rethrow_exception(exception);
}

void TaskStateBase::ReleaseProducer() {
    if (--producers_ == 0 && !IsCompleted()) Orphan();
}

template <class F>
void TaskStateBase::TakeWaitersLastFirst(F&& take) {
    // Moved out first: what `take` sets off may wait on this task again.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    PromiseBase* first = std::exchange(firstFlow_, nullptr);
    for (auto it = waiters.rbegin(); it != waiters.rend(); ++it) {
        if (it->flow) it->flow->waitingOn = nullptr;
        if (it->flow || it->callback) take(std::move(*it));
    }
    if (first) {
        first->waitingOn = nullptr;
        take(Detail::Waiter{first, {}});
    }
}

void TaskStateBase::HandOverWaiters(const std::shared_ptr<TaskStateBase>& task) {
    auto& pending = Loops().pending;
    task->TakeWaitersLastFirst([&](Detail::Waiter&& w) {
        if (w.flow) {
            w.flow->queued = true;
            pending.push_back(Resumption{w.flow, {}, nullptr});
        } else {
            pending.push_back(Resumption{nullptr, std::move(w.callback), task});
        }
    });
}

bool TaskStateBase::ResumingAllowed() {
    // While an engine shuts down (its objects' destruction cancels their tokens), no flow resumes.
    auto* engine = Platform::Core::Engine::Current();
    return !engine || !engine->IsShuttingDown();
}

void TaskStateBase::Finish(const std::shared_ptr<TaskStateBase>& task) {
    if (!ResumingAllowed()) {
        task->Orphan();
        return;
    }
    size_t base = Loops().pending.size();
    HandOverWaiters(task);
    RunLoop(base);
}

void TaskStateBase::FinishFromFlow(const std::shared_ptr<TaskStateBase>& task) {
    if (!ResumingAllowed()) {
        task->Orphan();
        return;
    }
    auto& loops = Loops();
    size_t base = loops.pending.size();
    HandOverWaiters(task);
    if (loops.depth == 0) RunLoop(base);
}

void TaskStateBase::AddCallback(std::function<void()> callback) {
    if (IsCompleted()) {
        Detail::RunGuarded(callback);
        return;
    }
    waiters_.push_back(Detail::Waiter{nullptr, std::move(callback)});
}

void TaskStateBase::AddWaitingFlow(PromiseBase& flow) {
    flow.running = false;
    flow.waitingOn = this;
    if (!firstFlow_ && waiters_.empty()) {
        firstFlow_ = &flow;
        flow.waitIndex = -1;
        return;
    }
    flow.waitIndex = static_cast<int>(waiters_.size());
    waiters_.push_back(Detail::Waiter{&flow, {}});
}

void TaskStateBase::RemoveWaitingFlow(PromiseBase& flow) {
    if (flow.waitingOn != this) return;
    if (flow.waitIndex < 0)
        firstFlow_ = nullptr;
    else
        waiters_[static_cast<size_t>(flow.waitIndex)].flow = nullptr;
    flow.waitingOn = nullptr;
}

// Frees the waiting flows and drops the callbacks; used for a task nothing can finish any more,
// and for one finished while nothing may be resumed.
void TaskStateBase::Orphan() {
    auto& doomed = Doomed();
    TakeWaitersLastFirst([&](Detail::Waiter&& w) { doomed.pending.push_back(std::move(w)); });
    DrainTeardown();
}

void TaskScheduler::SetUnobservedExceptionHandler(Handler handler) { UnobservedHandler() = std::move(handler); }

void TaskScheduler::DestroyAllSuspendedFlows() {
    DestroySuspendedFlows([](const PromiseBase&) { return true; });
}

namespace {

void DestroySuspendedFlows(const std::function<bool(const PromiseBase&)>& chosen) {
    // One flow at a time, each with whatever its freeing orphans, so nothing is freed twice.
    while (true) {
        PromiseBase* victim = nullptr;
        for (PromiseBase* p = Frames().head; p; p = p->nextFrame) {
            if (!p->running && !p->queued && chosen(*p)) {
                victim = p;
                break;
            }
        }
        if (!victim) return;
        if (victim->waitingOn) victim->waitingOn->RemoveWaitingFlow(*victim);
        Doomed().pending.push_back(Detail::Waiter{victim, {}});
        DrainTeardown();
    }
}

}  // namespace

int TaskScheduler::SuspendedFlowCount() { return Frames().count; }

}  // namespace Platform::Async
