#pragma once
#include "platform/async/Task.h"

namespace Platform::Async {

// A task completed by hand. Completing it resumes its awaiters at once, inside the completing call.
// Copies share one task.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }
    Task<T> task() const { return GetTask(); }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) const {
        if (state_->IsCompleted()) return false;
        state_->result.emplace(std::move(value));
        state_->status = TaskStatus::Succeeded;
        state_->Finish();
        return true;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() const {
        if (state_->IsCompleted()) return false;
        state_->status = TaskStatus::Succeeded;
        state_->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) const {
        if (state_->IsCompleted()) return false;
        state_->SetException(std::move(e));
        state_->Finish();
        return true;
    }
    template <class E>
    bool TrySetException(const E& e) const {
        return TrySetException(std::make_exception_ptr(e));
    }
    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsCompleted() const { return state_->IsCompleted(); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace Platform::Async
