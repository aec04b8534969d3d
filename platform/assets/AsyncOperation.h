#pragma once
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/TaskCompletionSource.h"

namespace Platform::Assets {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

struct DownloadStatus {
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
    bool IsDone = false;
    float Percent() const {
        if (TotalBytes > 0) return static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes));
        return IsDone ? 1.0f : 0.0f;
    }
};

// Bytes of one remote bundle on their way into the cache; shared by every operation that needs it.
struct BundleTransfer {
    std::int64_t size = 0;
    std::int64_t received = 0;
    bool finished = false;
    std::exception_ptr failure;
    Platform::Async::TaskCompletionSource<> done;
};

// The state behind operation handles. Created and completed by the addressable runtime on the
// main thread; handles only read it.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string debugName) : debugName_(std::move(debugName)) {}
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    const std::string& DebugName() const { return debugName_; }
    AsyncOperationStatus Status() const { return status_; }
    bool IsDone() const { return status_ != AsyncOperationStatus::None; }
    std::exception_ptr Exception() const { return exception_; }
    const std::any& Result() const { return result_; }
    bool Released() const { return released_; }
    DownloadStatus GetDownloadStatus() const;
    // Resolves when the operation finished, whatever its outcome.
    Platform::Async::Task<> Completion() const { return done_.GetTask(); }

    // --- for the runtime ---
    void Succeed(std::any result);
    void Fail(std::exception_ptr exception);
    // Gives the operation back: its result is dropped, handles become invalid, `onRelease` runs.
    void Release();
    void SetAutoRelease(bool value) { autoRelease_ = value; }
    void SetOnRelease(std::function<void()> onRelease) { onRelease_ = std::move(onRelease); }
    // Bundles this operation waits for; their bytes make its download status.
    void AddTransfer(std::shared_ptr<BundleTransfer> transfer) { transfers_.push_back(std::move(transfer)); }

private:
    void Finish();

    std::string debugName_;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    std::exception_ptr exception_;
    std::any result_;
    bool released_ = false;
    bool autoRelease_ = false;
    std::function<void()> onRelease_;
    std::vector<std::shared_ptr<BundleTransfer>> transfers_;
    Platform::Async::TaskCompletionSource<> done_;
};

}  // namespace Platform::Assets
