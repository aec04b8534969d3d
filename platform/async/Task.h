#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/CancellationToken.h"

namespace Platform::Async {

// Flows are eager coroutines: a Task runs synchronously until its first real suspension.
// Ownership is one-way. A task's producers (its completion-source handles, the flow computing it, the
// player loop's pending waits) own the flows waiting for it; a Task value is only a view and owns no
// flow. When a pending task loses its last producer nothing can finish it: the flows waiting for it
// are freed (their locals destroyed, never resumed) and its callbacks are dropped unrun.
// Dropping a Task value neither cancels nor destroys the flow.

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

class TaskStateBase;
struct PromiseBase;

namespace Detail {

// One waiter of a task: a suspended flow, or a callback.
struct Waiter {
    PromiseBase* flow = nullptr;
    std::function<void()> callback;
};

void PublishUnobserved(std::exception_ptr e);
bool IsCancellation(std::exception_ptr e);
void RegisterFrame(PromiseBase* p);
void UnregisterFrame(PromiseBase* p);
// Runs `f`; whatever it throws is logged.
void RunGuarded(const std::function<void()>& f) noexcept;

}  // namespace Detail

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr exception;
    bool observed = false;

    bool IsCompleted() const { return status != TaskStatus::Pending; }
    void SetException(std::exception_ptr e);
    void RethrowIfFailed();

    // Something that can still finish this task. When the last one goes while the task is pending,
    // its waiting flows are freed and its callbacks dropped.
    void AddProducer() { ++producers_; }
    void ReleaseProducer();

    // Wakes every waiter of `task`, inside this call (its outcome is already set).
    static void Finish(const std::shared_ptr<TaskStateBase>& task);
    // The same from a flow's final step: joins the resumption loop already running, if any, so a chain
    // of flows finishing one another never deepens the stack.
    static void FinishFromFlow(const std::shared_ptr<TaskStateBase>& task);

    // Runs `callback` once the task finished (at once when it has).
    void AddCallback(std::function<void()> callback);
    void AddWaitingFlow(PromiseBase& flow);
    void RemoveWaitingFlow(PromiseBase& flow);

private:
    // Hands every waiter to `take`, the last registered first, and empties the waiting list.
    template <class F>
    void TakeWaitersLastFirst(F&& take);
    static void HandOverWaiters(const std::shared_ptr<TaskStateBase>& task);
    static bool ResumingAllowed();
    void Orphan();

    int producers_ = 0;
    PromiseBase* firstFlow_ = nullptr;  // the common single waiter, kept without allocating
    std::vector<Detail::Waiter> waiters_;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    std::optional<T> result;
};

template <>
class TaskState<void> final : public TaskStateBase {};

struct PromiseBase {
    PromiseBase() { Detail::RegisterFrame(this); }
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;

    std::coroutine_handle<> handle;
    std::shared_ptr<TaskStateBase> state;  // this flow is one of its producers
    std::exception_ptr error;
    TaskStateBase* waitingOn = nullptr;  // the task whose waiting list holds this flow
    int waitIndex = -1;                  // its place there (-1: the first-flow slot)
    bool running = true;
    bool queued = false;  // handed to a resumption loop, not resumed yet
    const void* engine = nullptr;  // the engine current when the flow started (it goes with it)
    PromiseBase* prevFrame = nullptr;
    PromiseBase* nextFrame = nullptr;
};

template <class T>
class Task;

namespace Detail {

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        PromiseBase& p = h.promise();
        std::shared_ptr<TaskStateBase> state = p.state;
        if (p.error)
            state->SetException(p.error);
        else
            state->status = TaskStatus::Succeeded;
        h.destroy();
        TaskStateBase::FinishFromFlow(state);
    }
    void await_resume() noexcept {}
};

