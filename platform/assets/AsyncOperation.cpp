/*
 * Takes an operation from pending to succeeded or failed, wakes its awaiters and drops the result
 * on release. The first outcome stands; later ones are ignored.
 */
#include "platform/assets/AsyncOperation.h"

#include <algorithm>

namespace Platform::Assets {

DownloadStatus AsyncOperation::GetDownloadStatus() const {
    DownloadStatus status;
    status.IsDone = IsDone();
    for (const auto& t : transfers_) {
        status.TotalBytes += t->size;
        bool complete = t->finished && !t->failure;
        // A transfer that finished without failure counts in full; otherwise 120 bytes received of
        // 100 count as 100.
        status.DownloadedBytes += complete ? t->size : std::clamp<std::int64_t>(t->received, 0, t->size);
    }
    return status;
}

void AsyncOperation::Succeed(std::any result) {
    if (IsDone()) return;
    // An operation released early still completes for its awaiters, but keeps no result.
    if (!released_) result_ = std::move(result);
    status_ = AsyncOperationStatus::Succeeded;
    Finish();
}

void AsyncOperation::Fail(std::exception_ptr exception) {
    if (IsDone()) return;
    exception_ = std::move(exception);
    status_ = AsyncOperationStatus::Failed;
    Finish();
}

void AsyncOperation::Finish() {
    // Awaiters read the result inside this call, before an automatic release drops it.
    done_.TrySetResult();
    if (autoRelease_) Release();
}

void AsyncOperation::Release() {
    if (released_) return;
    released_ = true;
    result_.reset();
    // Moved to a local so that whatever the callback captured is freed when this call ends.
    auto onRelease = std::move(onRelease_);
    onRelease_ = nullptr;
    if (onRelease) onRelease();
}

}  // namespace Platform::Assets
