#include "src/addressable/AssetDownloadModule.h"

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetExceptions.h"
#include "platform/core/Debug.h"
#include "src/addressable/AddressableUtil.h"
#include "src/addressable/AssetLoadException.h"
#include "src/addressable/CapacityShortageException.h"

namespace Orvik {

using Platform::Assets::Addressables;
using Platform::Assets::AsyncOperationHandle;
using Platform::Assets::AsyncOperationStatus;
using Platform::Assets::RuntimeKey;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {
constexpr const char* kCapacityShortage = "Unable to write data";
}

Task<bool> AssetDownloadModule::IsDownloadRequired(RuntimeKey runtimeKey) {
    return RunIsDownloadRequired(shared_from_this(), std::move(runtimeKey));
}

Task<bool> AssetDownloadModule::RunIsDownloadRequired(std::shared_ptr<AssetDownloadModule> self, RuntimeKey key) {
    if (self->downloadedRuntimeKeys_.count(key)) co_return false;
    auto query = self->GetDownloadSizeAsync(key);
    auto size = co_await query;
    if (size < 1) {
        self->downloadedRuntimeKeys_.insert(key);
        co_return false;
    }
    co_return true;
}

Task<std::int64_t> AssetDownloadModule::GetDownloadSizeAsync(RuntimeKey runTimeKey) {
    auto handle = Addressables::GetDownloadSizeAsync(runTimeKey);
    std::exception_ptr failure;
    std::int64_t size = 0;
    try {
        auto answer = handle.ToTask();
        size = co_await answer;
    } catch (...) {
        failure = std::current_exception();
    }
    if (handle.IsValid()) Addressables::Release(handle);
    if (failure) {
        Platform::Core::Debug::LogError("GetDownloadSizeAsync Failed\n " + Platform::Core::Debug::MessageOf(failure));
        std::rethrow_exception(failure);
    }
    co_return size;
}

void AssetDownloadModule::ClearDownloadRequiredCache() { downloadedRuntimeKeys_.clear(); }

std::shared_ptr<AssetDownloadingInfo> AssetDownloadModule::Record(const AsyncOperationHandle<>& handle) {
    auto info = std::make_shared<AssetDownloadingInfo>(handle);
    downloadingAssets_.push_back(info);
    return info;
}

Task<> AssetDownloadModule::Download(RuntimeKey runtimeKey, CancellationToken cancellation) {
    return RunDownload(shared_from_this(), std::move(runtimeKey), std::move(cancellation));
}

Task<> AssetDownloadModule::RunDownload(std::shared_ptr<AssetDownloadModule> self, RuntimeKey key, CancellationToken cancellation) {
    auto handle = Addressables::DownloadDependenciesAsync(key, false);
    self->Record(handle);
    auto wait = AddressableUtil::WaitForComplete(handle, cancellation);
    co_await wait;
    self->Sweep();
}

Task<> AssetDownloadModule::DownloadByTag(std::string tagName, CancellationToken cancellation) {
    return RunDownloadByTag(shared_from_this(), std::move(tagName), std::move(cancellation));
}

Task<> AssetDownloadModule::RunDownloadByTag(std::shared_ptr<AssetDownloadModule> self, std::string tagName,
                                             CancellationToken cancellation) {
    self->currentDownloadType_ = AssetDownloadType::Full;
    auto handle = Addressables::DownloadDependenciesAsync(tagName, false);
    self->Record(handle);
    auto wait = AddressableUtil::WaitForComplete(handle, cancellation);
    co_await wait;
    auto error = GetDownloadError(handle);
    if (error == kCapacityShortage) throw CapacityShortageException();
    // A failure without a fetch error (an unknown label, no catalog) is still a failure.
    if (!error.empty() || handle.Status() == AsyncOperationStatus::Failed) throw AssetLoadException();
    self->Sweep();
}

std::string AssetDownloadModule::GetDownloadError(const AsyncOperationHandle<>& handle) {
    if (handle.Status() != AsyncOperationStatus::Failed) return {};
    std::exception_ptr e = handle.OperationException();
    while (e) {
        try {
            std::rethrow_exception(e);
        } catch (const Platform::Assets::RemoteFetchException& fetch) {
            return fetch.WebRequestError();
        } catch (const Platform::Assets::AssetException& wrapped) {
            e = wrapped.InnerException();
        } catch (...) {
            return {};
        }
    }
    return {};
}

void AssetDownloadModule::Sweep() {
    for (const auto& info : downloadingAssets_)
        if (!info->Downloaded()) return;  // the last one to finish sweeps for all
    for (const auto& info : downloadingAssets_)
        if (info->Handle().IsValid()) Addressables::Release(info->Handle());
    downloadingAssets_.clear();
    currentDownloadType_ = AssetDownloadType::Individual;
}

std::vector<std::shared_ptr<AssetDownloadingInfo>> AssetDownloadModule::DownloadingInfos() const {
    std::vector<std::shared_ptr<AssetDownloadingInfo>> out;
    for (const auto& info : downloadingAssets_)
        if (info->TotalDownloadSize() > 0) out.push_back(info);
    return out;
}

AssetDownloadingProgression AssetDownloadModule::DownloadingProgression() const {
    AssetDownloadingProgression progression(currentDownloadType_, 0, 0, 0, 0.0f);
    for (const auto& info : DownloadingInfos()) {
        std::int64_t bytes = progression.Bytes() + (info->Downloaded() ? info->TotalDownloadSize() : info->DownloadedSize());
        std::int64_t total = progression.TotalBytes() + info->TotalDownloadSize();
        float percent = static_cast<float>(bytes) * 100.0f / static_cast<float>(total);
        progression = AssetDownloadingProgression(currentDownloadType_, progression.TaskCount() + 1, bytes, total, percent);
    }
    return progression;
}

}  // namespace Orvik
