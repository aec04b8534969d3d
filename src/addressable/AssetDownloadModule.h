#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/assets/RuntimeKey.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/addressable/AssetDownloadType.h"
#include "src/addressable/AssetDownloadingInfo.h"
#include "src/addressable/AssetDownloadingProgression.h"

namespace Orvik {

// The one downloader of remote content (reached as AssetLoader::DownloadModule()): single keys on
// demand, whole labels in one go, with a record of every running download for progress views.
// Keys known to need nothing are remembered by their text until ClearDownloadRequiredCache.
class AssetDownloadModule : public std::enable_shared_from_this<AssetDownloadModule> {
public:
    // Everything the key needs; failures are not reported (they show when the content is loaded).
    Platform::Async::Task<> Download(Platform::Assets::RuntimeKey runtimeKey, Platform::Async::CancellationToken cancellation);
    // Everything the label covers; CapacityShortageException when the device is full, else
    // AssetLoadException for any failure.
    Platform::Async::Task<> DownloadByTag(std::string tagName, Platform::Async::CancellationToken cancellation);
    // Bytes still to download for the key and its dependencies; failures are logged and passed on.
    Platform::Async::Task<std::int64_t> GetDownloadSizeAsync(Platform::Assets::RuntimeKey runTimeKey);
    Platform::Async::Task<bool> IsDownloadRequired(Platform::Assets::RuntimeKey runtimeKey);
    void ClearDownloadRequiredCache();

    // The recorded downloads that have something to download, in start order.
    std::vector<std::shared_ptr<AssetDownloadingInfo>> DownloadingInfos() const;
    AssetDownloadingProgression DownloadingProgression() const;

    // The error text of the remote fetch that made the operation fail; empty when there is none.
    static std::string GetDownloadError(const Platform::Assets::AsyncOperationHandle<>& handle);

private:
    static Platform::Async::Task<> RunDownload(std::shared_ptr<AssetDownloadModule> self, Platform::Assets::RuntimeKey key,
                                               Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<> RunDownloadByTag(std::shared_ptr<AssetDownloadModule> self, std::string tagName,
                                                    Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<bool> RunIsDownloadRequired(std::shared_ptr<AssetDownloadModule> self,
                                                             Platform::Assets::RuntimeKey key);
    std::shared_ptr<AssetDownloadingInfo> Record(const Platform::Assets::AsyncOperationHandle<>& handle);
    void Sweep();

    std::vector<std::shared_ptr<AssetDownloadingInfo>> downloadingAssets_;
    std::set<Platform::Assets::RuntimeKey> downloadedRuntimeKeys_;
    AssetDownloadType currentDownloadType_ = AssetDownloadType::Individual;
};

}  // namespace Orvik
