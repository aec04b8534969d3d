#include "platform/async/Task.h"

#include <mutex>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace Platform::Async {
namespace {

struct Registry {
    PromiseBase* head = nullptr;
    int count = 0;
};

// Flows run on the main thread only; the registry needs no lock.
Registry& Frames() {
    static Registry registry;
    return registry;
}

TaskScheduler::Handler& UnobservedHandler() {
    static TaskScheduler::Handler handler;
    return handler;
}

void EnsureShutdownHook() {
    static bool registered = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { TaskScheduler::DestroyAllSuspendedFlows(); });
        return true;
    }();
    (void)registered;
}

}  // namespace

namespace Detail {

void Continuation::Run() {
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogException(e);
        }
        return;
    }
    if (!handle || !owner || owner->frame != handle) return;  // the flow was torn down meanwhile
    promise->self = std::move(owner);
    handle.resume();
}

std::coroutine_handle<> Continuation::Prepare() {
    if (callback) {
        Run();
        return std::noop_coroutine();
    }
    if (!handle || !owner || owner->frame != handle) return std::noop_coroutine();
    promise->self = std::move(owner);
    return handle;
}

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

void RegisterFrame(PromiseBase* p) {
    EnsureShutdownHook();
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

TaskStateBase::~TaskStateBase() {
    if (frame) {
        // Nothing can resume this flow any more: free it (its locals are destroyed).
        auto h = frame;
        frame = nullptr;
        h.destroy();
    }
    if (status == TaskStatus::Faulted && !observed) Detail::PublishUnobserved(exception);
}

void TaskStateBase::AddContinuation(Detail::Continuation c) {
    if (IsCompleted()) {
        c.Run();
        return;
    }
    continuations.push_back(std::move(c));
}

void TaskStateBase::SetException(std::exception_ptr e) {
    exception = std::move(e);
    status = Detail::IsCancellation(exception) ? TaskStatus::Canceled : TaskStatus::Faulted;
}

void TaskStateBase::Finish() {
    auto waiters = std::move(continuations);
    continuations.clear();
    for (auto& w : waiters) w.Run();
}

void TaskStateBase::RethrowIfFailed() {
    if (status == TaskStatus::Faulted || status == TaskStatus::Canceled) std::rethrow_exception(exception);
}

void TaskScheduler::SetUnobservedExceptionHandler(Handler handler) { UnobservedHandler() = std::move(handler); }

void TaskScheduler::DestroyAllSuspendedFlows() {
    // Detach every frame from its state first, so frees triggered while destroying one frame never
    // destroy another a second time.
    std::vector<std::coroutine_handle<>> handles;
    for (PromiseBase* p = Frames().head; p; p = p->nextFrame) {
        if (p->self) continue;  // running (cannot happen at shutdown, but never free a running flow)
        if (p->state && p->state->frame) {
            handles.push_back(p->state->frame);
            p->state->frame = nullptr;
        }
    }
    for (auto h : handles) h.destroy();
}

int TaskScheduler::SuspendedFlowCount() { return Frames().count; }

}  // namespace Platform::Async
