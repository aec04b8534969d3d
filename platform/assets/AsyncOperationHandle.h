#pragma once
#include <any>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/assets/AsyncOperation.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"

namespace Platform::Assets {

template <class T = void>
class AsyncOperationHandle;

// A view of one operation. Copies refer to the same operation; once it is released every copy is
// invalid, and an invalid handle answers defaults ("InvalidHandle" for its debug name).
template <>
class AsyncOperationHandle<void> {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<AsyncOperation> operation) : op_(std::move(operation)) {}

    bool IsValid() const { return op_ && !op_->Released(); }
    AsyncOperationStatus Status() const { return IsValid() ? op_->Status() : AsyncOperationStatus::None; }
    bool IsDone() const { return IsValid() && op_->IsDone(); }
    std::exception_ptr OperationException() const { return IsValid() ? op_->Exception() : nullptr; }
    std::string DebugName() const { return IsValid() ? op_->DebugName() : "InvalidHandle"; }
    DownloadStatus GetDownloadStatus() const { return IsValid() ? op_->GetDownloadStatus() : DownloadStatus{}; }
    // The loaded asset or created instance; null for other operations and when invalid.
    std::shared_ptr<Platform::Core::Object> ResultObject() const {
        if (!IsValid()) return nullptr;
        if (auto* object = std::any_cast<std::shared_ptr<Platform::Core::Object>>(&op_->Result())) return *object;
        return nullptr;
    }
    // Completes when the operation has; fails with its failure.
    Platform::Async::Task<> ToTask() const { return AwaitVoid(op_); }

    const std::shared_ptr<AsyncOperation>& Operation() const { return op_; }
    bool operator==(const AsyncOperationHandle& other) const { return op_ == other.op_; }

protected:
    static Platform::Async::Task<> AwaitVoid(std::shared_ptr<AsyncOperation> op) {
        if (!op) throw std::logic_error("ToTask on an empty handle");
        co_await op->Completion();
        if (op->Exception()) std::rethrow_exception(op->Exception());
    }

    std::shared_ptr<AsyncOperation> op_;
};

// A typed view: `Result()` is a shared pointer for engine objects (assets, instances), else a value.
template <class T>
class AsyncOperationHandle : public AsyncOperationHandle<void> {
public:
    using ResultType = std::conditional_t<std::is_base_of_v<Platform::Core::Object, T>, std::shared_ptr<T>, T>;

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<AsyncOperation> operation) : AsyncOperationHandle<void>(std::move(operation)) {}

    ResultType Result() const { return IsValid() ? Extract(*op_) : ResultType{}; }
    // Completes with the result, also after an automatic release; fails with the failure.
    Platform::Async::Task<ResultType> ToTask() const { return AwaitResult(op_); }

private:
    static ResultType Extract(const AsyncOperation& op) {
        if constexpr (std::is_base_of_v<Platform::Core::Object, T>) {
            if (auto* object = std::any_cast<std::shared_ptr<Platform::Core::Object>>(&op.Result()))
                return std::dynamic_pointer_cast<T>(*object);
            return nullptr;
        } else {
            if (auto* value = std::any_cast<T>(&op.Result())) return *value;
            return T{};
        }
    }

    static Platform::Async::Task<ResultType> AwaitResult(std::shared_ptr<AsyncOperation> op) {
        if (!op) throw std::logic_error("ToTask on an empty handle");
        co_await op->Completion();
        if (op->Exception()) std::rethrow_exception(op->Exception());
        co_return Extract(*op);
    }
};

}  // namespace Platform::Assets
