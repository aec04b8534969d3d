#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/async/TaskCompletionSource.h"

namespace Platform::Async {

// Continuations capture the raw state of the task they watch: the state runs them, so it is alive,
// and a task must not own itself through its own continuation. A watched failure counts as observed
// only when it is passed on; one that comes too late stays for the unobserved-failure hook.

namespace Detail {
// Passes the failure of `s` on to `source`; marks it observed only when it got there.
template <class R, class T>
bool PassFailure(const TaskCompletionSource<R>& source, TaskState<T>* s) {
    if (!source.TrySetException(s->exception)) return false;
    s->observed = true;
    return true;
}

// Calls `watch(state)` once `task` finished; an empty typed task counts as failed at once.
template <class T, class F>
void Watch(const Task<T>& task, F watch) {
    if (task.IsValid()) {
        auto* s = task.State().get();
        task.OnCompleted([watch, s] { watch(s); });
        return;
    }
    Task<T> empty;
    if constexpr (std::is_void_v<T>)
        empty = CompletedTask();
    else
        empty = Task<T>::FromException(EmptyTaskFailure());
    auto* s = empty.State().get();
    watch(s);
    s->observed = true;
}
}  // namespace Detail

// Completes when every task has; fails with the first failure as soon as it happens.
inline Task<> WhenAll(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) return CompletedTask();
    TaskCompletionSource<> source;
    auto left = std::make_shared<size_t>(tasks.size());
    for (const auto& task : tasks) {
        Detail::Watch(task, [source, left](TaskState<void>* s) {
            if (s->status != TaskStatus::Succeeded)
                Detail::PassFailure(source, s);
            else if (--*left == 0)
                source.TrySetResult();
        });
    }
    return source.GetTask();
}

template <class T>
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) return FromResult(std::vector<T>{});
    struct Shared {
        std::vector<std::optional<T>> results;
        size_t left;
    };
    TaskCompletionSource<std::vector<T>> source;
    auto shared = std::make_shared<Shared>(Shared{std::vector<std::optional<T>>(tasks.size()), tasks.size()});
    for (size_t i = 0; i < tasks.size(); ++i) {
        Detail::Watch(tasks[i], [source, shared, i](TaskState<T>* s) {
            if (s->status != TaskStatus::Succeeded) {
                Detail::PassFailure(source, s);
                return;
            }
            shared->results[i] = *s->result;
            if (--shared->left == 0) {
                std::vector<T> out;
                out.reserve(shared->results.size());
                for (auto& r : shared->results) out.push_back(std::move(*r));
                source.TrySetResult(std::move(out));
            }
        });
    }
    return source.GetTask();
}

template <class... Tasks>
Task<> WhenAll(const Task<>& first, const Tasks&... rest) {
    return WhenAll(std::vector<Task<>>{first, rest...});
}

namespace Detail {
// The first task to finish decides: `make(i, state)` gives the result for task i.
template <class R, class T, class Make>
Task<R> FirstToFinish(const std::vector<Task<T>>& tasks, Make make) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    TaskCompletionSource<R> source;
    for (size_t i = 0; i < tasks.size(); ++i) {
        Watch(tasks[i], [source, i, make](TaskState<T>* s) {
            if (source.IsCompleted()) return;
            if (s->status != TaskStatus::Succeeded)
                PassFailure(source, s);
            else
                source.TrySetResult(make(static_cast<int>(i), s));
        });
    }
    return source.GetTask();
}
}  // namespace Detail

// Completes with the index of the first task to finish; a failure of that first one is rethrown.
inline Task<int> WhenAny(const std::vector<Task<>>& tasks) {
    return Detail::FirstToFinish<int>(tasks, [](int i, TaskState<void>*) { return i; });
}

template <class T>
Task<std::pair<int, T>> WhenAny(const std::vector<Task<T>>& tasks) {
    return Detail::FirstToFinish<std::pair<int, T>>(tasks, [](int i, TaskState<T>* s) {
        return std::pair<int, T>(i, *s->result);
    });
}

template <class... Tasks>
Task<int> WhenAny(const Task<>& first, const Tasks&... rest) {
    return WhenAny(std::vector<Task<>>{first, rest...});
}

// The task, or a cancellation as soon as `token` is cancelled (the task itself keeps running).
template <class T>
Task<T> AttachExternalCancellation(const Task<T>& task, CancellationToken token) {
    if (!task.IsValid()) {
        if constexpr (std::is_void_v<T>) return CompletedTask();
        else return Task<T>::FromException(Detail::EmptyTaskFailure());
    }
    if (!token.CanBeCanceled()) return task;
    if (token.IsCancellationRequested()) return Task<T>::FromCanceled();
    TaskCompletionSource<T> source;
    auto registration = std::make_shared<CancellationTokenRegistration>(token.Register([source] { source.TrySetCanceled(); }));
    auto* s = task.State().get();
    task.OnCompleted([source, s, registration] {
        registration->Dispose();
        if (s->status != TaskStatus::Succeeded) {
            Detail::PassFailure(source, s);
        } else if constexpr (std::is_void_v<T>) {
            source.TrySetResult();
        } else {
            source.TrySetResult(*s->result);
        }
    });
    return source.GetTask();
}

}  // namespace Platform::Async
