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
// Ownership follows reachability: whatever will resume a suspended flow (a completion source, the
// player loop) holds it; a running flow holds itself; a flow nothing can resume is freed.
// Dropping a Task value neither cancels nor destroys the flow.

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

class TaskStateBase;
struct PromiseBase;

namespace Detail {

// How a finished task wakes whoever waits for it.
struct Continuation {
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    std::shared_ptr<TaskStateBase> owner;  // the waiting flow's own state
    std::function<void()> callback;

    void Run();
    // Hands the waiting flow its ownership back and returns it for a symmetric transfer.
    std::coroutine_handle<> Prepare();
};

void PublishUnobserved(std::exception_ptr e);
bool IsCancellation(std::exception_ptr e);
void RegisterFrame(PromiseBase* p);
void UnregisterFrame(PromiseBase* p);

}  // namespace Detail

class TaskStateBase {
public:
    virtual ~TaskStateBase();

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr exception;
    bool observed = false;
    std::vector<Detail::Continuation> continuations;
    std::coroutine_handle<> frame;  // the flow computing this task, owned while pending

    bool IsCompleted() const { return status != TaskStatus::Pending; }
    void AddContinuation(Detail::Continuation c);
    // Sets the outcome and wakes every waiter inside this call.
    void Finish();
    void SetException(std::exception_ptr e);
    void RethrowIfFailed();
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
    ~PromiseBase() { Detail::UnregisterFrame(this); }
    PromiseBase(const PromiseBase&) = delete;

    std::shared_ptr<TaskStateBase> self;  // set while the flow runs
    TaskStateBase* state = nullptr;
    std::exception_ptr error;
    PromiseBase* prevFrame = nullptr;
    PromiseBase* nextFrame = nullptr;
};

template <class T>
class Task;

namespace Detail {

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        PromiseBase& p = h.promise();
        std::shared_ptr<TaskStateBase> keep = std::move(p.self);
        TaskStateBase* s = p.state;
        std::exception_ptr error = p.error;
        s->frame = nullptr;
        h.destroy();
        if (error)
            s->SetException(error);
        else
            s->status = TaskStatus::Succeeded;
        auto waiters = std::move(s->continuations);
        s->continuations.clear();
        if (waiters.empty()) return std::noop_coroutine();
        for (size_t i = 0; i + 1 < waiters.size(); ++i) waiters[i].Run();
        return waiters.back().Prepare();
    }
    void await_resume() noexcept {}
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const noexcept { return state->IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<PromiseBase, P>, "only Task coroutines can await a Task");
        PromiseBase& p = h.promise();
        state->AddContinuation(Continuation{h, &p, std::move(p.self), {}});
    }
    T await_resume() {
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
            else throw std::logic_error("GetResult on an empty task");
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
        state_->AddContinuation(Detail::Continuation{{}, nullptr, nullptr, [raw] {
                                                         raw->observed = true;
                                                         if (raw->status == TaskStatus::Faulted)
                                                             Detail::PublishUnobserved(raw->exception);
                                                     }});
    }

    // Calls `callback` once the task finished, with the task itself.
    void OnCompleted(std::function<void()> callback) const {
        if (!state_) {
            callback();
            return;
        }
        state_->AddContinuation(Detail::Continuation{{}, nullptr, nullptr, std::move(callback)});
    }

    auto operator co_await() const {
        if (!state_) {
            if constexpr (std::is_void_v<T>) {
                auto done = std::make_shared<TaskState<void>>();
                done->status = TaskStatus::Succeeded;
                return Detail::TaskAwaiter<T>{done};
            } else {
                throw std::logic_error("co_await on an empty task");
            }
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
        s->frame = std::coroutine_handle<Promise<T>>::from_promise(static_cast<Promise<T>&>(*this));
        state = s.get();
        typed = s.get();
        self = s;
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
    // Destroys every suspended flow (the engine calls this when it shuts down).
    static void DestroyAllSuspendedFlows();
    static int SuspendedFlowCount();
};

}  // namespace Platform::Async
