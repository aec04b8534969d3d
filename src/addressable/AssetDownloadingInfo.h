#pragma once
#include <cstdint>

#include "platform/assets/AsyncOperationHandle.h"

namespace Orvik {

// One recorded download, read by the progress summary.
class AssetDownloadingInfo {
public:
    explicit AssetDownloadingInfo(Platform::Assets::AsyncOperationHandle<> handle);
    // A record of a size alone, given its handle later with Attach.
    explicit AssetDownloadingInfo(std::int64_t reservedSize) : reservedSize_(reservedSize) {}

    void Attach(Platform::Assets::AsyncOperationHandle<> handle) { handle_ = std::move(handle); }
    const Platform::Assets::AsyncOperationHandle<>& Handle() const { return handle_; }

    // The operation's current total while the handle is valid (remembered), else the last one seen.
    std::int64_t TotalDownloadSize() const;
    // The handle is valid and its download is done (a failed one counts as done).
    bool Downloaded() const;
    std::int64_t DownloadedSize() const;

private:
    Platform::Assets::AsyncOperationHandle<> handle_;
    mutable std::int64_t reservedSize_ = 0;
};

}  // namespace Orvik
