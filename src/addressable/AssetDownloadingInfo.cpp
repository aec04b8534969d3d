#include "src/addressable/AssetDownloadingInfo.h"

namespace Orvik {

AssetDownloadingInfo::AssetDownloadingInfo(Platform::Assets::AsyncOperationHandle<> handle)
    : handle_(std::move(handle)), reservedSize_(handle_.GetDownloadStatus().TotalBytes) {}

std::int64_t AssetDownloadingInfo::TotalDownloadSize() const {
    if (handle_.IsValid()) {
        auto total = handle_.GetDownloadStatus().TotalBytes;
        if (total != reservedSize_) reservedSize_ = total;
    }
    return reservedSize_;
}

bool AssetDownloadingInfo::Downloaded() const { return handle_.IsValid() && handle_.GetDownloadStatus().IsDone; }

std::int64_t AssetDownloadingInfo::DownloadedSize() const {
    if (Downloaded()) return TotalDownloadSize();
    if (handle_.IsValid()) return handle_.GetDownloadStatus().DownloadedBytes;
    return 0;
}

}  // namespace Orvik
