#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/async/Task.h"
#include "src/data/Exceptions.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataExceptions.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/masterdata/MasterDataRepositoryIndex.h"
#include "src/masterdata/MasterDataView.h"

namespace Orvik::MasterData {

// The repository of one record kind: loads the kind's index asset once, on first use, through the
// asset source it owns, and answers lookups from it. A failed load leaves it unloaded, so the next
// call loads again; overlapping first calls each load. Records handed out stay valid after the
// repository is disposed. Main thread only.
template <class TRecord, class TIndex = MasterDataRepositoryIndex<TRecord>>
class MasterDataRepository {
public:
    using Record = TRecord;
    using Index = TIndex;

    MasterDataRepository(const MasterDataRepository&) = delete;
    MasterDataRepository& operator=(const MasterDataRepository&) = delete;
    ~MasterDataRepository() { Dispose(); }

    // The record listed under `id`; fails with KeyNotFoundException when the index lacks it and
    // with MasterDataLoadException when the index cannot be loaded.
    Platform::Async::Task<std::shared_ptr<const TRecord>> Get(std::string id) { return Get(state_, std::move(id)); }
    // Every record in index order; a view of the index.
    Platform::Async::Task<MasterDataView<TRecord>> GetAll() { return GetAll(state_); }

    // Releases the index; the repository is not used again.
    void Dispose() {
        if (state_->disposed) return;
        state_->disposed = true;
        state_->index.reset();
        state_->assetLoader->Dispose();
    }

protected:
    struct State {
        std::string indexPath;
        std::unique_ptr<MasterDataAssetSource> assetLoader;
        std::shared_ptr<const TIndex> index;
        bool disposed = false;
    };

    MasterDataRepository(std::string_view indexPath, std::unique_ptr<MasterDataAssetSource> assetLoader)
        : state_(std::make_shared<State>()) {
        state_->indexPath = std::string(indexPath);
        state_->assetLoader = assetLoader ? std::move(assetLoader) : std::make_unique<MasterDataAssetSource>();
    }

    // The loaded index. Flows of derived repositories await this and then touch only the index,
    // never the repository, which may be gone by then.
    Platform::Async::Task<std::shared_ptr<const TIndex>> Initialize() { return Initialize(state_); }

private:
    static Platform::Async::Task<std::shared_ptr<const TIndex>> Initialize(std::shared_ptr<State> state) {
        if (state->index) co_return state->index;
        if (state->disposed) throw InvalidOperationException("The repository of " + state->indexPath + " is disposed");
        auto index = std::make_shared<TIndex>();
        try {
            co_await MasterDataLoader::Load(*state->assetLoader, state->indexPath, IndexType(state->indexPath), *index);
        } catch (const MasterDataLoadException&) {
            // A source disposed while loading loads nothing; that is not the content's fault.
            if (!state->disposed) throw;
        }
        if (state->disposed) throw InvalidOperationException("The repository of " + state->indexPath + " is disposed");
        state->index = index;
        co_return index;
    }

    static Platform::Async::Task<std::shared_ptr<const TRecord>> Get(std::shared_ptr<State> state, std::string id) {
        const auto index = co_await Initialize(std::move(state));
        co_return index->Get(id);
    }

    static Platform::Async::Task<MasterDataView<TRecord>> GetAll(std::shared_ptr<State> state) {
        const auto index = co_await Initialize(std::move(state));
        co_return MasterDataView<TRecord>(
            std::shared_ptr<const typename MasterDataView<TRecord>::Items>(index, &index->All()));
    }

    // An index asset is of the kind its file is named after.
    static std::string IndexType(std::string_view path) {
        const auto slash = path.find_last_of('/');
        auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (const auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
        return std::string(name);
    }

    std::shared_ptr<State> state_;
};

}  // namespace Orvik::MasterData