std::exception_ptr EmptyTaskFailure();

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    PromiseBase* waiter = nullptr;

    TaskAwaiter(std::shared_ptr<TaskState<T>> s) : state(std::move(s)) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept : state(std::move(other.state)), waiter(std::exchange(other.waiter, nullptr)) {}
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    // A flow freed while it waits leaves the waiting list here (its awaiter goes before its promise).
    ~TaskAwaiter() {
        if (waiter && waiter->waitingOn == state.get()) state->RemoveWaitingFlow(*waiter);
    }

    bool await_ready() const noexcept { return state->IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<PromiseBase, P>, "only Task coroutines can await a Task");
        waiter = &h.promise();
        state->AddWaitingFlow(*waiter);
    }
    T await_resume() {
        waiter = nullptr;
        state->observed = true;
        state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>)
                return *state->result;
            else
                return std::move(*state->result);
        }
    }
};

template <class T>
struct Promise;

}  // namespace Detail

// An empty Task<> counts as finished. An empty Task<T> has no result: reading it, awaiting it or
// combining it fails with std::logic_error.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return !state_ || state_->IsCompleted(); }
    TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return state_ ? state_->exception : nullptr; }

    // The outcome of a finished task (rethrows its failure); throws std::logic_error while pending.
    decltype(auto) GetResult() const {
        if (!state_) {
            if constexpr (std::is_void_v<T>) return;
            else std::rethrow_exception(Detail::EmptyTaskFailure());
        }
        if (!state_->IsCompleted()) throw std::logic_error("GetResult on a task that has not finished");
        state_->observed = true;
        state_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->result);
    }

    // Runs without being awaited; a failure (not a cancellation) goes to the unobserved-failure hook.
    void Forget() const {
        if (!state_) return;
        auto* raw = state_.get();
        state_->AddCallback([raw] {
            raw->observed = true;
            if (raw->status == TaskStatus::Faulted) Detail::PublishUnobserved(raw->exception);
        });
    }

    // Calls `callback` once the task finished. It is dropped unrun if the task can never finish.
    void OnCompleted(std::function<void()> callback) const {
        if (!state_) {
            Detail::RunGuarded(callback);
            return;
        }
        state_->AddCallback(std::move(callback));
    }

    auto operator co_await() const {
        if (!state_) {
            auto done = std::make_shared<TaskState<T>>();
            if constexpr (std::is_void_v<T>)
                done->status = TaskStatus::Succeeded;
            else
                done->SetException(Detail::EmptyTaskFailure());
            return Detail::TaskAwaiter<T>{done};
        }
        return Detail::TaskAwaiter<T>{state_};
    }

    const std::shared_ptr<TaskState<T>>& State() const { return state_; }

    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<TaskState<T>>();
        s->SetException(std::move(e));
        return Task(std::move(s));
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

template <class T>
Task<T> FromResult(T value) {
    auto s = std::make_shared<TaskState<T>>();
    s->result.emplace(std::move(value));
    s->status = TaskStatus::Succeeded;
    return Task<T>(std::move(s));
}

inline Task<> CompletedTask() {
    auto s = std::make_shared<TaskState<void>>();
    s->status = TaskStatus::Succeeded;
    return Task<>(std::move(s));
}

namespace Detail {

template <class T>
struct PromiseCommon : PromiseBase {
    Task<T> get_return_object() {
        auto s = std::make_shared<TaskState<T>>();
        s->AddProducer();
        handle = std::coroutine_handle<Promise<T>>::from_promise(static_cast<Promise<T>&>(*this));
        typed = s.get();
        state = s;
        return Task<T>(std::move(s));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    TaskState<T>* typed = nullptr;
};

template <class T>
struct Promise : PromiseCommon<T> {
    template <class U>
    void return_value(U&& value) {
        this->typed->result.emplace(std::forward<U>(value));
    }
};

template <>
struct Promise<void> : PromiseCommon<void> {
    void return_void() noexcept {}
};

}  // namespace Detail

// The hook for failures nobody observed (forgotten tasks, tasks dropped after failing).
// The default logs the failure to the engine log.
class TaskScheduler {
public:
    using Handler = std::function<void(std::exception_ptr)>;
    static void SetUnobservedExceptionHandler(Handler handler);  // empty restores the default
    // Frees every suspended flow without resuming it (the engine calls this when it shuts down).
    static void DestroyAllSuspendedFlows();
    static int SuspendedFlowCount();
};

}  // namespace Platform::Async
