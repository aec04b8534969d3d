#pragma once
#include "platform/async/Task.h"

namespace Platform::Async {

// A task completed by hand. Completing it resumes its awaiters at once, inside the completing call.
// Copies share one task and count as its producers: once every copy is gone from a pending task,
// nothing can finish it, and the flows waiting for it are freed.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<TaskState<T>>()) { state_->AddProducer(); }
    TaskCompletionSource(const TaskCompletionSource& other) : state_(other.state_) { state_->AddProducer(); }
    TaskCompletionSource(TaskCompletionSource&& other) noexcept : state_(std::move(other.state_)) {}
    TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~TaskCompletionSource() {
        if (state_) state_->ReleaseProducer();
    }

    Task<T> GetTask() const { return Task<T>(state_); }
    Task<T> task() const { return GetTask(); }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) const {
        if (state_->IsCompleted()) return false;
        state_->result.emplace(std::move(value));
        state_->status = TaskStatus::Succeeded;
        TaskStateBase::Finish(state_);
        return true;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() const {
        if (state_->IsCompleted()) return false;
        state_->status = TaskStatus::Succeeded;
        TaskStateBase::Finish(state_);
        return true;
    }
    bool TrySetException(std::exception_ptr e) const {
        if (state_->IsCompleted()) return false;
        state_->SetException(std::move(e));
        TaskStateBase::Finish(state_);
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
